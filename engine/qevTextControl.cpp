/*
 * Shows a piece of text in a rect relative to its parent scene and, where allowed, lets the player
 * edit it. The control hands its state to an implementation object, which owns the text buffer and
 * is what the event manager calls. A mouse release starts or ends editing, keys then change the
 * buffer in place, and messages tell of the start, each key's change and the end. Draw paints the
 * result, cuts an editable text that is too wide and blinks the caret.
 */
#include "engine/qevTextControl.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/qevControlsUtil.h"
#include "engine/qevEventManager.h"
#include "engine/qevUtil.h"

using qevctl::FontOr;
using qevctl::Inside;
using qevctl::Origin;

// ---- qevTextControlImpl ----

qevTextControlImpl::~qevTextControlImpl() {
    // The event manager was given this object's address, so it must be taken back before the
    // memory goes.
    if (active) qevEventManager::Get()->Unregister(this, qevMask_Scene);
    delete[] text;
}

int32_t qevTextControlImpl::TextLength() const { return text ? static_cast<int32_t>(std::strlen(text)) : 0; }

// `bytes` must be at least 1, for the terminator. Text that does not fit is cut, and the zero fill
// ends it.
void qevTextControlImpl::Reallocate(size_t bytes) {
    char* buffer = new char[bytes];
    std::memset(buffer, 0, bytes);
    if (text) {
        size_t keep = std::min(std::strlen(text), bytes - 1);
        std::memcpy(buffer, text, keep);
    }
    delete[] text;
    text = buffer;
    capacity = bytes;
}

// The old buffer goes first, so newText must not point into it. An editable field gets room for
// its whole limit, so typing needs no new buffer: a limit of 10 and a text of 14 raise the limit
// to 14 and the capacity to 15.
void qevTextControlImpl::SetText(const char* newText) {
    delete[] text;
    text = nullptr;
    capacity = 0;
    if (!newText) return;
    int32_t len = static_cast<int32_t>(std::strlen(newText));
    // The limit grows first, so the buffer always has room for the text.
    if (editable && len > maxLength) maxLength = len;
    capacity = editable ? static_cast<size_t>(maxLength) + 1 : static_cast<size_t>(len) + 1;
    text = new char[capacity];
    std::memset(text, 0, capacity);
    std::memcpy(text, newText, static_cast<size_t>(len));
}

void qevTextControlImpl::BeginEditing() {
    if (!editable || editing) return;
    editing = true;
    caretShown = true;
    caretTime = qevGetTicksAfter(250);
    // When this reaches the other fields, OnMessage makes the one being edited stop; the id keeps
    // this field from stopping itself.
    qevEventManager::Get()->PostMessage(qevMsg_EditBegin, id);
}

void qevTextControlImpl::EndEditing() {
    if (!editing) return;
    editing = false;
    caretShown = false;
    // Called directly, not posted, so the parent has handled it before EndEditing returns.
    if (parent) parent->OnMessage(qevMsg_EditEnd, id);
}

bool qevTextControlImpl::OnMessage(int message, int param) {
    if (message == qevMsg_EditBegin && param != id && editing) EndEditing();
    return false;
}

bool qevTextControlImpl::OnMouse(int type, int x, int y) {
    int ox, oy;
    Origin(parent, ox, oy);
    // The rect is relative to the parent, so its origin is taken off first. A click outside does
    // not end the editing.
    if (!Inside(rect, x - ox, y - oy)) {
        owner->StopHover();
        if (type == qevEvent_ButtonUp) pressed = false;
        return false;
    }
    switch (type) {
        case qevEvent_MouseMove:
            if (!editing) owner->StartHover(x, y);
            return false;
        case qevEvent_ButtonDown:
            owner->StopHover();
            pressed = true;
            break;
        case qevEvent_ButtonUp:
            pressed = false;
            if (editable) {
                if (editing)
                    EndEditing();
                else
                    BeginEditing();
            }
            break;
        default: break;
    }
    return editable;
}

bool qevTextControlImpl::OnKey(int type, int code, int character) {
    if (!editing) return false;
    if (type == qevEvent_Key) {
        // Escape is passed on and editing continues. Every other key is swallowed while editing,
        // so it does not act elsewhere.
        if (code == qevKey_Escape) return false;
        if (code == qevKey_Tab || code == qevKey_Enter) EndEditing();
        return true;
    }
    if (type != qevEvent_Char) return false;
    int32_t len = TextLength();
    // Code 8 is backspace. It is taken even when there is nothing left to delete.
    if (character == 8) {
        if (len > 0) {
            text[len - 1] = '\0';
            qevEventManager::Get()->PostMessage(qevMsg_TextChanged, id);
        }
        return true;
    }
    if (len < maxLength && character >= 32 && character <= 255) {
        // The new character and its terminator need len + 2 bytes. A field without text has length
        // 0 and no buffer, and gets its first one here.
        if (!text || static_cast<size_t>(len) + 1 >= capacity) Reallocate(static_cast<size_t>(maxLength) + 1);
        text[len] = static_cast<char>(character);
        text[len + 1] = '\0';
        qevEventManager::Get()->PostMessage(qevMsg_TextChanged, id);
    }
    return true;
}

// ---- qevTextControl ----

qevTextControl::qevTextControl(qevScene* parent, int x, int y, const char* text, int alignment, qevFont* font,
                               float scale)
    : qevHintControl(-1), m_impl(std::make_unique<qevTextControlImpl>()) {
    Init(parent, 0, x, y, text, font, alignment, false, scale);
}

qevTextControl::qevTextControl(qevScene* parent, int32_t id, int x, int y, const char* text, qevFont* font,
                               int alignment, bool editable, float scale)
    : qevHintControl(id), m_impl(std::make_unique<qevTextControlImpl>()) {
    Init(parent, id, x, y, text, font, alignment, editable, scale);
}

void qevTextControl::Init(qevScene* parent, int32_t id, int x, int y, const char* text, qevFont* font, int alignment,
                          bool editable, float scale) {
    m_impl->id = id;
    m_impl->parent = parent;
    m_impl->owner = this;
    m_impl->font = font;
    m_impl->alignment = alignment;
    m_impl->editable = editable;
    m_impl->scale = scale;
    // Comes after `editable` is set, as the buffer's size depends on it.
    m_impl->SetText(text);
    qevFont* f = FontOr(font);
    if (!f || !text || !*text) return;
    int w = f->GetTextWidth(text, scale);
    int h = f->GetTextHeight(text);
    // x is the left edge, the middle or the right edge of the text by alignment: centred at 200, a
    // text 60 wide starts at 170. Without a font or text this is not reached, and the rect has to
    // come from SetRect.
    int left = x;
    if (alignment == qevAlign_Centre)
        left = x - w / 2;
    else if (alignment == qevAlign_Right)
        left = x - w;
    m_impl->rect = {left, y, left + w + (editable ? 2 : 0), y + h};
}

qevTextControl::~qevTextControl() = default;

void qevTextControl::SetText(const char* text) { m_impl->SetText(text); }

void qevTextControl::GetText(char* buffer, int size) const {
    if (!buffer || size <= 0) return;
    buffer[0] = '\0';
    if (!m_impl->text) return;
    qevStrCopyN(buffer, m_impl->text, static_cast<size_t>(size - 1));
}

int32_t qevTextControl::GetTextLength() const { return m_impl->TextLength(); }

void qevTextControl::SetEditable(bool editable, int32_t maxLength) {
    bool wasEditable = m_impl->editable;
    int32_t len = m_impl->TextLength();
    // Text already there is never cut: a limit of 5 on 8 characters becomes 8, even above
    // kMaxLength.
    int32_t limit = std::min(maxLength, kMaxLength);
    if (limit < len) limit = len;
    if (limit < 0) limit = 0;
    m_impl->maxLength = limit;
    m_impl->editable = editable;
    char* old = m_impl->text;
    size_t bytes = static_cast<size_t>(limit) + 1;
    char* buffer = new char[bytes];
    std::memset(buffer, 0, bytes);
    if (old) std::memcpy(buffer, old, static_cast<size_t>(len));
    delete[] old;
    m_impl->text = buffer;
    m_impl->capacity = bytes;
    // An inactive control is not registered here; SetActive does that when it is turned on.
    if (m_impl->active) {
        if (editable)
            qevEventManager::Get()->Register(m_impl.get(), qevMask_Mouse | qevMask_Keys, false);
        else if (wasEditable)
            qevEventManager::Get()->Unregister(m_impl.get(), qevMask_Scene);
    }
}

void qevTextControl::SetColors(qevColor text, qevColor background) {
    m_impl->textColor = text;
    m_impl->backgroundColor = background;
    // The caret follows the text colour. A background with alpha 0 is not painted.
    m_impl->caretColor = text;
}

void qevTextControl::SetRect(const qevRect& rect) { m_impl->rect = rect; }

void qevTextControl::MoveTo(int x, int y, bool byAlignment) {
    qevRect& r = m_impl->rect;
    int w = r.Width(), h = r.Height();
    // x is the same anchor as in the constructor: with centred text 60 wide, x = 200 gives
    // 170..230. The size stays as it was.
    if (byAlignment) {
        int right = x + w;
        if (m_impl->alignment == qevAlign_Centre)
            right = x + w / 2;
        else if (m_impl->alignment == qevAlign_Right)
            right = x;
        r.right = right;
        r.left = right - w;
    } else {
        r.left = x;
        r.right = x + w;
    }
    r.top = y;
    r.bottom = y + h;
}

void qevTextControl::BeginEditing() { m_impl->BeginEditing(); }

void qevTextControl::EndEditing() { m_impl->EndEditing(); }

void qevTextControl::GetRect(qevRect& out) {
    int ox, oy;
    Origin(m_impl->parent, ox, oy);
    const qevRect& r = m_impl->rect;
    out = {r.left + ox, r.top + oy, r.right + ox, r.bottom + oy};
}

int qevTextControl::GetWidth() { return m_impl->rect.Width(); }

int qevTextControl::GetHeight() { return m_impl->rect.Height(); }

void qevTextControl::SetActive(bool active) {
    m_impl->active = active;
    if (active) {
        qevEventManager::Get()->Register(m_impl.get(), qevMask_Scene, false);
    } else {
        qevEventManager::Get()->Unregister(m_impl.get(), qevMask_Scene);
        StopHover();
    }
}

void qevTextControl::Draw() {
    if (!m_impl->active) return;
    qevScreen* screen = qevScreen::Get();
    if (!screen) return;
    int ox, oy;
    Origin(m_impl->parent, ox, oy);
    const qevRect& r = m_impl->rect;
    if (m_impl->backgroundColor.a != 0) {
        qevRect fill{r.left + ox, r.top + oy, r.right + ox, r.bottom + oy};
        screen->FillRect(fill, m_impl->backgroundColor);
    }
    qevctl::ScopedFont scoped(m_impl->font);
    qevFont* font = FontOr(m_impl->font);
    if (!font) return;
    int lh = font->GetTextHeight(nullptr);
    int caretHeight = static_cast<int>(static_cast<float>(lh) * m_impl->scale);
    char* text = m_impl->text;
    int w = 0, x = r.left;
    for (;;) {
        // Measured anew after each cut, so w and x fit the final text when the caret is placed at
        // x + w. With left alignment, a rect 100 wide and characters 6 wide, 18 characters (108)
        // lose two and end at 96. The buffer itself is shortened, so GetText gives the cut text
        // too.
        w = (text && *text) ? font->GetTextWidth(text, m_impl->scale) : 0;
        if (m_impl->alignment == qevAlign_Centre)
            x = r.left + (r.right - r.left - w) / 2;
        else if (m_impl->alignment == qevAlign_Right)
            x = r.right - w;
        else
            x = r.left;
        // An editable field keeps only what fits in its rect.
        if (!m_impl->editable || !text || !*text || x + w <= r.right) break;
        text[std::strlen(text) - 1] = '\0';
    }
    if (text) screen->DrawText(text, x + ox, r.top + oy, m_impl->textColor, font);
    if (m_impl->editing) {
        if (m_impl->caretShown)
            screen->DrawLine(x + w + ox, r.top + oy, x + w + ox, r.top + caretHeight + oy, m_impl->caretColor);
        uint32_t now = qevGetTicks();
        // The signed difference stays right when the tick counter wraps: caretTime 0xFFFFFFF0 and
        // now 5 give 21, so the caret turns. The next turn is set from now, so a pause in drawing
        // causes one flip, not several.
        if (static_cast<int32_t>(now - m_impl->caretTime) > 0) {
            m_impl->caretTime = now + 250;
            m_impl->caretShown = !m_impl->caretShown;
        }
    }
}

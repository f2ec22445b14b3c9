/*
 * Implements three scene controls that react to the mouse: an area that shows a hint, a push
 * button and a radio button. Each control passes its work to an implementation object, which is
 * registered with the event manager while the control is active and must be unregistered before it
 * is destroyed. Rectangles are kept relative to the parent scene and shifted by Origin for testing
 * and drawing. Mouse events only change the stored state, which the next draw reads, and a press
 * followed by a release on the same button sends qevMsg_Clicked to the parent. Buttons also start
 * and stop the hover timing that DrawOverlay uses to show their hint.
 */
#include "engine/qevControls.h"

#include <algorithm>
#include <memory>

#include "engine/qevControlsUtil.h"
#include "engine/qevEventManager.h"
#include "engine/qevImage.h"
#include "engine/qevSound.h"
#include "engine/qevUtil.h"

using qevctl::CopyText;
using qevctl::FontOr;
using qevctl::Inside;
using qevctl::Origin;

// Moves the rectangle without changing its size. On a screen 800 wide, 750 to 850 becomes 700 to
// 800. The right and bottom edges are corrected last, so a box larger than the screen ends flush
// there and sticks out at the left or top.
void qevKeepRectOnScreen(qevRect& rect) {
    qevScreen* screen = qevScreen::Get();
    int sw = screen ? screen->GetWidth() : 0;
    int sh = screen ? screen->GetHeight() : 0;
    int w = rect.Width(), h = rect.Height();
    if (rect.left < 0) rect.left = 0;
    rect.right = rect.left + w;
    if (rect.right > sw) rect.left -= rect.right - sw;
    rect.right = rect.left + w;
    if (rect.top < 0) rect.top = 0;
    rect.bottom = rect.top + h;
    if (rect.bottom > sh) rect.top -= rect.bottom - sh;
    rect.bottom = rect.top + h;
}

// ---- qevHintControlImpl ----

int32_t qevHintControlImpl::s_defaultDelay = 500;
int32_t qevHintControlImpl::s_defaultOffsetX = 34;
int32_t qevHintControlImpl::s_defaultOffsetY = 30;

qevHintControlImpl::qevHintControlImpl(int32_t id_, qevControl* owner_)
    : id(id_), owner(owner_), delay(s_defaultDelay), offsetX(s_defaultOffsetX), offsetY(s_defaultOffsetY) {}

qevHintControlImpl::~qevHintControlImpl() {
    // The event manager was given a plain pointer to this object, so it has to be withdrawn before
    // the memory goes.
    if (active) qevEventManager::Get()->Unregister(this, qevMask_Mouse);
    delete[] text;
}

// Always returns false, so a hint area never keeps an event from other controls. A held left
// button counts as not hovering.
bool qevHintControlImpl::OnMouse(int /*type*/, int x, int y) {
    int ox, oy;
    Origin(parent, ox, oy);
    if (Inside(area, x - ox, y - oy) && !qevIsLeftButtonDown())
        StartHover(x, y);
    else
        StopHover();
    return false;
}

void qevHintControlImpl::StartHover(int x, int y) {
    // Further moves inside the area must not restart the delay, or the hint would not appear until
    // the mouse had rested.
    if (hovering) return;
    hovering = true;
    showTime = qevGetTicksAfter(static_cast<uint32_t>(delay));
    posX = x + offsetX;
    posY = y + offsetY;
}

void qevHintControlImpl::StopHover() { hovering = false; }

// Takes its own copy of the text and measures it once, with a margin of 2 pixels, for DrawHint to
// use. Null or empty text leaves no hint at all, and a zero colour means black.
void qevHintControlImpl::SetHintText(const char* newText, qevFont* newFont, qevColor color) {
    textColor = color.IsZero() ? qevColor(0, 0, 0, 255) : color;
    delete[] text;
    text = nullptr;
    if (!newText || !*newText) return;
    text = CopyText(newText);
    if (qevFont* f = FontOr(newFont)) {
        int w = f->GetTextWidth(text, 1.0f);
        int h = f->GetTextHeight(text);
        textBox = {-2, -2, w + 2, h + 2};
    }
}

void qevHintControlImpl::DrawHint() {
    // Cleared on every call, so drawnBox describes the screen only while this flag is set.
    drawn = false;
    if (!enabled || !text || !hovering) return;
    // Taking the signed difference keeps the comparison right when the tick counter wraps: with
    // showTime 5 and a count of 0xFFFFFFF0 it gives -21, so the hint still waits. Until the time
    // comes the position follows the mouse, and after that it stays put.
    if (static_cast<int32_t>(qevGetTicks() - showTime) < 0) {
        qevPoint mouse;
        qevScreen::GetMousePosition(mouse);
        posX = mouse.x + offsetX;
        posY = mouse.y + offsetY;
        return;
    }
    qevScreen* screen = qevScreen::Get();
    if (!screen) return;
    // The text box grown by 8 on every side.
    qevRect box{posX + textBox.left - 8, posY + textBox.top - 8, posX + textBox.right + 8, posY + textBox.bottom + 8};
    qevKeepRectOnScreen(box);
    drawn = true;
    drawnBox = box;
    qevRect outer = box;
    screen->FillRect(outer, outerColor);
    // The inner fill is inset by 2 pixels, which leaves the outer colour showing as a border.
    qevRect inner{box.left + 2, box.top + 2, box.right - 2, box.bottom - 2};
    screen->FillRect(inner, innerColor);
    if (FontOr(font)) screen->DrawText(text, box.left + 8, box.top + 8, textColor, font);
}

// ---- qevControl ----

qevControl::qevControl(int32_t id) : m_id(id), m_hint(std::make_unique<qevHintControlImpl>(id, this)) {}

qevControl::~qevControl() = default;

// ---- qevHintControl ----

qevHintControl::qevHintControl(int32_t id) : qevControl(id) {}

qevHintControl::qevHintControl(int32_t id, const qevRect& area, qevScene* parent, const char* hintText,
                               qevColor textColor, qevFont* font)
    : qevControl(id) {
    // The object receives no mouse events yet; hovering is only noticed after SetActive registers
    // it.
    m_hint->area = area;
    m_hint->parent = parent;
    m_hint->font = font;
    m_hint->enabled = true;
    m_hint->SetHintText(hintText, font, textColor);
}

qevHintControl::~qevHintControl() = default;

// A null font or a zero colour keeps the one in use, so the text can be changed alone.
void qevHintControl::SetHint(const char* text, qevColor color, qevFont* font) {
    if (font) m_hint->font = font;
    m_hint->SetHintText(text, m_hint->font, color.IsZero() ? m_hint->textColor : color);
    m_hint->enabled = true;
}

void qevHintControl::SetHintDelay(int32_t ms) { m_hint->delay = ms; }

// The constructor copies the default, so this affects only controls made later.
void qevHintControl::SetDefaultHintDelay(int32_t ms) { qevHintControlImpl::s_defaultDelay = ms; }

void qevHintControl::StartHover(int x, int y) { m_hint->StartHover(x, y); }

void qevHintControl::StopHover() { m_hint->StopHover(); }

void qevHintControl::SetPosition(int x, int y) {
    qevRect& a = m_hint->area;
    int w = a.Width(), h = a.Height();
    a = {x, y, x + w, y + h};
}

void qevHintControl::GetRect(qevRect& out) {
    int ox, oy;
    Origin(m_hint->parent, ox, oy);
    const qevRect& a = m_hint->area;
    out = {a.left + ox, a.top + oy, a.right + ox, a.bottom + oy};
}

int qevHintControl::GetWidth() { return m_hint->area.Width(); }

int qevHintControl::GetHeight() { return m_hint->area.Height(); }

// Switching off also ends the hover, because DrawHint looks at the hover flag and not at whether
// the control is active.
void qevHintControl::SetActive(bool active) {
    m_hint->active = active;
    if (active) {
        qevEventManager::Get()->Register(m_hint.get(), qevMask_Mouse, false);
    } else {
        qevEventManager::Get()->Unregister(m_hint.get(), qevMask_Mouse);
        m_hint->StopHover();
    }
}

void qevHintControl::DrawOverlay() { m_hint->DrawHint(); }

// ---- qevButtonImpl ----

qevButtonImpl::qevButtonImpl(int32_t id_, qevImageGrid* image_, int x, int y, qevScene* parent_, qevButton* owner_,
                             bool shapeTest_)
    : id(id_), posX(x), posY(y), parent(parent_), owner(owner_), shapeTest(shapeTest_), image(image_) {
    SetPosition(x, y);
}

qevButtonImpl::~qevButtonImpl() {
    if (active) qevEventManager::Get()->Unregister(this, qevMask_Mouse);
    delete[] caption;
}

// Sizes a button that has no image from its caption, with 2 pixels around it. Text 50 wide and 16
// high at (10,20) gives 8,18 to 62,38. Without a font nothing can be measured, so the old size is
// kept and only the corner moves.
void qevButtonImpl::FitCaptionRect() {
    qevFont* font = FontOr(captionFont);
    if (!font) {
        int w = rect.Width(), h = rect.Height();
        rect = {posX, posY, posX + w, posY + h};
        return;
    }
    int w = font->GetTextWidth(caption ? caption : "", 1.0f);
    int lh = font->GetTextHeight(nullptr);
    rect = {posX - 2, posY - 2, posX + w + 2, posY + lh + 2};
}

void qevButtonImpl::SetPosition(int x, int y) {
    posX = x;
    posY = y;
    // With an image, frame 0 sets the size for all states, so the other frames are expected to
    // match it.
    if (image) {
        qevRect f;
        image->GetFrameRect(0, f);
        rect = {x, y, x + f.Width(), y + f.Height()};
    } else {
        FitCaptionRect();
    }
}

void qevButtonImpl::SetCaption(const char* text, qevFont* font) {
    delete[] caption;
    caption = CopyText(text);
    captionFont = font;
    // Only a button without an image depends on its text for its size.
    if (!image) FitCaptionRect();
}

// The state, 0 normal, 1 hover or 2 pressed, is both the frame of the image and the index of the
// caption's colour.
void qevButtonImpl::DrawState(int drawState) {
    qevScreen* screen = qevScreen::Get();
    if (!screen) return;
    int ox, oy;
    Origin(parent, ox, oy);
    qevRect r{rect.left + ox, rect.top + oy, rect.right + ox, rect.bottom + oy};
    if (image) screen->DrawFrame(image, r.left, r.top, drawState);
    if (!caption) return;
    qevctl::ScopedFont scoped(captionFont);
    qevFont* font = FontOr(captionFont);
    if (!font) return;
    int w = font->GetTextWidth(caption, 1.0f);
    int lh = font->GetTextHeight(nullptr);
    int x = r.left + (r.Width() - w) / 2;
    int y = r.top + (r.Height() - lh) / 2;
    // A pressed caption shifts by 2 pixels so that the button seems to sink.
    if (drawState == 2) {
        x += 2;
        y += 2;
    }
    x += captionDx;
    y += captionDy;
    screen->DrawText(caption, x, y, captionColors[std::clamp(drawState, 0, 2)], font);
}

// Returns whether the event was used. Moves are never claimed, so other controls still see them
// and can drop their own hover state.
bool qevButtonImpl::OnMouse(int type, int x, int y) {
    int ox, oy;
    Origin(parent, ox, oy);
    int px = x - ox, py = y - oy;
    bool outside = !Inside(rect, px, py);
    // With the shape test on, a transparent pixel of the image counts as outside; the position is
    // made relative to the image's corner first.
    if (!outside && shapeTest && image && !image->IsOpaqueAt(px - rect.left, py - rect.top)) outside = true;
    if (outside) {
        owner->StopHover();
        // Leaving the button resets its look but not the press. The mouse can slide off and back
        // and still click, while a release outside cancels it.
        state = 0;
        if (type == qevEvent_ButtonUp) pressed = false;
        return false;
    }
    bool result = false;
    switch (type) {
        case qevEvent_MouseMove: owner->StartHover(x, y); break;
        case qevEvent_ButtonDown:
            owner->StopHover();
            pressed = true;
            result = true;
            break;
        case qevEvent_ButtonUp:
            if (pressed) {
                pressed = false;
                if (parent) {
                    if (clickSound) clickSound->Play(false);
                    // Set before the message is sent, because the members may no longer exist
                    // afterwards.
                    state = 1;
                    // The parent may close the dialog and delete this button: touch nothing after.
                    parent->OnMessage(qevMsg_Clicked, id);
                    return true;
                }
                result = true;
            } else {
                // The button went down somewhere else and came up here; the parent is told with a
                // separate message and decides whether that uses the event.
                result = parent ? parent->OnMessage(qevMsg_ReleasedWithoutPress, id) : false;
            }
            break;
        default: break;
    }
    state = pressed ? 2 : 1;
    return result;
}

// ---- qevButton ----

qevButton::qevButton(int32_t id, qevImageGrid* image, int x, int y, qevScene* parent, bool shapeTest)
    : qevHintControl(id), m_impl(std::make_unique<qevButtonImpl>(id, image, x, y, parent, this, shapeTest)) {}

qevButton::~qevButton() = default;

void qevButton::SetCaption(const char* text, qevColor normal, qevColor hover, qevColor pressed, qevFont* font) {
    m_impl->captionColors[0] = normal;
    m_impl->captionColors[1] = hover;
    m_impl->captionColors[2] = pressed;
    m_impl->SetCaption(text, font);
}

void qevButton::SetCaptionOffset(int dx, int dy) {
    m_impl->captionDx = dx;
    m_impl->captionDy = dy;
}

void qevButton::SetSounds(qevSoundFx* click) { m_impl->clickSound = click; }

void qevButton::SetPosition(int x, int y) { m_impl->SetPosition(x, y); }

void qevButton::GetRect(qevRect& out) {
    int ox, oy;
    Origin(m_impl->parent, ox, oy);
    const qevRect& r = m_impl->rect;
    out = {r.left + ox, r.top + oy, r.right + ox, r.bottom + oy};
}

int qevButton::GetWidth() {
    if (m_impl->image) {
        qevRect f;
        m_impl->image->GetFrameRect(0, f);
        return f.Width();
    }
    return m_impl->rect.Width();
}

int qevButton::GetHeight() {
    if (m_impl->image) {
        qevRect f;
        m_impl->image->GetFrameRect(0, f);
        return f.Height();
    }
    return m_impl->rect.Height();
}

void qevButton::SetActive(bool active) {
    m_impl->active = active;
    // Clearing both here keeps a button that was switched off in mid-press from coming back
    // pressed.
    m_impl->state = 0;
    m_impl->pressed = false;
    if (active) {
        qevEventManager::Get()->Register(m_impl.get(), qevMask_Mouse, false);
    } else {
        qevEventManager::Get()->Unregister(m_impl.get(), qevMask_Mouse);
        StopHover();
    }
}

void qevButton::Draw() {
    // An inactive button is not drawn at all, rather than drawn as disabled.
    if (!m_impl->active) return;
    switch (m_impl->state) {
        case 1: DrawHover(); break;
        case 2: DrawPressed(); break;
        default: DrawNormal(); break;
    }
}

void qevButton::DrawNormal() { m_impl->DrawState(0); }

void qevButton::DrawHover() { m_impl->DrawState(1); }

void qevButton::DrawPressed() { m_impl->DrawState(2); }

// ---- qevRadioButton ----

qevRadioButton::qevRadioButton(int32_t id, qevImageGrid* image, int x, int y, qevScene* parent, const char* label,
                               qevColor labelColor, qevFont* font)
    : qevHintControl(id), m_impl(std::make_unique<qevRadioButtonImpl>()) {
    m_impl->owner = this;
    m_impl->id = id;
    m_impl->parent = parent;
    m_impl->image = image;
    // A strip of one column still has one frame per half.
    m_impl->framesPerHalf = image ? std::max(1, image->GetColumns() / 2) : 1;
    m_impl->label = CopyText(label);
    m_impl->labelColor = labelColor;
    m_impl->labelFont = font;
    SetPosition(x, y);
}

qevRadioButton::~qevRadioButton() {
    // The implementation object is unregistered here, while it still exists; m_impl is destroyed
    // only after this body has run.
    if (m_impl->active) qevEventManager::Get()->Unregister(m_impl.get(), qevMask_Mouse);
    delete[] m_impl->label;
}

// Links the buttons of a group. The links should form a ring through every member, since a click
// follows them from the clicked button until it comes back to it.
void qevRadioButton::SetNext(qevRadioButton* next) { m_impl->next = next; }

qevRadioButton* qevRadioButton::GetNext() const { return m_impl->next; }

// Changes this button alone: no message is sent and the rest of the group keeps its marks, so code
// that checks one must uncheck the others.
void qevRadioButton::SetChecked(bool checked) { m_impl->checked = checked; }

bool qevRadioButton::IsChecked() const { return m_impl->checked; }

void qevRadioButton::SetPosition(int x, int y) {
    m_impl->posX = x;
    m_impl->posY = y;
    qevRect f{};
    // Without an image the rectangle has no size, as f starts out as zeros.
    if (m_impl->image) m_impl->image->GetFrameRect(0, f);
    m_impl->rect = {x, y, x + f.Width(), y + f.Height()};
}

void qevRadioButton::GetRect(qevRect& out) {
    int ox, oy;
    Origin(m_impl->parent, ox, oy);
    const qevRect& r = m_impl->rect;
    out = {r.left + ox, r.top + oy, r.right + ox, r.bottom + oy};
}

// Counts the label and a gap of half a frame: a 20 pixel image with a 60 pixel label gives 90.
// GetRect and the mouse test cover the image only.
int qevRadioButton::GetWidth() {
    int fw = m_impl->rect.Width();
    qevFont* font = FontOr(m_impl->labelFont);
    if (!m_impl->label || !font) return fw;
    return fw + fw / 2 + font->GetTextWidth(m_impl->label, 1.0f);
}

int qevRadioButton::GetHeight() { return m_impl->rect.Height(); }

void qevRadioButton::SetActive(bool active) {
    m_impl->active = active;
    m_impl->state = 0;
    m_impl->pressed = false;
    if (active) {
        qevEventManager::Get()->Register(m_impl.get(), qevMask_Mouse, false);
    } else {
        qevEventManager::Get()->Unregister(m_impl.get(), qevMask_Mouse);
        StopHover();
    }
}

void qevRadioButton::Draw() {
    if (!m_impl->active) return;
    qevScreen* screen = qevScreen::Get();
    if (!screen) return;
    int ox, oy;
    Origin(m_impl->parent, ox, oy);
    qevRect r{m_impl->rect.left + ox, m_impl->rect.top + oy, m_impl->rect.right + ox, m_impl->rect.bottom + oy};
    // The sheet holds the unchecked frames first and the checked ones after them. With 6 columns
    // there are 3 to a half, so a checked button under the mouse shows frame 4. With 4 columns a
    // pressed button is held to frame 1, or 3 when checked, so it never runs into the other half.
    int frame = std::min(m_impl->state, m_impl->framesPerHalf - 1);
    if (m_impl->checked) frame += m_impl->framesPerHalf;
    if (m_impl->image) screen->DrawFrame(m_impl->image, r.left, r.top, frame);
    if (!m_impl->label) return;
    qevctl::ScopedFont scoped(m_impl->labelFont);
    qevFont* font = FontOr(m_impl->labelFont);
    if (!font) return;
    int lh = font->GetTextHeight(nullptr);
    screen->DrawText(m_impl->label, r.right + 4, r.top + (r.Height() - lh) / 2, m_impl->labelColor, font);
}

// Follows the push button's rules for pressing and sliding off, but a release over it is used up
// even when the press began elsewhere, and the parent then gets no message.
bool qevRadioButtonImpl::OnMouse(int type, int x, int y) {
    int ox, oy;
    Origin(parent, ox, oy);
    if (!Inside(rect, x - ox, y - oy)) {
        owner->StopHover();
        state = 0;
        if (type == qevEvent_ButtonUp) pressed = false;
        return false;
    }
    bool result = false;
    switch (type) {
        case qevEvent_MouseMove: owner->StartHover(x, y); break;
        case qevEvent_ButtonDown:
            owner->StopHover();
            pressed = true;
            result = true;
            break;
        case qevEvent_ButtonUp:
            result = true;
            if (pressed) {
                pressed = false;
                // In a group a click always checks the button, so clicking the checked one again
                // changes nothing. A button on its own works as a check box and toggles.
                checked = next ? true : !checked;
                // Unchecks the other members, starting after this one and ending on return to it
                // or at a null link. It runs before the message, so the parent already finds the
                // group settled.
                for (qevRadioButton* m = next; m && m != owner; m = m->GetNext()) m->SetChecked(false);
                state = 1;
                // The parent may delete this button: touch nothing after.
                if (parent) parent->OnMessage(qevMsg_Clicked, id);
                return true;
            }
            break;
        default: break;
    }
    state = pressed ? 2 : 1;
    return result;
}

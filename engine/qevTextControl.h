/*
 * Splits a text control in two: qevTextControl is the outer control, and it owns a
 * qevTextControlImpl that holds the text, colours and editing state and takes the mouse, key and
 * message events. The inline getters read straight from the impl, so both halves share one state.
 * Labels and fields are the same class; the constructors differ in whether an id and an editable
 * flag are given.
 */
#pragma once
// Labels and one-line editable text fields.
#include <cstddef>
#include <cstdint>
#include <memory>
#include "engine/qevControls.h"

enum qevTextAlign : int {
    qevAlign_Left = 0,
    qevAlign_Centre = 1,
    qevAlign_Right = 2,
};

// Declared early because the impl keeps a pointer to the control, which is defined after it.
class qevTextControl;

class qevTextControlImpl : public qevEventHandler {
public:
    qevTextControlImpl() = default;
    ~qevTextControlImpl() override;

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int code, int character) override;
    bool OnMessage(int message, int param) override;

    void BeginEditing();
    void EndEditing();
    void SetText(const char* text);
    int32_t TextLength() const;

    int32_t id = 0;
    qevRect rect{};
    qevScene* parent = nullptr;
    qevTextControl* owner = nullptr;
    uint32_t caretTime = 0;
    bool editable = false;
    bool editing = false;
    bool caretShown = false;
    int32_t maxLength = 1200;
    bool active = false;
    bool pressed = false;
    char* text = nullptr;     // owned
    size_t capacity = 0;      // bytes held by text
    qevFont* font = nullptr;  // none: the screen's current font
    int32_t alignment = qevAlign_Left;
    qevColor textColor{0, 0, 0, 0};
    qevColor backgroundColor{0, 0, 0, 0};
    qevColor caretColor{255, 255, 255, 255};
    float scale = 1.0f;

private:
    void Reallocate(size_t bytes);
};

class qevTextControl : public qevHintControl {
public:
    // The impl's maxLength starts at the same 1200, written there as its own literal, so change
    // both together.
    static constexpr int32_t kMaxLength = 1200;

    // A label.
    qevTextControl(qevScene* parent, int x, int y, const char* text, int alignment, qevFont* font, float scale);
    // A field.
    qevTextControl(qevScene* parent, int32_t id, int x, int y, const char* text, qevFont* font, int alignment,
                   bool editable, float scale);
    ~qevTextControl() override;

    void SetText(const char* text);
    void GetText(char* buffer, int size) const;
    int32_t GetTextLength() const;
    // Hands out the impl's own buffer, not a copy. The field starts as null, and a pointer kept
    // across a text change may no longer be valid.
    const char* PeekText() const { return m_impl->text; }
    void SetEditable(bool editable, int32_t maxLength);
    void SetColors(qevColor text, qevColor background);
    void SetRect(const qevRect& rect);
    void MoveTo(int x, int y, bool byAlignment);
    void BeginEditing();
    void EndEditing();
    bool IsEditing() const { return m_impl->editing; }
    bool IsEditable() const { return m_impl->editable; }
    int32_t GetMaxLength() const { return m_impl->maxLength; }
    const qevRect& GetLocalRect() const { return m_impl->rect; }
    qevTextControlImpl* Impl() const { return m_impl.get(); }

    void GetRect(qevRect& out) override;
    int GetWidth() override;
    int GetHeight() override;
    void SetActive(bool active) override;
    void Draw() override;

private:
    void Init(qevScene* parent, int32_t id, int x, int y, const char* text, qevFont* font, int alignment, bool editable,
              float scale);
    // Sole owner of the impl, which makes the control non-copyable. The impl's owner field is a
    // plain pointer and keeps nothing alive.
    std::unique_ptr<qevTextControlImpl> m_impl;
};

/*
 * Splits a control in two: a public object derived from qevControl, and an implementation object
 * derived from qevEventHandler that receives OnMouse and holds the interactive state. The public
 * side owns its implementation through a unique_ptr, and the implementation points back through a
 * plain owner pointer. Since buttons and radio buttons derive from qevHintControl, they inherit
 * the slot for a hint handler beside their own handler, and the two keep separate rectangles and
 * active flags.
 */
#pragma once
// Controls: hover hints, push buttons, radio buttons and check boxes. Each is a
// public object kept in its scene's control list plus an implementation object
// registered with the event manager while the control is active.
#include <cstdint>
#include <memory>
#include "engine/qevEventHandler.h"
#include "engine/qevTypes.h"

class qevScene;
class qevFont;
class qevImageGrid;
class qevSoundFx;
class qevControl;

// Moves the rectangle wholly onto the screen without changing its size.
void qevKeepRectOnScreen(qevRect& rect);

// The hover hint of a control; for a bare qevHintControl also its receiver.
class qevHintControlImpl : public qevEventHandler {
public:
    // The owner is borrowed, and in turn holds this object in m_hint. If m_hint is left to
    // automatic destruction, the derived parts of the owner are already gone by then, so the
    // destructor must not rely on the owner's overrides.
    qevHintControlImpl(int32_t id, qevControl* owner);
    ~qevHintControlImpl() override;

    bool OnMouse(int type, int x, int y) override;

    void StartHover(int x, int y);
    void StopHover();
    void SetHintText(const char* text, qevFont* font, qevColor color);
    void DrawHint();

    // Test aids.
    bool IsHovering() const { return hovering; }
    bool WasDrawn() const { return drawn; }
    const qevRect& GetDrawnBox() const { return drawnBox; }

    int32_t id;
    qevRect area{};
    qevScene* parent = nullptr;
    qevControl* owner;
    bool active = false;
    bool enabled = false;
    bool hovering = false;
    uint32_t showTime = 0;
    // Has no initialiser here, and neither have offsetX and offsetY, so a constructor must set all
    // three before they are read.
    int32_t delay;
    int32_t posX = 0, posY = 0;
    int32_t offsetX, offsetY;
    char* text = nullptr;
    qevRect textBox{};
    qevFont* font = nullptr;
    qevColor textColor{0, 0, 0, 255};
    // The last value, 102 of 255, is 40% of full strength; the inner colour's 153 is 60%. The text
    // colour uses the full 255.
    qevColor outerColor{0, 0, 0, 102};
    qevColor innerColor{255, 255, 255, 153};

    static int32_t s_defaultDelay;
    static int32_t s_defaultOffsetX;
    static int32_t s_defaultOffsetY;

private:
    bool drawn = false;
    qevRect drawnBox{};
};

// Abstract base of all controls.
class qevControl {
public:
    explicit qevControl(int32_t id);
    // Virtual because controls are deleted through base pointers.
    virtual ~qevControl();

    virtual void SetPosition(int x, int y) = 0;
    virtual void GetRect(qevRect& out) = 0;  // screen coordinates
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    virtual void SetActive(bool active) = 0;
    virtual void Draw() = 0;
    // Empty by default, so a control with nothing to paint on top need not override it. Being
    // separate from Draw, it lets a caller paint overlays after the ordinary pictures.
    virtual void DrawOverlay() {}

    int32_t GetId() const { return m_id; }
    // Lends the pointer: the control keeps ownership, so a caller must neither delete it nor keep
    // it beyond the control's life.
    qevHintControlImpl* GetHint() const { return m_hint.get(); }

protected:
    int32_t m_id;
    std::unique_ptr<qevHintControlImpl> m_hint;

private:
    // A copy would need its own implementation objects, whose owner pointers would have to name
    // the copy. Deleting the copy operations also suppresses the implicit moves, so a control
    // stays at one address for life.
    qevControl(const qevControl&) = delete;
    qevControl& operator=(const qevControl&) = delete;
};

// A bare hover area with a hint; the base of the other controls.
class qevHintControl : public qevControl {
public:
    explicit qevHintControl(int32_t id);
    qevHintControl(int32_t id, const qevRect& area, qevScene* parent, const char* hintText, qevColor textColor,
                   qevFont* font);
    ~qevHintControl() override;

    void SetHint(const char* text, qevColor color, qevFont* font);
    void SetHintDelay(int32_t ms);
    static void SetDefaultHintDelay(int32_t ms);

    void StartHover(int x, int y);
    void StopHover();

    void SetPosition(int x, int y) override;
    void GetRect(qevRect& out) override;
    int GetWidth() override;
    int GetHeight() override;
    void SetActive(bool active) override;
    // A bare hint area has no picture of its own; this override exists because Draw is pure in the
    // base. What it shows goes through DrawOverlay.
    void Draw() override {}
    void DrawOverlay() override;
};

class qevButton;

class qevButtonImpl : public qevEventHandler {
public:
    qevButtonImpl(int32_t id, qevImageGrid* image, int x, int y, qevScene* parent, qevButton* owner, bool shapeTest);
    ~qevButtonImpl() override;

    bool OnMouse(int type, int x, int y) override;
    void SetPosition(int x, int y);
    void SetCaption(const char* text, qevFont* font);
    void DrawState(int state);

    int32_t id;
    int32_t posX, posY;
    qevRect rect{};
    qevScene* parent;
    qevButton* owner;
    bool active = false;
    bool shapeTest;
    int32_t state = 0;
    bool pressed = false;
    qevImageGrid* image;  // not owned
    char* caption = nullptr;
    int32_t captionDx = 0, captionDy = 0;
    qevFont* captionFont = nullptr;
    // Three entries to match the normal, hover and pressed colours SetCaption takes, so an index
    // must stay within 0 to 2. All start as opaque black.
    qevColor captionColors[3] = {{0, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}};
    qevSoundFx* clickSound = nullptr;  // not owned

private:
    void FitCaptionRect();
};

// A push button from a three-frame strip (normal, hover, pressed) or a caption alone.
class qevButton : public qevHintControl {
public:
    qevButton(int32_t id, qevImageGrid* image, int x, int y, qevScene* parent, bool shapeTest);
    ~qevButton() override;

    void SetCaption(const char* text, qevColor normal, qevColor hover, qevColor pressed, qevFont* font);
    void SetCaptionOffset(int dx, int dy);
    void SetSounds(qevSoundFx* click);

    // These overrides replace the qevHintControl versions, and C++ does not chain them. An
    // override that should also move or activate the hint has to call the base version itself.
    void SetPosition(int x, int y) override;
    void GetRect(qevRect& out) override;
    int GetWidth() override;
    int GetHeight() override;
    void SetActive(bool active) override;
    void Draw() override;

    // One virtual per look, so a subclass can replace the picture of a single state and inherit
    // the other two.
    virtual void DrawNormal();
    virtual void DrawHover();
    virtual void DrawPressed();

    int GetState() const { return m_impl->state; }
    bool IsPressed() const { return m_impl->pressed; }
    qevButtonImpl* Impl() const { return m_impl.get(); }

private:
    // Destroyed before the inherited m_hint, since derived members go before base members.
    std::unique_ptr<qevButtonImpl> m_impl;
};

class qevRadioButton;

// Unlike qevButtonImpl it declares no constructor: it starts from the neutral values below and is
// filled in afterwards.
class qevRadioButtonImpl : public qevEventHandler {
public:
    bool OnMouse(int type, int x, int y) override;

    qevRadioButton* owner = nullptr;
    // A borrowed link, null until set. Destroying one member does not by itself clear the links of
    // others, so a circle must not be walked once a member is gone.
    qevRadioButton* next = nullptr;
    int32_t id = 0;
    int32_t posX = 0, posY = 0;
    qevRect rect{};
    qevScene* parent = nullptr;
    bool active = false;
    bool checked = false;
    int32_t framesPerHalf = 1;
    int32_t state = 0;
    bool pressed = false;
    qevImageGrid* image = nullptr;  // not owned
    char* label = nullptr;
    qevFont* labelFont = nullptr;
    qevColor labelColor{};
};

// A radio button (members linked in a circle) or, alone, a check box.
class qevRadioButton : public qevHintControl {
public:
    qevRadioButton(int32_t id, qevImageGrid* image, int x, int y, qevScene* parent, const char* label,
                   qevColor labelColor, qevFont* font);
    ~qevRadioButton() override;

    // Links run one way, so the circle has to be closed by hand: for A, B and C, set A to B, B to
    // C and C to A. Without the last link, A could not be reached from C.
    void SetNext(qevRadioButton* next);
    qevRadioButton* GetNext() const;
    void SetChecked(bool checked);
    bool IsChecked() const;

    void SetPosition(int x, int y) override;
    void GetRect(qevRect& out) override;
    int GetWidth() override;
    int GetHeight() override;
    void SetActive(bool active) override;
    void Draw() override;

    int GetState() const { return m_impl->state; }

private:
    std::unique_ptr<qevRadioButtonImpl> m_impl;
};

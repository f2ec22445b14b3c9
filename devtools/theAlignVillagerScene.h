#pragma once
// The animation editor (scene 4): aligns the anchors that put a villager's body on its
// feet and its head on its body, for every body frame and sprite set, and composes the
// named animations; Save writes "anims.dat" and "animpts.dat". It edits the live
// database, and its anchors are the editor's own records (side 1 of each anchor block
// and the head records' attach points), which the database keeps from the file.
// Construction, commands and keys here; the mouse in theAlignVillagerSceneMouse.cpp and
// the drawing in theAlignVillagerSceneDraw.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/qevScene.h"
#include "engine/qevTypes.h"
#include "villagers/CAnimPlayer.h"

class qevButton;
class qevDropDown;
class qevFont;
class qevImageGrid;
class qevRadioButton;
class qevTextControl;
struct CAnchorRecord;

// The controls of align mode only.
class CAlignAnimScene : public qevScene {
protected:
    void OnDraw() override {}
};

// The controls of edit mode only.
class CEditAnimScene : public qevScene {
protected:
    void OnDraw() override {}
};

class theAlignVillagerScene : public qevScene {
public:
    enum eControl : int {
        kDone = 1,
        kSave = 2,
        kNextAnim = 3,
        kPrevAnim = 4,
        kBodySetUp = 5,
        kHeadSetDown = 6,
        kHeadSetUp = 7,
        kBodySetDown = 8,
        kMale = 9,
        kFemale = 10,
        kBodyPageUp = 13,
        kBodyPageDown = 14,
        kActionPageUp = 15,
        kActionPageDown = 16,
        kExtraNext = 17,
        kExtraPrev = 18,
        kPlayModeUp = 19,
        kPlayModeDown = 20,
        kSpeedDown = 21,
        kSpeedUp = 22,
        kNew = 23,
        kDelete = 24,
        kNameField = 25,
    };
    enum eMode : int { kAlignMode = 0, kEditMode = 1 };
    // What a press selected.
    enum eSelection : int { kSelNone = 0, kSelHead = 1, kSelBody = 2, kSelExtraHead = 3 };

    static constexpr int kSets = 50;
    static constexpr int kExtraRecords = 15;
    static constexpr int kFirstEditable = 4;  // edit mode skips the four walks
    static constexpr int kBuiltIns = 29;      // never deleted
    static constexpr float kMaxFps = 15.0f;
    static constexpr float kFirstFrameSpeed = 0.10714286f;  // 3/28 frames per tick
    static constexpr float kWalkPreviewSpeed = 0.6f;
    static constexpr int kNameLength = 31;
    static constexpr int kBodyPaletteFrames = 32;    // frames 0..31
    static constexpr int kActionPaletteFrames = 24;  // frames 32..55
    static constexpr int kPalettePage = 8;
    static constexpr int kStripSlotWidth = 60;
    static constexpr float kStripScale = 0.6f;

    // One frame of the strip as shown: the frame's values made concrete for drawing.
    struct StripFrame {
        int32_t Body = 0;  // also the anchor block
        int32_t Head = 0;  // head record row 0..14
        int32_t Facing = 0;
    };

    theAlignVillagerScene();
    ~theAlignVillagerScene() override;

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int code, int character) override;
    bool OnMessage(int message, int param) override;

    // The question boxes ("Copy To All Sets?", the full table, ...): 0 for OK. Tests
    // answer them here; the game shows the message box over the scene.
    std::function<int32_t(const char* text, bool twoButtons)> Ask;

    // Commands and algorithms, also reached through the controls and keys.
    void SetMode(int mode);
    void Refresh(bool keepScroll = false);
    void NewAnimation();
    void DeleteAnimation();
    void InsertFrame(int head, int body, int position, bool insert);
    void DeleteFrame(int frame);
    void Nudge(int dx, int dy);
    void CopyToAllSets();
    void ApplyEffect();
    void RebuildNameList();
    // The editor's anchor records start from what the game draws where the file gave
    // them nothing.
    static void SeedEditorAnchors();

    // Read access and test aids.
    int GetMode() const { return m_mode; }
    int GetCurrent() const { return m_current; }
    void SetCurrent(int index);
    int GetBodySet() const { return m_bodySet; }
    int GetHeadSet() const { return m_headSet; }
    int GetGender() const { return m_gender; }
    bool GetShowHeads() const { return m_showHeads; }
    int GetExtra() const { return m_extra; }
    int GetPlayMode() const { return m_playMode; }
    float GetFps() const { return m_fps; }
    int GetBodyPage() const { return m_bodyPage; }
    int GetActionPage() const { return m_actionPage; }
    int GetScroll() const { return m_scroll; }
    void SetScroll(int scroll) { m_scroll = scroll; }
    int GetSlots() const { return m_slots; }
    const std::vector<StripFrame>& GetStrip() const { return m_strip; }
    const std::vector<int>& GetSortedNames() const { return m_sorted; }
    float GetPreviewScale() const { return m_previewScale; }
    const CAnimPlayer& GetPreviewPlayer() const { return m_player; }
    int GetPreviewHead() const { return m_previewHead; }
    int GetPreviewBody() const { return m_previewBody; }
    void SetPreview(int body, int head) {
        m_previewBody = body;
        m_previewHead = head;
    }
    int GetSelectedFrame() const { return m_selFrame; }
    int GetSelection() const { return m_selWhat; }
    void Select(int frame, int what) {
        m_selFrame = frame;
        m_selWhat = what;
    }
    qevPoint GetGuides() const { return {m_guideX, m_guideY}; }
    int GetDropSlot() const { return m_dropSlot; }
    bool GetDropInsert() const { return m_dropInsert; }
    qevDropDown* GetDropDown() const { return m_dropDown.get(); }
    qevTextControl* GetNameField() const { return m_nameField; }
    qevScene* GetAlignControls() { return &m_alignScene; }
    qevScene* GetEditControls() { return &m_editScene; }
    const char* GetSpeedText() const;
    const char* GetPlayModeText() const;
    const char* GetHeadSetText() const;
    const char* GetBodySetText() const;

    // Layout (screen pixels).
    static qevRect PreviewBox() { return {11, 60, 301, 320}; }
    static qevPoint PreviewFeet() { return {156, 290}; }
    static qevRect ExtraBox() { return {560, 60, 770, 270}; }
    static constexpr int kStripLeft = 11;
    static constexpr int kStripTop = 330;
    static constexpr int kStripHeight = 110;
    static constexpr int kStripFeetY = 95;  // below the slot's top
    qevRect StripSlot(int slot) const;
    static qevRect BodyPaletteCell(int i);    // first palette
    static qevRect ActionPaletteCell(int i);  // second palette
    static qevRect HeadPaletteCell(int i);
    qevRect HorizontalGuideHandle() const;
    qevRect VerticalGuideHandle() const;

protected:
    void OnDraw() override;
    void OnDrawOverlay() override;
    void OnUpdate() override;
    void OnActivate(bool active) override;

private:
    struct Figure {
        qevImageGrid* Body = nullptr;
        int BodyColumn = 0;
        qevPoint BodyAt{};
        qevImageGrid* Head = nullptr;
        int HeadColumn = 0;
        qevPoint HeadAt{};
        qevPoint Feet{};
        qevPoint Neck{};
        float Scale = 1.0f;
    };

    void CreateControls();
    // The editor keeps every control it makes, in whichever of its lists it shows.
    template <class T>
    T* Keep(std::unique_ptr<T> control) {
        T* kept = control.get();
        m_owned.push_back(std::move(control));
        return kept;
    }
    qevButton* AddButton(qevScene& list, int id, const char* caption, int x, int y);
    qevButton* AddArrow(qevScene& list, int id, int imageId, int x, int y);
    qevTextControl* AddLabel(qevScene& list, const char* text, int x, int y);
    void UpdateSetLabels();
    void UpdateEffectLabels();
    void Done();
    void StepAnimation(int delta);
    void RebuildStrip();
    CAnchorRecord& EditRecord(int block);
    qevPoint& ExtraPoint();
    // The distinct anchor blocks of the selection: the selected frame's, or every frame's.
    std::vector<int> SelectedBlocks() const;
    void MoveSelection(int dx, int dy, bool byNudge);
    Figure MakeFigure(qevPoint feet, int block, int headRow, float scale);
    bool HitBody(const Figure& f, int x, int y) const;
    bool HitHead(const Figure& f, int x, int y) const;
    qevPoint StripFeet(int slot) const;
    int StripSlotAt(int x, int y) const;
    float BlinkAlpha() const;

    // Mouse (theAlignVillagerSceneMouse.cpp).
    bool OnPress(int x, int y);
    bool OnMove(int x, int y);
    bool OnRelease(int x, int y);
    bool PressFigure(const Figure& f, int frame, int x, int y);

    // Drawing (theAlignVillagerSceneDraw.cpp).
    void DrawFigure(const Figure& f, bool headShown, float bodyAlpha, float headAlpha);
    void DrawAlignMode();
    void DrawEditMode();
    void DrawStrip(bool markers);
    void DrawPalettes();
    void DrawExtraBox();

    CAlignAnimScene m_alignScene;
    CEditAnimScene m_editScene;
    qevFont* m_font = nullptr;

    int32_t m_mode = kAlignMode;
    int32_t m_current = 0;
    int32_t m_bodySet = 0;
    int32_t m_headSet = 0;
    int32_t m_gender = 0;
    bool m_showHeads = true;

    CAnimPlayer m_player;
    int32_t m_previewBody = 0;
    int32_t m_previewHead = -1;
    int32_t m_previewFacing = 0;
    float m_previewScale = 2.0f;

    std::vector<StripFrame> m_strip;
    int32_t m_scroll = 0;
    int32_t m_slots = 1;

    int32_t m_selFrame = -1;  // -1: every frame of the strip
    int32_t m_selWhat = kSelNone;
    int32_t m_extra = 0;
    int32_t m_bodyPage = 0;
    int32_t m_actionPage = 0;
    int32_t m_playMode = 0;
    float m_fps = 0.0f;

    std::vector<int> m_sorted;   // animation indices by name
    std::vector<int> m_sortPos;  // each index's place in that order
    std::vector<const char*> m_names;
    std::unique_ptr<qevDropDown> m_dropDown;

    int32_t m_guideX = 0, m_guideY = 0;
    int32_t m_grabbedGuide = 0;  // 1 the horizontal line, 2 the vertical one

    // A press on a sprite or on the extra record, waiting for its release.
    bool m_pointPressed = false;
    int32_t m_pressX = 0, m_pressY = 0;
    // A palette cell picked up in edit mode.
    int32_t m_dragBody = -1, m_dragHead = -1;
    bool m_paletteDrag = false;
    int32_t m_dropSlot = -1;
    bool m_dropInsert = false;

    uint32_t m_frameCounter = 0;

    qevImageGrid* m_headsGrid = nullptr;
    qevImageGrid* m_bodiesGrid = nullptr;
    qevImageGrid* m_actionsGrid = nullptr;
    qevImageGrid* m_sitGrid = nullptr;

    qevTextControl* m_nameField = nullptr;
    qevTextControl* m_playModeLabel = nullptr;
    qevTextControl* m_speedLabel = nullptr;
    qevTextControl* m_headSetLabel = nullptr;
    qevTextControl* m_bodySetLabel = nullptr;
    qevRadioButton* m_maleButton = nullptr;
    qevRadioButton* m_femaleButton = nullptr;
    std::vector<std::unique_ptr<qevControl>> m_owned;  // every control above and the lists
};

// Names of the enumerations as the editor shows them.
const char* AnimFrameName(int frame);
const char* DirectionName(int facing);
const char* HeadDirectionName(int head);

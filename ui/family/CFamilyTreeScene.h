#pragma once
// Scene 8, the family tree: every generation as one row of a list the player drags up
// and down, the two partners with portraits on the left, their children on the right,
// and a line from each generation's heir to the child card it came from. A press on a
// person opens the person card. When the family needs one, New Generation leads to the
// adoption scene.
#include <cstdint>
#include <memory>
#include "engine/qevScene.h"

struct CFamilyPerson;
struct CFamilyGeneration;
class qevButton;

class CFamilyTreeScene : public qevScene {
public:
    static constexpr int kDoneButton = 1;
    static constexpr int kNewGenerationButton = 2;
    static constexpr int kViewTop = 187;

    struct Card {
        int Left, Top, Right, Bottom;
    };

    static CFamilyTreeScene* GetInstance();
    static void DestroyInstance();
    static bool HasInstance();

    bool OnMouse(int type, int x, int y) override;
    bool OnKey(int type, int code, int character) override;
    bool OnMessage(int message, int param) override;

    // The person whose card the screen point opens; none off the cards, on a card's
    // transparent corner, outside the view or with an empty tree.
    CFamilyPerson* HitTest(int x, int y);

    // Test aids.
    int GetScroll() const { return m_scroll; }
    void SetScroll(int scroll) { m_scroll = scroll; }
    float GetVelocity() const { return m_velocity; }
    void SetVelocity(float velocity) { m_velocity = velocity; }
    bool IsDragging() const { return m_dragging; }
    int GetMaxScroll() const { return m_maxScroll; }
    int GetRowHeight() const { return m_rowHeight; }
    const Card& GetAdultCard() const { return m_adult; }
    const Card& GetChildCard() const { return m_child; }
    int GetChildWidth() const { return m_childWidth; }
    const qevRect& GetView() const { return m_view; }
    qevButton* GetNewGenerationButton() const { return m_newGeneration.get(); }
    // The tip the last notice of the current generation showed, -1 none yet.
    int GetLastNoticeTip() const { return m_lastNoticeTip; }
    // Rows drawn by the last draw.
    int GetRowsDrawn() const { return m_rowsDrawn; }
    // The top-left corner of child i's card in a row at (x, y), and of its hit box.
    qevPoint ChildCardAt(int x, int y, int i) const;

protected:
    void OnDraw() override;
    void OnUpdate() override;
    void OnActivate(bool active) override;

private:
    CFamilyTreeScene();
    ~CFamilyTreeScene() override;

    void NewGeneration();
    void DrawGeneration(const CFamilyGeneration& generation, int x, int y);
    void DrawAdult(const CFamilyPerson& person, int x, int cardY, int nameY, int boxTop);
    void DrawChild(const CFamilyPerson& person, int cx, int cy, int nameY);
    void DrawPortrait(const CFamilyPerson& person, const qevRect& box, int anchorX, int anchorY, float scale,
                      bool adult);
    void DrawFigure(const CFamilyPerson& person, int anchorX, int anchorY, float scale);
    void DrawTreeLines(int generation, int x, int y);
    void ClipTo(const qevRect& rect);

    int32_t m_offset;
    qevRect m_view;
    bool m_dragging = false;
    int32_t m_lastY = 0;
    bool m_moved = false;
    int32_t m_scroll = 0;
    float m_velocity = 0.0f;
    int32_t m_contentHeight = 0;
    int32_t m_maxScroll = 0;
    Card m_adult{};
    Card m_child{};
    int32_t m_childWidth = 0;
    int32_t m_rowHeight = 0;
    std::unique_ptr<qevButton> m_newGeneration;  // in the list only while offered
    int32_t m_rowsDrawn = 0;
    int32_t m_lastNoticeTip = -1;
};

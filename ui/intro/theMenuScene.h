#pragma once
// The title menu, scene 1: the box-shot picture with Play (or Continue), Start Over, Quit
// and Manage Games, the version line, the menu critters that follow a drag, and the
// current player's name. Play leads to the house view, or through the name dialog and
// the intro story to the adoption of a new family.
#include <cstdint>
#include <memory>
#include "engine/qevScene.h"

class CMenuCritters;
class CPopulationTracker;
class CTextResources;
class qevButton;
class qevTextControl;
class theGameState;

class theMenuScene : public qevScene {
public:
    static constexpr int kPlayButton = 1;
    static constexpr int kManageGamesButton = 2;
    static constexpr int kQuitButton = 5;
    static constexpr int kStartOverButton = 6;
    static constexpr int kPlayerNameField = 7;
    static constexpr uint32_t kCritterSeconds = 7;

    theMenuScene();
    ~theMenuScene() override;

    bool OnMouse(int type, int x, int y) override;
    bool OnMessage(int message, int param) override;
    void RefreshPlayerName();

    // Whether a family is in progress, that is, it has a start time.
    static bool FamilyInProgress();

    // Test aids.
    int GetHoverState() const { return m_hover; }
    uint32_t GetCritterTimer() const { return m_critterTimer; }
    qevPoint GetDragPosition() const { return m_drag; }
    qevButton* GetPlayButton() const { return m_play; }
    qevButton* GetManageGamesButton() const { return m_manage.get(); }
    qevTextControl* GetPlayerNameField() const { return m_playerName.get(); }
    qevTextControl* GetVersionLabel() const { return m_version; }

protected:
    void OnDraw() override;
    void OnDrawOverlay() override;
    void OnUpdate() override;
    void OnActivate(bool active) override;

private:
    bool InsideHover(int region, int x, int y) const;

    theGameState* m_gameState;
    CMenuCritters* m_critters;
    CTextResources* m_text;
    CPopulationTracker* m_population;
    int32_t m_offset;
    bool m_buttonHeld = false;
    uint32_t m_critterTimer = 0;
    qevPoint m_mouse;
    qevPoint m_drag;
    qevRect m_hoverRects[4];
    int32_t m_hover = 0;
    qevButton* m_play = nullptr;          // the other controls are owned through the list
    std::unique_ptr<qevButton> m_manage;  // in the list or not
    qevTextControl* m_version = nullptr;
    std::unique_ptr<qevTextControl> m_playerName;  // in the list or not
};

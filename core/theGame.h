#pragma once
// The game object: owns the scenes, switches between them by scene id, runs
// the staged loading while the loading scene is shown, and shuts down in order.
#include <cstdint>
#include "engine/qevGame.h"

class theGameState;
class theMenuScene;
class theSplashScene;
class theLoadingScene;
class qevScene;
class qevScreen;

class theGame : public qevGame {
public:
    theGame();
    ~theGame() override;

    bool Init() override;
    void Shutdown() override;
    void Update() override;
    void Draw() override;

    void DeactivatePreviousScene();

    // Test aids.
    int32_t GetLoadingStep() const { return m_loadingStep; }
    theSplashScene* GetSplashScene() const { return m_splashScene; }
    theLoadingScene* GetLoadingScene() const { return m_loadingScene; }
    theMenuScene* GetMenuScene() const { return m_menuScene; }
    qevScene* GetVillagerScene() const { return m_villagerScene; }
    qevScene* GetAnimEditorScene() const { return m_animEditorScene; }
    qevScene* GetHelpScene() const { return m_helpScene; }

private:
    // The scene object of an id, or none (ids without a scene, or scenes not built).
    qevScene* SceneFor(int id);
    void ActivateCurrent(int id, bool inUpdate);
    void RunLoadingStep(int step);
    void RunLoadingStepWork(int step);
    void FinishLoading();
    void DeleteOwnedScenes();
    // Once the loading steps and the figure sheets are in: the freed pages of their decodes go back.
    void AfterLoading(bool sheetsLoaded);
    // The autosave runs from the frame hooks, so that a box waiting for OK keeps it going.
    static void AutosaveHook(void* self);

    theGameState* m_gameState = nullptr;
    theMenuScene* m_menuScene = nullptr;
    qevScene* m_villagerScene = nullptr;
    theSplashScene* m_splashScene = nullptr;
    qevScene* m_helpScene = nullptr;
    theLoadingScene* m_loadingScene = nullptr;
    qevScene* m_animEditorScene = nullptr;
    qevScreen* m_screen = nullptr;
    int32_t m_loadingStep = 0;
    bool m_loadingTrimmed = false;
};

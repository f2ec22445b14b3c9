#pragma once
// The game object: owns the scenes, switches between them by scene id, runs
// the staged loading while the loading scene is shown, and shuts down in order.
#include <cstdint>
#include <memory>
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
    theSplashScene* GetSplashScene() const { return m_splashScene.get(); }
    theLoadingScene* GetLoadingScene() const { return m_loadingScene.get(); }
    theMenuScene* GetMenuScene() const { return m_menuScene.get(); }
    qevScene* GetVillagerScene() const { return m_villagerScene.get(); }
    qevScene* GetAnimEditorScene() const { return m_animEditorScene.get(); }
    qevScene* GetHelpScene() const { return m_helpScene.get(); }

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
    // The scenes the game makes itself; the others are singletons of their own.
    std::unique_ptr<theMenuScene> m_menuScene;
    std::unique_ptr<qevScene> m_villagerScene;
    std::unique_ptr<theSplashScene> m_splashScene;
    std::unique_ptr<qevScene> m_helpScene;
    std::unique_ptr<theLoadingScene> m_loadingScene;
    std::unique_ptr<qevScene> m_animEditorScene;
    qevScreen* m_screen = nullptr;
    int32_t m_loadingStep = 0;
    bool m_loadingTrimmed = false;
};

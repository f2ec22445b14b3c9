#include "core/theGame.h"

#include <memory>

#include "core/CGameClock.h"
#include "core/CGoalTracker.h"
#include "core/CImageTable.h"
#include "core/CMusicPlayer.h"
#include "core/CPopulationTracker.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/theGameState.h"
#include "devtools/theAlignVillagerScene.h"
#include "engine/qevEventManager.h"
#include "engine/qevFrameHooks.h"
#include "engine/qevImage.h"
#include "engine/qevScene.h"
#include "engine/qevScreen.h"
#include "engine/qevUtil.h"
#include "events/CIslandEventManager.h"
#include "online/CWebClient.h"
#include "platform/Memory.h"
#include "engine/qevDialog.h"
#include "ui/family/CAchievementsScene.h"
#include "ui/family/CCollectionScene.h"
#include "ui/family/CDatingScene.h"
#include "ui/family/CFamilyTreeScene.h"
#include "ui/intro/CAdoptionScene.h"
#include "ui/intro/CLogoImages.h"
#include "ui/intro/CStoryScene.h"
#include "ui/intro/theLoadingScene.h"
#include "ui/intro/theMenuScene.h"
#include "ui/intro/theSplashScene.h"
#include "ui/menus/theHelpScene.h"
#include "ui/profile/CStatBars.h"
#include "ui/profile/theVillagerScene.h"
#include "ui/store/CScrollingStoreScene.h"
#include "ui/theMainScene.h"
#include "villagers/CAnimDB.h"
#include "villagers/CVillagerManager.h"
#include "villagers/pets/CPetAnimSet.h"
#include "world/CCollisionMap.h"
#include "world/CMapBackground.h"
#include "world/CWaypoints.h"
#include "world/effects/CFloatingAnim.h"
#include "world/sky/CDaylight.h"
#include "world/sky/CWeatherEffects.h"
#include "world/yard/CBirdFlock.h"
#include "world/yard/CCollectableItem.h"
#include "world/yard/CHouseCritters.h"
#include "world/yard/CHouseOverlay.h"
#include "world/yard/CMenuCritters.h"

namespace {
// Ids 3 and 14, negative ids and ids above 15 have no scene.
bool IsSceneId(int id) { return id >= 0 && id <= 15 && id != 3 && id != 14; }

// What outlives the game's own scenes, released at shutdown in this order and nowhere
// else: the scene singletons, then the pictures and sounds of the global objects, then
// the singletons those draw on. The game state and the image table go last, as every row
// above may still reach them.
// clang-format off
void (*const kReleaseOrder[])() = {
    // The goal cards' background goes with the goals screen.
    &CGoalTracker::ReleasePopupBackground,
    &CAchievementsScene::DestroyInstance,
    &CAdoptionScene::DestroyInstance,
    &CCollectionScene::DestroyInstance,
    &CDatingScene::DestroyInstance,
    &CFamilyTreeScene::DestroyInstance,
    &CStoryScene::DestroyInstance,
    &theMainScene::DestroyInstance,
    &CScrollingStoreScene::DestroyInstance,
    &CLogoImages::Release,
    [] { g_Daylight.Release(); },
    [] { g_SoundManager.ReleaseAll(); },
    [] { g_MusicPlayer.Release(); },
    [] { g_MapBackground.Release(); },
    &CIslandEventManager::Release,
    &CMenuCritters::DestroyInstance,
    &CHouseCritters::DestroyInstance,
    &CStatBars::DestroyInstance,
    &CPopulationTracker::DestroyInstance,
    &CTextResources::DestroyInstance,
    &theGameState::DestroyInstance,
    &CImageTable::DestroyInstance,
};
// clang-format on
}  // namespace

theGame::theGame() {}

theGame::~theGame() {
    qevRemoveFrameHook(&theGame::AutosaveHook, this);
    DeleteOwnedScenes();
}

void theGame::AutosaveHook(void* self) {
    auto* game = static_cast<theGame*>(self);
    theGameState* state = game->m_gameState;
    if (!state || game->m_loadingStep <= 6) return;
    // A due time further ahead than one spell means the computer's clock went back:
    // waiting for it would leave the family unsaved for as long.
    const uint32_t now = uint32_t(qevTimeNow());
    if (state->NextAutosave > now + uint32_t(theGameState::kAutosaveSeconds))
        state->NextAutosave = now + uint32_t(theGameState::kAutosaveSeconds);
    state->AutosaveTick();
}

bool theGame::Init() {
    m_gameState = theGameState::GetInstance();
    m_screen = qevScreen::Get();

    // A missing font image ends the program here (exit code 3).
    CTextResources::GetInstance()->CreateFonts();
    qevTiledBackground::s_overlapX = 12;
    qevTiledBackground::s_overlapY = 18;
    CGameClock::Reset();

    if (m_screen) {
        bool wantWindow = m_gameState->IsWindowed();
        if (!wantWindow && m_screen->IsWindowed()) {
            m_screen->EnterFullscreen();
        } else if (wantWindow && m_screen->IsFullscreen()) {
            m_screen->LeaveFullscreen();
        }
    }

    m_splashScene = std::make_unique<theSplashScene>();
    m_loadingScene = std::make_unique<theLoadingScene>();

    // Asynchronous: the reply, or its absence, arrives in a later frame.
    g_WebClient.LogIn(eLoginPlatform_PC, nullptr);

    qevEventManager::Get()->Register(this, qevMask_Messages, false);
    // Every frame tick runs it, the main loop's and those of modal loops.
    qevAddFrameHook(&theGame::AutosaveHook, this);
    return true;
}

qevScene* theGame::SceneFor(int id) {
    switch (id) {
        case eScene_Menu: return m_menuScene.get();
        case eScene_Splash: return m_splashScene.get();
        case eScene_Loading: return m_loadingScene.get();
        case eScene_Villager: return m_villagerScene.get();
        case eScene_Help: return m_helpScene.get();
        case eScene_AnimEditor: return m_animEditorScene.get();
        case eScene_Main: return theMainScene::PeekInstance();
        case eScene_Adoption: return CAdoptionScene::GetInstance();
        case eScene_Story: return CStoryScene::GetInstance();
        case eScene_Dating: return CDatingScene::GetInstance();
        case eScene_FamilyTree: return CFamilyTreeScene::GetInstance();
        case eScene_Goals: return CAchievementsScene::GetInstance();
        case eScene_Collections: return CCollectionScene::GetInstance();
        case eScene_Store: return CScrollingStoreScene::GetInstance();
        default: return nullptr;
    }
}

void theGame::DeactivatePreviousScene() {
    const int previous = m_gameState->PreviousScene;
    if (previous == m_gameState->CurrentScene || previous < 0 || previous >= 16) return;
    if (previous == eScene_Splash) {
        if (m_splashScene) m_splashScene->SetActive(false);
        return;
    }
    if (previous == eScene_Loading) {
        if (m_loadingScene && m_loadingScene->IsActive()) m_loadingScene->SetActive(false);
        return;
    }
    if (!IsSceneId(previous)) return;
    qevScene* scene = SceneFor(previous);
    if (scene && scene->IsActive()) scene->SetActive(false);
}

// The splash's shortcut to the house view leaves out the loading scene; what its steps
// load is loaded here, in one go, before any other scene comes up.
void theGame::FinishLoading() {
    while (m_loadingStep < 7) {
        RunLoadingStep(m_loadingStep);
        ++m_loadingStep;
    }
}

void theGame::ActivateCurrent(int id, bool inUpdate) {
    if (id != eScene_Splash && id != eScene_Loading && m_loadingStep < 7) FinishLoading();
    // Scenes past the menu may show figures: their sheets first.
    if (id != eScene_Splash && id != eScene_Loading && id != eScene_Menu && m_loadingStep >= 7)
        AfterLoading(g_AnimDB.LoadSheets(CAnimDB::kSheetCount));
    qevScene* scene = SceneFor(id);
    if (!scene || scene->IsActive()) return;
    if (id == eScene_Splash) {
        // The splash follows no other scene.
        if (inUpdate) g_SoundManager.Preload();
    } else {
        DeactivatePreviousScene();
    }
    scene->SetActive(true);
    if (id == eScene_Menu || id == eScene_Main) {
        m_loadingScene.reset();
    } else if (id == eScene_Loading) {
        m_splashScene.reset();
    }
}

void theGame::AfterLoading(bool sheetsLoaded) {
    if (m_loadingTrimmed || !sheetsLoaded || m_loadingStep < 7) return;
    m_loadingTrimmed = true;
    qevImage::EndReading();
    platform::ReturnFreedMemory();
}

void theGame::RunLoadingStep(int step) {
    // The step's pictures are read on the worker threads while it runs; all are in by
    // its end.
    qevImage::OpenBatch();
    RunLoadingStepWork(step);
    qevImage::CloseBatch();
}

void theGame::RunLoadingStepWork(int step) {
    switch (step) {
        case 1:
            g_BirdFlock.LoadImages();
            g_CollectableItem.LoadImages();
            g_CollisionMap.Load();
            g_HouseOverlay.LoadImages();
            g_FloatingAnim.LoadKindImages();
            g_FogEffect.LoadImages();
            // TODO(global objects): hail images.
            g_Daylight.LoadLightMap();
            g_SnowEffect.LoadImages();
            g_SunbeamEffect.LoadImages();
            g_VillagerManager.LoadImages();
            g_Waypoints.Load();
            // TODO(global objects): falling-leaf images.
            g_MapBackground.LoadTiles();
            g_AnimDB.Load();
            g_PetAnimSet.LoadAnchors();
            theMainScene::GetInstanceForLoading();
            break;
        case 2:
            m_gameState->ScanPlayers();
            g_MusicPlayer.SetVolume(m_gameState->GetMusicVolume());
            g_SoundManager.SetMasterVolume(m_gameState->GetSoundVolume());
            m_menuScene = std::make_unique<theMenuScene>();
            break;
        case 3:
            m_villagerScene = std::make_unique<theVillagerScene>();
            CAdoptionScene::GetInstance();
            CDatingScene::GetInstance();
            CFamilyTreeScene::GetInstance();
            break;
        case 4:
            CAchievementsScene::GetInstance();
            CCollectionScene::CreateInstance();
            m_helpScene = std::make_unique<theHelpScene>();
            break;
        case 5: m_animEditorScene = std::make_unique<theAlignVillagerScene>(); break;
        case 6: g_HouseOverlay.Rebuild(); break;
        default: break;  // 0 and 7: nothing to load
    }
}

void theGame::Update() {
    const int id = m_gameState->CurrentScene;
    // The menu has shown its first frame: its quiet frames decode the figure sheets, one
    // a frame, so that the menu comes up without waiting for them.
    if (id == eScene_Menu && m_menuScene && m_menuScene->IsActive()) AfterLoading(g_AnimDB.LoadSheets(1));
    if (IsSceneId(id)) {
        ActivateCurrent(id, true);
        if (id == eScene_Loading && m_loadingScene) {
            RunLoadingStep(m_loadingStep);
            if (m_loadingStep < 7) {
                ++m_loadingStep;
                m_loadingScene->SetProgress(10 * m_loadingStep + 10);
            }
        }
        if (qevScene* scene = SceneFor(id)) scene->Update();
    }
}

void theGame::Draw() {
    const int id = m_gameState->CurrentScene;
    if (!IsSceneId(id)) return;
    ActivateCurrent(id, false);
    if (qevScene* scene = SceneFor(id)) scene->Draw();
}

void theGame::DeleteOwnedScenes() {
    m_menuScene.reset();
    m_villagerScene.reset();
    m_splashScene.reset();
    m_helpScene.reset();
    m_loadingScene.reset();
    m_animEditorScene.reset();
}

void theGame::Shutdown() {
    qevEventManager::Get()->Unregister(this, qevMask_Messages);
    qevRemoveFrameHook(&theGame::AutosaveHook, this);
    // Requests still out are cancelled before anything their replies could reach goes.
    g_WebClient.Shutdown();

    // The player's family first, then the settings (a failed write is logged). A family
    // this run has not loaded or made, as when the quit comes during the splash, is left
    // as it is on disk.
    if (m_gameState) {
        const int slot = static_cast<int>(m_gameState->GetCurrentSlot());
        if (slot == 0 || m_gameState->HoldsFamilyOf(slot)) m_gameState->Save(slot);
        m_gameState->Save(0);
    }

    DeleteOwnedScenes();
    m_gameState = nullptr;  // released below
    for (void (*release)() : kReleaseOrder) release();
}

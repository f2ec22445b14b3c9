/*
 * Steps through a packed array of splash pictures and then switches to the loading scene.
 * Activation decides whether a movie stands in for picture 0; after that OnUpdate watches either
 * the movie or the end time and calls Advance. Input takes the shorter way through Skip or Leave.
 * Index, end time and the static flag are the state these methods share.
 */
#include "ui/intro/theSplashScene.h"

#include <memory>

#include "core/CMusicPlayer.h"
#include "core/theGameState.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevUtil.h"
#include "ui/menus/CFlashSplash.h"

namespace {
const char* const kPictureFiles[theSplashScene::kMaxPictures] = {"SPLASH_BG.JPG", "SPLASH1_BG.JPG", "SPLASH2_BG.JPG",
                                                                 "SPLASH3_BG.JPG"};

uint32_t Now() { return uint32_t(qevElapsedSeconds()); }
}  // namespace

theSplashScene::theSplashScene() : m_gameState(theGameState::GetInstance()) {
    // Only the pictures that exist take a place, so they are packed.
    for (const char* file : kPictureFiles)
        if (qevImage::Exists(file)) m_pictures[m_count++] = std::make_unique<qevImage>(file);
}

// Defaulted here because deleting the pictures needs the complete qevImage type, which the header
// only declares.
theSplashScene::~theSplashScene() = default;

void theSplashScene::OnActivate(bool active) {
    qevScreen* screen = GetScreen();
    if (active) {
        if (screen) screen->ShowCustomCursor(false);
        // The ini setting rules the movie out beforehand, and a failed Open falls back to the
        // still picture. Either way m_static ends up true and picture 0 is timed like the others.
        m_static = qevReadIniInt("ForceStaticSplash", 0, "qev.ini") != 0;
        if (!m_static) {
            const char* path = m_gameState->GetAssetPath("qev_flash");
            if (!g_FlashSplash.Open(path, screen ? screen->GetWidth() : 1024, screen ? screen->GetHeight() : 768))
                m_static = true;
        }
        return;
    }
    if (!m_static) g_FlashSplash.Stop();
    if (screen) screen->ShowCustomCursor(true);
}

void theSplashScene::FirstUpdate() {
    m_gameState->ScanPlayers();
    g_MusicPlayer.SetVolume(m_gameState->GetMusicVolume());
    g_MusicPlayer.LoadTracks();
    bool songs = false;
    // One enabled track among the four is enough. PickTrack receives true when there is no current
    // player or when all four are off.
    for (int track = 1; track <= 4; ++track) songs = songs || m_gameState->IsMusicTrackEnabled(track);
    g_MusicPlayer.PickTrack(m_gameState->GetCurrentSlot() == 0 || !songs);
    // The time starts with the first update, not with construction. As the clock counts whole
    // seconds, a picture begun at 10.9 ends at 14, after about 3.1 seconds.
    m_endTime = Now() + kPictureSeconds;
    m_started = true;
}

void theSplashScene::OnUpdate() {
    // Runs before the activity check, so the player scan and the music start happen even if the
    // scene is inactive on its first update.
    if (!m_started) FirstUpdate();
    if (!IsActive()) return;
    // With no picture at all there is nothing to wait for.
    if (m_index >= m_count) {
        Leave(eScene_Loading);
        return;
    }
    if (ShowsMovie()) {
        if (!g_FlashSplash.IsPlaying()) Advance();
    } else if (Now() >= m_endTime) {
        Advance();
    }
}

void theSplashScene::Advance() {
    ++m_index;
    if (m_index >= m_count) {
        Leave(eScene_Loading);
        return;
    }
    // A fresh end time gives the next picture its full turn, however long the movie before it ran.
    m_endTime = Now() + kPictureSeconds;
}

void theSplashScene::Leave(int scene) {
    SetActive(false);
    m_gameState->SwitchScene(scene);
}

void theSplashScene::Skip() {
    g_FlashSplash.Stop();
    // With four pictures, a skip at index 2 shows index 3, and a skip at index 3 leaves the scene.
    if (m_index + 1 < m_count) {
        ++m_index;
        m_endTime = Now() + kPictureSeconds;
    } else {
        Leave(eScene_Loading);
    }
}

bool theSplashScene::OnMouse(int type, int /*x*/, int /*y*/) {
    if (type == qevEvent_ButtonDown) Skip();
    return false;
}

bool theSplashScene::OnKey(int type, int code, int /*character*/) {
    if (type == qevEvent_Char) {
        Skip();
    } else if (type == qevEvent_Key && code == qevKey_F1) {
        // Straight to the house view; the game object runs the loading first.
        Leave(eScene_Main);
    }
    return false;
}

void theSplashScene::OnDraw() {
    if (m_count == 0 || m_index < 0 || m_index >= m_count) return;
    qevScreen* screen = GetScreen();
    if (!screen) return;
    const int offset = m_gameState->GetWideScreenOffset();
    if (ShowsMovie()) {
        g_FlashSplash.Draw(offset, 0);
    } else {
        screen->DrawImage(m_pictures[m_index].get(), offset, 0);
    }
}

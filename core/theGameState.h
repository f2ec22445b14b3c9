#pragma once
// The game's single state object. This is the start-up interface the game object
// relies on; the saved records and the components' blocks are added beside it.
#include <cstdint>
#include "engine/qevGameState.h"

enum eScene : int {
    eScene_Main = 0,
    eScene_Menu = 1,
    eScene_Splash = 2,
    eScene_AnimEditor = 4,
    eScene_Villager = 5,
    eScene_Adoption = 6,
    eScene_Dating = 7,
    eScene_FamilyTree = 8,
    eScene_Story = 9,
    eScene_Goals = 10,
    eScene_Collections = 11,
    eScene_Loading = 12,
    eScene_Help = 13,
    eScene_Store = 15,
};

class theGameState : public qevGameState {
public:
    static theGameState* GetInstance();
    static void DestroyInstance();
    static bool HasInstance();

    const char* GetTitle() override { return "Hearthwick 2"; }
    const char* GetSaveNamePrefix() override { return GetTitle(); }
    int GetScreenWidth() override { return ScreenWidth; }
    int GetScreenHeight() override { return ScreenHeight; }
    int GetBitsPerPixel() override { return 32; }
    int GetMode() override { return CurrentScene; }
    bool IsWindowed() override;
    bool Load(int slot) override;
    bool Save(int slot) override;

    bool ScanPlayers();
    bool SelectPlayer();
    bool SaveAll();
    void AutosaveTick();

    // previous := current, current := id.
    void SwitchScene(int id) {
        PreviousScene = CurrentScene;
        CurrentScene = id;
    }

    uint32_t GetCurrentSlot() const;
    float GetMusicVolume() const;
    float GetSoundVolume() const;
    // The player's music choices: tracks 0 (menu) to 4, all enabled by default.
    bool IsMusicTrackEnabled(int track) const {
        return track >= 0 && track < 5 && MusicTracksEnabled[track] != 0;
    }
    void SetMusicTrackEnabled(int track, bool enabled) {
        if (track >= 0 && track < 5) MusicTracksEnabled[track] = enabled ? 1 : 0;
    }

    int32_t CurrentScene = eScene_Splash;
    int32_t PreviousScene = eScene_Splash;
    int32_t ScreenWidth = 1024;
    int32_t ScreenHeight = 768;
    uint8_t MusicTracksEnabled[5] = {1, 1, 1, 1, 1};

private:
    theGameState();
    ~theGameState() override;
};

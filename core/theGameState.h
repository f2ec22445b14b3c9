#pragma once
// The game's single state object: settings and player profiles (slot 0), the current
// family's record (slots 1 to 5), and the run-time fields many parts share.
#include <cstdint>
#include "core/theGameData.h"
#include "core/theGameInfo.h"
#include "engine/qevGameState.h"

class qevScene;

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

enum eLifeEvent : uint32_t {
    eLifeEvent_None = 0,
    eLifeEvent_Wedding = 1,
    eLifeEvent_Birth = 2,
    eLifeEvent_Promotion = 3,
    eLifeEvent_Death = 4,
    eLifeEvent_College = 5,
    eLifeEvent_HomeRenovation = 6,
};

enum eMailItem : uint32_t {
    eMail_None = 0,
    eMail_IslandEvent = 1,
    eMail_Proposal = 2,
    eMail_AwayLetter = 3,
};

// One queued life-event notification (not saved).
struct CNotification {
    uint32_t Kind = 0;
    int32_t Villager = -1;
    char Name[26] = {};
    char Name2[26] = {};
};

// Steps of the family load that restore a component; each may refuse its block.
enum eFamilyReader : int {
    eReader_GameClock,
    eReader_Goals,
    eReader_BallToy,
    eReader_Happenings,
    eReader_FamilyTree,
    eReader_Pantry,
    eReader_FamilyStats,
    eReader_Inventory,
    eReader_Collectibles,
    eReader_Bank,
    eReader_CareerRooms,
    eReader_ItemBelt,
    eReader_Tips,
    eReader_Pets,
    eReader_Villagers,
    eReader_HouseObjects,
    eReader_Count,
};

class theGameState : public qevGameState, public theGameData, public theGameInfo {
public:
    static constexpr int kActivitySlots = 51;
    static constexpr int kNotifications = 20;
    static constexpr int kMailboxSize = 10;
    static constexpr int kAutosaveSeconds = 120;
    static constexpr int kNewPlayerString = 2612;
    static constexpr int kGameSavedString = 30;
    static constexpr int kSaveFailedString = 2705;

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

    // Whether the family record in memory may be written to this player slot: it was
    // loaded from it in this run, or made in this run (a new game) and not saved elsewhere,
    // and the slot is not a new player's whose name is still being typed.
    bool HoldsFamilyOf(int slot) const;

    bool ScanPlayers();
    bool SelectPlayer();
    // The settings, then the current player's family when this run holds it; a family
    // skipped is logged. familyWritten (optional) tells whether its file was written.
    bool SaveAll(bool* familyWritten = nullptr);
    // Each frame, also in modal loops: the autosave when due, and the notice of a failed
    // save once the house view shows with no box over it.
    void AutosaveTick();
    void NewGame();
    void ResetGameInfo();
    void SetOptionDefaults();
    void DeleteSlotFile(int slot);
    int GetWideScreenOffset() const { return (ScreenWidth - 1024) / 2; }

    // previous := current, current := id.
    void SwitchScene(int id) {
        PreviousScene = CurrentScene;
        CurrentScene = id;
    }

    uint32_t GetCurrentSlot() const;
    float GetMusicVolume() const;
    float GetSoundVolume() const;
    // The player's music choices, saved with the family: tracks 0 (menu) to 4.
    bool IsMusicTrackEnabled(int track) const { return track >= 0 && track < 5 && MusicTracks[track] != 0; }
    void SetMusicTrackEnabled(int track, bool enabled) {
        if (track >= 0 && track < 5) MusicTracks[track] = enabled ? 1 : 0;
    }

    // Notifications.
    void AddNotification(uint32_t kind, int villager, int secondVillager);
    uint32_t ShowNextNotification(qevScene* scene, bool peek);
    void ClearNotifications();

    // Mailbox.
    void AddMail(uint32_t id);
    uint32_t PopMail();
    bool HasMail(uint32_t id) const;
    bool HasAnyMail() const;
    void ClearMail();
    void ClearEventQueues();

    // Letters from children living away.
    void ScheduleAwayLetter();
    void CheckAwayLetter();

    // Game flag records.
    void AddKitchenGarbage(int bags);
    void EmptyKitchenGarbage();
    void SetChoreFlagA();
    void SetChoreFlagB();
    void UpdateChoreStreak();

    // Replaces one step of the family load (tests use it to make a reader refuse).
    using FamilyReader = bool (*)(theGameState& state);
    static void SetFamilyReader(eFamilyReader step, FamilyReader reader);

    // Run-time fields (not saved).
    int32_t HouseViewIds[2] = {-1, -1};
    int32_t GroceryRecords[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    uint8_t FastForward = 0;
    uint8_t CatchingUp = 0;
    int32_t ActivitySlots[kActivitySlots];
    int32_t CurrentScene = eScene_Splash;
    int32_t PreviousScene = eScene_Splash;
    int32_t SelectedVillager = -1;
    int32_t RememberedVillager = -1;
    uint8_t SelectVillagerOnActivate = 0;
    uint32_t NextCatchUpCheck = 0;
    int32_t ScreenWidth = 1024;
    int32_t ScreenHeight = 768;
    uint8_t WideScreen = 0;
    uint32_t NextAutosave = 0;
    int32_t SlotBeingNamed = 0;  // the players dialog's row being typed into, as its slot
    CNotification Notifications[kNotifications + 1];
    uint32_t Mailbox[kMailboxSize] = {};
    uint8_t Married = 0;  // set by a marriage through a proposal

private:
    static constexpr int32_t kNoFamily = -1;  // nothing read or made yet, or a broken-off load
    static constexpr int32_t kNewFamily = 0;  // made by a new game, not saved yet

    theGameState();
    ~theGameState() override;

    bool LoadFamily(int slot);
    bool ReadFamilyFile(uint8_t* payload, int slot);
    bool WriteSlotFile(const void* payload, uint32_t size, int slot);
    void TellSaveFailure();
    void ReopenRenovations();
    bool FamilyHasHadWelcome() const;
    void WelcomeNewFamily();
    void SetChoreFlag(int mine, int other);

    int32_t m_familyInMemory = kNoFamily;  // slot 1..5, or one of the two above
    bool m_saveFailureUntold = false;      // a failure the notice line has not shown yet
    int64_t m_saveFailureToldAt = -1;      // calendar time of the last such notice
    uint8_t m_unreadableLogged = 0;        // family slots (bit per slot) logged as unreadable
};

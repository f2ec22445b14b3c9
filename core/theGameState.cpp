/*
 * Holds the single game state object and moves families between the running components and their
 * save files. Save collects each component's block into the record and writes it out; LoadFamily
 * reads a record and hands the blocks back in a fixed order. ScanPlayers and SelectPlayer build
 * the player list from the files and choose who is in play, starting from the blank family that
 * NewGame makes. Throughout, m_familyInMemory tells whose family the components hold, and saving
 * into another player's slot is refused on the strength of it.
 */
#include "core/theGameState.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/ActivitySlots.h"
#include "core/CBankAccount.h"
#include "core/CCareerRooms.h"
#include "core/CFamilyStats.h"
#include "core/CGameClock.h"
#include "core/CGoalTracker.h"
#include "core/CInventory.h"
#include "core/CNoticeLine.h"
#include "core/CPantry.h"
#include "core/eStringId.h"
#include "core/hwBytes.h"
#include "engine/qevDialog.h"
#include "engine/qevLog.h"
#include "engine/qevUtil.h"
#include "events/CHappenings.h"
#include "ui/CItemBelt.h"
#include "ui/CTipManager.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCamera.h"
#include "world/CCollisionMap.h"
#include "world/CEnvironment.h"
#include "world/CHouseObjects.h"
#include "world/effects/CFloatingAnim.h"
#include "world/sky/CWeather.h"
#include "world/yard/CBallToy.h"
#include "world/yard/CBirdFlock.h"
#include "world/yard/CBubbleEmitter.h"
#include "world/yard/CCollectableItem.h"
#include "world/yard/CHouseOverlay.h"

namespace {

// Set by the constructor as well as by GetInstance, so an object made directly is also the one
// GetInstance returns.
theGameState* g_instance = nullptr;

const char kIniFile[] = "qev.ini";
const char kNewPlayerName[] = "NEW PLAYER";

// Each reader hands one component its block from the record. A false result stops LoadFamily at
// that point.
bool ReadGameClock(theGameState& s) { return CGameClock::LoadFrom(s.GameClockData); }
bool ReadGoals(theGameState& s) { return CGoalTracker::LoadFrom(s.GoalsData); }
// The ball has no block of its own: it lies where its flag record says.
bool ReadBallToy(theGameState&) {
    g_BallToy.LoadState();
    return true;
}
bool ReadCollectibles(theGameState& s) { return g_CollectableItem.LoadFrom(s.CollectiblesData); }
bool ReadPantry(theGameState& s) { return CPantry::LoadFrom(s.PantryData); }
bool ReadFamilyStats(theGameState& s) { return CFamilyStats::LoadFrom(s.FamilyStatsData); }
bool ReadInventory(theGameState& s) { return CInventory::LoadFrom(s.InventoryData); }
bool ReadBank(theGameState& s) { return CBankAccount::LoadFrom(s.BankData); }
bool ReadCareerRooms(theGameState& s) { return CCareerRooms::LoadFrom(s.CareerRoomsData); }
bool ReadHouseObjects(theGameState& s) { return CHouseObjects::LoadFrom(s.HouseObjectsData); }
bool ReadFamilyTree(theGameState& s) { return g_FamilyTree.Load(s.FamilyTreeData); }
bool ReadPets(theGameState& s) { return g_PetManager.Load(s.PetsData); }
bool ReadVillagers(theGameState& s) { return g_VillagerManager.Load(s.VillagersData); }
bool ReadItemBelt(theGameState& s) { return g_ItemBelt.LoadFrom(s.ItemBeltData); }
bool ReadTips(theGameState& s) { return g_TipManager.LoadFrom(s.TipsData); }
bool ReadHappenings(theGameState& s) {
    // Cleared first, so that nothing of the family loaded before stays beside the new block.
    g_Happenings.Clear();
    return g_Happenings.Load(s.HappeningsData);
}

// clang-format off
const theGameState::FamilyReader kDefaultReaders[eReader_Count] = {
    ReadGameClock,    // eReader_GameClock
    ReadGoals,        // eReader_Goals
    ReadBallToy,      // eReader_BallToy
    ReadHappenings,   // eReader_Happenings
    ReadFamilyTree,   // eReader_FamilyTree
    ReadPantry,       // eReader_Pantry
    ReadFamilyStats,  // eReader_FamilyStats
    ReadInventory,    // eReader_Inventory
    ReadCollectibles, // eReader_Collectibles
    ReadBank,         // eReader_Bank
    ReadCareerRooms,  // eReader_CareerRooms
    ReadItemBelt,     // eReader_ItemBelt
    ReadTips,         // eReader_Tips
    ReadPets,         // eReader_Pets
    ReadVillagers,    // eReader_Villagers
    ReadHouseObjects, // eReader_HouseObjects
};
// clang-format on

theGameState::FamilyReader g_readers[eReader_Count] = {
    kDefaultReaders[0],  kDefaultReaders[1],  kDefaultReaders[2],  kDefaultReaders[3],
    kDefaultReaders[4],  kDefaultReaders[5],  kDefaultReaders[6],  kDefaultReaders[7],
    kDefaultReaders[8],  kDefaultReaders[9],  kDefaultReaders[10], kDefaultReaders[11],
    kDefaultReaders[12], kDefaultReaders[13], kDefaultReaders[14], kDefaultReaders[15],
};

// Bought renovations and the closed parts of the house they open, in re-opening order.
struct Renovation {
    // Owning Item turns ClosedTerrain into OpenTerrain; Hotspot and Zone are passed along to the
    // collision map with it.
    int Item, ClosedTerrain, OpenTerrain, Hotspot, Zone;
};
// The first row, for example, turns terrain 11 into 7 with hotspot 56 and zone 52 once item 233 is
// owned.
const Renovation kRenovations[] = {
    {233, 11, 7, 56, 52},  {231, 12, 7, 57, 48}, {228, 15, 7, 53, 49}, {232, 9, 7, 54, 53},   {227, 10, 7, 52, 108},
    {229, 14, 7, 59, 105}, {226, 8, 7, 55, 107}, {225, 16, 6, 61, 51}, {234, 17, 6, 62, 109}, {230, 13, 7, 58, 106},
};

// Leaves out slot 0, the settings, and the backup numbers 21 to 25.
bool IsFamilySlot(int slot) { return slot >= 1 && slot <= theGameInfo::kPlayerSlots; }

// Calendar seconds, used for autosaves and creation times. Game time comes from CGameClock and
// persistent time from qevElapsedSeconds; the three must not be compared with each other.
uint32_t CalendarNow() { return uint32_t(qevTimeNow()); }

}  // namespace

theGameState* theGameState::GetInstance() {
    if (!g_instance) g_instance = new theGameState();
    return g_instance;
}

void theGameState::DestroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

bool theGameState::HasInstance() { return g_instance != nullptr; }

// A null reader puts the default back, and a step out of range is ignored. The table belongs to
// the program, not to the object, so a replacement outlives DestroyInstance.
void theGameState::SetFamilyReader(eFamilyReader step, FamilyReader reader) {
    if (step < 0 || step >= eReader_Count) return;
    g_readers[step] = reader ? reader : kDefaultReaders[step];
}

theGameState::theGameState() {
    SetInstance(this);
    // Set before the rest of the constructor runs, so that a GetInstance call made meanwhile
    // returns this object and does not build a second one.
    g_instance = this;
    std::fill(std::begin(ActivitySlots), std::end(ActivitySlots), -1);
    ScreenWidth = 1024;
    ScreenHeight = 768;
    WideScreen = 0;
    CurrentScene = eScene_Splash;
    g_Camera.SetPosition(500, 500);
    SelectedVillager = -1;
    NextAutosave = CalendarNow() + kAutosaveSeconds;
    // The settings record holds neither volumes nor speed, so these defaults last until a family
    // is loaded.
    SetOptionDefaults();
    // With no readable settings the fields are reset in memory; no file is written until
    // ScanPlayers or a later save.
    if (!Load(0)) ResetGameInfo();
}

theGameState::~theGameState() {
    SetInstance(nullptr);
    // If a newer object has taken the place, it stays registered.
    if (g_instance == this) g_instance = nullptr;
}

bool theGameState::IsWindowed() { return FullScreen == 0; }

uint32_t theGameState::GetCurrentSlot() const { return CurrentSlot; }
float theGameState::GetMusicVolume() const { return MusicVolume; }
float theGameState::GetSoundVolume() const { return SoundVolume; }

void theGameState::SetOptionDefaults() {
    std::fill(std::begin(MusicTracks), std::end(MusicTracks), uint8_t(1));
    SoundVolume = 0.5f;
    MusicVolume = 0.5f;
    StoryVolume = 1.0f;
    TimeSpeed = 10;
}

void theGameState::ResetGameInfo() {
    CurrentSlot = 0;
    PreviousSlot = 0;
    // Either ini entry is enough to start in full screen when there are no saved settings.
    FullScreen =
        (qevReadIniInt("FullScreen", 0, kIniFile) != 0 || qevReadIniInt("ForceFullScreen", 0, kIniFile) != 0) ? 1 : 0;
    AlwaysOne = 1;
    Reserved12 = 0;
    for (auto& name : PlayerNames) std::memset(name, 0, sizeof name);
    std::fill(std::begin(SlotUsed), std::end(SlotUsed), uint8_t(0));
    NewGameFlag = 0;
    InfoVersion = theGameInfo::kVersion;
    CreationTime = CalendarNow();
    CreationTimeCopy = CreationTime;
}

// Slot 0 writes the settings, 1 to 5 a family, and any other number fails. A family save changes
// the record in memory even when the file then cannot be written, but m_familyInMemory changes
// only on success.
bool theGameState::Save(int slot) {
    if (slot == 0) {
        uint8_t record[hwBlocks::kGameInfoSize];
        WriteInfo(record);
        return WriteSlotFile(record, sizeof record, 0);
    }
    if (!IsFamilySlot(slot)) return false;
    if (!HoldsFamilyOf(slot)) {
        // Writing would put another family, or none, over this player's.
        qevLog::Get()->Printf("Save slot %d skipped: its family is not the one in play", slot);
        return false;
    }

    // WriteData copies only what is in the record, so each component must store its current state
    // there first. The ball needs no call, as its place is kept in a flag record.
    CGoalTracker::SaveTo(GoalsData);
    g_CollectableItem.SaveTo(CollectiblesData);
    g_Happenings.Save(HappeningsData);
    g_FamilyTree.Save(FamilyTreeData);
    CPantry::SaveTo(PantryData);
    CHouseObjects::SaveTo(HouseObjectsData);
    CFamilyStats::SaveTo(FamilyStatsData);
    CGameClock::SaveTo(GameClockData);
    CInventory::SaveTo(InventoryData);
    CBankAccount::SaveTo(BankData);
    CCareerRooms::SaveTo(CareerRoomsData);
    g_ItemBelt.SaveTo(ItemBeltData);
    g_TipManager.SaveTo(TipsData);
    g_PetManager.Save(PetsData);
    g_VillagerManager.Save(VillagersData);
    // Marks the record as current, so that the next load does not clear its happenings as those of
    // an older one.
    Version = theGameData::kVersion;

    std::unique_ptr<uint8_t[]> payload(new uint8_t[hwBlocks::kGameDataSize]);
    WriteData(payload.get());
    if (!WriteSlotFile(payload.get(), uint32_t(hwBlocks::kGameDataSize), slot)) return false;
    // A new family may go into any slot until this point; afterwards it belongs to this one. Once
    // saved into slot 3, it is refused for slot 2.
    m_familyInMemory = slot;
    return true;
}

static_assert(theGameState::kSaveFailedString == eString_SaveFailed, "our own words for a failed save");

// A save that cannot be written keeps the earlier files, and the player is told.
bool theGameState::WriteSlotFile(const void* payload, uint32_t size, int slot) {
    if (SaveFile(payload, size, slot)) return true;
    // Remembered before telling, because TellSaveFailure may have to put it off; AutosaveTick then
    // tries again on each call.
    m_saveFailureUntold = true;
    TellSaveFailure();
    return false;
}

// The notice line is the house view's: a failure met in another scene, or while a box
// covers the house, waits until the house shows. Failures are told at most once in an
// autosave's time.
void theGameState::TellSaveFailure() {
    // Returns with the failure still marked as untold, so it is shown when the house comes back.
    if (CurrentScene != eScene_Main) return;
    if (qevDialog::ModalRunning()) {
        // Told just before the box came up, it would run out under it: told again after.
        if (CNoticeLine::StringId == kSaveFailedString && CNoticeLine::IsShowing()) {
            m_saveFailureUntold = true;
            // -1 cancels the waiting time. Without this, the repeat after the box closes would be
            // held back because the message was told a moment ago.
            m_saveFailureToldAt = -1;
        }
        return;
    }
    if (!m_saveFailureUntold) return;
    // Held in 64 bits so that it compares properly with the stored time, where -1 stands for no
    // wait.
    const int64_t now = CalendarNow();
    // A clock set back counts as the time having passed.
    if (m_saveFailureToldAt >= 0 && now >= m_saveFailureToldAt && now - m_saveFailureToldAt < kAutosaveSeconds) return;
    // Cleared only once the message is really about to show; the early returns above keep it
    // pending.
    m_saveFailureUntold = false;
    m_saveFailureToldAt = now;
    CNoticeLine::ShowString(kSaveFailedString, -1);
}

bool theGameState::HoldsFamilyOf(int slot) const {
    // A new family matches any of the five slots, a loaded one just its own, and kNoFamily none.
    // The slot whose name is still being typed is refused in each case.
    return IsFamilySlot(slot) && slot != SlotBeingNamed && (m_familyInMemory == slot || m_familyInMemory == kNewFamily);
}

bool theGameState::Load(int slot) {
    if (slot == 0) {
        uint8_t record[hwBlocks::kGameInfoSize];
        if (!LoadFile(record, sizeof record, 0)) return false;
        ReadInfo(record);
        // The ini overrides the saved choice, and ForceFullScreen wins when both entries are set.
        // The result is held in FullScreen, so the next settings save stores it.
        if (qevReadIniInt("ForceFullScreen", 0, kIniFile) != 0)
            FullScreen = 1;
        else if (qevReadIniInt("ForceWindowed", 0, kIniFile) != 0)
            FullScreen = 0;
        return true;
    }
    if (!IsFamilySlot(slot)) return false;
    return LoadFamily(slot);
}

// A family file that cannot be read falls back to its backup, so a damaged save does not
// turn the player into a new one while the previous save still exists.
bool theGameState::ReadFamilyFile(uint8_t* payload, int slot) {
    const uint32_t size = uint32_t(hwBlocks::kGameDataSize);
    if (LoadFile(payload, size, slot)) return true;
    // A backup has its slot's number plus 20: slot 3 falls back to 23.
    if (LoadFile(payload, size, slot + 20)) {
        qevLog::Get()->Printf("Save slot %d could not be read; loaded its backup", slot);
        return true;
    }
    // Files that exist but cannot be read stay where they are; the save that takes the
    // slot for a new player sets them aside first.
    const uint8_t bit = uint8_t(1u << slot);
    // One bit for each slot, 8 for slot 3, keeps the message from being logged again when
    // ScanPlayers and SelectPlayer try the same slot. A slot with no files at all is simply free
    // and is not logged.
    if (!(m_unreadableLogged & bit) &&
        (ProbeSaveFile(size, slot) != eSaveFile_Missing || ProbeSaveFile(size, slot + 20) != eSaveFile_Missing)) {
        qevLog::Get()->Printf("Save slot %d and its backup could not be read; the slot is free", slot);
        m_unreadableLogged |= bit;
    }
    return false;
}

// Returns false when the files cannot be read or a component refuses its block. In the first case
// the record and components are untouched; in the second they hold a mixture, which Save will not
// write.
bool theGameState::LoadFamily(int slot) {
    std::unique_ptr<uint8_t[]> payload(new uint8_t[hwBlocks::kGameDataSize]);
    if (!ReadFamilyFile(payload.get(), slot)) return false;
    ReadData(payload.get());
    // Set before the first reader runs, so a failure halfway leaves no slot that this half-loaded
    // family could be saved into.
    m_familyInMemory = kNoFamily;  // until every part has taken its block

    // House objects are left out on purpose: they are read after the renovations have opened their
    // rooms.
    static const eFamilyReader kOrder[] = {
        eReader_GameClock,   eReader_Goals,       eReader_BallToy,   eReader_Happenings,   eReader_FamilyTree,
        eReader_Pantry,      eReader_FamilyStats, eReader_Inventory, eReader_Collectibles, eReader_Bank,
        eReader_CareerRooms, eReader_ItemBelt,    eReader_Tips,      eReader_Pets,         eReader_Villagers,
    };
    for (eFamilyReader step : kOrder)
        if (!g_readers[step](*this)) return false;

    // Needs the inventory, which the loop above has loaded, and must come before the house objects
    // are read.
    ReopenRenovations();
    if (!g_readers[eReader_HouseObjects](*this)) return false;
    // The catching up runs once every block is in place, since it works on the loaded family and
    // not on the file.
    CPantry::DailyTick();
    g_VillagerManager.CatchUpAll();
    // For a record older than 1001 the happenings just read are dropped.
    if (Version < theGameData::kVersion) g_Happenings.Clear();
    // The welcome picks an adult and adds to the family tree, so villagers and tree must both be
    // loaded by now.
    if (!FamilyHasHadWelcome()) WelcomeNewFamily();
    m_familyInMemory = slot;
    return true;
}

// The family tree's first generation is entered by the welcome: a tree without one
// means a family just founded.
bool theGameState::FamilyHasHadWelcome() const { return g_FamilyTree.GenerationNumber() > 0; }

// Rooms are opened again from the items owned on each load, so a bought renovation needs no
// terrain of its own in the record.
void theGameState::ReopenRenovations() {
    for (const Renovation& r : kRenovations)
        if (CInventory::Has(r.Item))
            g_CollisionMap.ConvertTerrain(r.ClosedTerrain, r.OpenTerrain, false, true, r.Hotspot, r.Zone);
}

// A family loaded before its tree has a generation was just founded.
void theGameState::WelcomeNewFamily() {
    // With no adult, -1, no generation is entered, and a later load that still finds none welcomes
    // the family again.
    int adult = g_VillagerManager.RandomFamilySlot(true);
    if (adult != -1) {
        const CVillager& founder = g_VillagerManager.GetFamilyMember(adult);
        g_FamilyTree.AddGenerationFor(founder);
        constexpr int kTipWhereToWork = 2135;
        // The tip and its places depend on the founder's career category; categories other than 1
        // to 3 get no tip.
        switch (founder.Career.Category()) {
            case 1: g_TipManager.SetTipInfo(kTipWhereToWork, 1, 1, 1305, 1138, true, 1012, 986); break;
            case 2: g_TipManager.SetTipInfo(kTipWhereToWork, 1, 3, 1539, 1032, true, 1175, 781); break;
            case 3: g_TipManager.SetTipInfo(kTipWhereToWork, 1, 3, 1143, 1695, true, 650, 1379); break;
            default: break;
        }
    }
    int extra = qevRandom(140);
    // A draw of 25 makes the opening balance 75. This replaces the balance just loaded from the
    // record.
    CBankAccount::SetBalance(50.0 + extra);
    uint32_t now = CGameClock::Now();
    NextProposalCheck = now + 180;
    // 0 means no visit is booked and stays 0. A booked visit that has passed is moved ahead: at
    // time 1000, a visit due at 400 with a draw of 50 moves to 1230.
    if (NextMaidVisit != 0 && NextMaidVisit < now) {
        int delay = qevRandom(600);
        NextMaidVisit = now + 180 + uint32_t(delay);
    }
    if (NextGardenerVisit != 0 && NextGardenerVisit < now) {
        int delay = qevRandom(600);
        // The same with a longer wait: 1350 for those numbers.
        NextGardenerVisit = now + 300 + uint32_t(delay);
    }
}

// Puts the components and the family's fields back to a fresh start, in memory alone. The player
// list, volumes and time speed are left as they are; SelectPlayer resets the options itself when
// nobody is there to play.
void theGameState::NewGame() {
    // Allows the blank family to be saved into whichever slot the player takes.
    m_familyInMemory = kNewFamily;
    SelectVillagerOnActivate = 1;
    std::memset(FamilyName, 0, sizeof FamilyName);
    Reserved154316 = 0;

    // Must precede the event times below, which are counted from the game clock.
    CGameClock::Reset();
    CGoalTracker::Reset();
    g_BirdFlock.Reset();
    g_BubbleEmitter.Reset();
    g_CollisionMap.Load();
    g_CollectableItem.NewGame();
    g_Happenings.Clear();
    g_HouseOverlay.Init();
    g_FamilyTree.Clear();
    g_FloatingAnim.Reset();

    hwBytes::PutU32(PantryData.data(), 4, 0);
    CPantry::Reset(false);
    CHouseObjects::Reset();
    CFamilyStats::Reset();
    CInventory::Reset();
    CBankAccount::Reset();
    CCareerRooms::Reset();
    // Smoke resets here once it exists.
    g_ItemBelt.Reset();
    g_TipManager.Reset();
    g_VillagerManager.ResetAll();
    g_PetManager.Reset();
    g_Weather.Reset();
    CEnvironment::RegisterAmbientSounds();
    CEnvironment::Reset();

    Version = theGameData::kVersion;
    g_Camera.RecomputeView(true);
    g_Camera.SetPosition(1650, 1500);

    EmptyKitchenGarbage();
    FastForward = 0;
    HouseViewIds[0] = -1;
    for (CNotification& n : Notifications) n.Kind = 0;
    for (uint32_t& m : Mailbox) m = 0;

    g_VillagerManager.ResetFamily();
    ReleaseAllActivitySlots();

    for (int i = 0; i <= 20; ++i) {
        GameFlags[i].Value = 0;
        GameFlags[i].Flag = 0;
    }
    std::fill(std::begin(GroceryRecords), std::end(GroceryRecords), -1);
    std::fill(std::begin(ExpectedBabySlots), std::end(ExpectedBabySlots), -1);

    // E-mails run on persistent time and household events on game time, so the two start values
    // below come from different clocks.
    const uint32_t persistentNow = uint32_t(qevElapsedSeconds());
    NextHouseholdEvent = CGameClock::Now() + 900;
    // Stays 0 until the welcome sets the first check 180 game seconds ahead.
    NextProposalCheck = 0;
    ProposalsReceived = 0;
    Married = 0;
    ConceptionGate = 0;
    FirstFamilyEmailSent = 0;
    NextFamilyEmailTime = persistentNow + 420;
    NextAwayLetter = 0;
    ChoreStreakReached = 0;
    ReverseDayNight = 0;
    MedicineDiscount = 0;
    // Has to follow CHouseObjects::Reset above, which would otherwise take the couch away again.
    CHouseObjects::AddObject(450);  // the family starts with one stored couch
    NextMaidVisit = 0;
    NextGardenerVisit = 0;
}

// Loads every family in turn to learn which slots can be played, so the components are overwritten
// up to five times. SelectPlayer then starts over and leaves the right family in memory.
bool theGameState::ScanPlayers() {
    NewGame();
    if (!Load(0)) {
        ResetGameInfo();
        for (auto& name : PlayerNames) qevStrCopyN(name, kNewPlayerName, kNameSize - 1);
        Save(0);
    }
    for (int slot = 1; slot <= kPlayerSlots; ++slot) {
        char* name = PlayerNames[slot - 1];
        // The file decides, not the saved list: a slot that loads takes its name from the family
        // record, and one that does not is shown as free even if the list had it in use.
        if (Load(slot)) {
            qevStrCopyN(name, FamilyName, kNameSize - 1);
            SlotUsed[slot - 1] = 1;
        } else {
            qevStrCopyN(name, kNewPlayerName, kNameSize - 1);
            SlotUsed[slot - 1] = 0;
        }
    }
    return SelectPlayer();
}

// Tries the last current player, then the first used slot, and otherwise sets up a new game. The
// result is NewGameFlag, set to 1 here when no slot is in use.
bool theGameState::SelectPlayer() {
    NewGame();
    NewGameFlag = 0;
    if (CurrentSlot != 0 && Load(int(CurrentSlot))) return NewGameFlag != 0;
    g_Camera.SetPosition(400, 500);
    for (int slot = 1; slot <= kPlayerSlots; ++slot) {
        if (SlotUsed[slot - 1]) {
            // Unread, the new game in memory is not that player's family.
            if (!Load(slot)) m_familyInMemory = kNoFamily;
            // The slot is chosen even if its family did not load. The kNoFamily mark then makes
            // SaveAll leave that player's file alone.
            CurrentSlot = uint32_t(slot);
            return NewGameFlag != 0;
        }
    }
    // Needed a second time: a load that failed above may have filled some components and marked
    // the memory as kNoFamily, which could not be saved for a new player.
    NewGame();
    SetOptionDefaults();
    CurrentSlot = 0;
    NewGameFlag = 1;
    return true;
}

// Writes the settings, then the current player's family if it is the one in memory. Skipping the
// family is not a failure, so a caller who needs to know whether it was written must pass
// familyWritten.
bool theGameState::SaveAll(bool* familyWritten) {
    if (familyWritten) *familyWritten = false;
    bool ok = Save(0);
    if (CurrentSlot == 0) return ok;  // no player yet
    // No family is written over a player's that this run has not loaded or made, nor
    // into a row whose name is still being typed.
    if (!HoldsFamilyOf(int(CurrentSlot))) {
        qevLog::Get()->Printf("Save slot %u skipped: %s", CurrentSlot,
                              int32_t(CurrentSlot) == SlotBeingNamed ? "its player has no name yet"
                                                                     : "its family is not the one in play");
        return ok;
    }
    bool familyOk = Save(int(CurrentSlot));
    if (familyWritten) *familyWritten = familyOk;
    // Moved on even when the write failed, so a broken disk is tried again after a full interval
    // and not at once. A save made by hand also delays the next autosave.
    NextAutosave = CalendarNow() + kAutosaveSeconds;
    return ok && familyOk;
}

void theGameState::AutosaveTick() {
    // Runs on each call, ahead of the time check, so that a message held back by a box or another
    // scene appears as soon as it can.
    TellSaveFailure();
    uint32_t now = CalendarNow();
    if (!(now > NextAutosave)) return;
    // Set before saving because SaveAll returns early without touching it when there is no player
    // or the family is skipped; otherwise the settings would be written on every tick.
    NextAutosave = now + kAutosaveSeconds;
    bool familyWritten = false;
    if (!SaveAll(&familyWritten)) {
        qevLog::Get()->Printf("Autosave failed (slot %u)", CurrentSlot);
    } else if (familyWritten) {
        // Shown only when a family file was written, not when just the settings were.
        CNoticeLine::ShowString(kGameSavedString, -1);
    }
}

void theGameState::DeleteSlotFile(int slot) {
    // Otherwise the next autosave would write the family still in memory back into the deleted
    // slot.
    if (m_familyInMemory == slot) m_familyInMemory = kNoFamily;  // no save brings it back
    DeleteSaveFile(slot);
    // The backup has to go too, or ReadFamilyFile would load it and the deleted player would
    // return: deleting slot 3 removes 3 and 23.
    if (IsFamilySlot(slot)) DeleteSaveFile(slot + 20);
}

/*
 * Turns one family's record into the fixed 154,392-byte payload of a save slot and back. WriteData
 * lays the flag records, the component blocks and the tail fields at their offsets, and ReadData
 * takes them from the same offsets, bringing damaged numbers into range on the way. The blocks
 * pass through as plain bytes, so they must be filled before WriteData runs and handed to their
 * components after ReadData. Neither method is told the length of its buffer: the caller has to
 * supply the full size.
 */
#include "core/theGameData.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include "core/CGameClock.h"
#include "core/hwBytes.h"
#include "engine/qevLog.h"

using namespace hwBytes;

namespace {
// Value sits at 0, Flag at 4, A at 8 and B at 12 of a saved record, with bytes 5 to 7 unused.
// Record 3 therefore starts 48 bytes after record 0. The layout is spelled out here so that it
// does not depend on how the struct is padded in memory.
constexpr size_t kFlagRecordSize = 16;
constexpr int kHouseholdSlots = 30;
// At 300 game seconds for each proposal this cap comes to 300,000,000 seconds, which still fits a
// 32-bit time.
constexpr int32_t kMaxProposals = 1000000;
constexpr int kBallRecord = 3;  // a and b: the ball's place in the yard
constexpr int32_t kWorldSize = 2048;

// Clamps a value into low..high; tells whether it had to.
bool Fix(int32_t& value, int32_t low, int32_t high) {
    // The result is added up as 0 or 1 by ReadData, which is how the log line gets its number of
    // damaged values.
    if (value >= low && value <= high) return false;
    value = value < low ? low : high;
    return true;
}

// Volumes run from 0 to a little above 1 (1.015); not a number takes the default.
float CheckedVolume(float volume, float fallback, const char* what) {
    // Not a number fails both comparisons, so it falls through to the log line with the values
    // that are too low or too high.
    if (volume >= 0.0f && volume <= 1.015f) return volume;
    qevLog::Get()->Printf("Saved %s volume out of range", what);
    // Only not a number differs from itself. It has no nearer end to be clamped to, so it takes
    // the fallback, while -0.3 becomes 0 and 1.2 becomes 1.015.
    if (!(volume == volume)) return fallback;
    return volume < 0.0f ? 0.0f : 1.015f;
}

// The length copied is the array's own size, taken from its type, so a block cannot be written
// with a wrong length. The offset is not checked: at + N must lie within the payload.
template <size_t N>
void PutBlock(uint8_t* payload, size_t at, const std::array<uint8_t, N>& block) {
    std::memcpy(payload + at, block.data(), N);
}
// The reverse of PutBlock, with the same need for a payload that reaches at + N.
template <size_t N>
void GetBlock(const uint8_t* payload, size_t at, std::array<uint8_t, N>& block) {
    std::memcpy(block.data(), payload + at, N);
}
}  // namespace

// The blocks and tail fields have no initialisers in the struct, so this call is what gives them
// defined values.
theGameData::theGameData() { ClearData(); }

// Gives an empty record, not a playable one: the speed and the volumes are 0 here, and
// theGameState sets its option defaults afterwards. A record written in this state would come back
// from ReadData with speed 10.
void theGameData::ClearData() {
    for (CGameFlagRecord& r : GameFlags) r = CGameFlagRecord{};
    GoalsData.fill(0);
    CollectiblesData.fill(0);
    HappeningsData.fill(0);
    FamilyTreeData.fill(0);
    PantryData.fill(0);
    HouseObjectsData.fill(0);
    FamilyStatsData.fill(0);
    GameClockData.fill(0);
    InventoryData.fill(0);
    BankData.fill(0);
    CareerRoomsData.fill(0);
    ItemBeltData.fill(0);
    TipsData.fill(0);
    PetsData.fill(0);
    VillagersData.fill(0);
    // 0 is a real household slot, so none has to be -1.
    std::fill(std::begin(ExpectedBabySlots), std::end(ExpectedBabySlots), -1);
    std::memset(FamilyName, 0, sizeof FamilyName);
    Reserved154316 = 0;
    Version = 0;
    NextHouseholdEvent = ConceptionGate = NextProposalCheck = 0;
    ProposalsReceived = 0;
    NextFamilyEmailTime = NextAwayLetter = LastLifeClockUpdate = 0;
    NextMaidVisit = NextGardenerVisit = ChoreRunStart = 0;
    ChoreStreakReached = FirstFamilyEmailSent = 0;
    std::memset(MusicTracks, 0, sizeof MusicTracks);
    SoundVolume = MusicVolume = StoryVolume = 0.0f;
    TimeSpeed = 0;
    ReverseDayNight = MedicineDiscount = 0;
}

void theGameData::WriteData(uint8_t* p) const {
    // Clears the gaps that no field covers: three bytes in each flag record, one after the music
    // tracks (154371) and the last two of the record. Without this the file would hold whatever
    // was in the caller's buffer.
    std::memset(p, 0, hwBlocks::kGameDataSize);
    for (int i = 0; i < kFlagRecords; ++i) {
        size_t at = hwBlocks::kGameFlagsOffset + size_t(i) * kFlagRecordSize;
        PutI32(p, at, GameFlags[i].Value);
        PutU8(p, at + 4, GameFlags[i].Flag);
        PutI32(p, at + 8, GameFlags[i].A);
        PutI32(p, at + 12, GameFlags[i].B);
    }
    // The blocks go out as they stand in the record. Nothing here asks the components for newer
    // data; theGameState::Save does that just before.
    PutBlock(p, hwBlocks::kGoalsOffset, GoalsData);
    PutBlock(p, hwBlocks::kCollectiblesOffset, CollectiblesData);
    PutBlock(p, hwBlocks::kHappeningsOffset, HappeningsData);
    PutBlock(p, hwBlocks::kFamilyTreeOffset, FamilyTreeData);
    PutBlock(p, hwBlocks::kPantryOffset, PantryData);
    PutBlock(p, hwBlocks::kHouseObjectsOffset, HouseObjectsData);
    PutBlock(p, hwBlocks::kFamilyStatsOffset, FamilyStatsData);
    PutBlock(p, hwBlocks::kGameClockOffset, GameClockData);
    PutBlock(p, hwBlocks::kInventoryOffset, InventoryData);
    PutBlock(p, hwBlocks::kBankOffset, BankData);
    PutBlock(p, hwBlocks::kCareerRoomsOffset, CareerRoomsData);
    PutBlock(p, hwBlocks::kItemBeltOffset, ItemBeltData);
    PutBlock(p, hwBlocks::kTipsOffset, TipsData);
    PutBlock(p, hwBlocks::kPetsOffset, PetsData);
    PutBlock(p, hwBlocks::kVillagersOffset, VillagersData);

    // Three consecutive 32-bit words at 154280, 154284 and 154288, ending where the family name
    // begins.
    for (int i = 0; i < 3; ++i) PutI32(p, kExpectedBabiesAt + size_t(i) * 4, ExpectedBabySlots[i]);
    PutText(p, kFamilyNameAt, kFamilyNameSize, FamilyName);
    PutI32(p, kReserved154316At, Reserved154316);
    PutI32(p, kVersionAt, Version);
    PutU32(p, kNextHouseholdEventAt, NextHouseholdEvent);
    PutU32(p, kConceptionGateAt, ConceptionGate);
    PutU32(p, kNextProposalCheckAt, NextProposalCheck);
    PutI32(p, kProposalsReceivedAt, ProposalsReceived);
    PutU32(p, kNextFamilyEmailAt, NextFamilyEmailTime);
    PutU32(p, kNextAwayLetterAt, NextAwayLetter);
    PutU32(p, kLastLifeClockAt, LastLifeClockUpdate);
    PutU32(p, kNextMaidVisitAt, NextMaidVisit);
    PutU32(p, kNextGardenerVisitAt, NextGardenerVisit);
    PutU32(p, kChoreRunStartAt, ChoreRunStart);
    PutU8(p, kChoreStreakAt, ChoreStreakReached);
    PutU8(p, kFirstEmailSentAt, FirstFamilyEmailSent);
    for (int i = 0; i < 5; ++i) PutU8(p, kMusicTracksAt + size_t(i), MusicTracks[i]);
    PutF32(p, kSoundVolumeAt, SoundVolume);
    PutF32(p, kMusicVolumeAt, MusicVolume);
    PutF32(p, kStoryVolumeAt, StoryVolume);
    PutI32(p, kTimeSpeedAt, TimeSpeed);
    PutU8(p, kReverseDayNightAt, ReverseDayNight);
    PutU8(p, kMedicineDiscountAt, MedicineDiscount);
}

// Overwrites the whole record without reporting failure: damaged typed fields are corrected and
// the load goes on. Every offset used here must match WriteData, or old saves are misread.
void theGameData::ReadData(const uint8_t* p) {
    for (int i = 0; i < kFlagRecords; ++i) {
        size_t at = hwBlocks::kGameFlagsOffset + size_t(i) * kFlagRecordSize;
        GameFlags[i].Value = GetI32(p, at);
        GameFlags[i].Flag = GetU8(p, at + 4);
        GameFlags[i].A = GetI32(p, at + 8);
        GameFlags[i].B = GetI32(p, at + 12);
        // Counters and hour stamps are never negative; the ball lies in the world.
        int fixes = Fix(GameFlags[i].Value, 0, INT32_MAX);
        // Both coordinates are brought into 0 to 2047. A saved place of 3000, -5 becomes 2047, 0
        // and counts as two fixes. The other records keep A and B as saved, since their range is
        // not known here.
        if (i == kBallRecord) fixes += Fix(GameFlags[i].A, 0, kWorldSize - 1) + Fix(GameFlags[i].B, 0, kWorldSize - 1);
        if (fixes > 0)
            qevLog::Get()->Printf("Saved game flag record %d: %d damaged values brought into range", i, fixes);
    }
    // The blocks are copied unchecked. Whether one makes sense is decided later, when theGameState
    // hands it to its component's reader, which can refuse it.
    GetBlock(p, hwBlocks::kGoalsOffset, GoalsData);
    GetBlock(p, hwBlocks::kCollectiblesOffset, CollectiblesData);
    GetBlock(p, hwBlocks::kHappeningsOffset, HappeningsData);
    GetBlock(p, hwBlocks::kFamilyTreeOffset, FamilyTreeData);
    GetBlock(p, hwBlocks::kPantryOffset, PantryData);
    GetBlock(p, hwBlocks::kHouseObjectsOffset, HouseObjectsData);
    GetBlock(p, hwBlocks::kFamilyStatsOffset, FamilyStatsData);
    GetBlock(p, hwBlocks::kGameClockOffset, GameClockData);
    GetBlock(p, hwBlocks::kInventoryOffset, InventoryData);
    GetBlock(p, hwBlocks::kBankOffset, BankData);
    GetBlock(p, hwBlocks::kCareerRoomsOffset, CareerRoomsData);
    GetBlock(p, hwBlocks::kItemBeltOffset, ItemBeltData);
    GetBlock(p, hwBlocks::kTipsOffset, TipsData);
    GetBlock(p, hwBlocks::kPetsOffset, PetsData);
    GetBlock(p, hwBlocks::kVillagersOffset, VillagersData);

    for (int i = 0; i < 3; ++i) {
        // 0 to 29 pass; 30 or -7 becomes -1, the same value ClearData uses for none.
        int32_t slot = GetI32(p, kExpectedBabiesAt + size_t(i) * 4);
        // A reserved household slot must be one of the 30; anything else means none.
        ExpectedBabySlots[i] = (slot >= 0 && slot < kHouseholdSlots) ? slot : -1;
    }
    GetText(p, kFamilyNameAt, kFamilyNameSize, FamilyName);
    FamilyName[kFamilyNameMax] = '\0';  // a family name has at most 20 characters
    Reserved154316 = 0;                 // nothing uses this word; it is always written as 0
    // Kept as saved, even when old: theGameState::LoadFamily compares it with kVersion after the
    // components are loaded.
    Version = GetI32(p, kVersionAt);
    NextHouseholdEvent = GetU32(p, kNextHouseholdEventAt);
    ConceptionGate = GetU32(p, kConceptionGateAt);
    NextProposalCheck = GetU32(p, kNextProposalCheckAt);
    ProposalsReceived = GetI32(p, kProposalsReceivedAt);
    // Each proposal puts 300 game seconds on the next one's time.
    if (ProposalsReceived < 0 || ProposalsReceived > kMaxProposals) {
        // Logged before the clamp, so that the log shows the number found in the file.
        qevLog::Get()->Printf("Saved proposal count %d out of range", ProposalsReceived);
        ProposalsReceived = ProposalsReceived < 0 ? 0 : kMaxProposals;
    }
    NextFamilyEmailTime = GetU32(p, kNextFamilyEmailAt);
    NextAwayLetter = GetU32(p, kNextAwayLetterAt);
    LastLifeClockUpdate = GetU32(p, kLastLifeClockAt);
    NextMaidVisit = GetU32(p, kNextMaidVisitAt);
    NextGardenerVisit = GetU32(p, kNextGardenerVisitAt);
    ChoreRunStart = GetU32(p, kChoreRunStartAt);
    ChoreStreakReached = GetU8(p, kChoreStreakAt);
    FirstFamilyEmailSent = GetU8(p, kFirstEmailSentAt);
    // Any nonzero byte counts as on and is stored as 1.
    for (int i = 0; i < 5; ++i) MusicTracks[i] = GetU8(p, kMusicTracksAt + size_t(i)) ? 1 : 0;
    // The three fallbacks match the values theGameState::SetOptionDefaults gives a new player.
    SoundVolume = CheckedVolume(GetF32(p, kSoundVolumeAt), 0.5f, "sound");
    MusicVolume = CheckedVolume(GetF32(p, kMusicVolumeAt), 0.5f, "music");
    StoryVolume = CheckedVolume(GetF32(p, kStoryVolumeAt), 1.0f, "story");
    TimeSpeed = GetI32(p, kTimeSpeedAt);
    // A running speed, or one stopped with 999 added; the clock and the ageing scale by it.
    if (TimeSpeed < 1 || TimeSpeed > CGameClock::kMaxSpeed) {
        qevLog::Get()->Printf("Saved time speed %d out of range; 10 used", TimeSpeed);
        // The speed is in tenths, so 10 is normal speed, and the same speed stopped is 1009. A 0
        // or negative value is replaced as well, because the clock and the ageing are scaled by
        // it.
        TimeSpeed = 10;
    }
    ReverseDayNight = GetU8(p, kReverseDayNightAt);
    MedicineDiscount = GetU8(p, kMedicineDiscountAt);
}

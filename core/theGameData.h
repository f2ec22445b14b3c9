#pragma once
// The persistent record of one family: the payload of save slots 1 to 5. The game flag
// records and the tail are typed fields; every component keeps its block as the bytes
// it wrote, at its fixed offset.
#include <cstdint>
#include "core/hwBlocks.h"

// Small per-family flags and counters, kept in place while playing.
struct CGameFlagRecord {
    int32_t Value = 0;
    uint8_t Flag = 0;
    int32_t A = 0;
    int32_t B = 0;
};

struct theGameData {
    static constexpr int kFlagRecords = 22;
    static constexpr int32_t kVersion = 1001;

    // Tail field offsets within the record.
    static constexpr size_t kExpectedBabiesAt = 154280, kFamilyNameAt = 154292, kReserved154316At = 154316,
                            kVersionAt = 154320, kNextHouseholdEventAt = 154324, kConceptionGateAt = 154328,
                            kNextProposalCheckAt = 154332, kProposalsReceivedAt = 154336, kNextFamilyEmailAt = 154340,
                            kNextAwayLetterAt = 154344, kLastLifeClockAt = 154348, kNextMaidVisitAt = 154352,
                            kNextGardenerVisitAt = 154356, kChoreRunStartAt = 154360, kChoreStreakAt = 154364,
                            kFirstEmailSentAt = 154365, kMusicTracksAt = 154366, kSoundVolumeAt = 154372,
                            kMusicVolumeAt = 154376, kStoryVolumeAt = 154380, kTimeSpeedAt = 154384,
                            kReverseDayNightAt = 154388, kMedicineDiscountAt = 154389;
    static constexpr size_t kFamilyNameSize = 24;
    static constexpr size_t kFamilyNameMax = 20;  // characters
    static_assert(kExpectedBabiesAt == hwBlocks::kTailOffset, "tail start");
    static_assert(kFamilyNameAt + kFamilyNameSize == kReserved154316At, "family name");
    static_assert(kMusicTracksAt + 5 + 1 == kSoundVolumeAt, "music tracks");
    static_assert(kMedicineDiscountAt + 1 + 2 == hwBlocks::kGameDataSize, "tail end");

    theGameData();
    void ClearData();                        // flag records and every block zero, defaults elsewhere
    void WriteData(uint8_t* payload) const;  // 154,392 bytes
    void ReadData(const uint8_t* payload);

    CGameFlagRecord GameFlags[kFlagRecords];

    hwBlocks::GoalsBlock GoalsData;
    hwBlocks::CollectiblesBlock CollectiblesData;
    hwBlocks::HappeningsBlock HappeningsData;
    hwBlocks::FamilyTreeBlock FamilyTreeData;
    hwBlocks::PantryBlock PantryData;
    hwBlocks::HouseObjectsBlock HouseObjectsData;
    hwBlocks::FamilyStatsBlock FamilyStatsData;
    hwBlocks::GameClockBlock GameClockData;
    hwBlocks::InventoryBlock InventoryData;
    hwBlocks::BankBlock BankData;
    hwBlocks::CareerRoomsBlock CareerRoomsData;
    hwBlocks::ItemBeltBlock ItemBeltData;
    hwBlocks::TipsBlock TipsData;
    hwBlocks::PetsBlock PetsData;
    hwBlocks::VillagersBlock VillagersData;

    int32_t ExpectedBabySlots[3];
    char FamilyName[kFamilyNameSize];
    int32_t Reserved154316;
    int32_t Version;
    uint32_t NextHouseholdEvent;  // game time
    uint32_t ConceptionGate;      // persistent time
    uint32_t NextProposalCheck;   // game time
    int32_t ProposalsReceived;
    uint32_t NextFamilyEmailTime;  // persistent time
    uint32_t NextAwayLetter;       // persistent time, 0 none
    uint32_t LastLifeClockUpdate;  // persistent time
    uint32_t NextMaidVisit;        // game time, 0 none
    uint32_t NextGardenerVisit;    // game time, 0 none
    uint32_t ChoreRunStart;        // persistent time
    uint8_t ChoreStreakReached;
    uint8_t FirstFamilyEmailSent;
    uint8_t MusicTracks[5];
    float SoundVolume;
    float MusicVolume;
    float StoryVolume;
    int32_t TimeSpeed;  // tenths; 999 added while stopped
    uint8_t ReverseDayNight;
    uint8_t MedicineDiscount;
};

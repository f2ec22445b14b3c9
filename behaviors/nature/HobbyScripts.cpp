// Admiring the tools, hobbies in the workshop, the board game at the dining table and
// shredding papers.
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSteps.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/nature/NatureScripts.h"
#include "behaviors/nature/NatureSupport.h"
#include "core/ActivitySlots.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/strings/eStringsNatureEmergencies.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"
#include "villagers/ePoseKind.h"
#include "world/CEnvironment.h"
#include "world/CHouseObjects.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace Steps;
using namespace Nature;

namespace {

// The board game, in the hand.
constexpr int kBoardGameProp = 35;

// Sounds.
constexpr int kBongo = 94;
constexpr int kMasonry = 126;
constexpr int kClamsnap = 127;
constexpr int kHmmWoman = 141;
constexpr int kHmmMan = 152;
constexpr int kGroceriesDown = 176;
constexpr int kOhWoman = 224;
constexpr int kRummaging = 232;

// The dining seats the board game sits at: activity slots 15..17.
constexpr int kFirstGameSeat = 15;
// With the first seat at 15 this covers slots 15, 16 and 17. PlayingBoardGame subtracts the first
// seat again to get an offset from 0 to 2.
constexpr int kGameSeats = 3;

void ToolProp(CVillager& v) {
    // Four props with equal odds. The caller has to clear the prop when its turn with the tool
    // ends, as each block of AdmiringTools does.
    static const int kTools[] = {47, 58, 59, 11};
    v.Plan.AddSetProp(kTools[qevRandom(4)]);
}

void Hmm(CVillager& v) { Sound(v, VoiceOf(v, kOhWoman, kHmmMan)); }

}  // namespace

// The villager tours the tools the household owns and then always ends at the workshop table. Each
// block is complete in itself, prop included, so any of them can be skipped without affecting the
// next.
void AdmiringTools(CVillager& v) {
    SetCaption(v, eString_AdmiringTools);
    // The chance is drawn only when the tool wall is there.
    if (CInventory::Has(eItem_ToolWall) && Chance(85)) {
        Spot(v, eZone_ToolWall, kWalkSpeed);
        Work(v, 2, 4);
        Idle(v, 1, 2, ePose_PointNW);
        Work(v, 1, 2);
        ToolProp(v);
        Idle(v, 1, 2, ePose_Choosing);
        Hmm(v);
        Idle(v, 1, 2, ePose_Choosing);
        Idle(v, 1, 2, ePose_PointNW);
        Work(v, 1, 2);
        Idle(v, 1, 2, ePose_PointNW);
        v.Plan.AddClearProp();
    }
    // Either item is enough, and owning both still gives a single visit because they share one
    // zone.
    if (CInventory::Has(eItem_BigRedToolBox) || CInventory::Has(eItem_PartsBox)) {
        Spot(v, eZone_ToolBox, kWalkSpeed);
        Work(v, 2, 4);
        Idle(v, 1, 2, ePose_PointNW);
        Work(v, 1, 2);
        Hmm(v);
        ToolProp(v);
        Idle(v, 1, 2, ePose_Choosing);
        Hmm(v);
        Idle(v, 1, 2, ePose_Choosing);
        Idle(v, 1, 2, ePose_PointNW);
        Work(v, 1, 2);
        Idle(v, 1, 2, ePose_PointNW);
        v.Plan.AddClearProp();
    }
    if (CInventory::Has(eItem_StarterToolBox)) {
        // The starter box is reached by a fixed coordinate, whereas the other stops go through a
        // zone.
        Walk(v, 1060, 1781, kWalkSpeed);
        v.Plan.AddBend(1, 0);
        ToolProp(v);
        FaceWest(v);
        Hmm(v);
        Idle(v, 1, 2, ePose_Choosing);
        Work(v, 1, 2);
        Idle(v, 1, 2, ePose_PointNW);
        v.Plan.AddClearProp();
    }
    if (CInventory::Has(eItem_PowerToolSet) || CInventory::Has(eItem_DrillPress)) {
        Spot(v, eZone_WorkshopTools, kWalkSpeed);
        FaceWest(v);
        Hmm(v);
        FaceWest(v);
    }
    Spot(v, eZone_WorkshopTable1, kWalkSpeed);
    Work(v, 2, 4);
    Sound(v, kRummaging);
    // The parts stay on the table from here until the matching off step after the second
    // rummaging. Steps that belong to the tinkering have to stay between the two.
    v.Plan.AddHouseStateOn(eHouseStateSlot_WorkshopPartsB);
    Idle(v, 1, 2, ePose_PointNW);
    Work(v, 2, 5);
    static const int kHandTools[] = {47, 58, 59, 59, 11};  // the hammer twice as likely
    // With five entries and 59 listed twice, that prop comes up in 40 percent of the draws and
    // each other one in 20.
    v.Plan.AddSetProp(kHandTools[qevRandom(5)]);
    Idle(v, 1, 2, ePose_Choosing);
    Idle(v, 1, 2, ePose_PointNW);
    Work(v, 1, 2);
    v.Plan.AddClearProp();
    Sound(v, kRummaging);
    Work(v, 2, 5);
    v.Plan.AddHouseStateOff(eHouseStateSlot_WorkshopPartsB);
    Idle(v, 1, 2, ePose_PointNW);
    v.Plan.AddMoodDown(Between(2, 6));
    v.Plan.StartStep(v);
}

// The hobby starts and ends in the chair of zone 9. In between the villager visits a station for
// each owned group of tools and then does one of two closing jobs.
void WorkingOnHobby(CVillager& v) {
    SetCaption(v, eString_WorkingOnHobby);
    Spot(v, 9, kWalkSpeed);
    v.Plan.AddIdle(2, ePose_InChairNW);
    Sound(v, kClamsnap);
    v.Plan.AddIdle(2, ePose_InChairNW);
    Anim(v, 2, "Sit In Chair NW");
    Sound(v, kMasonry);
    Anim(v, 2, "Sit In Chair NW");
    Sound(v, kBongo);
    // Each station takes its work time plus 3 seconds of animation. The checks below are
    // independent, so a household may get none, some or all three stations.
    auto station = [&v](int zone) {
        Spot(v, zone, kWalkSpeed);
        Work(v, 3, 5);
        Anim(v, 3, "GettingNW");
    };
    if (CInventory::Has(eItem_ToolWall)) station(eZone_ToolWall);
    if (CInventory::Has(eItem_BigRedToolBox)) station(eZone_ToolBox);
    if (CInventory::Has(eItem_Furnace) || CInventory::Has(eItem_DrillPress)) station(eZone_WorkshopTools);
    // An even split: draws from 50 to 99 take the longer job at the tool box, 0 to 49 the shorter
    // one at the table.
    if (qevRandom(100) >= 50) {
        Spot(v, eZone_ToolBox, kWalkSpeed);
        v.Plan.AddIdle(2, ePose_InChairNW);
        Sound(v, kMasonry);
        Work(v, 3, 5);
        Sound(v, kMasonry);
        v.Plan.AddIdle(2, ePose_PointNW);
        Work(v, 3, 5);
    } else {
        Spot(v, eZone_WorkshopTable1, kWalkSpeed);
        Work(v, 1, 2);
        Sound(v, kMasonry);
        Work(v, 1, 2);
    }
    Spot(v, 9, kWalkSpeed);
    v.Plan.AddIdle(2, ePose_InChairNW);
    for (int i = 0; i < 2; ++i) {
        Sound(v, kMasonry);
        Anim(v, 2, "Sit In Chair NW");
    }
    // Sounds started during the hobby are stopped before the mood gain, so none of them outlasts
    // the plan.
    v.Plan.AddStopSounds();
    v.Plan.AddMoodUp(Between(2, 8));
    v.Plan.StartStep(v);
}

void WorkingOnHobby2(CVillager& v) {
    SetCaption(v, eString_WorkingOnHobby);
    // Same caption and same mood range as WorkingOnHobby, but without any walking or sounds; the
    // gain is the only step queued.
    v.Plan.AddMoodUp(Between(2, 8));
    v.Plan.StartStep(v);
}

void PlayingBoardGame(CVillager& v) {
    SetCaption(v, eString_PlayingBoardGame);
    int32_t players = 0;
    g_VillagerManager.FindByBehavior(eBehavior_PlayingBoardGame, true, players);
    // The seat is chosen before anything is queued. A negative result means that all three are
    // held, and the script ends with only the caption changed.
    const int slot = ChooseFreeSlot(kFirstGameSeat, kGameSeats, PreferredAlternative(v, kGameSeats));
    if (slot < 0) return;
    const int offset = slot - kFirstGameSeat;
    CObjectSpot box;
    const qevPoint feet = v.GetFeetPosition();
    if (!CHouseObjects::FindObjectForAction(eZone_Toys, feet.x, feet.y, box, true, 0)) return;
    // Read once while the plan is built and used again at the end, so whether this villager puts
    // the game away depends on how the table looked at the start, not on what happened during
    // play.
    const bool inProgress = CEnvironment::IsActive(eHouseStateSlot_BoardGame);
    // Both conditions are needed: the board is not out yet, and fewer than two villagers are
    // counted as playing, so a further player does not fetch a second box.
    if (!inProgress && players < 2) {
        // The first player fetches the game.
        Walk(v, box.X, box.Y, kWalkSpeed);
        v.Plan.AddBend(1, 0);
        v.Plan.AddWork(1);
        Sound(v, kGroceriesDown);
        v.Plan.AddSetProp(kBoardGameProp);
    }
    int32_t* seats = theGameState::GetInstance()->ActivitySlots;
    const int hmm = VoiceOf(v, kHmmWoman, kHmmMan);
    if (offset == 0) {
        // The seat is claimed at once, not as a plan step, so a villager choosing a moment later
        // already sees it held. Both early returns come before this, and the release step near the
        // end gives it back.
        seats[kFirstGameSeat] = v.SlotIndex;
        Spot(v, 100, kWalkSpeed);
        Work(v, 1, 3);
        v.Plan.AddClearProp();
        v.Plan.AddHouseStateOn(eHouseStateSlot_BoardGame);
        const char* a = "Sit In Chair NE";
        // The sitting animations add up to 4 + 6 + 4 + 6 + 4 = 24 seconds; the other side of the
        // table uses the same lengths, so both play equally long.
        Anim(v, 4, a);
        Sound(v, eSound_ButtonSwitch);
        Anim(v, 6, a);
        Sound(v, eSound_ButtonSwitch);
        Anim(v, 4, a);
        Sound(v, eSound_ButtonSwitch);
        Anim(v, 6, a);
        Sound(v, hmm);
        Sound(v, eSound_ButtonSwitch);
        Anim(v, 4, a);
    } else {
        // The third seat's player sits on the far side too, whoever holds that seat.
        seats[kFirstGameSeat + 2] = v.SlotIndex;
        Spot(v, 102, kWalkSpeed);
        Work(v, 1, 3);
        v.Plan.AddClearProp();
        v.Plan.AddHouseStateOn(eHouseStateSlot_BoardGame);
        const char* b = "Sit In Chair NW";
        Anim(v, 4, b);
        Sound(v, eSound_ButtonSwitch);
        Anim(v, 6, b);
        Sound(v, eSound_ButtonSwitch);
        Anim(v, 4, b);
        Sound(v, eSound_ButtonSwitch);
        Sound(v, hmm);
        Anim(v, 6, b);
        Sound(v, eSound_ButtonSwitch);
        Anim(v, 4, b);
        Sound(v, eSound_ButtonSwitch);
    }
    // Half of the games end with hops and a mood gain of 8, drawn for each player separately, so
    // both or neither may celebrate.
    if (Chance(50)) {
        Hops(v, 3, 15);
        v.Plan.AddMoodUp(8);
    }
    if (!inProgress) {
        v.Plan.AddHouseStateOff(eHouseStateSlot_BoardGame);
    } else {
        // A later player puts the game away.
        v.Plan.AddHouseStateOff(eHouseStateSlot_BoardGame);
        v.Plan.AddSetProp(kBoardGameProp);
        Spot(v, eZone_Toys, kWalkSpeed);
        v.Plan.AddClearProp();
        v.Plan.AddWork(1);
        v.Plan.AddHouseStateOff(eHouseStateSlot_BoardGame);
    }
    // Without this step the seat claimed above would stay held after the game and later players
    // would run out of free slots.
    v.Plan.AddReleaseSlots();
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

void ShreddingDocuments(CVillager& v) {
    SetCaption(v, eString_ShreddingDocuments);
    // Without a shredder the whole scene is skipped, yet the grime and the mood gain after it
    // still apply.
    if (CInventory::Has(eItem_PaperShredder)) {
        // Half of the runs use the first pile of papers. The other half goes to the second and
        // splits evenly again, so searching and opening a drawer each come up in a quarter of all
        // runs.
        if (Chance(50)) {
            Spot(v, eZone_Papers2, kWalkSpeed);
            Work(v, 2, 3);
            Sound(v, eSound_PageTurn);
            Work(v, 2, 3);
        } else {
            Spot(v, eZone_Papers3, kWalkSpeed);
            if (qevRandom(2) == 0) {
                Work(v, 2, 3);
            } else {
                v.Plan.AddBend(1, 0);
                Sound(v, eSound_DrawerClose);
                v.Plan.AddBend(1, 0);
            }
        }
        // The papers are picked up here and cleared after the three passes through the shredder,
        // each a scrape followed by one second of work.
        v.Plan.AddSetProp(Between(52, 54));
        Walk(v, 1416, 1086, kWalkSpeed);
        for (int i = 0; i < 3; ++i) {
            Sound(v, eSound_WoodScrape);
            v.Plan.AddWork(1);
        }
        v.Plan.AddClearProp();
        v.Plan.AddStopSounds();
    }
    v.Plan.AddGrimeUp(2);
    v.Plan.AddMoodUp(1);
    v.Plan.StartStep(v);
}

}  // namespace Behavior

// The office and its two computers: career work at home, studying and chatting online.
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/careersmeals/CareersMealsSupport.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/eStringId.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "ui/CTipManager.h"
#include "villagers/CCareer.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CCollisionMap.h"
#include "world/CEnvironment.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace CareersMeals;

namespace {

// Paper delivery points P0..P3 and the white-board points B0..B2.
constexpr int kDelivery[4][2] = {{1583, 1141}, {1447, 1076}, {1780, 987}, {1815, 991}};
constexpr int kBoard[3][2] = {{1548, 988}, {1577, 974}, {1601, 960}};

void Typing(CVillager& v) { Sound(v, eSound_Typing1); }

// Zone a when the draw comes out below 50, else zone b.
void WalkToEitherZone(CVillager& v, int a, int b) {
    // The order of the zones does not change the odds, only which zone a given draw leads to: 30
    // gives a, 70 gives b.
    const bool first = Chance(50);
    WalkToZone(v, first ? a : b);
}

// A paper prop: first + qevRandom(count).
void TakeProp(CVillager& v, int first, int count) {
    // TakeProp(v, 52, 3) gives prop 52, 53 or 54. The routines that take a prop queue AddClearProp
    // themselves when they are finished with it.
    const int prop = first + qevRandom(count);
    v.Plan.AddSetProp(prop);
}

// Looking up from the screen: the closing look-up of the right computer hums after the
// look at the ceiling, every other one before it.
void LookUp(CVillager& v, const FamilyComputer& c, bool hmmLast, int sitN, int sitK) {
    // Exactly one hum is queued, before or after the look at the ceiling. The villager then goes
    // back to typing in the seated pose, so the caller can carry on from the chair.
    Anim(v, 2, "HeadUpOpenE");
    if (!hmmLast) HmmFemale3Male1(v);
    Anim(v, 2, "CheckingAbove");
    if (hmmLast) HmmFemale3Male1(v);
    Typing(v);
    Sit(v, c.sitting, sitN, sitK);
}

// The work at the chosen computer, from sitting down to the closing look-up.
void DeskWork(CVillager& v, const FamilyComputer& c) {
    // The side is found by address, not by content. The caller must pass the element of kComputers
    // itself; a copy would never match and would be treated as the right computer.
    const bool left = &c == &kComputers[0];
    WalkToZone(v, c.zone);
    Typing(v);
    if (left)
        Sit(v, c.sitting, 4, 2);
    else
        Sit(v, c.sitting, 5, 3);
    // The screen is switched on here but not off again in this function. WorkingInOffice does that
    // after the upgrades and the paperwork.
    v.Plan.AddHouseStateOn(c.screen);
    Typing(v);
    if (left)
        Sit(v, c.sitting, 4, 2);
    else
        Sit(v, c.sitting, 5, 5);
    // Shared by both look-ups and by the sitting between them, so the two sides keep their own
    // value throughout.
    const int lookSitK = left ? 3 : 5;
    if (Chance(50)) LookUp(v, c, false, 5, lookSitK);

    // One of three errands away from the desk, equally likely: reading papers where they lie,
    // fetching a paper to the desk and putting it away again, or getting something from the drawer
    // to use at the desk.
    const int errand = qevRandom(3);
    switch (errand) {
        case 0:
            if (left)
                WalkToEitherZone(v, eZone_Papers1, eZone_Papers2);
            else
                WalkToEitherZone(v, eZone_Papers2, eZone_Papers1);
            Page(v);
            v.Plan.AddWork(2);
            HmmFemale3Male1(v);
            Page(v);
            v.Plan.AddWork(2);
            v.Plan.AddClearProp();
            v.Plan.AddStopSounds();
            break;
        case 1:
            // Both sides fetch the paper from the same pair of places, and the left and right
            // computer differ only in where it is put back afterwards.
            WalkToEitherZone(v, eZone_Papers3, eZone_Papers2);
            Page(v);
            v.Plan.AddWork(2);
            Anim(v, 2, "GettingNW");
            // Prop 52 or 53 is held from here through the walk to the chair and the sitting, until
            // it is cleared at the place where it is put back.
            TakeProp(v, 52, 2);
            WalkToZone(v, c.zone);
            Typing(v);
            Sit(v, c.sitting, 5, left ? 5 : 3);
            if (left) {
                WalkToEitherZone(v, eZone_Papers1, eZone_Papers2);
                Page(v);
                v.Plan.AddWork(1);
                v.Plan.AddClearProp();
                v.Plan.AddStopSounds();
            } else {
                WalkToEitherZone(v, eZone_Papers2, eZone_Papers3);
                Page(v);
                v.Plan.AddWork(2);
                v.Plan.AddClearProp();
            }
            break;
        default:
            WalkToZone(v, eZone_Papers3);
            Sound(v, eSound_DrawerClose);
            v.Plan.AddWork(2);
            Anim(v, 2, "GettingNE");
            TakeProp(v, 55, 2);
            WalkToZone(v, c.zone);
            // The staple or stamp sound is added after the walk, so it goes with the sitting at
            // the desk. The prop is cleared there too, with no trip to put it back.
            Sound(v, left ? eSound_Staple : eSound_RubberStamp);
            Sit(v, c.sitting, 5, left ? 5 : 3);
            v.Plan.AddClearProp();
            v.Plan.AddStopSounds();
            break;
    }

    // The first two errands end at a paper place, so the villager must be walked back before
    // sitting down. After the drawer errand the target is the chair zone already used.
    WalkToZone(v, c.zone);
    Typing(v);
    Sit(v, c.sitting, 5, lookSitK);
    // An even chance of a closing look-up. Passing !left gives the late hum to the right computer
    // alone.
    if (Chance(50)) LookUp(v, c, !left, 5, lookSitK);
}

// ---- Office upgrades ---------------------------------------------------------------

void AirPurifier(CVillager& v) {
    Walk(v, 1835, 1050);
    for (int i = 0; i < 3; ++i) {
        Idle(v, 2, 1, ePose_PointNE);
        Switch(v);
    }
    const uint32_t still = Seconds(2, 2);
    SlowAnim(v, still, "StandStillNE");
    // Drawn one after the other ahead of the call, because the order inside an argument list is
    // not fixed. The spot falls in x 1779 to 1820, y 1028 to 1063.
    const int dx = qevRandom(42);
    const int dy = qevRandom(36);
    Walk(v, 1779 + dx, 1028 + dy);
    Sound(v, eSound_AhhDrinking);
    const bool west = Chance(50);
    const uint32_t d = Seconds(2, 2);
    SlowAnim(v, d, west ? "HeadUpOpenW" : "HeadUpOpenE");
}

void BatteryBackup(CVillager& v) {
    Walk(v, 1518, 1017);
    const uint32_t a = Seconds(2, 1);
    SlowAnim(v, a, "ReachingSW");
    Switch(v);
    const uint32_t b = Seconds(2, 1);
    SlowAnim(v, b, "ReachingSW");
    Switch(v);
    const uint32_t c = Seconds(2, 2);
    SlowAnim(v, c, "ReachingSW");
    Idle(v, 2, 1, ePose_PointNW);
    Work(v, 2, 1);
}

// Returns how many trips to the basket it queued.
int WasteBasket(CVillager& v) {
    // Four or five trips. Each starts at a computer chair chosen anew and ends at the basket.
    const int trips = qevRandom(2) + 4;
    for (int i = 0; i < trips; ++i) {
        WalkToEitherZone(v, eZone_ComputerChair2, eZone_ComputerChair1);
        Sound(v, eSound_DrawerClose);
        Work(v, 2, 2);
        TakeProp(v, 52, 2);
        Page(v);
        Work(v, 2, 2);
        Walk(v, 1405, 1082);
        Sound(v, eSound_TakeOutTrash);
        Work(v, 2, 2);
        // The prop is cleared inside the loop, so the villager walks back for the next trip with
        // empty hands.
        v.Plan.AddClearProp();
    }
    // Added to the caller's count as it stands, so this one upgrade is enough to reach the two
    // routines OfficeUpgrades asks for.
    return trips;
}

void PrinterUpgrade(CVillager& v) {
    Walk(v, 1840, 1006);
    Idle(v, 2, 1, ePose_PointNE);
    Work(v, 2, 1);
    Switch(v);
    Work(v, 2, 1);
    // A step away from the printer and back again before the printing sound, as if checking on it.
    Walk(v, 1780, 987);
    Walk(v, 1840, 1006);
    Sound(v, eSound_OfficeSounds);
    Work(v, 2, 2);
    // The index must stay below the four rows of kDelivery. The printed page, prop 52 to 54, is
    // carried to that point and cleared there.
    const int k = qevRandom(4);
    TakeProp(v, 52, 3);
    Walk(v, kDelivery[k][0], kDelivery[k][1]);
    Work(v, 2, 2);
    v.Plan.AddClearProp();
    Work(v, 2, 1);
}

void Shredder(CVillager& v) {
    // Here the delivery points serve the other way round: the paper is picked up at one of them,
    // read, and then carried to the shredder.
    const int k = qevRandom(4);
    Walk(v, kDelivery[k][0], kDelivery[k][1]);
    Work(v, 2, 1);
    TakeProp(v, 52, 3);
    Page(v);
    Work(v, 2, 1);
    Page(v);
    Work(v, 2, 1);
    HmmFemale2Male3(v);
    Work(v, 2, 1);
    Page(v);
    Work(v, 2, 1);
    Page(v);
    Work(v, 2, 1);
    Walk(v, 1422, 1085);
    Idle(v, 2, 1, ePose_PointNW);
    Switch(v);
    Idle(v, 2, 1, ePose_PointNW);
    Work(v, 2, 1);
    // The blender sound serves as the noise of the shredder, in two bursts with work between them.
    // The paper is cleared only after the second.
    Sound(v, eSound_Blender);
    Work(v, 2, 1);
    Sound(v, eSound_Blender);
    Work(v, 2, 1);
    v.Plan.AddClearProp();
    const uint32_t still = Seconds(4, 2);
    SlowAnim(v, still, "StandStillNW");
    Hops(v, 3);
}

void SurroundSound(CVillager& v) {
    Walk(v, 1777, 989);
    for (int i = 0; i < 2; ++i) {
        Idle(v, 2, 1, ePose_PointNE);
        Switch(v);
    }
    Work(v, 2, 1);
    Walk(v, 1709, 938);
    for (int i = 0; i < 2; ++i) {
        Idle(v, 2, 1, ePose_PointNE);
        Switch(v);
    }
    // Between adjusting the speakers the villager listens from a random spot in x 1756 to 1767, y
    // 959 to 970, then goes back to one of two points for a last adjustment.
    const int dx = qevRandom(12);
    const int dy = qevRandom(12);
    Walk(v, 1756 + dx, 959 + dy);
    const uint32_t listen = Seconds(10, 5);
    SlowAnim(v, listen, "StandNEHeadMove");
    if (Chance(50))
        Walk(v, 1777, 989);
    else
        Walk(v, 1711, 936);
    Switch(v);
    Idle(v, 2, 1, ePose_PointNE);
    Switch(v);
}

void Broadband(CVillager& v, const FamilyComputer& c) {
    Walk(v, 1580, 1143);
    const uint32_t bend = Seconds(5, 5);
    SlowAnim(v, bend, "Bend");
    Sound(v, eSound_OnOffSwitch);
    // Uses the desk point of the computer in use and not its chair zone, since the villager types
    // and hops here standing up.
    Walk(v, c.deskX, c.deskY);
    Typing(v);
    Work(v, 2, 1);
    Hops(v, 3);
    Typing(v);
    Work(v, 2, 1);
    Hops(v, 3);
    const uint32_t still = Seconds(2, 2);
    SlowAnim(v, still, "StandStillNW");
    Typing(v);
    Work(v, 2, 1);
    Typing(v);
    Hops(v, 3);
    Work(v, 2, 1);
}

// One visit to the white board; the second visit works and gestures longer.
void BoardVisit(CVillager& v, bool second) {
    const int b = qevRandom(3);
    Walk(v, kBoard[b][0], kBoard[b][1]);
    // One or two moves for each visit, drawn independently, so the same move can come twice.
    const int moves = qevRandom(2) + 1;
    // The longer value reaches the timed gestures only. The marker squeak with pointing and the
    // wiping in the default case are the same on both visits.
    const int gestureN = second ? 4 : 2;
    for (int m = 0; m < moves; ++m) {
        const int move = qevRandom(8);
        switch (move) {
            case 0: Work(v, 3, second ? 4 : 3); break;
            case 1:
                Sound(v, eSound_MarkerSqueak01);
                Idle(v, 2, 1, ePose_PointNE);
                break;
            // The cases that declare a duration need their braces: without them a jump to a later
            // case would skip the initialisation of d, which C++ does not allow.
            case 2: {
                Sound(v, eSound_MarkerSqueak01);
                const uint32_t d = Seconds(gestureN, 2);
                SlowAnim(v, d, "SwingArm");
                break;
            }
            case 3: {
                const uint32_t d = Seconds(gestureN, 2);
                SlowAnim(v, d, "StandNWHeadMove");
                break;
            }
            case 4: {
                const uint32_t d = Seconds(gestureN, 2);
                SlowAnim(v, d, "HeadUpOpenEW");
                break;
            }
            case 5: {
                HmmFemale2Male3(v);
                const uint32_t d = Seconds(gestureN, 2);
                SlowAnim(v, d, "HeadDownSW");
                break;
            }
            case 6: {
                const uint32_t d = Seconds(gestureN, 2);
                SlowAnim(v, d, "Do The Monkey");
                break;
            }
            default: {
                Idle(v, 2, 1, ePose_PointNE);
                // The prop is set and cleared within this one move, so the following move or visit
                // starts with empty hands.
                v.Plan.AddSetProp(63);
                Sound(v, eSound_Sweeping);
                const uint32_t d = Seconds(4, 2);
                SlowAnim(v, d, "SwingArm");
                v.Plan.AddClearProp();
                break;
            }
        }
    }
}

// Every owned upgrade in turn, pass after pass, until at least two routines ran (or 30
// passes found none). Returns the count of routines.
int OfficeUpgrades(CVillager& v, const FamilyComputer& c) {
    // Counts routines, not different upgrades. With only the air purifier owned, the first pass
    // gives 1 and the second gives 2, so its routine is queued twice.
    int done = 0;
    for (int pass = 0; pass < kMaxUpgradePasses; ++pass) {
        if (CInventory::Has(eItem_AirPurifier)) {
            AirPurifier(v);
            ++done;
        }
        if (CInventory::Has(eItem_BatteryBackup)) {
            BatteryBackup(v);
            ++done;
        }
        // Adds 4 or 5 at once, so a pass that includes the basket is always the last.
        if (CInventory::Has(eItem_DesignerWasteBasket)) done += WasteBasket(v);
        if (CInventory::Has(eItem_PrinterUpgrade)) {
            PrinterUpgrade(v);
            ++done;
        }
        if (CInventory::Has(eItem_PaperShredder)) {
            Shredder(v);
            ++done;
        }
        if (CInventory::Has(eItem_SurroundSound)) {
            SurroundSound(v);
            ++done;
        }
        if (CInventory::Has(eItem_BusinessBroadband)) {
            Broadband(v, c);
            ++done;
        }
        if (CInventory::Has(eItem_WhiteBoard)) {
            // Both visits belong to one routine and raise the count by one, so a white board alone
            // takes two passes.
            BoardVisit(v, false);
            BoardVisit(v, true);
            ++done;
        }
        // Tested only at the end of a pass, so each owned upgrade gets its turn even when the
        // count is already past two. With nothing owned the passes run out and the result is 0,
        // which the caller uses to choose paperwork.
        if (done >= 2) break;
    }
    return done;
}

// Paperwork between the paper places, and now and then a search of the printer tray.
void Paperwork(CVillager& v) {
    WalkToZone(v, eZone_Papers1);
    Work(v, 2, 1);
    TakeProp(v, 52, 3);
    Page(v);
    Work(v, 2, 1);
    WalkToZone(v, eZone_Papers2);
    Idle(v, 2, 1, ePose_PointNE);
    Page(v);
    const uint32_t look = Seconds(2, 2);
    SlowAnim(v, look, "StandNEHeadMove");
    HmmFemale2Male3(v);
    Page(v);
    Idle(v, 2, 1, ePose_PointNE);
    const uint32_t look2 = Seconds(2, 2);
    SlowAnim(v, look2, "StandNEHeadMove");
    Page(v);
    if (Chance(50)) {
        Walk(v, 1842, 1006);
        Idle(v, 2, 1, ePose_PointNE);
        Work(v, 2, 1);
        // Replaces the paper taken at the start with prop 53 for the search of the tray. The
        // single AddClearProp after this block serves both paths.
        v.Plan.AddSetProp(53);
        Sound(v, IsFemale(v) ? eSound_FemaleWhiney_02 : eSound_MaleWhiney_02);
        Sound(v, eSound_Runmaging);
        Work(v, 2, 1);
        const uint32_t no = Seconds(2, 2);
        SlowAnim(v, no, "AbsolutelyNot");
    }
    v.Plan.AddClearProp();
    const uint32_t still = Seconds(2, 2);
    SlowAnim(v, still, "StandStillNE");
}

}  // namespace

void WorkingInOffice(CVillager& v) {
    SetCaption(v, eString_WorkingInOffice);
    g_TipManager.RequestTip(eTTipStandAloneWorkWait, 0, false);
    // May be null when no computer can be had. The result is kept and tested only after the focus
    // roll, so a villager who fails that roll refuses whether or not a computer was found.
    const FamilyComputer* computer = ChooseComputer(v);
    WalkToEitherZone(v, eZone_Papers2, eZone_Papers3);
    v.Plan.AddWork(3);

    // A failed roll ends the script early: the work-fail flag is queued, the villager refuses, and
    // no computer is claimed. The career work and the closing changes to grime, energy and hunger
    // are not reached.
    if (!RollWorkFocus(v)) {
        v.Plan.AddSetGameFlag(kWorkFailFlag);
        Sound(v, RefusalVoice(v));
        v.Plan.AddEffectOnSelfDefault(kFloatSmoke, -10, 0);
        v.Plan.AddPoseShakeHead(3, ePose_Stand);
        v.Plan.AddStopSounds();
        v.Plan.AddReleaseSlots();
        v.Plan.StartStep(v);
        return;
    }
    // This test has to stay ahead of the claim and the desk work, which both dereference the
    // pointer.
    if (computer == nullptr) {
        v.Plan.AddHop(-1);
        v.Plan.AddIdle(3, ePose_Choosing);
        v.Plan.StartStep(v);
        return;
    }

    // Claimed before any desk step is queued; the matching AddReleaseSlots comes near the end of
    // the plan.
    ClaimSlot(v, computer->slot);
    DeskWork(v, *computer);
    v.Plan.AddEnergyDown(2);
    const int upgrades = OfficeUpgrades(v, *computer);
    // The chance is drawn only when no upgrade routine ran, because && stops at a false left side.
    // Owners of an upgrade never do the paperwork here.
    if (upgrades == 0 && Chance(50)) Paperwork(v);

    // Both screens are switched off, whichever computer was used, which ends the state DeskWork
    // left on.
    v.Plan.AddHouseStateOff(eHouseStateSlot_ComputerRight);
    v.Plan.AddHouseStateOff(eHouseStateSlot_ComputerLeft);
    if (Chance(50))
        Anim(v, 4, "Dance");
    else
        Hops(v, 3);
    // Only the full run gets this far, so neither early return counts as career work. Together
    // with the earlier step, a full run lowers energy twice by 2.
    v.Plan.AddCareerWork();
    v.Plan.AddReleaseSlots();
    v.Plan.AddGrimeUp(1);
    v.Plan.AddEnergyDown(2);
    v.Plan.AddHungerUp(1);
    v.Plan.StartStep(v);
}

void Studying(CVillager& v) {
    SetCaption(v, Chance(50) ? eString_Studying : eString_DoingHomework);
    const int bx = qevRandom(2);
    const int by = qevRandom(2);
    Walk(v, 1829 + bx, 1004 + by);
    Work(v, 3, 1);
    v.Plan.AddIdle(1, ePose_PointNW);
    Sound(v, eSound_GroceriesDown);
    Work(v, 3, 1);
    // The book, prop 53, stays in hand through the seated or the standing reading and is cleared
    // at the papers at the end.
    v.Plan.AddSetProp(53);

    int32_t* slots = theGameState::GetInstance()->ActivitySlots;
    // Only the second computer is considered here, not both as in the other scripts. The claim
    // follows the test directly, before any step is queued for the chair.
    if (slots[eActivitySlot_Computer2] == kActivitySlotFree) {
        ClaimSlot(v, eActivitySlot_Computer2);
        WalkToZone(v, eZone_ComputerChair2);
        Anim(v, 4, "Sit In Chair NE");
        Page(v);
        Anim(v, 6, "Sit In Chair NE");
        Page(v);
        Anim(v, 4, "Sit In Chair NE");
        Page(v);
        Sound(v, IsFemale(v) ? eSound_HmmFemale2 : eSound_HmmMale2);
        for (int i = 0; i < 3; ++i) {
            Anim(v, 6, "Sit In Chair NE");
            Page(v);
        }
    } else {
        // The right computer is taken: the book is read standing by the office window.
        const int dx = qevRandom(12);
        // The standing spot lies within x 1812 to 1823 and y 1047 to 1058.
        const int dy = qevRandom(12);
        Walk(v, 1812 + dx, 1047 + dy);
        Sound(v, eSound_Mumble);
        Idle(v, 2, 2, ePose_PointNW);
        v.Plan.AddPoseShakeHead(1, ePose_Stand);
    }

    WalkToZone(v, eZone_Papers1);
    Work(v, 3, 1);
    Page(v);
    v.Plan.AddIdle(3, ePose_Bend);
    v.Plan.AddClearProp();
    Work(v, 3, 1);
    // Both ways of reading come through here, although only the seated one has claimed a slot.
    v.Plan.AddReleaseSlots();
    v.Plan.AddStopSounds();
    v.Plan.AddEnergyDown(3);
    v.Plan.AddMoodUp(2);
    v.Plan.AddHungerUp(2);
    v.Plan.StartStep(v);
}

namespace {

// A walk to a point made of two random zone cells (each drawn in turn); nothing when
// either zone has no cell, so the villager never heads for the corner.
void WalkBesideChair(CVillager& v, int zoneOfX, int zoneOfY, int dx, int dy) {
    // The x comes from the first cell and the y from the second. Even with the same zone given
    // twice these are two draws, so the point can combine two different cells.
    const qevPoint a = g_CollisionMap.RandomCellOfZone(zoneOfX);
    const qevPoint b = g_CollisionMap.RandomCellOfZone(zoneOfY);
    // A cell at (0, 0) stands for a zone without cells. The test comes before the offsets are
    // added: with -10 and 50 an empty zone would otherwise send the villager to (-10, 50).
    if ((a.x == 0 && a.y == 0) || (b.x == 0 && b.y == 0)) return;
    Walk(v, a.x + dx, b.y + dy);
}

}  // namespace

void ChattingOnline(CVillager& v) {
    SetCaption(v, eString_ChattingOnline);
    const FamilyComputer* c = ChooseComputer(v);
    // Without a computer the villager waves and shakes its head at a spot in x 1588 to 1611, y
    // 1121 to 1142. It returns before the claim, so there is no slot to give back.
    if (c == nullptr) {
        const int dx = qevRandom(24);
        const int dy = qevRandom(22);
        Walk(v, 1588 + dx, 1121 + dy);
        v.Plan.AddIdle(1, ePose_Wave2);
        v.Plan.AddPoseShakeHead(1, ePose_Stand);
        v.Plan.StartStep(v);
        return;
    }
    ClaimSlot(v, c->slot);
    WalkToZone(v, c->zone);
    v.Plan.AddHouseStateOn(c->screen);
    // Ten spells of the same seated animation, each with its own length and pace, so the typing
    // does not look uniform.
    for (int i = 0; i < 10; ++i) {
        const uint32_t d = Seconds(4, 2);
        const int pace = qevRandom(30) + 10;
        // The pace of 10 to 39 becomes 0.010 to 0.039. The cast and the float divisor matter,
        // since whole-number division by 1000 would always give 0.
        v.Plan.AddAnimByName(d, c->sitting, false, static_cast<float>(pace) / 1000.0f);
    }
    // Switched off while the villager is still at the chair, before the step away that depends on
    // which computer it was.
    v.Plan.AddHouseStateOff(c->screen);
    // Up from the chair: a step back from the desk.
    if (c == &kComputers[0])
        WalkBesideChair(v, eZone_ComputerChair1, eZone_ComputerChair1, -10, 50);
    else
        WalkBesideChair(v, eZone_Papers1, eZone_ComputerChair1, 0, -50);
    // The chat gives its computer back like the other computer scripts do.
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

}  // namespace Behavior

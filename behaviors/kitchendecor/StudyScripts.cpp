// School work at the family computers, in the kitchen, on the patio, on a bed or at the
// desk, and the worried walks of villagers thinking about their careers.
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/kitchendecor/KitchenDecorSupport.h"
#include "core/eSound.h"
#include "core/eStringId.h"
#include "core/strings/eStringsKitchenDecor.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CEnvironment.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace KitchenDecor;

namespace {

// Props.
constexpr int kSchoolThings = 52;
// Carried between the computer and the papers in SchoolProject and DoingHomework. The other prop,
// kSchoolThings, is for the closing trip of those two scripts.
constexpr int kProjectBooks = 53;

// Compares addresses, not contents, so the argument must refer to an element of kComputers itself.
// A copy of the first entry would give false, which is why the callers bind a reference to what
// ChooseComputer returned.
bool IsA(const FamilyComputer& c) { return &c == &kComputers[0]; }

// No computer free: a walk past the desks, a wave and a shake of the head.
void NoComputer(CVillager& v, int secondZone) {
    // Queues steps but neither claims a slot nor starts the plan. The calling script goes on to
    // its own closing steps and calls StartStep there.
    Spot(v, eZone_Papers1);
    Spot(v, secondZone);
    v.Plan.AddIdle(1, ePose_Wave2);
    v.Plan.AddPoseShakeHead(1, ePose_Stand);
}

// The study on a bed of the zone.
void StudyOnBedOf(CVillager& v, int zone) {
    // Takes the book first, then looks for a place on a bed of the zone. Both outcomes walk back
    // to the papers and put the book away before the shared StartStep at the end.
    SetCaption(v, eString_Studying);
    Spot(v, eZone_Papers1);
    v.Plan.AddWork(2);
    v.Plan.AddSetProp(kPropBook);
    CObjectSpot bed{};
    // The search runs now, while the plan is being built, although the steps queued above it have
    // still to be carried out. Its result decides which half of the plan is written.
    if (CHouseObjects::FindObjectForVillager(zone, v.SlotIndex, bed, true, 0, false)) {
        Walk(v, bed.X, bed.Y);
        // The bed's direction picks the way of lying: 1 uses the lie-down step, any other value
        // the LieSW pose. Both draw their length from the same range.
        if (bed.Direction == 1)
            v.Plan.AddLieDown(Seconds(10, 19));
        else
            v.Plan.AddIdle(Seconds(10, 19), ePose_LieSW);
        Spot(v, eZone_Papers1);
        v.Plan.AddClearProp();
        // The costs come after the rest and only when a bed was found. Energy goes down by 4 and
        // later up by 2, a net loss of 2 before any limits apply.
        v.Plan.AddEnergyDown(4);
        v.Plan.AddHungerUp(4);
        v.Plan.AddMoodUp(1);
        v.Plan.AddEnergyUp(2);
    } else {
        // With no free bed the villager still walks to the zone, so that the notice and the shake
        // of the head happen beside the beds. No energy, hunger or mood step is queued.
        Spot(v, zone);
        v.Plan.AddNotice(eString_SayNoSeat);
        v.Plan.AddPoseShakeHead(4, ePose_Stand);
        Spot(v, eZone_Papers1);
        v.Plan.AddClearProp();
    }
    v.Plan.StartStep(v);
}

// A stop of a worried walk: a zone or a box.
struct Stop {
    // The test in WalkToStop is against eZone_None, while the office table writes a plain 0, so
    // the two must stay equal. When a zone is set the four box numbers are ignored.
    int Zone;  // 0: the box
    int X1, X2, Y1, Y2;
};

void WalkToStop(CVillager& v, const Stop& stop) {
    if (stop.Zone != eZone_None)
        Spot(v, stop.Zone);
    else
        WalkBox(v, stop.X1, stop.X2, stop.Y1, stop.Y2);
}

// Six stops about the career's room and an end point.
void ThinkingAboutWork(CVillager& v, const Stop (&stops)[7]) {
    // The parameter is a reference to an array of exactly seven stops, so a table of another
    // length does not compile. The first six get a hum and a look; the seventh is only the end
    // point.
    SetCaption(v, eString_ThinkingAboutWork);
    for (int i = 0; i < 6; ++i) {
        const int number = i + 1;
        WalkToStop(v, stops[i]);
        HmmFemale3Male1(v);
        // Stop 5 looks above without a draw; the other five do so half the time. Otherwise odd
        // stops look east and even ones west: i = 2 gives number 3, so a failed draw there plays
        // HeadUpOpenE. Since stop 5 never reaches the else, the east look can occur only at stops
        // 1 and 3.
        if (number == 5 || Chance(50))
            Anim(v, 2, "CheckingAbove");
        else
            Anim(v, 1, number % 2 == 1 ? "HeadUpOpenE" : "HeadUpOpenW");
    }
    WalkToStop(v, stops[6]);
    v.Plan.AddIdle(Seconds(2, 3), ePose_Choosing);
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

}  // namespace

void SchoolProject(CVillager& v) {
    static const int kCaptions[3] = {eString_WritingSchoolProject, eString_GatheringProjectMaterial,
                                     eString_ConsultingEncyclopedia};
    // The draw changes the caption alone; the steps that follow are the same for all three texts.
    // qevRandom(3) has to stay in step with the size of the array.
    SetCaption(v, kCaptions[qevRandom(3)]);
    const FamilyComputer* computer = ChooseComputer(v);
    if (computer == nullptr) {
        NoComputer(v, eZone_Papers2);
    } else {
        const FamilyComputer& c = *computer;
        const bool a = IsA(c);
        // The claim is queued ahead of the walk to the computer, and AddReleaseSlots near the end
        // of the plan gives the slot back. A step that leaves the computer for good belongs before
        // that release.
        v.Plan.AddClaimSlot(c.slot);
        Spot(v, c.zone);
        v.Plan.AddWork(Seconds(1, 2));
        // At the first computer the villager walks to the papers with empty hands; at another one
        // the books are already carried on the way there. Both carry them on the way back.
        if (!a) v.Plan.AddSetProp(kProjectBooks);
        Spot(v, eZone_Papers1);
        v.Plan.AddSetProp(kProjectBooks);
        Spot(v, c.zone);
        // The books leave the hands on arrival, before the typing poses start.
        v.Plan.AddClearProp();
        v.Plan.AddIdle(Seconds(2, 3), c.armUp);
        Sound(v, c.typing);
        v.Plan.AddHouseStateOn(c.screen);
        for (int round = 0; round < 2; ++round) {
            v.Plan.AddIdle(Seconds(2, 3), c.armUp);
            Sound(v, c.typing);
        }
        // The first computer gets much shorter sessions. Its two ranges add up to 15 to 33
        // seconds, against 60 to 118 at the others.
        v.Plan.AddIdle(a ? Seconds(10, 19) : Seconds(30, 59), c.armDown);
        Sound(v, c.typing);
        v.Plan.AddIdle(a ? Seconds(5, 14) : Seconds(30, 59), c.armUp);
        v.Plan.AddEnergyDown(3);
    }
    v.Plan.AddIdle(Seconds(2, 3), ePose_Choosing);
    // From here on the steps are common to both branches, so a villager who found no computer also
    // carries the school things to the papers and puts them away.
    v.Plan.AddSetProp(kSchoolThings);
    Spot(v, eZone_Papers1);
    v.Plan.AddWork(Seconds(1, 2));
    v.Plan.AddClearProp();
    v.Plan.AddStopSounds();
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

void DoingHomework(CVillager& v) {
    SetCaption(v, eString_DoingHomework);
    const FamilyComputer* computer = ChooseComputer(v);
    if (computer == nullptr) {
        NoComputer(v, eZone_Papers2);
    } else {
        // A reference, not a copy: IsA on the next line depends on the address of the chosen
        // entry.
        const FamilyComputer& c = *computer;
        const bool a = IsA(c);
        v.Plan.AddClaimSlot(c.slot);
        Spot(v, c.zone);
        v.Plan.AddWork(Seconds(1, 2));
        Sound(v, eSound_DrawerClose);
        v.Plan.AddWork(Seconds(1, 2));
        v.Plan.AddSetProp(kProjectBooks);
        Spot(v, eZone_Papers1);
        v.Plan.AddClearProp();
        v.Plan.AddIdle(Seconds(2, 3), c.armUp);
        Sound(v, c.typing);
        v.Plan.AddHouseStateOn(c.screen);
        v.Plan.AddIdle(Seconds(2, 3), c.armUp);
        Sound(v, c.typing);
        v.Plan.AddIdle(Seconds(2, 3), c.armUp);
        HmmFemale3Male1(v);
        // The first computer's chair needs the west-facing animations and the others the
        // east-facing ones. Within that, an even draw chooses between looking down and looking up.
        if (a)
            Anim(v, 3, qevRandom(2) == 0 ? "SitChairWLookDown" : "SitChairWHeadUp");
        else
            Anim(v, 3, qevRandom(2) == 0 ? "SitChairELookDown" : "SitChairEHeadUp");
        Sound(v, c.typing);
        v.Plan.AddIdle(a ? Seconds(10, 19) : Seconds(30, 59), c.armDown);
        Sound(v, c.typing);
        v.Plan.AddIdle(a ? Seconds(5, 14) : Seconds(30, 59), c.armUp);
        // Energy, mood and hunger change only after real work at a computer; the branch without
        // one skips all three.
        v.Plan.AddEnergyDown(3);
        v.Plan.AddMoodUp(2);
        v.Plan.AddHungerUp(2);
    }
    v.Plan.AddSetProp(kSchoolThings);
    Spot(v, eZone_Papers2);
    v.Plan.AddWork(1);
    v.Plan.AddClearProp();
    Sound(v, eSound_DrawerClose);
    v.Plan.AddHop(-1);
    v.Plan.AddHop(-1);
    v.Plan.AddStopSounds();
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

void OnlineTest(CVillager& v) {
    SetCaption(v, eString_OnlineTest);
    const FamilyComputer* computer = ChooseComputer(v);
    if (computer == nullptr) {
        NoComputer(v, eZone_Papers3);
    } else {
        const FamilyComputer& c = *computer;
        const bool a = IsA(c);
        v.Plan.AddClaimSlot(c.slot);
        Spot(v, c.zone);
        v.Plan.AddIdle(Seconds(2, 3), c.armUp);
        // The two typing sounds swap places between the first computer and the others here,
        // instead of coming from c.typing as in the other computer scripts.
        Sound(v, a ? eSound_Typing2 : eSound_Typing1);
        v.Plan.AddHouseStateOn(c.screen);
        v.Plan.AddIdle(Seconds(2, 3), c.armUp);
        Sound(v, a ? eSound_Typing1 : eSound_Typing2);
        v.Plan.AddIdle(Seconds(2, 3), c.armUp);
        // Two independent draws, so the same reaction can come twice. Results 0 and 1 hum and
        // animate, 2 only hums, and 3 is a silent pause with the arm down.
        for (int question = 0; question < 2; ++question) {
            switch (qevRandom(4)) {
                case 0:
                    HmmFemale3Male1(v);
                    Anim(v, 3, a ? "SitChairWLookDown" : "SitChairELookDown");
                    break;
                case 1:
                    HmmFemale3Male1(v);
                    Anim(v, 3, a ? "SitChairWHeadUp" : "SitChairEHeadUp");
                    break;
                case 2: HmmFemale3Male1(v); break;
                default: v.Plan.AddIdle(Seconds(2, 3), c.armDown); break;
            }
        }
        Sound(v, eSound_Typing1);
        // Here the first computer has the longer range, 10 to 19 against 5 to 14, the reverse of
        // SchoolProject and DoingHomework.
        v.Plan.AddIdle(a ? Seconds(10, 19) : Seconds(5, 14), c.armDown);
        Sound(v, eSound_Typing2);
        Sound(v, eSound_Typing2);
        v.Plan.AddIdle(Seconds(2, 5), c.armUp);
        v.Plan.AddEnergyDown(3);
        v.Plan.AddMoodUp(2);
        v.Plan.AddHungerUp(2);
    }
    Spot(v, eZone_Papers1);
    // The ending is a plain even draw: a twirl with three hops, or a sigh. It depends on nothing
    // that happened before, and it is also played when no computer was free.
    if (Chance(50)) {
        Anim(v, 3, "Twirl CW");
        for (int hop = 0; hop < 3; ++hop) v.Plan.AddHop(5);
    } else {
        Anim(v, 5, "Sigh");
    }
    v.Plan.AddStopSounds();
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

void StudyingOnPatio(CVillager& v) {
    SetCaption(v, eString_StudyingOnPatio);
    // The book is fetched from this small box and brought back to it near the end of the script;
    // the two calls must keep the same numbers.
    WalkBox(v, 1590, 1591, 1138, 1139);
    Anim(v, Seconds(2, 5), "Bend", kSlow);
    Sound(v, eSound_GroceriesDown);
    v.Plan.AddIdle(1, ePose_PointNW);
    v.Plan.AddSetProp(kPropBook);
    struct Box {
        int X1, X2, Y1, Y2;
    };
    static const Box kChairs[4] = {
        {1487, 1488, 1695, 1696}, {1562, 1563, 1652, 1653}, {1645, 1646, 1602, 1603}, {1784, 1785, 1228, 1229}};
    // Drawn once and kept, so all the reading below happens in one chair. The draw must match the
    // number of entries in kChairs.
    const Box& chair = kChairs[qevRandom(4)];
    WalkBox(v, chair.X1, chair.X2, chair.Y1, chair.Y2);
    // Four short spells, each closed by a page turn, then two longer ones with a single turn
    // between them: six spells and five turns in all.
    for (int page = 0; page < 4; ++page) {
        Anim(v, Seconds(1, 2), "Sit In Chair NE", kSlow);
        Sound(v, eSound_PageTurn);
    }
    Anim(v, Seconds(4, 9), "Sit In Chair NE", kSlow);
    Sound(v, eSound_PageTurn);
    Anim(v, Seconds(4, 9), "Sit In Chair NE", kSlow);
    WalkBox(v, 1590, 1591, 1138, 1139);
    v.Plan.AddWork(Seconds(1, 3));
    Sound(v, eSound_GroceriesDown);
    v.Plan.AddIdle(1, ePose_PointNW);
    v.Plan.AddClearProp();
    v.Plan.AddEnergyDown(3);
    v.Plan.AddMoodUp(2);
    v.Plan.AddHungerUp(2);
    v.Plan.StartStep(v);
}

void StudyingInKitchen(CVillager& v) {
    SetCaption(v, eString_StudyingInKitchen);
    int32_t* slots = theGameState::GetInstance()->ActivitySlots;
    // Read once, while the plan is built. The whole choice between sitting down and grumbling
    // rests on this moment.
    const bool free = slots[eActivitySlot_DiningSeat1] == kActivitySlotFree;
    auto voice = [&] { Voice(v, eSound_FemaleMumble2, eSound_MaleMumble2); };
    if (free) {
        // Written straight into the shared slot array instead of through AddClaimSlot, so the seat
        // counts as taken at once, before the villager has moved. The release step at the end of
        // the plan gives it back.
        slots[eActivitySlot_DiningSeat1] = v.SlotIndex;
        Spot(v, eZone_RecipeShelf);
        v.Plan.AddWork(3);
        v.Plan.AddSetProp(kPropBook);
        Spot(v, eZone_DiningSeat1);
        // The book passes from the hand to the table: the prop goes and the StudyBooks house state
        // comes on. After the study the two are swapped back, so the on and off steps must stay
        // paired.
        v.Plan.AddClearProp();
        v.Plan.AddHouseStateOn(eHouseStateSlot_StudyBooks);
        voice();
        v.Plan.AddIdle(Seconds(30, 59), ePose_InChairArmUpNE);
        voice();
        v.Plan.AddIdle(Seconds(5, 14), ePose_InChairNE);
        v.Plan.AddHouseStateOff(eHouseStateSlot_StudyBooks);
        v.Plan.AddSetProp(kPropBook);
        Spot(v, eZone_RecipeShelf);
        v.Plan.AddWork(3);
        v.Plan.AddClearProp();
        v.Plan.AddEnergyDown(3);
        v.Plan.AddMoodUp(2);
        v.Plan.AddHungerUp(2);
    } else {
        // The seat is taken: the book comes out, a grumble at the table, the book goes back.
        Spot(v, eZone_RecipeShelf);
        v.Plan.AddWork(3);
        v.Plan.AddSetProp(kPropBook);
        Spot(v, eZone_DiningTable);
        Sound(v, eSound_Mumble);
        v.Plan.AddIdle(Seconds(2, 3), ePose_PointNW);
        v.Plan.AddPoseShakeHead(1, ePose_Stand);
        Spot(v, eZone_RecipeShelf);
        v.Plan.AddWork(3);
        v.Plan.AddClearProp();
    }
    v.Plan.AddStopSounds();
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

void ThinkingAboutWorkOffice(CVillager& v) {
    // Boxes only, so the first number is 0 throughout and the rest run X1, X2, Y1, Y2. The fifth
    // entry is where the look above is certain.
    static const Stop kStops[7] = {{0, 1556, 1567, 1056, 1075}, {0, 1819, 1830, 1022, 1039},
                                   {0, 1598, 1609, 1125, 1144}, {0, 1466, 1477, 1097, 1114},
                                   {0, 1670, 1681, 928, 947},   {0, 1000, 1011, 1328, 1345},
                                   {0, 1612, 1633, 1045, 1074}};
    ThinkingAboutWork(v, kStops);
}

void ThinkingAboutWorkKitchen(CVillager& v) {
    // Mixes both kinds of stop: two boxes first, then zones with their box numbers left at 0. The
    // stove, as the seventh entry, is the end point.
    static const Stop kStops[7] = {{0, 1329, 1340, 1189, 1206},     {0, 1409, 1420, 1231, 1246},
                                   {eZone_WorkCounter, 0, 0, 0, 0}, {eZone_Fridge, 0, 0, 0, 0},
                                   {eZone_CounterEast, 0, 0, 0, 0}, {eZone_CounterMiddle, 0, 0, 0, 0},
                                   {eZone_Stove, 0, 0, 0, 0}};
    ThinkingAboutWork(v, kStops);
}

void ThinkingAboutWorkWorkshop(CVillager& v) {
    // Zones may repeat: the first table is visited as stop 1 and stop 5 and is also the end point,
    // the second as stops 3 and 6.
    static const Stop kStops[7] = {{eZone_WorkshopTable1, 0, 0, 0, 0}, {eZone_ToolWall, 0, 0, 0, 0},
                                   {eZone_WorkshopTable2, 0, 0, 0, 0}, {eZone_ToolBox, 0, 0, 0, 0},
                                   {eZone_WorkshopTable1, 0, 0, 0, 0}, {eZone_WorkshopTable2, 0, 0, 0, 0},
                                   {eZone_WorkshopTable1, 0, 0, 0, 0}};
    ThinkingAboutWork(v, kStops);
}

void StudyOnBed(CVillager& v) { StudyOnBedOf(v, eZone_Bed); }
void StudyOnOtherBed(CVillager& v) { StudyOnBedOf(v, eZone_ChildBed); }

void StudyAtDesk(CVillager& v) {
    SetCaption(v, eString_Studying);
    // This box is where the book is taken and, after the study, where it is returned. Unlike the
    // bed scripts there is no search and no fallback, so the plan always has the same steps.
    WalkBox(v, 859, 880, 1195, 1210);
    v.Plan.AddWork(3);
    v.Plan.AddSetProp(kPropBook);
    WalkBox(v, 1579, 1590, 1139, 1150);
    // Three spells in the chair, arm down, up and down again, whose ranges add up to 55 to 77
    // seconds.
    v.Plan.AddIdle(Seconds(20, 29), ePose_InChairNE);
    v.Plan.AddIdle(Seconds(15, 19), ePose_InChairArmUpNE);
    v.Plan.AddIdle(Seconds(20, 29), ePose_InChairNE);
    v.Plan.AddSetProp(kPropBook);
    WalkBox(v, 859, 880, 1195, 1210);
    v.Plan.AddWork(3);
    v.Plan.AddClearProp();
    v.Plan.AddEnergyDown(3);
    v.Plan.AddMoodUp(2);
    v.Plan.AddHungerUp(2);
    v.Plan.StartStep(v);
}

}  // namespace Behavior

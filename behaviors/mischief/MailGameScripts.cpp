// Sorting the mail, video games at the two computers, a tantrum where the adults are
// busy, banging dishes and drawing on walls and easels.
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/ScriptSteps.h"
#include "behaviors/ScriptSupport.h"
#include "behaviors/mischief/MischiefScripts.h"
#include "core/CInventory.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/strings/eStringsMailMischief.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"
#include "villagers/ePoseKind.h"
#include "world/CHouseObjects.h"
#include "world/eHouseZone.h"

namespace Behavior {

using namespace Steps;

namespace {

// Prop numbers for AddSetProp; the group below holds sound ids for Sound. The two number ranges
// are unrelated.
constexpr int kMailProp = 62;
constexpr int kDishProp = 64;

constexpr int kBeaker = 1;
constexpr int kKidVoice = 58;  // eSound_Ohkid8
constexpr int kHmmWoman = 140;
constexpr int kHmmMan = 156;
constexpr int kDishes = 199;
constexpr int kVideoGame1 = 269;
constexpr int kVideoGame2 = 270;
constexpr int kMarker = 278;

// The common end of PlayingVideoGame, with or without a computer. It releases the slots and starts
// the plan, so it has to be the last call of the script.
void GameOverNeeds(CVillager& v) {
    v.Plan.AddStopSounds();
    v.Plan.AddMoodUp(5);
    v.Plan.AddEnergyDown(5);
    v.Plan.AddHealthDown(2);
    v.Plan.AddReleaseSlots();
    v.Plan.StartStep(v);
}

// Stops at the first behaviour for which a villager is found. The count is there only because
// FindByBehavior wants somewhere to write it; it is not read.
bool SomeoneDoes(std::initializer_list<int> behaviors) {
    for (const int b : behaviors) {
        int32_t count = 0;
        if (g_VillagerManager.FindByBehavior(b, false, count)) return true;
    }
    return false;
}

// Two boxes: rand(100) >= 50 takes the first.
void EitherBox(CVillager& v, const int a[4], const int b[4]) {
    // A draw of 50 takes a, 49 takes b. The four numbers are in the order WalkBox wants: x1, x2,
    // y1, y2.
    const int* box = qevRandom(100) >= 50 ? a : b;
    WalkBox(v, box[0], box[1], box[2], box[3], kWalkSpeed);
}

// An animation played for a drawn time between the two bounds, at the fixed value 0.01 where other
// scripts pass kSlow.
void Swing(CVillager& v, const char* name, int a, int b) { Anim(v, Seconds(a, b), name, 0.01f); }

}  // namespace

void SortingMail(CVillager& v) {
    SetCaption(v, eString_SortingMail);
    WalkBox(v, 1825, 1836, 996, 1007, kWalkSpeed);
    Sound(v, eSound_PageTurn);
    v.Plan.AddWork(2);
    v.Plan.AddSetProp(kMailProp);
    WalkBox(v, 1780, 1791, 986, 997, kWalkSpeed);
    v.Plan.AddWork(2);
    Sound(v, IsFemale(v) ? kHmmWoman : kHmmMan);
    for (int i = 0; i < 2; ++i) {
        Sound(v, eSound_DrawerClose);
        v.Plan.AddWork(2);
        Sound(v, eSound_PageTurn);
    }
    v.Plan.AddSetProp(kMailProp);
    // With the shredder: three rounds of work 1, so 3 in all. Without it: five sounds, each
    // followed by work 2, so 10 in all. The mail stays in hand through both and is cleared after
    // them.
    if (CInventory::Has(eItem_PaperShredder)) {
        Walk(v, 1416, 1086, kWalkSpeed);
        for (int i = 0; i < 3; ++i) {
            Sound(v, eSound_WoodScrape);
            v.Plan.AddWork(1);
        }
    } else {
        WalkBox(v, 1779, 1790, 984, 995, kWalkSpeed);
        for (const int sound :
             {eSound_PageTurn, eSound_DrawerClose, eSound_PageTurn, eSound_PageTurn, eSound_DrawerClose}) {
            Sound(v, sound);
            v.Plan.AddWork(2);
        }
    }
    v.Plan.AddClearProp();
    v.Plan.AddStopSounds();
    v.Plan.AddGrimeUp(2);
    v.Plan.AddMoodUp(2);
    v.Plan.StartStep(v);
}

void PlayingVideoGame(CVillager& v) {
    SetCaption(v, eString_PlayingVideoGame);
    const FamilyComputer* c = ChooseComputer(v);
    // Nobody plays here, but the ending is shared, so the same mood, energy and health steps are
    // queued as after a game.
    if (!c) {
        v.Plan.AddIdle(1, ePose_Wave2);
        v.Plan.AddPoseShakeHead(1, ePose_Stand);
        GameOverNeeds(v);
        return;
    }
    // Claimed at once, while the script runs, so that another villager choosing a computer during
    // the walk finds the slot taken. The plan claims it again on arrival and after the later walk
    // back.
    ClaimSlot(v, c->slot);
    auto sit = [&] { v.Plan.AddIdle(Seconds(2, 3), c->armUp); };
    const bool a = c == &kComputers[0];
    Spot(v, c->zone, kWalkSpeed);
    v.Plan.AddClaimSlot(c->slot);
    sit();
    Sound(v, eSound_Typing1);
    v.Plan.AddHouseStateOn(c->screen);
    // Together with the sit before it, the first computer gets three sittings and the other one
    // two.
    for (int i = 0; i < (a ? 2 : 1); ++i) {
        sit();
        Sound(v, eSound_Typing1);
    }
    Spot(v, c->zone, kWalkSpeed);
    Sound(v, eSound_Typing1);
    v.Plan.AddWork(Seconds(2, 4));
    Sound(v, kVideoGame1);
    if (Chance(80)) Hops(v, 4, -1);
    Spot(v, c->zone, kWalkSpeed);
    v.Plan.AddClaimSlot(c->slot);
    sit();
    Sound(v, eSound_Typing1);
    sit();
    if (a) {
        Sound(v, eSound_Typing1);
    } else {
        Spot(v, c->zone, kWalkSpeed);
        Sound(v, eSound_Typing1);
    }
    v.Plan.AddWork(Seconds(2, 4));
    // Pairs with the AddHouseStateOn above: the screen goes off before the win or loss is shown.
    v.Plan.AddHouseStateOff(c->screen);
    // Winning or losing changes only the sound and the animation; GameOverNeeds queues the same
    // changes for both.
    if (qevRandom(100) >= 50) {
        Sound(v, kVideoGame2);
        Anim(v, 3, "FallAsleep");
    } else {
        Sound(v, kVideoGame1);
        Anim(v, 3, "Cheer");
    }
    GameOverNeeds(v);
}

void HavingTantrum(CVillager& v) {
    SetCaption(v, eString_HavingTantrum);
    // Boxes as x1, x2, y1, y2. The order of the tests below is the order of preference: with one
    // adult cooking and another at the mail, the child goes to the kitchen. The last pair is for
    // when none of the listed work is going on.
    static const int kKitchen[2][4] = {{1347, 1388, 1192, 1223}, {1120, 1193, 1301, 1366}};
    static const int kOffice[4] = {1587, 1688, 1006, 1075};
    static const int kWorkshop[2][4] = {{1042, 1085, 1644, 1671}, {1246, 1303, 1663, 1706}};
    static const int kElsewhere[2][4] = {{1179, 1236, 1482, 1531}, {838, 911, 1451, 1506}};
    if (SomeoneDoes({eBehavior_WorkingKitchenCareer, eBehavior_PreparingMeal, eBehavior_CleaningUpMeal}))
        EitherBox(v, kKitchen[0], kKitchen[1]);
    else if (SomeoneDoes(
                 {eBehavior_ReadingEmail, eBehavior_SendingEmail, eBehavior_BrowsingWeb, eBehavior_WorkingInOffice}))
        WalkBox(v, kOffice[0], kOffice[1], kOffice[2], kOffice[3], kWalkSpeed);
    else if (SomeoneDoes({eBehavior_BusyInWorkshop, eBehavior_WorkingOnHobby}))
        EitherBox(v, kWorkshop[0], kWorkshop[1]);
    else
        EitherBox(v, kElsewhere[0], kElsewhere[1]);
    static const char* const kFits[4] = {"Revel", "Pushups", "AbsolutelyNot", "Lie Down"};
    const int fits = Between(3, 4);
    // The kind is drawn once per fit, so the three rounds inside repeat one animation. Kinds 0 to
    // 3 index kFits; 4 has no entry there and means stamping, which skips the third round. A fit
    // therefore cries out four times, or three when stamping.
    for (int fit = 0; fit < fits; ++fit) {
        const int kind = qevRandom(5);
        Sound(v, kKidVoice);
        for (int i = 0; i < 3; ++i) {
            if (kind < 4) {
                Anim(v, Seconds(1, 2), kFits[kind], kSlow);
                Sound(v, kKidVoice);
            } else if (i < 2) {
                Hops(v, 2, -1);  // stamping
                Sound(v, kKidVoice);
            }
        }
    }
    // Queued once, after all the fits, so the adults are disturbed at the end of the tantrum and
    // not by each cry.
    v.Plan.AddDisturbAdults();
    Hops(v, 2, 5);
    v.Plan.AddEnergyDown(1);
    v.Plan.AddMoodUp(2);
    v.Plan.StartStep(v);
}

void BangingDishes(CVillager& v) {
    SetCaption(v, eString_BangingDishes);
    Spot(v, eZone_KitchenSink, kWalkSpeed);
    v.Plan.AddWork(2);
    v.Plan.AddSetProp(kDishProp);
    v.Plan.AddBend(2, 0);
    // Two noisy rounds that both disturb the adults. Of the two written out below, only the last
    // does, which makes three disturbances over four rounds.
    for (int i = 0; i < 2; ++i) {
        Sound(v, kBeaker);
        v.Plan.AddWork(1);
        Sound(v, kDishes);
        v.Plan.AddDisturbAdults();
        Hops(v, 2, 5);
    }
    Sound(v, kBeaker);
    v.Plan.AddWork(2);
    Sound(v, kDishes);
    Hops(v, 2, 5);
    Sound(v, kBeaker);
    v.Plan.AddWork(2);
    Sound(v, kDishes);
    v.Plan.AddDisturbAdults();
    Hops(v, 2, 5);
    v.Plan.AddClearProp();
    v.Plan.AddMoodUp(2);
    v.Plan.StartStep(v);
}

void DrawingOnWall(CVillager& v) {
    SetCaption(v, eString_DrawingOnWall);
    struct Wall {
        int item, x1, x2, y1, y2;
    };
    // Each row ties a box to the item that must be owned before the child may be sent there.
    static const Wall kRoomWalls[7] = {
        {eItem_LargeNorthRoom, 592, 603, 718, 729},      {eItem_WestRoomRenovation, 556, 567, 1160, 1171},
        {eItem_WestAuxiliaryRoom, 508, 519, 1588, 1599}, {eItem_SmallCentralRoom, 923, 934, 525, 536},
        {eItem_LargeCentralRoom, 556, 567, 1160, 1171},  {eItem_Bedroom1, 1176, 1187, 796, 807},
        {eItem_Bedroom2, 1291, 1302, 430, 441},
    };
    static const int kWalls[3][4] = {{469, 480, 710, 721}, {1037, 1048, 1279, 1290}, {1684, 1695, 910, 921}};
    if (qevRandom(100) >= 50) {
        // A room's wall: the child only runs there.
        const Wall& w = kRoomWalls[qevRandom(7)];
        // A room that is not owned is not drawn again: no walk is queued, and only the mood and
        // grime steps at the end remain.
        if (CInventory::Has(w.item)) WalkBox(v, w.x1, w.x2, w.y1, w.y2, kRunSpeed);
    } else {
        // These three walls need no item. Only this branch has the drawing, the giggles and the
        // disturbed adults.
        const int* w = kWalls[qevRandom(3)];
        WalkBox(v, w[0], w[1], w[2], w[3], kRunSpeed);
        Swing(v, "SwingArm", 6, 13);
        Sound(v, eSound_Giggles);
        v.Plan.AddWork(2);
        Swing(v, "SwingArm", 2, 5);
        v.Plan.AddDisturbAdults();
        Sound(v, eSound_Giggles);
        Swing(v, "SwingArm", 2, 5);
        Sound(v, eSound_Giggles);
        Hops(v, 2, 5);
    }
    v.Plan.AddMoodUp(2);
    v.Plan.AddGrimeUp(5);
    v.Plan.StartStep(v);
}

void DrawingOnEasel(CVillager& v) {
    CObjectSpot easel;
    const qevPoint feet = v.GetFeetPosition();
    // Without an easel the script leaves before it sets a caption or starts a plan, so it changes
    // nothing here.
    if (!CHouseObjects::FindObjectForAction(86, feet.x, feet.y, easel, true, 0)) return;
    SetCaption(v, eString_DrawingOnEasel);
    Spot(v, 86, kWalkSpeed);
    // The easel found is used only for its direction, which picks the matching pair of animations;
    // the walk itself goes by zone.
    const bool mirrored = easel.Direction != 0;
    const char* arm = mirrored ? "SwingArm" : "GettingNW";
    const char* look = mirrored ? "StandNEHeadMove" : "StandNWHeadMove";
    Swing(v, arm, 6, 13);
    v.Plan.AddWork(2);
    Sound(v, kMarker);
    Swing(v, arm, 2, 5);
    v.Plan.AddBend(1, 0);
    v.Plan.AddWork(3);
    Sound(v, kMarker);
    Swing(v, look, 2, 5);
    Sound(v, eSound_Giggles);
    Swing(v, arm, 2, 5);
    v.Plan.AddWork(3);
    Hops(v, 2, 5);
    v.Plan.AddMoodUp(2);
    v.Plan.AddGrimeUp(5);
    v.Plan.StartStep(v);
}

}  // namespace Behavior

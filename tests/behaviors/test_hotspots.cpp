// The hotspot table: each handler with its tests of the villager and the house, the
// refusals and their notices, the push-out directions, and the route table.
#include <cctype>
#include <functional>
#include <string>

#include "ScriptFixture.h"
#include "TipQueue.h"
#include "behaviors/ActivitySlotIds.h"
#include "behaviors/CHotspotTable.h"
#include "behaviors/CRouteTable.h"
#include "core/CPantry.h"
#include "core/eStringId.h"
#include "villagers/CBehaviorTable.h"
#include "core/eSound.h"
#include "platform/Random.h"
#include "villagers/CAnimDB.h"
#include "villagers/CVillagerManager.h"
#include "world/CEnvironment.h"

namespace {

// Stands for "no behaviour started". The drop test then checks that the count of starts is 0
// instead of comparing behaviour ids.
constexpr int kNone = -1;

// Bit flags that say which real units a row relies on. The drop test checks each bit on its own,
// so a row may combine them with |, and kPlain adds no condition.
enum Needs : unsigned {
    kPlain = 0,
    kRecord = 1,   // the villager record's real sickness and career tests
    kBuilders = 2  // the real plan builders
};

// One row of the drop table: a hotspot, the state of villager and house before the drop, and what
// the drop must lead to. The fields with defaults come last, so a row without draws or needs can
// leave them off.
struct DropCase {
    const char* name;
    int hotspot;
    // Runs after the test has made its villager of age 400, so a row changes just what differs
    // from that adult.
    std::function<void(CVillager&)> setUp;
    int behavior;  // started, kNone for none
    // The value Run must return. It is independent of the behaviour: the workbench with a crafts
    // career starts BusyInWorkshop and still returns false, while a refused shower returns true.
    bool handled;
    // Random values for the handler, in the order it asks for them. The fish tank rows give 0 for
    // the object's spot and then 0, 1 or 2 to pick the action.
    std::vector<int> draws = {};
    unsigned needs = kPlain;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing row as, for example, "9
// toilet blocked". Without it the row would appear as a dump of raw bytes.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.hotspot << " " << c.name; }

void Adult(CVillager& v) { v.Identity.Age = 400; }
// 200 lies well under the age limits the rows probe, which are 280 and 359 to 361, so a Child row
// never depends on which side of a limit it falls.
void Child(CVillager& v) { v.Identity.Age = 200; }
void Age(CVillager& v, int age) { v.Identity.Age = age; }
void Sick(CVillager& v) { v.Stats.Symptoms[eSymptom_Headache] = 1; }
void On(int state) { CEnvironment::Activate(state); }
// Owned begins at item kStockCount, so the id has to be at least that; a smaller one would give a
// negative index.
void Own(int id) { CInventory::Owned[id - CInventory::kStockCount] = 1; }
void Career(CVillager& v, int id) { v.Career.CareerId = id; }
// One sample career id for each kind of work: the rows expect 5 to lead to the kitchen career, 40
// to office work and 100 to the workshop.
constexpr int kFoodCareer = 5, kOfficeCareer = 40, kCraftsCareer = 100;

class HotspotTest : public ScriptTest {
public:
    // A placed decor object whose one-cell footprint offers the zone. Its default point
    // lies within 1000 px of the test villager's feet, so the nearest search takes it
    // without a draw; finding its spot draws once.
    void PlaceObjectWithZone(int item, int zone, int x = 414, int y = 745) {
        // One walkable indoor cell that carries the zone number. Rows where the item itself
        // matters and not its zone pass 0.
        GiveFootprint(item, Footprint(1, 1, CCollisionMap::EncodeWord(false, eTerrain_IndoorFloor, zone, 0, 0)));
        // A failed ASSERT leaves just this helper, not the test that called it: the failure is
        // recorded and the caller goes on without the object.
        ASSERT_GE(Place(item, x, y), 0);
    }
};

// Set-ups that need the fixture's house objects go through this one.
HotspotTest* g_Fixture = nullptr;

// Builds the rows for the parameterized test. GoogleTest calls this before a fixture exists, so
// the set-ups are stored as functions and must not touch the house until the test calls them.
std::vector<DropCase> Cases() {
    // Item and zone are captured by value, but g_Fixture is a global and is read when the set-up
    // runs. By then DropTest::SetUp has filled it; while the table is being built it is still
    // null.
    auto object = [](int item, int zone) { return [=](CVillager&) { g_Fixture->PlaceObjectWithZone(item, zone); }; };
    auto nothing = [](CVillager&) {};
    // Joins several set-ups into one that runs them in the order given. The list is copied into a
    // vector owned by the closure, because the array behind an initializer_list is gone once the
    // full expression ends.
    auto all = [](std::initializer_list<std::function<void(CVillager&)>> parts) {
        return [parts = std::vector<std::function<void(CVillager&)>>(parts)](CVillager& v) {
            for (const auto& p : parts) p(v);
        };
    };
    auto state = [](int s) { return [=](CVillager&) { On(s); }; };
    // Puts 12 into an activity slot so that the handler finds the place taken. One taken shower
    // slot still lets the villager shower; it takes both to get the refusal.
    auto slot = [](int s) { return [=](CVillager&) { theGameState::GetInstance()->ActivitySlots[s] = 12; }; };

    // Where a handler compares a number, two rows usually sit on either side of the limit: draw 50
    // runs on the treadmill and 49 walks, Bladder 25 uses the toilet and 24 shakes the head. A
    // changed limit or a < turned into <= therefore breaks exactly one row of the pair.
    return {
        {"fireplace", 1, nothing, eBehavior_WatchingFirePlace, true},
        {"no reaction", 2, nothing, kNone, true},
        {"second sink before the bathroom", 3, [](CVillager&) {}, kNone, true, {0}},
        {"second sink, set owned",
         3,
         [](CVillager&) {
             // Item 230 opens the second bathroom: the row before has the same draw 0 without it
             // and starts nothing. With 230 owned, draw 0 means brushing teeth if object 494
             // stands in the house and brushing hair if it does not, as the next row shows.
             Own(230);
             g_Fixture->PlaceObjectWithZone(494, 0);
         },
         eBehavior_BrushingTeeth,
         true,
         {0}},
        {"second sink, no set", 3, [](CVillager&) { Own(230); }, eBehavior_BrushingHair, true, {0}},
        {"hammock without the decor", 5, nothing, kNone, true},
        {"hammock", 5, object(481, 0), eBehavior_RelaxingInDecorHammock, true},
        {"workbench, nothing to do", 6, Adult, kNone, false},
        {"workbench, ant spray", 6, all({Child, state(82)}), eBehavior_MixingAntSpray, true},
        {"workbench, sink 1 leak", 6, state(28), eBehavior_FixingBathroomSink1, true},
        {"workbench, sink 2 leak", 6, state(29), eBehavior_FixingBathroomSink2, true},
        {"workbench, kitchen sink first", 6, all({state(31), state(74)}), eBehavior_FixingKitchenSink, true},
        {"workbench, sink 3 leak", 6, state(74), eBehavior_FixingBathroomSink3, true},
        {"workbench, second toilet", 6, state(72), eBehavior_FixingToiletSecondBathroom, true},
        {"workbench, second shower", 6, state(73), eBehavior_FixingShowerSecondBathroom, true},
        {"workbench, crafts career",
         6,
         [](CVillager& v) { Career(v, kCraftsCareer); },
         eBehavior_BusyInWorkshop,
         false,
         {},
         kRecord},
        {"workbench, crafts career but sick",
         6,
         [](CVillager& v) {
             // The same career as the row before, so the symptom alone turns BusyInWorkshop into a
             // shaken head. Run returns false in both.
             Career(v, kCraftsCareer);
             Sick(v);
         },
         eBehavior_ShakingHead,
         false,
         {},
         kRecord},
        {"workbench, child", 6, Child, eBehavior_PlayingWorkman, false},
        {"laundry", 7, Adult, eBehavior_DoingLaundry, true},
        {"laundry, child", 7, Child, kNone, true},
        {"treadmill, run", 8, nothing, eBehavior_RunTreadmill, true, {50}},
        {"treadmill, walk", 8, nothing, eBehavior_WalkTreadmill, true, {49}},
        {"toilet blocked", 9, state(26), eBehavior_FixingToilet, true},
        {"toilet blocked, child", 9, all({Child, state(26)}), eBehavior_NatureIsCalling, true},
        {"toilet, no need", 9, [](CVillager& v) { v.Stats.Bladder = 24; }, eBehavior_ShakingHead, true},
        {"toilet", 9, [](CVillager& v) { v.Stats.Bladder = 25; }, eBehavior_NatureIsCalling, true},
        {"toilet taken", 9, slot(eActivitySlot_Toilet), kNone, true},
        {"sink, hiccups", 10, [](CVillager& v) { v.Stats.Symptoms[eSymptom_Hiccups] = 1; },
         eBehavior_GettingDrinkOfWater, true},
        {"sink 0, no set", 10, nothing, eBehavior_BrushingHair, true, {0}},
        {"sink 0, set placed", 10, object(494, 0), eBehavior_BrushingTeeth, true, {0}},
        {"sink 1", 10, nothing, eBehavior_BrushingHair, true, {1}},
        {"sink 2", 10, nothing, eBehavior_Flossing, true, {2}},
        {"sink 3", 10, nothing, eBehavior_WashingHair, true, {3}},
        {"sink 4", 10, nothing, eBehavior_AdmiringSelf, true, {4}},
        {"sink 5", 10, nothing, eBehavior_ApplyingDeo, true, {5}},
        {"shower", 11, nothing, eBehavior_TakingShower, true},
        {"shower, one taken", 11, slot(eActivitySlot_Shower), eBehavior_TakingShower, true},
        {"shower, both taken", 11, all({slot(eActivitySlot_Shower), slot(eActivitySlot_SecondShower)}),
         eBehavior_ShakingHead, true},
        {"shower, clean", 11, [](CVillager& v) { v.Stats.Grime = 19; }, kNone, true},
        {"meal, groceries", 12, all({Child, state(4), state(34)}), eBehavior_PuttingAwayGroceries, true},
        {"meal on the table", 12, all({Child, state(34)}), eBehavior_SittingDownToMeal, true},
        {"meal, child", 12, Child, eBehavior_ShakingHead, true},
        {"meal, little food", 12, [](CVillager&) { CPantry::FoodUnits = 30; }, eBehavior_ShakingHead, true},
        {"meal", 12, [](CVillager&) { CPantry::FoodUnits = 31; }, eBehavior_PreparingMeal, true},
        {"trash, empty", 13, nothing, eBehavior_Confused, true},
        {"trash", 13, [](CVillager&) { theGameState::GetInstance()->GameFlags[2].Value = 3; },
         eBehavior_TakingGarbageOut, true},
        {"kitchen work, ants and spice", 14, all({state(78), state(81)}), eBehavior_PrepCinnamon, true},
        {"kitchen work, cook",
         14,
         [](CVillager& v) { Career(v, kFoodCareer); },
         eBehavior_KitchenCareer,
         true,
         {},
         kRecord},
        {"kitchen work, hungry", 14, [](CVillager& v) { v.Stats.Hunger = 35; }, eBehavior_PreparingMeal, true},
        {"kitchen work, hungry child", 14,
         [](CVillager& v) {
             // Hunger 35 sends the adult of the row before to prepare a meal. Age 280 still counts
             // as too young for that and gets snacks instead.
             v.Stats.Hunger = 35;
             Age(v, 280);
         },
         eBehavior_LookingForSnacks, true},
        {"kitchen work, snack", 14, [](CVillager& v) { v.Stats.Hunger = 34; }, eBehavior_LookingForSnacks, true},
        {"television", 15, nothing, eBehavior_WatchingTV, true},
        {"toys", 16, [](CVillager& v) { Age(v, 359); }, eBehavior_PlayingWithToys, true},
        {"toys, grown up", 16, [](CVillager& v) { Age(v, 360); }, kNone, true},
        {"computer, router down", 18, state(23), eBehavior_FixingRouter, true},
        {"computer, mail", 18, [](CVillager&) { theGameState::GetInstance()->AddMail(5); }, eBehavior_ReadingEmail,
         true},
        {"computer, no office career", 18, nothing, eBehavior_BrowsingWeb, true},
        {"computer, office",
         18,
         [](CVillager& v) { Career(v, kOfficeCareer); },
         eBehavior_WorkingInOffice,
         true,
         {},
         kRecord},
        {"computer, office but sick",
         18,
         [](CVillager& v) {
             // Sickness also stops office work, but here the drop counts as handled, unlike the
             // refusal at the workbench.
             Career(v, kOfficeCareer);
             Sick(v);
         },
         eBehavior_ShakingHead,
         true,
         {},
         kRecord},
        {"magazine", 19, nothing, eBehavior_ReadingMagazine, true},
        {"pool", 20, nothing, eBehavior_SwimmingPool, true},
        {"snacks", 22, [](CVillager& v) { v.Stats.Hunger = 31; }, eBehavior_LookingForSnacks, true},
        {"snacks, not hungry", 22, [](CVillager& v) { v.Stats.Hunger = 30; }, kNone, true},
        {"pinball", 23, nothing, eBehavior_PlayPinball, true},
        {"radio, tired", 24, [](CVillager& v) { v.Stats.Energy = 50; }, eBehavior_ListenRadio, true},
        {"radio", 24, [](CVillager& v) { v.Stats.Energy = 51; }, eBehavior_DanceRadio, true},
        {"radio, tired child", 24,
         [](CVillager& v) {
             // An adult with Energy 50 or less just listens. 10 is far below that, so dancing here
             // shows that the limit does not hold for a child.
             v.Stats.Energy = 10;
             Child(v);
         },
         eBehavior_DanceRadio, true},
        {"kitchen sink, dishes", 26, state(48), eBehavior_DoDishes, true},
        {"kitchen sink, cook",
         26,
         [](CVillager& v) { Career(v, kFoodCareer); },
         eBehavior_KitchenCareer,
         true,
         {},
         kRecord},
        {"kitchen sink, hungry", 26, [](CVillager& v) { v.Stats.Hunger = 31; }, eBehavior_LookingForSnacks, true},
        {"kitchen sink, hiccups", 26,
         [](CVillager& v) {
             // Hunger 31 alone would lead to snacks, as in the row before. The symptom is tested
             // first and makes it a drink.
             v.Stats.Hunger = 31;
             v.Stats.Symptoms[0] = 1;
         },
         eBehavior_GettingADrink, true},
        {"kitchen sink, drink", 26, [](CVillager& v) { v.Stats.Hunger = 30; }, eBehavior_GettingADrink, true},
        {"blender", 27,
         [](CVillager&) {
             Own(246);
             Own(247);
         },
         kNone, true},
        {"mixer", 28, nothing, kNone, true},
        {"play office", 29,
         [](CVillager& v) {
             // Needs a child and the three items 246, 247 and 248 together. The next two rows each
             // take one condition away, first item 248 and then the child, and expect nothing to
             // start.
             Child(v);
             Own(246);
             Own(247);
             Own(248);
         },
         eBehavior_PlayingOffice, true},
        {"play office, two upgrades", 29,
         [](CVillager& v) {
             Child(v);
             Own(246);
             Own(247);
         },
         kNone, true},
        {"play office, adult", 29,
         [](CVillager&) {
             Own(246);
             Own(247);
             Own(248);
         },
         kNone, true},
        {"router down", 30, state(23), eBehavior_FixingRouter, true},
        {"router", 30, nothing, eBehavior_BrowsingWeb, true},
        {"barbecue", 32, nothing, eBehavior_Queing, true},
        {"barbecue, child", 32, Child, eBehavior_ShakingHead2, true},
        {"ironing", 33, nothing, eBehavior_IronClothes, true},
        {"bed, make it", 34,
         [](CVillager& v) {
             // Four rows cross the two limits of this bed. Energy 40 is rested and 39 tired; age
             // 361 is grown up and 360 still young. Rested gives making the bed or jumping on it,
             // tired gives sleep here or in any bed.
             v.Stats.Energy = 40;
             Age(v, 361);
         },
         eBehavior_MakingBed, true},
        {"bed, jump", 34,
         [](CVillager& v) {
             v.Stats.Energy = 40;
             Age(v, 360);
         },
         eBehavior_JumpingOnBed, true},
        {"bed, sleep", 34,
         [](CVillager& v) {
             v.Stats.Energy = 39;
             Age(v, 361);
         },
         eBehavior_GettingSomeSleep, true},
        {"bed, young and tired", 34,
         [](CVillager& v) {
             v.Stats.Energy = 39;
             Age(v, 360);
         },
         eBehavior_GettingSomeSleepAnyBed, true},
        {"child bed, tired", 35,
         [](CVillager& v) {
             // The energy limit is the same as for hotspot 34, but a tired adult of 400 is sent to
             // any bed instead of sleeping in this one.
             v.Stats.Energy = 39;
             Age(v, 400);
         },
         eBehavior_GettingSomeSleepAnyBed, true},
        {"child bed", 35,
         [](CVillager& v) {
             v.Stats.Energy = 40;
             Age(v, 400);
         },
         eBehavior_MakingBed, true},
        {"toys 2", 36, Child, eBehavior_PlayingWithToys, true},
        {"study desk", 37, [](CVillager& v) { Age(v, 359); }, eBehavior_Studying, true},
        {"study desk, grown up", 37, [](CVillager& v) { Age(v, 360); }, kNone, true},
        {"flowers 2", 39, nothing, eBehavior_WateringFlowers2, true, {50}},
        {"flowers", 39, nothing, eBehavior_WateringFlowers, true, {49}},
        {"kids table", 40, nothing, eBehavior_ChildrenPlayAtKidsTable, true},
        {"garden", 41, [](CVillager& v) { v.Stats.Energy = 51; }, eBehavior_WateringFlowers3, true},
        {"garden, tired", 41, [](CVillager& v) { v.Stats.Energy = 50; }, kNone, true},
        {"no reaction 42", 42, nothing, kNone, true},
        {"clothes line", 43, nothing, eBehavior_AirDryClothes, true},
        {"dancing, nothing to dance to", 44, nothing, kNone, true},
        {"dancing", 44, object(481, 38), eBehavior_Dancing, true},
        {"playhouse", 45, nothing, eBehavior_Playhouse, true},
        {"scale", 46, object(481, 30), eBehavior_CheckWeight, true},
        {"scale, none", 46, nothing, kNone, true},
        {"fish tank 0", 47, object(481, 55), eBehavior_BotherFish, true, {0, 0}},
        {"fish tank 1", 47, object(481, 55), eBehavior_FeedFish, true, {0, 1}},
        {"fish tank 2", 47, object(481, 55), eBehavior_AdmireGuppy, true, {0, 2}},
        {"fish tank, none", 47, nothing, kNone, true},
        {"bathroom leaks, toilet", 48, all({state(26), state(27)}), eBehavior_FixingToilet, true},
        {"bathroom leaks, shower", 48, state(27), eBehavior_FixingShower, true},
        {"bathroom leaks, child", 48, all({Child, state(27)}), kNone, true},
        {"fires, laundry", 49, all({state(33), state(32)}), eBehavior_FixingLaundryFire, true},
        {"fires, stove", 49, state(32), eBehavior_PuttingOutStoveFire, true},
        {"fires, child", 49, all({Child, state(32)}), kNone, true},
        {"no reaction 50", 50, nothing, kNone, true},
        {"sewing", 51, nothing, eBehavior_MendingButton, true},
        {"bugs 1", 52, nothing, eBehavior_RunFromBugs, true},
        {"contaminated", 53, nothing, eBehavior_RoomContaminated, true},
        {"bugs 2", 54, nothing, eBehavior_RunFromBugs, true},
        {"bugs 3", 55, nothing, eBehavior_RunFromBugs, true},
        {"bugs 4", 56, nothing, eBehavior_RunFromBugs, true},
        {"bugs 5", 57, nothing, eBehavior_RunFromBugs, true},
        {"mud 1", 58, nothing, eBehavior_RunAwayFromNorthBathroom, true},
        {"mud 2", 59, nothing, eBehavior_RunAwayFromNorthBathroom, true},
        {"magazine 2", 60, nothing, eBehavior_ReadingMagazine, true},
        {"mud 3", 61, nothing, eBehavior_RunAwayFromNorthBathroom, true},
        {"bugs 6", 62, nothing, eBehavior_RunFromBugs, true},
        {"pinball 2", 64, nothing, eBehavior_PlayPinball2, true},
        {"piano", 65, nothing, eBehavior_PlayingPiano, true},
        {"couch without television", 66, nothing, eBehavior_NeedSitDown, true},
        {"couch, television by chance", 66, object(498, 0), eBehavior_WatchingTV, true, {20}},
        {"couch, no chance", 66, object(499, 0), eBehavior_NeedSitDown, true, {21}},
        {"couch, likes television",
         66,
         [=](CVillager& v) {
             // Draw 20 is the highest that the chance rows let through to the television and 21
             // already fails. With 99 the chance cannot succeed, so the television must come from
             // like 75.
             g_Fixture->PlaceObjectWithZone(499, 0);
             v.Likes.Add(75);
         },
         eBehavior_WatchingTV,
         true,
         {99},
         kRecord},
        {"no reaction 67", 67, nothing, kNone, true},
        {"cocktail bar", 68, [](CVillager& v) { Age(v, 361); }, eBehavior_HaveCocktail, true},
        {"cocktail bar, too young", 68, [](CVillager& v) { Age(v, 360); }, kNone, true},
        {"foosball", 69, nothing, eBehavior_PlayingFoosball, true},
        {"pool table", 70, nothing, eBehavior_PlayingPooltable, true},
        {"slots", 71, nothing, eBehavior_PlaySlots, true},
        {"telescope", 72, nothing, eBehavior_LookAtStuff, true},
        {"sock pile", 73,
         [=](CVillager&) {
             // Both an object with zone 71 and a sock count above zero are needed. The two rows
             // that follow drop one of them each and expect no start.
             g_Fixture->PlaceObjectWithZone(481, 71);
             theGameState::GetInstance()->GameFlags[20].Value = 1;
         },
         eBehavior_PickingUpTheSocks, true},
        {"sock pile, no socks", 73, object(481, 71), kNone, true},
        {"sock pile, no washer", 73, [](CVillager&) { theGameState::GetInstance()->GameFlags[20].Value = 5; }, kNone,
         true},
        {"leaks, first in order", 74, all({state(73), state(26), state(31)}), eBehavior_FixingToilet, true},
        {"leaks, kitchen sink", 74, all({[](CVillager& v) { Age(v, 281); }, state(31)}), eBehavior_FixingKitchenSink,
         true},
        {"leaks, sink 1", 74, state(28), eBehavior_FixingBathroomSink1, true},
        {"leaks, sink 3", 74, state(74), eBehavior_FixingBathroomSink3, true},
        {"leaks, second toilet", 74, state(72), eBehavior_FixingToiletSecondBathroom, true},
        {"leaks, shower", 74, state(27), eBehavior_FixingShower, true},
        {"leaks, second shower", 74, state(73), eBehavior_FixingShowerSecondBathroom, true},
        {"leaks, none: the workbench", 74, Adult, kNone, true},
        {"leaks, just 280: the workbench", 74, all({[](CVillager& v) { Age(v, 280); }, state(31)}),
         eBehavior_FixingKitchenSink, true},
        {"leaks, child: the workbench", 74, all({Child, state(26)}), eBehavior_PlayingWorkman, true},
        {"second shower before the bathroom", 75, nothing, kNone, true},
        {"second shower", 75, [](CVillager&) { Own(230); }, eBehavior_TakingShowerSecondBathroom, true},
        {"ant spray, finish", 77, all({state(80), state(83), state(79)}), eBehavior_FinishAntSpray, true},
        {"ant spray, not yet", 77, state(80), kNone, true},
        {"ant spray, nothing", 77, nothing, kNone, true},
        {"no reaction 78", 78, nothing, kNone, true},
        {"no reaction 79", 79, nothing, kNone, true},
        {"garden 2", 80, nothing, eBehavior_WateringFlowers3, true},
        {"easel", 83, nothing, eBehavior_DrawingOnEasel, true},
        {"guitar", 84, nothing, eBehavior_PlayingGuitar, true},
        {"toy kitchen", 85, Child, eBehavior_ToySmallKitchenForKids, true},
        {"toy train", 86, Child, eBehavior_ToyTrainTableForKids, true},
        {"toy bear", 87, Child, eBehavior_ToyHugePlushBear, true},
        {"toy trampoline", 88, Child, eBehavior_ToyTrampoline, true},
        {"toy sandbox", 89, Child, eBehavior_ToySandbox, true},
        {"toy drum", 90, Child, eBehavior_ToyDrumForKids, true},
        {"toy car", 91, Child, eBehavior_ToyLargePlasticPlayCar, true},
        {"toy car, adult", 91, Adult, kNone, true},
    };
}

// Adds the row parameter through WithParamInterface and not TestWithParam, because HotspotTest
// already has testing::Test as a base and a second one would make the class ambiguous.
class DropTest : public HotspotTest, public ::testing::WithParamInterface<DropCase> {
protected:
    // The base set-up goes first and the pointer is filled last, so that a row's set-up places its
    // objects in a house that is already prepared.
    void SetUp() override {
        HotspotTest::SetUp();
        g_Fixture = this;
    }
    void TearDown() override {
        // GoogleTest makes a new fixture for each row and destroys it afterwards. Clearing the
        // pointer keeps it from outliving the object it refers to.
        g_Fixture = nullptr;
        HotspotTest::TearDown();
    }
};

// Test names have to be unique and may hold only letters, digits and underscores. "toilet, no
// need" at hotspot 9 becomes "9_toilet__no_need_" followed by the row's index, and that index
// keeps two rows with the same text apart.
std::string CaseName(const ::testing::TestParamInfo<DropCase>& info) {
    std::string name = std::to_string(info.param.hotspot) + "_";
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name + "_" + std::to_string(info.index);
}

}  // namespace

// Drops a prepared villager on one hotspot and compares both the return value and the behaviour
// started. The skips come before anything is built, so a skipped row leaves no state behind.
TEST_P(DropTest, StartsWhatThePlaceGives) {
    SKIP_UNLESS(StartBehaviorIsReal(), "behaviour starts");
    const DropCase& c = GetParam();
    if (c.needs & kRecord) {
        SKIP_UNLESS(RecordIsReal(), "the villager record's tests");
    }
    if (c.needs & kBuilders) {
        SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    }
    auto v = MakeVillager(400, eGender_Male, 1, 2);
    // The set-up runs before the random script is installed, so a draw made while placing objects
    // cannot use up a value meant for the handler.
    c.setUp(*v);
    // The handler's draws, then the start's: above 80, so no house emergency takes over.
    std::vector<int> draws = c.draws;
    // A treadmill row thus scripts {50, 99}, and a row without draws just {99}. A handler that
    // draws although its row lists nothing would get the 99 first.
    draws.push_back(99);
    platform::RandScript(draws);

    const bool handled = g_HotspotTable.Run(*v, c.hotspot);

    EXPECT_EQ(handled, c.handled);
    // CurrentBehavior says nothing reliable when no start took place, so the counter is tested,
    // and the id is printed just to show what started by mistake.
    if (c.behavior == kNone) {
        EXPECT_EQ(v->BehaviorStarts, 0) << "started " << v->CurrentBehavior;
    } else {
        // Exactly one start: a handler that started one behaviour and then another would otherwise
        // pass on the strength of the last.
        EXPECT_EQ(v->BehaviorStarts, 1);
        EXPECT_EQ(v->CurrentBehavior, c.behavior);
    }
}

// ValuesIn copies the rows, so the temporary vector returned by Cases() may go away.
INSTANTIATE_TEST_SUITE_P(Hotspots, DropTest, ::testing::ValuesIn(Cases()), CaseName);

// The refusals show their notice: with the villager's pronoun, or the text alone.
TEST_F(HotspotTest, RefusalsShowTheirNotice) {
    SKIP_UNLESS(StartBehaviorIsReal(), "behaviour starts");
    struct Case {
        int hotspot;
        std::function<void(CVillager&)> setUp;
        int stringId;
        const char* text;
    };
    // clang-format off
    const Case cases[] = {
        {9, [](CVillager& v) { v.Stats.Bladder = 3; }, eSayNotUpForIt, "She is not feeling up to this."},
        {11,
         [](CVillager&) {
             // Both showers have to be taken. With one of them free the villager would still
             // shower and no notice would appear.
             theGameState::GetInstance()->ActivitySlots[34] = 1;
             theGameState::GetInstance()->ActivitySlots[50] = 1;
         },
         eSayShowerOccupied, "There is someone in the shower already!"},
        {12, Child, eSayTooYoung, "This person is too young!"},
        {12, [](CVillager&) { CPantry::FoodUnits = 0; }, eWorriedFood, "Worried about food"},
        {32, Child, eSayNotUpForIt, "She is not feeling up to this."},
        {27, [](CVillager&) { Own(250); Own(251); }, eSayBlender, " sees the blender."},
        {28, [](CVillager&) { Own(250); Own(251); }, eSayMixer, " sees the mixer."},
        {77, [](CVillager&) { On(80); }, eSayNeedOtherIngredient, "She needs something else first."},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Adds the hotspot id to a failure message, since the cases share the same lines of code.
        SCOPED_TRACE(c.hotspot);
        // Wipes the notice of the case before. Hotspots 9 and 32 expect the same text, so a
        // leftover could let a handler that shows nothing pass.
        CNoticeLine::Clear();
        CNoticeLine::StringId = -1;
        // The cases share one fixture, so states, items, slots and food would carry over: the
        // shower case leaves two slots taken and a meal case leaves the pantry at 0.
        CEnvironment::Reset();
        CInventory::Reset();
        ReleaseAllActivitySlots();
        CPantry::FoodUnits = 100;
        // Female, because the expected texts say "She". Each case gets a new villager, so the
        // Child of one does not reach the next.
        auto v = MakeVillager(400, eGender_Female);
        c.setUp(*v);
        // A refusal still counts as handled.
        EXPECT_TRUE(g_HotspotTable.Run(*v, c.hotspot));
        EXPECT_EQ(CNoticeLine::StringId, c.stringId);
        EXPECT_STREQ(CNoticeLine::Text, c.text);
    }
}

// No draws are scripted: whichever action the sink picks, the test looks only at the tip queue.
TEST_F(HotspotTest, BathroomSinkAsksForItsTip) {
    auto v = MakeVillager(400);
    g_TipManager.Reset();
    g_TipManager.MarkShown(2125);  // the tutorial step before it
    g_HotspotTable.Run(*v, eHotspot_BathroomSink);
    EXPECT_EQ(QueuedTip(2126, 0), 1);
}

TEST_F(HotspotTest, KitchenSinkAlwaysTurnsTheTapOn) {
    // One value on either side of the limit at 30: hunger 10 takes the drinking branch and 60 the
    // snack branch, and the tap has to run in both.
    for (int hunger : {10, 60}) {
        // Switches off the tap that the first pass turned on; otherwise the second check would
        // hold without the handler doing anything.
        CEnvironment::Reset();
        auto v = MakeVillager(400);
        v->Stats.Hunger = hunger;
        EXPECT_TRUE(g_HotspotTable.Run(*v, eHotspot_KitchenSink));
        EXPECT_TRUE(CEnvironment::IsActive(eHouseStateSlot_KitchenTap)) << hunger;
    }
}

TEST_F(HotspotTest, TrashCanEmptyTellsWhy) {
    SKIP_UNLESS(StartBehaviorIsReal(), "behaviour starts");
    // The confusion's argument is the string id; a stand-in script here reads it.
    static int32_t seen = 0;
    // The behaviour table is global and later tests use it, so the row is kept here and put back
    // right after the run, ahead of the check.
    CBehaviorRow saved = g_BehaviorTable.Table[eBehavior_Confused];
    // The lambda needs no capture because seen is static. It copies the number during the call, so
    // the argument's lifetime does not matter afterwards.
    g_BehaviorTable.RegisterWithArg(eBehavior_Confused,
                                    [](CVillager&, void* argument) { seen = *static_cast<int32_t*>(argument); });
    auto v = MakeVillager(400);
    g_HotspotTable.Run(*v, eHotspot_TrashCan);
    g_BehaviorTable.Table[eBehavior_Confused] = saved;
    EXPECT_EQ(seen, eString_ConfusedTrashIsEmpty);
}

TEST_F(HotspotTest, DancingSwitchesTheMusicOnNowAndOffAtTheEnd) {
    SKIP_UNLESS(StartBehaviorIsReal(), "behaviour starts");
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    PlaceObjectWithZone(481, 38);
    // The object just placed is the last in the array. Its serial is what the plan step below
    // names as its target, not its index.
    const int serial = CHouseObjects::Objects[CHouseObjects::Count - 1].Serial;
    auto v = MakeVillager(400);
    g_HotspotTable.Run(*v, eHotspot_Dancing);
    // Checked before a single plan step has run, so the handler itself must have switched the
    // object on, not the plan.
    EXPECT_TRUE(CHouseObjects::IsObjectActive(serial));
    const auto steps = Steps(*v);
    // Calling back() on an empty list is undefined, so the test has to stop here if no plan was
    // built.
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().Opcode, ePlanStep_ObjectOff);
    EXPECT_EQ(steps.back().Target, serial);
}

TEST_F(HotspotTest, ToysClearAnAdultsPlanAndStartNothing) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    for (int hotspot : {16, 36, 85, 86, 87, 88, 89, 90, 91}) {
        auto v = MakeVillager(400);
        // Gives the plan something to lose. Without this step IsEmpty would be true even if the
        // handler never cleared the plan.
        v->Plan.AddWork(30);
        EXPECT_TRUE(g_HotspotTable.Run(*v, hotspot));
        EXPECT_TRUE(v->Plan.IsEmpty()) << hotspot;
        EXPECT_EQ(v->BehaviorStarts, 0) << hotspot;
    }
}

TEST_F(HotspotTest, BusyToiletMeansWaitingInLine) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    // Supplies the zone 36 cells to wait on. The walk's target is looked up in the collision map
    // below and must lie in that zone.
    MakeZone(36, 70, 70);
    // Another occupant holds the toilet. The last check wants the 4 still there: waiting must not
    // take the slot over.
    gs->ActivitySlots[eActivitySlot_Toilet] = 4;
    auto v = MakeVillager(400);
    v->Plan.AddWork(30);
    // The zone cell, "HaveToPeeW", 2 + 2 s, the mumble.
    platform::RandScript({0, 10, 2, 20});
    EXPECT_TRUE(g_HotspotTable.Run(*v, eHotspot_Toilet));
    // Nothing left over means the handler made at least the four scripted draws.
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    const auto steps = Steps(*v);
    // The animation database may lack this clip. The expected steps then leave out the Anim entry,
    // so the test fits both cases.
    const bool pee = g_AnimDB.FindByName("HaveToPeeW") >= 0;
    std::vector<int> expected = {ePlanStep_WalkTo};
    if (pee) expected.push_back(ePlanStep_Anim);
    for (int op : {ePlanStep_Hop, ePlanStep_Hop, ePlanStep_Hop, ePlanStep_Sound, ePlanStep_StopSounds})
        expected.push_back(op);
    ASSERT_EQ(steps.size(), expected.size());
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].Opcode, expected[i]) << i;
    // Arg2 and Arg3 of a walk step are the target's x and y.
    EXPECT_EQ(g_CollisionMap.GetCellInfoAt(steps[0].Arg2, steps[0].Arg3).Zone, 36);
    if (pee) {
        EXPECT_EQ(steps[1].Arg1, g_AnimDB.FindByName("HaveToPeeW"));
        // The base of 2 seconds plus the scripted draw of 2.
        EXPECT_EQ(steps[1].Time, 4u);
    }
    // Counted from the end so that the index holds with or without the Anim step. Of seven steps
    // these are index 4, the last hop, and index 5, the sound; of six they are 3 and 4.
    EXPECT_EQ(steps[expected.size() - 3].Arg1, 5);
    EXPECT_EQ(steps[expected.size() - 2].Arg1, eSound_Mumble);
    EXPECT_EQ(gs->ActivitySlots[eActivitySlot_Toilet], 4);
}

TEST_F(HotspotTest, AntSprayWithoutTheSecondIngredientShakesTheHeadOnce) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    // State 80 alone is not enough; the row that finishes the spray in the drop table also sets 83
    // and 79.
    CEnvironment::Activate(80);
    auto v = MakeVillager(400);
    v->Plan.AddWork(30);
    EXPECT_TRUE(g_HotspotTable.Run(*v, eHotspot_AntSpray));
    const auto steps = Steps(*v);
    // A single step shows two things: the work added before is gone, and the head is shaken once
    // and not repeated.
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].Opcode, ePlanStep_PoseShakeHead);
    EXPECT_EQ(v->BehaviorStarts, 0);
}

TEST_F(HotspotTest, CollectionsKeepTheSelectionForLater) {
    for (int hotspot : {4, 76}) {
        gs->CurrentScene = 0;
        gs->SelectedVillager = 3;
        // Starts at -1 so that the 3 expected below can only come from this run, also on the
        // second pass.
        gs->RememberedVillager = -1;
        auto v = MakeVillager(400);
        EXPECT_TRUE(g_HotspotTable.Run(*v, hotspot));
        EXPECT_EQ(gs->CurrentScene, 11);
        EXPECT_EQ(gs->PreviousScene, 0);
        EXPECT_EQ(gs->RememberedVillager, 3);
        EXPECT_EQ(gs->SelectedVillager, -1);
    }
    // Without a selection the previously selected villager stays as it was.
    gs->SelectedVillager = -1;
    // With nothing selected, a plain copy would overwrite the 5 with -1. The function is called
    // directly here, with a scene other than the 11 the hotspots open.
    gs->RememberedVillager = 5;
    SwitchSceneKeepSelection(8);
    EXPECT_EQ(gs->RememberedVillager, 5);
    EXPECT_EQ(gs->CurrentScene, 8);
}

TEST_F(HotspotTest, EmptyAndUnknownIdsAreNotHandled) {
    auto v = MakeVillager(400);
    // Ten gaps between 0 and 92, then ids on either side of that range. Both lookups must cope
    // with a negative id and with one that is too large.
    for (int id : {0, 17, 21, 25, 31, 38, 63, 81, 82, 92, -1, 93, 127}) {
        EXPECT_FALSE(g_HotspotTable.Run(*v, id)) << id;
        EXPECT_EQ(g_HotspotTable.GetPushOutDirection(id), -1) << id;
    }
    EXPECT_EQ(v->BehaviorStarts, 0);
}

TEST_F(HotspotTest, PushOutDirectionsAsTabled) {
    int registered = 0;
    // Walks the whole table and not a list of ids, so a newly registered handler is checked too
    // and must have direction 6 unless it is named in one of the lists below.
    for (int id = 0; id < eHotspot_NumberOf; ++id) {
        if (g_HotspotTable.Entries[id].Run == nullptr) continue;
        ++registered;
        int expected = 6;
        // These three are registered but give -1, the same answer as an empty id, so -1 from
        // GetPushOutDirection does not prove that a hotspot has no handler.
        for (int left : {1, 3, 4})
            if (id == left) expected = -1;
        for (int right : {7, 8, 9, 19, 23, 27, 28, 30, 33, 37, 41, 42, 65})
            if (id == right) expected = 5;
        for (int up : {11, 36, 51, 75})
            if (id == up) expected = 4;
        EXPECT_EQ(g_HotspotTable.GetPushOutDirection(id), expected) << id;
    }
    // The loop skips empty entries, so a handler that went missing would go unnoticed without this
    // count. The 83 and the ten gaps tested above add up to the ids 0 to 92.
    EXPECT_EQ(registered, 83);
}

// ---- Routes ----------------------------------------------------------------------------

TEST_F(HotspotTest, RouteOneWalksItsFourPointsThenGoesOn) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    auto v = MakeVillager(400);
    // The walk already under way. The route has to go in front of it, keep its target as the fifth
    // point and take over its 200.
    v->Plan.AddWalkTo(600, 900, 200, 0);
    EXPECT_TRUE(g_RouteTable.Run(*v, 1));
    const auto steps = Steps(*v);
    const int points[5][2] = {{1510, 354}, {1384, 323}, {1190, 466}, {1157, 647}, {600, 900}};
    ASSERT_EQ(steps.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(steps[i].Opcode, ePlanStep_WalkTo) << i;
        EXPECT_EQ(steps[i].Arg2, points[i][0]) << i;
        EXPECT_EQ(steps[i].Arg3, points[i][1]) << i;
        EXPECT_EQ(steps[i].Arg1, 200) << i;
    }
}

TEST_F(HotspotTest, RouteOneDoesNotStackWhileUnderWay) {
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders");
    auto v = MakeVillager(400);
    v->Plan.AddWalkTo(600, 900, 200, 0);
    g_RouteTable.Run(*v, 1);
    // Returns true although it adds nothing: the plan still holds the four route points and the
    // goal.
    EXPECT_TRUE(g_RouteTable.Run(*v, 1));  // the next route cell on the way
    EXPECT_EQ(Steps(*v).size(), 5u);
    // Two pops leave the last two route points and the goal. Running the route again must keep
    // these 3 steps and not put the first points back in.
    v->Plan.PopStep(*v, false);  // the first point reached
    v->Plan.PopStep(*v, false);
    EXPECT_TRUE(g_RouteTable.Run(*v, 1));
    EXPECT_EQ(Steps(*v).size(), 3u);
    // After two more pops just the original goal is left, so the route no longer counts as under
    // way and the next run brings the plan back to 5 steps.
    v->Plan.PopStep(*v, false);
    v->Plan.PopStep(*v, false);  // the route is done: a route cell starts it again
    g_RouteTable.Run(*v, 1);
    EXPECT_EQ(Steps(*v).size(), 5u);
}

TEST_F(HotspotTest, RoutesWithoutAScriptAreNotRun) {
    auto v = MakeVillager(400);
    for (int route : {0, 2, 15, -1}) EXPECT_FALSE(g_RouteTable.Run(*v, route)) << route;
    // A route that is not run must leave the plan untouched as well as return false.
    EXPECT_TRUE(v->Plan.IsEmpty());
}

// The walk tick asks the route table when the next step would land on a route cell.
TEST_F(HotspotTest, AWalkerSteppingOntoARouteCellTakesTheRoute) {
    // Lays a strip of plain floor without a route. Columns are 8 px wide, so 40 to 59 cover x 320
    // to 479, which holds both the start at 410 and the goal at 470.
    for (int c = 40; c < 60; ++c) g_CollisionMap.EncodeCell(50, c, false, eTerrain_IndoorFloor, 0, 0, 0);
    g_CollisionMap.EncodeCell(50, 52, false, eTerrain_IndoorFloor, 0, 0, 1);  // x 416..423
    auto v = MakeVillager(400);
    // x 410 is in column 51, directly left of the route cell, so the walker meets it after a few
    // pixels.
    v->SetFeetPosition(410, 403);
    v->Plan.AddWalkTo(470, 403, 200, 0);
    v->Plan.StartStep(*v);
    // Stops as soon as the first step no longer aims at 470, which means the route has been put in
    // front. The limit of 60 frames ends the loop if that never happens, and the size check then
    // fails.
    for (int frame = 0; frame < 60 && v->Plan.Steps[0].Arg2 == 470; ++frame) v->Plan.AdvanceStep(*v);
    const auto steps = Steps(*v);
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].Arg2, 1510);
    EXPECT_EQ(steps[0].Arg3, 354);
    EXPECT_EQ(steps[3].Arg2, 1157);
    EXPECT_EQ(steps[4].Arg2, 470);
    // The route is taken when the next step would land on the cell, so the feet must still be left
    // of its edge at 416.
    EXPECT_LT(v->GetFeetPosition().x, 416) << "the walker stays off the route cell";
}

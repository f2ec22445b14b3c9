// The hotspot handlers: the complete rules of what a villager dropped on a place does.
#include "behaviors/CHotspotTable.h"

#include "behaviors/ActivitySlotIds.h"
#include "behaviors/ScriptSupport.h"
#include "core/CCareerRooms.h"
#include "core/CInventory.h"
#include "core/CNoticeLine.h"
#include "core/CPantry.h"
#include "core/eSound.h"
#include "core/eStoreItem.h"
#include "core/eStringId.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "ui/CTipManager.h"
#include "villagers/CVillager.h"
#include "villagers/eBehavior.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eLifeStage.h"
#include "villagers/ePoseKind.h"
#include "world/CEnvironment.h"
#include "world/CHouseObjects.h"
#include "world/eHouseZone.h"

namespace {

using namespace Behavior;

constexpr int kShakingHead = eBehavior_ShakingHead;

// Store items and decor the handlers look for.
constexpr int kHammockDecor = 481;
constexpr int kDentalCareSet = 494;
constexpr int kClassicTv = 498;
constexpr int kFlatScreenTv = 499;
constexpr int kLikesTv = 75;

// Game flag records read in place.
constexpr int kSockRecord = 20;

constexpr int kBathroomSinkTip = 2126;
constexpr int kCollectionsScene = 11;

// Hands the script no argument block and ignores whatever StartBehavior reports. The result is
// true in any case, so a handler can return this call directly and the drop counts as handled even
// when the id has no script behind it.
bool Start(CVillager& v, int behavior) {
    v.StartBehavior(behavior, nullptr);
    return true;
}

// For places where steps still queued from earlier must be gone before the new script adds its
// own. Start alone does not touch the plan itself, so anything left there is up to the script.
bool StartCleared(CVillager& v, int behavior) {
    v.Plan.Clear(v, false);
    return Start(v, behavior);
}

// The lower bound is inclusive: a villager exactly at eAge_Adult is an adult here. Some handlers
// compare with a strict > instead, so the two tests differ at that one age.
bool IsAdult(const CVillager& v) { return v.Identity.Age >= eAge_Adult; }
bool IsSick(const CVillager& v) { return v.Stats.IsSick(); }
bool HasHiccups(const CVillager& v) { return v.Stats.Symptoms[eSymptom_Hiccups] != 0; }
bool Active(int state) { return CEnvironment::IsActive(state); }
// The entry holds the user's villager index, so the test must be against -1 and not against zero:
// an entry of 0 means that villager 0 has the place. The slot is not range-checked, so pass only
// eActivitySlot values.
bool SlotBusy(int slot) { return theGameState::GetInstance()->ActivitySlots[slot] != kActivitySlotFree; }

// The refusal: a head shake, and the notice with the villager's pronoun in front.
void ShakeHead(CVillager& v, int stringId) {
    Start(v, kShakingHead);
    CNoticeLine::ShowWithPronoun(stringId, IsFemale(v));
}

// The same with the notice text alone.
void ShakeHeadPlain(CVillager& v, int stringId) {
    Start(v, kShakingHead);
    CNoticeLine::ShowString(stringId, -1);
}

// A placed object offering the zone, the nearest to the villager's feet.
bool ObjectNearby(const CVillager& v, int zone, CObjectSpot& spot) {
    // Reset first so that nothing from an earlier search stays in the caller's variable. Use the
    // spot only when the result is true.
    spot = CObjectSpot{};
    const qevPoint feet = v.GetFeetPosition();
    return CHouseObjects::FindObjectForAction(zone, feet.x, feet.y, spot, true, 0);
}

// ---- Shared rules ------------------------------------------------------------------

// Bathroom sinks (ids 10 and 3; the second bathroom asks whether the set is owned).
bool BathroomSinkRule(CVillager& v, bool secondBathroom) {
    // Requested on each drop that reaches this rule, before the behaviour is chosen, so the tip
    // does not depend on the draw.
    g_TipManager.RequestTip(kBathroomSinkTip, 0, false);
    // Hiccups come before the draw: such a villager gets water and none of the grooming
    // behaviours.
    if (HasHiccups(v)) return Start(v, eBehavior_GettingDrinkOfWater);
    switch (qevRandom(6)) {
        case 0: {
            // Without the dental set this case falls back to brushing hair, which then holds two
            // of the six cases (0 and 1) while brushing teeth holds none. The first bathroom asks
            // for a placed set, the second asks the inventory.
            const bool dentalSet =
                secondBathroom ? CInventory::Has(kDentalCareSet) : CHouseObjects::OwnsPlacedItem(kDentalCareSet);
            return Start(v, dentalSet ? eBehavior_BrushingTeeth : eBehavior_BrushingHair);
        }
        case 1: return Start(v, eBehavior_BrushingHair);
        case 2: return Start(v, eBehavior_Flossing);
        case 3: return Start(v, eBehavior_WashingHair);
        case 4: return Start(v, eBehavior_AdmiringSelf);
        default: return Start(v, eBehavior_ApplyingDeo);
    }
}

// The workbench: the only rule that may leave the drop to the pet and villager rules.
bool WorkbenchRule(CVillager& v) {
    // Tested before the age, so a child dropped here mixes the spray as well.
    if (Active(82)) return Start(v, eBehavior_MixingAntSpray);
    if (IsAdult(v)) {
        // The order is the priority: the first active state wins and one drop starts one repair.
        // With 28 and 31 both active, the first bathroom sink is fixed now and the kitchen sink
        // has to wait for another drop.
        static const int kLeaks[6][2] = {
            {28, eBehavior_FixingBathroomSink1},        {29, eBehavior_FixingBathroomSink2},
            {31, eBehavior_FixingKitchenSink},          {74, eBehavior_FixingBathroomSink3},
            {72, eBehavior_FixingToiletSecondBathroom}, {73, eBehavior_FixingShowerSecondBathroom}};
        for (const auto& leak : kLeaks)
            if (Active(leak[0])) return Start(v, leak[1]);
        // Reached only when none of the listed leaks is active. A crafts worker who is sick or
        // pregnant gets the refusal, while an adult of another career gets no reaction from this
        // rule.
        if (v.Career.Category() == eCareerCategory_Crafts) {
            if (!IsSick(v) && !IsPregnant(v))
                Start(v, eBehavior_BusyInWorkshop);
            else
                ShakeHead(v, eSayNotUpForIt);
        }
        // False even though a behaviour or a refusal may just have started: the house view then
        // goes on to its further rules for the same drop. Returning true here would cut those off.
        return false;
    }
    Start(v, eBehavior_PlayingWorkman);
    return false;
}

// The toilet in use: wait for it, hopping from one foot to the other.
void WaitForToilet(CVillager& v) {
    // This wait has no behaviour id; its steps are queued by hand. The old plan goes first so that
    // the walk is the first step, and nothing here moves until StartStep at the end.
    v.Plan.Clear(v, false);
    WalkToZone(v, eZone_ToiletInside, kWalkSpeed);
    const char* pose = qevRandom(100) < 50 ? "HaveToPeeW" : "HaveToPeeNW";
    // The draw is 0, 1 or 2, so the pose is held for 2 to 4 seconds.
    const uint32_t seconds = static_cast<uint32_t>(2 + qevRandom(3));
    v.Plan.AddAnimByName(seconds, pose, false, 0.0f);
    for (int hop = 0; hop < 3; ++hop) v.Plan.AddHop(5);
    if (qevRandom(100) < 50) v.Plan.AddSound(eSound_Mumble, kSoundVolume, kSoundOnce);
    v.Plan.AddStopSounds();
    v.Plan.StartStep(v);
}

// Kitchen-career work, or a refusal when unwell.
void KitchenCareer(CVillager& v) {
    // Only sickness is tested here. Both callers have already excluded pregnancy, and a pregnant
    // food worker goes on to their hunger rules instead of being refused.
    if (IsSick(v))
        ShakeHead(v, eSayNotUpForIt);
    else
        Start(v, eBehavior_KitchenCareer);
}

bool KitchenWorkRule(CVillager& v) {
    // The cinnamon needs state 81 together with at least one of 77, 78 and 79. It comes before
    // career and hunger, so it applies to any villager dropped here.
    if ((Active(77) || Active(78) || Active(79)) && Active(81)) return Start(v, eBehavior_PrepCinnamon);
    if (v.Career.Category() == eCareerCategory_Food && !IsPregnant(v)) {
        KitchenCareer(v);
        return true;
    }
    // Both parts must hold. Hunger 35 in a villager older than eAge_Adult starts a meal; hunger
    // 34, or an age of exactly eAge_Adult, leads to snacks.
    if (v.Stats.Hunger >= 35 && v.Identity.Age > eAge_Adult) return Start(v, eBehavior_PreparingMeal);
    return Start(v, eBehavior_LookingForSnacks);
}

bool ComputerRule(CVillager& v) {
    // A chain of priorities: the router first, then waiting mail, and only then the career. An
    // office worker therefore does not get to work while either of the first two applies.
    if (Active(23)) return Start(v, eBehavior_FixingRouter);
    if (theGameState::GetInstance()->HasAnyMail()) return Start(v, eBehavior_ReadingEmail);
    if (v.Career.Category() != eCareerCategory_Office) return Start(v, eBehavior_BrowsingWeb);
    if (!IsSick(v) && !IsPregnant(v)) return Start(v, eBehavior_WorkingInOffice);
    // An office worker who is sick or pregnant is refused and does not fall back to browsing,
    // which is kept for the other careers.
    ShakeHead(v, eSayNotUpForIt);
    return true;
}

bool AntSprayRule(CVillager& v) {
    // Finishing takes 80, 83 and one of 77 to 79. With 80 but not the rest, the villager shakes
    // the head and the notice asks for the other ingredient. Without 80 nothing happens, yet the
    // drop still counts as handled.
    if (Active(80) && Active(83) && (Active(77) || Active(78) || Active(79))) return Start(v, eBehavior_FinishAntSpray);
    if (Active(80)) {
        CNoticeLine::ShowWithPronoun(eSayNeedOtherIngredient, IsFemale(v));
        // The head shake is queued directly, not through a behaviour. Clearing first makes it the
        // next step, and StartStep sets it going.
        v.Plan.Clear(v, false);
        v.Plan.AddPoseShakeHead(3, ePose_Stand);
        v.Plan.StartStep(v);
    }
    return true;
}

bool ShowerRule(CVillager& v, int behavior) {
    // Refuses only when both showers are taken. With 34 busy and 50 free the drop goes on,
    // whichever of the two showers it was made on. This is tested before the grime, so even a
    // clean villager sees the notice.
    if (SlotBusy(eActivitySlot_Shower) && SlotBusy(eActivitySlot_SecondShower)) {
        ShakeHeadPlain(v, eSayShowerOccupied);
        return true;
    }
    // Too clean to bother: grime 19 ends the drop silently, grime 20 starts the shower.
    if (v.Stats.Grime < 20) return true;
    return Start(v, behavior);
}

// Beds: awake and well makes the bed (or jumps on it); tired or sick goes to sleep.
bool BedRule(CVillager& v, bool childBed) {
    // Strictly older than kComplainAge, so a villager of exactly that age is treated as a child
    // and jumps on the bed.
    const bool older = v.Identity.Age > kComplainAge;
    // Both conditions are needed. Energy 40 without sickness keeps the villager up; energy 39, or
    // sickness at any energy, leads to the sleep choices below.
    if (!IsSick(v) && v.Stats.Energy >= 40) return Start(v, older ? eBehavior_MakingBed : eBehavior_JumpingOnBed);
    // The plain sleep script is left for older villagers on a full-size bed. A young villager on
    // any bed, or anyone on a child's bed, gets the variant for any bed.
    if (childBed || !older) return Start(v, eBehavior_GettingSomeSleepAnyBed);
    return Start(v, eBehavior_GettingSomeSleep);
}

bool ToysRule(CVillager& v, int behavior) {
    // Cleared before the age is looked at, so a villager too old for toys also loses the queued
    // steps, although no behaviour follows.
    v.Plan.Clear(v, false);
    if (v.Identity.Age < kComplainAge) Start(v, behavior);
    return true;
}

// ---- Handlers ----------------------------------------------------------------------

bool Nothing(CVillager&) { return true; }

bool Fireplace(CVillager& v) { return Start(v, eBehavior_WatchingFirePlace); }

bool SecondBathroomSink(CVillager& v) {
    if (!CInventory::Has(eItem_SecondBathroom)) return true;
    return BathroomSinkRule(v, true);
}

bool Collections(CVillager&) {
    // The dropped villager is not used; the scene change works on the selection kept in the game
    // state.
    SwitchSceneKeepSelection(kCollectionsScene);
    return true;
}

bool DecorHammock(CVillager& v) {
    if (CHouseObjects::OwnsPlacedItem(kHammockDecor)) StartCleared(v, eBehavior_RelaxingInDecorHammock);
    return true;
}

bool Workbench(CVillager& v) { return WorkbenchRule(v); }

bool Laundry(CVillager& v) {
    if (IsAdult(v)) Start(v, eBehavior_DoingLaundry);
    return true;
}

bool Treadmill(CVillager& v) {
    v.Plan.Clear(v, false);
    // Draws 50 to 99 run and 0 to 49 walk, an even chance.
    return Start(v, qevRandom(100) >= 50 ? eBehavior_RunTreadmill : eBehavior_WalkTreadmill);
}

bool Toilet(CVillager& v) {
    // The repair comes before the occupancy and bladder tests. A child skips it and is treated as
    // if the toilet worked.
    if (IsAdult(v) && Active(26)) return Start(v, eBehavior_FixingToilet);
    if (!SlotBusy(eActivitySlot_Toilet)) {
        // Bladder 24 is refused, 25 goes. The need is looked at only while the toilet is free;
        // when it is taken the villager waits whatever the value.
        if (v.Stats.Bladder < 25)
            ShakeHead(v, eSayNotUpForIt);
        else
            Start(v, eBehavior_NatureIsCalling);
        return true;
    }
    WaitForToilet(v);
    return true;
}

bool BathroomSink(CVillager& v) { return BathroomSinkRule(v, false); }

bool Shower(CVillager& v) { return ShowerRule(v, eBehavior_TakingShower); }

bool KitchenMeal(CVillager& v) {
    // Groceries and a ready meal are tested before the age, so children can put food away and sit
    // down to eat. Only cooking below is kept for adults.
    if (Active(4)) return Start(v, eBehavior_PuttingAwayGroceries);
    if (Active(34)) return Start(v, eBehavior_SittingDownToMeal);
    if (!IsAdult(v)) {
        ShakeHeadPlain(v, eSayTooYoung);
        return true;
    }
    // 30 units are refused with the food warning, 31 are enough to cook.
    if (CPantry::FoodUnits < 31) {
        ShakeHeadPlain(v, eWorriedFood);
        return true;
    }
    return Start(v, eBehavior_PreparingMeal);
}

bool TrashCan(CVillager& v) {
    if (theGameState::GetInstance()->GameFlags[kKitchenGarbageRecord].Value == 0) {
        // The first word carries the text's string id and the remaining words are zero. The block
        // lives on this stack frame, which is why a script must read it during the call and not
        // keep the pointer.
        int32_t argument[CPlan::kStartBehaviorWords] = {eString_ConfusedTrashIsEmpty};
        v.StartBehavior(eBehavior_Confused, argument);
        return true;
    }
    return Start(v, eBehavior_TakingGarbageOut);
}

bool KitchenWork(CVillager& v) { return KitchenWorkRule(v); }

bool Tv(CVillager& v) { return Start(v, eBehavior_WatchingTV); }

bool Toys(CVillager& v) { return ToysRule(v, eBehavior_PlayingWithToys); }

bool Computer(CVillager& v) { return ComputerRule(v); }

bool Magazine(CVillager& v) { return Start(v, eBehavior_ReadingMagazine); }

bool Pool(CVillager& v) { return StartCleared(v, eBehavior_SwimmingPool); }

bool Snacks(CVillager& v) {
    if (v.Stats.Hunger >= 31) Start(v, eBehavior_LookingForSnacks);
    return true;
}

bool Pinball(CVillager& v) { return StartCleared(v, eBehavior_PlayPinball); }

bool Radio(CVillager& v) {
    // The conditional binds last, so listening needs both low energy and an adult. An adult at 50
    // listens; an adult at 51 dances, and so does a child at 20.
    return Start(v, v.Stats.Energy <= 50 && IsAdult(v) ? eBehavior_ListenRadio : eBehavior_DanceRadio);
}

bool KitchenSink(CVillager& v) {
    // Switched on before any choice is made, so the tap runs whichever behaviour follows.
    CEnvironment::Activate(eHouseStateSlot_KitchenTap);
    if (Active(48)) return Start(v, eBehavior_DoDishes);
    if (v.Career.Category() == eCareerCategory_Food && !IsPregnant(v)) {
        KitchenCareer(v);
        return true;
    }
    // Hunger 31 is enough for snacks, the same limit as at the snack place. Hiccups override
    // hunger and send the villager to the drink instead.
    if (v.Stats.Hunger > 30 && !HasHiccups(v)) return Start(v, eBehavior_LookingForSnacks);
    return Start(v, eBehavior_GettingADrink);
}

bool Blender(CVillager&) {
    if (CCareerRooms::CountUpgrades(kKitchenRoom) >= 2) CNoticeLine::ShowString(eSayBlender, -1);
    return true;
}

bool Mixer(CVillager&) {
    if (CCareerRooms::CountUpgrades(kKitchenRoom) >= 2) CNoticeLine::ShowString(eSayMixer, -1);
    return true;
}

bool PlayOffice(CVillager& v) {
    if (CCareerRooms::CountUpgrades(kKitchenRoom) == 3 && !IsSick(v) && !IsAdult(v)) Start(v, eBehavior_PlayingOffice);
    return true;
}

bool Router(CVillager& v) {
    // With a working router this place acts as the computer. The computer rule also tests state
    // 23, but only this path empties the plan before the repair.
    if (Active(23)) return StartCleared(v, eBehavior_FixingRouter);
    return ComputerRule(v);
}

bool Barbecue(CVillager& v) {
    if (!IsSick(v) && IsAdult(v)) return Start(v, eBehavior_Queing);
    Start(v, eBehavior_ShakingHead2);
    CNoticeLine::ShowWithPronoun(eSayNotUpForIt, IsFemale(v));
    return true;
}

bool IroningBoard(CVillager& v) { return Start(v, eBehavior_IronClothes); }

bool Bed(CVillager& v) { return BedRule(v, false); }

bool ChildBed(CVillager& v) { return BedRule(v, true); }

bool StudyDesk(CVillager& v) {
    if (v.Identity.Age < kComplainAge) Start(v, eBehavior_Studying);
    return true;
}

bool Flowers(CVillager& v) {
    return Start(v, qevRandom(100) >= 50 ? eBehavior_WateringFlowers2 : eBehavior_WateringFlowers);
}

bool KidsTable(CVillager& v) { return Start(v, eBehavior_ChildrenPlayAtKidsTable); }

bool Garden(CVillager& v) {
    // Energy must be above 50, so 50 itself does nothing. The other garden handler starts the same
    // behaviour with neither test and without clearing the plan.
    if (v.Stats.Energy > 50 && !IsSick(v)) StartCleared(v, eBehavior_WateringFlowers3);
    return true;
}

bool ClothesLine(CVillager& v) { return Start(v, eBehavior_AirDryClothes); }

bool Dancing(CVillager& v) {
    CObjectSpot spot;
    // The object's serial is needed below, so without a matching object nearby the drop ends here
    // with no dance.
    if (!ObjectNearby(v, 38, spot)) return true;
    Start(v, eBehavior_Dancing);
    // Queued after the dance has been started, so that switching off stands behind the script's
    // own steps. The object itself is switched on at once by the next call, not by a plan step.
    v.Plan.AddObjectOff(spot.Serial);
    CHouseObjects::SetObjectActive(spot.Serial, true, 1);
    return true;
}

bool Playhouse(CVillager& v) { return Start(v, eBehavior_Playhouse); }

bool Scale(CVillager& v) {
    CObjectSpot spot;
    // The spot only answers whether a scale is there; it is not passed on to the script.
    if (ObjectNearby(v, eZone_Scale, spot)) Start(v, eBehavior_CheckWeight);
    return true;
}

bool FishTank(CVillager& v) {
    CObjectSpot spot;
    if (!ObjectNearby(v, eZone_FishTank, spot)) return true;
    switch (qevRandom(3)) {
        case 0: return Start(v, eBehavior_BotherFish);
        case 1: return Start(v, eBehavior_FeedFish);
        default: return Start(v, eBehavior_AdmireGuppy);
    }
}

bool BathroomLeaks(CVillager& v) {
    if (!IsAdult(v)) return true;
    // The toilet goes before the shower. With 26 and 27 both active the shower waits for another
    // drop.
    if (Active(26)) return Start(v, eBehavior_FixingToilet);
    if (Active(27)) return Start(v, eBehavior_FixingShower);
    return true;
}

bool Fires(CVillager& v) {
    if (!IsAdult(v)) return true;
    // One fire is handled per drop, the laundry before the stove.
    if (Active(33)) return Start(v, eBehavior_FixingLaundryFire);
    if (Active(32)) return Start(v, eBehavior_PuttingOutStoveFire);
    return true;
}

bool Sewing(CVillager& v) { return Start(v, eBehavior_MendingButton); }

// The bugs, mud and contamination scripts take an argument block they never read.
bool StartRunning(CVillager& v, int behavior) {
    // Whatever the villager was about to do is dropped, so the script's steps are not queued
    // behind it.
    v.Plan.Clear(v, false);
    int32_t argument[CPlan::kStartBehaviorWords] = {};
    v.StartBehavior(behavior, argument);
    return true;
}

bool BugRoom(CVillager& v) { return StartRunning(v, eBehavior_RunFromBugs); }

bool ContaminatedRoom(CVillager& v) { return StartRunning(v, eBehavior_RoomContaminated); }

bool MudRoom(CVillager& v) { return StartRunning(v, eBehavior_RunAwayFromNorthBathroom); }

bool Magazine2(CVillager& v) { return StartCleared(v, eBehavior_ReadingMagazine); }

bool Pinball2(CVillager& v) { return StartCleared(v, eBehavior_PlayPinball2); }

bool Piano(CVillager& v) { return StartCleared(v, eBehavior_PlayingPiano); }

bool Couch(CVillager& v) {
    v.Plan.Clear(v, false);
    const bool tv = CHouseObjects::OwnsPlacedItem(kClassicTv) || CHouseObjects::OwnsPlacedItem(kFlatScreenTv);
    // Needs a placed television of either kind. A villager with the liking then always watches;
    // others do so on draws 0 to 20, that is 21 times in 100. Everyone else just sits down.
    if (tv && (v.Likes.Contains(kLikesTv) || qevRandom(100) < 21)) return Start(v, eBehavior_WatchingTV);
    return Start(v, eBehavior_NeedSitDown);
}

bool CocktailBar(CVillager& v) {
    if (v.Identity.Age > kComplainAge) Start(v, eBehavior_HaveCocktail);
    return true;
}

bool Foosball(CVillager& v) { return Start(v, eBehavior_PlayingFoosball); }

bool PoolTable(CVillager& v) { return Start(v, eBehavior_PlayingPooltable); }

bool Slots(CVillager& v) { return Start(v, eBehavior_PlaySlots); }

bool Telescope(CVillager& v) { return Start(v, eBehavior_LookAtStuff); }

bool SockPile(CVillager& v) {
    CObjectSpot spot;
    const qevPoint feet = v.GetFeetPosition();
    // Searches directly because ObjectNearby fixes the fifth argument to true and this search
    // passes false. Only the result matters; the spot is not read.
    const bool washer = CHouseObjects::FindObjectForAction(eZone_Washer, feet.x, feet.y, spot, false, 0);
    if (washer && theGameState::GetInstance()->GameFlags[kSockRecord].Value >= 1)
        StartCleared(v, eBehavior_PickingUpTheSocks);
    return true;
}

bool Leaks(CVillager& v) {
    if (v.Identity.Age > eAge_Adult) {
        // Same idea as the workbench list but with its own order and contents: 26 and 27 are added
        // and the kitchen sink comes before the first bathroom sink. State 29 is not listed, yet
        // an adult still gets that repair through WorkbenchRule below.
        static const int kLeaks[7][2] = {{26, eBehavior_FixingToilet},
                                         {31, eBehavior_FixingKitchenSink},
                                         {28, eBehavior_FixingBathroomSink1},
                                         {74, eBehavior_FixingBathroomSink3},
                                         {72, eBehavior_FixingToiletSecondBathroom},
                                         {27, eBehavior_FixingShower},
                                         {73, eBehavior_FixingShowerSecondBathroom}};
        for (const auto& leak : kLeaks)
            if (Active(leak[0])) return StartCleared(v, leak[1]);
    }
    // Takes over when no listed leak is active or the villager is not older than eAge_Adult. Its
    // answer is dropped on purpose of the return below: unlike at the workbench, the drop always
    // ends here.
    WorkbenchRule(v);
    return true;
}

bool SecondShower(CVillager& v) {
    // Without the second bathroom the drop is swallowed with no notice. Otherwise occupancy and
    // grime are judged exactly as for the first shower.
    if (!CInventory::Has(eItem_SecondBathroom)) return true;
    return ShowerRule(v, eBehavior_TakingShowerSecondBathroom);
}

bool AntSpray(CVillager& v) { return AntSprayRule(v); }

bool Garden2(CVillager& v) { return Start(v, eBehavior_WateringFlowers3); }

bool Easel(CVillager& v) { return Start(v, eBehavior_DrawingOnEasel); }

bool Guitar(CVillager& v) { return Start(v, eBehavior_PlayingGuitar); }

bool ToyKitchen(CVillager& v) { return ToysRule(v, eBehavior_ToySmallKitchenForKids); }
bool ToyTrainTable(CVillager& v) { return ToysRule(v, eBehavior_ToyTrainTableForKids); }
bool ToyPlushBear(CVillager& v) { return ToysRule(v, eBehavior_ToyHugePlushBear); }
bool ToyTrampoline(CVillager& v) { return ToysRule(v, eBehavior_ToyTrampoline); }
bool ToySandbox(CVillager& v) { return ToysRule(v, eBehavior_ToySandbox); }
bool ToyDrum(CVillager& v) { return ToysRule(v, eBehavior_ToyDrumForKids); }
bool ToyPlayCar(CVillager& v) { return ToysRule(v, eBehavior_ToyLargePlasticPlayCar); }

}  // namespace

// Only stores function pointers and numbers, so it can run during static initialisation without
// needing the game state or any other global. The order of the rows matters only where an id is
// registered twice.
CHotspotTable::CHotspotTable() {
    for (Entry& entry : Entries) entry = Entry{};

    // A direction of -1 names no side: a drop point on blocked cells is moved toward the default
    // point instead.
    Register(eHotspot_Fireplace, Fireplace, -1);
    Register(eHotspot_NoReaction2, Nothing, 6);
    Register(eHotspot_SecondBathroomSink, SecondBathroomSink, -1);
    Register(eHotspot_Collections, Collections, -1);
    Register(eHotspot_DecorHammock, DecorHammock, 6);
    Register(eHotspot_Workbench, Workbench, 6);
    Register(eHotspot_Laundry, Laundry, 5);
    Register(eHotspot_Treadmill, Treadmill, 5);
    Register(eHotspot_Toilet, Toilet, 5);
    Register(eHotspot_BathroomSink, BathroomSink, 6);
    Register(eHotspot_Shower, Shower, 4);
    Register(eHotspot_KitchenMeal, KitchenMeal, 6);
    Register(eHotspot_TrashCan, TrashCan, 6);
    Register(eHotspot_KitchenWork, KitchenWork, 6);
    Register(eHotspot_TV, Tv, 6);
    Register(eHotspot_Toys, Toys, 6);
    Register(eHotspot_Computer, Computer, 6);
    Register(eHotspot_Magazine, Magazine, 5);
    Register(eHotspot_Pool, Pool, 6);
    Register(eHotspot_Snacks, Snacks, 6);
    Register(eHotspot_Pinball, Pinball, 5);
    Register(eHotspot_Radio, Radio, 6);
    Register(eHotspot_KitchenSink, KitchenSink, 6);
    // The blender and the mixer first get the kitchen-work handler; their own, below, wins.
    Register(eHotspot_Blender, KitchenWork, 5);
    Register(eHotspot_Mixer, KitchenWork, 5);
    Register(eHotspot_PlayOffice, PlayOffice, 6);
    Register(eHotspot_Router, Router, 5);
    Register(eHotspot_Barbecue, Barbecue, 6);
    Register(eHotspot_IroningBoard, IroningBoard, 5);
    Register(eHotspot_Bed, Bed, 6);
    Register(eHotspot_ChildBed, ChildBed, 6);
    Register(eHotspot_Toys2, Toys, 4);
    Register(eHotspot_StudyDesk, StudyDesk, 5);
    Register(eHotspot_Flowers, Flowers, 6);
    Register(eHotspot_KidsTable, KidsTable, 6);
    Register(eHotspot_Garden, Garden, 5);
    Register(eHotspot_NoReaction42, Nothing, 5);
    Register(eHotspot_ClothesLine, ClothesLine, 6);
    Register(eHotspot_Dancing, Dancing, 6);
    Register(eHotspot_Playhouse, Playhouse, 6);
    Register(eHotspot_Scale, Scale, 6);
    Register(eHotspot_FishTank, FishTank, 6);
    Register(eHotspot_BathroomLeaks, BathroomLeaks, 6);
    Register(eHotspot_Fires, Fires, 6);
    Register(eHotspot_NoReaction50, Nothing, 6);
    Register(eHotspot_Sewing, Sewing, 4);
    Register(eHotspot_BugRoom1, BugRoom, 6);
    Register(eHotspot_ContaminatedRoom, ContaminatedRoom, 6);
    Register(eHotspot_BugRoom2, BugRoom, 6);
    Register(eHotspot_BugRoom3, BugRoom, 6);
    Register(eHotspot_BugRoom4, BugRoom, 6);
    Register(eHotspot_BugRoom5, BugRoom, 6);
    Register(eHotspot_MudRoom1, MudRoom, 6);
    Register(eHotspot_MudRoom2, MudRoom, 6);
    Register(eHotspot_Magazine2, Magazine2, 6);
    Register(eHotspot_MudRoom3, MudRoom, 6);
    Register(eHotspot_BugRoom6, BugRoom, 6);
    Register(eHotspot_Pinball2, Pinball2, 6);
    Register(eHotspot_Piano, Piano, 5);
    Register(eHotspot_Couch, Couch, 6);
    Register(eHotspot_NoReaction67, Nothing, 6);
    Register(eHotspot_CocktailBar, CocktailBar, 6);
    Register(eHotspot_Foosball, Foosball, 6);
    Register(eHotspot_PoolTable, PoolTable, 6);
    Register(eHotspot_Slots, Slots, 6);
    Register(eHotspot_Telescope, Telescope, 6);
    Register(eHotspot_SockPile, SockPile, 6);
    Register(eHotspot_Leaks, Leaks, 6);
    Register(eHotspot_SecondShower, SecondShower, 4);
    Register(eHotspot_Collections2, Collections, 6);
    Register(eHotspot_AntSpray, AntSpray, 6);
    Register(eHotspot_NoReaction78, Nothing, 6);
    Register(eHotspot_NoReaction79, Nothing, 6);
    Register(eHotspot_Garden2, Garden2, 6);
    Register(eHotspot_Easel, Easel, 6);
    Register(eHotspot_Guitar, Guitar, 6);
    Register(eHotspot_ToyKitchen, ToyKitchen, 6);
    Register(eHotspot_ToyTrainTable, ToyTrainTable, 6);
    Register(eHotspot_ToyPlushBear, ToyPlushBear, 6);
    Register(eHotspot_ToyTrampoline, ToyTrampoline, 6);
    Register(eHotspot_ToySandbox, ToySandbox, 6);
    Register(eHotspot_ToyDrum, ToyDrum, 6);
    Register(eHotspot_ToyPlayCar, ToyPlayCar, 6);
    Register(eHotspot_Blender, Blender, 5);
    Register(eHotspot_Mixer, Mixer, 5);
}

// An id outside the table is ignored without a report. A later call for the same id replaces both
// the handler and the direction, so a repeated row must give both again.
void CHotspotTable::Register(int id, Handler handler, int pushDirection) {
    if (id < 0 || id >= eHotspot_NumberOf) return;
    Entries[id].Run = handler;
    Entries[id].PushDirection = pushDirection;
}

// False has two sources: no usable handler, or a handler that answered false, as the workbench
// does. The caller cannot tell them apart and looks further in both cases.
bool CHotspotTable::Run(CVillager& v, int id) const {
    if (id < 0 || id >= eHotspot_NumberOf || Entries[id].Run == nullptr) return false;
    return Entries[id].Run(v);
}

// An id inside the table that was never registered also gives -1, from the entry's default.
int CHotspotTable::GetPushOutDirection(int id) const {
    if (id < 0 || id >= eHotspot_NumberOf) return -1;
    return Entries[id].PushDirection;
}

// Built during static initialisation, whose order across source files is not fixed. Constructors
// of globals elsewhere must not rely on its rows.
CHotspotTable g_HotspotTable;

void SwitchSceneKeepSelection(int scene) {
    theGameState* gs = theGameState::GetInstance();
    gs->SwitchScene(scene);
    // The selection has to be copied before it is wiped below. When nobody is selected, the
    // villager remembered earlier is kept and not overwritten with -1.
    if (gs->SelectedVillager != -1) gs->RememberedVillager = gs->SelectedVillager;
    g_VillagerManager.DeselectAll();
    // Set last, after the manager has dropped its own marks, so that the game state agrees with it
    // that nobody is selected.
    gs->SelectedVillager = -1;
}

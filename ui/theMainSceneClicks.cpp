// Clicks on the house, the praising and scolding gloves, the texts shown while a villager
// is carried over a spot, and the actions of the heads-up display.
#include <cstdio>
#include <cstring>

#include "core/CCareerRooms.h"
#include "core/CGameClock.h"
#include "core/CGoalTracker.h"
#include "core/CInventory.h"
#include "core/CNoticeLine.h"
#include "core/CPantry.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "ui/CTipManager.h"
#include "ui/CItemBelt.h"
#include "ui/intro/CAdoptionScene.h"
#include "ui/theMainScene.h"
#include "ui/theMessageBoxDlg.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"
#include "villagers/eLifeStage.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCamera.h"
#include "world/CCollisionMap.h"
#include "world/CEnvironment.h"
#include "world/CHouseObjects.h"
#include "world/effects/CFloatingAnim.h"
#include "world/yard/CCollectableItem.h"

namespace {

// The kFloat values are passed to Spawn as the kind of effect, kDrift as its motion (the other
// effects spawned here pass -1) and the layer values as its layer.
constexpr int kFloatSplash = 0;
constexpr int kFloatSparkle = 3;       // "sparklestrip2.png"
constexpr int kFloatSparkleStrip = 4;  // "sparklestrip.png"
constexpr int kFloatRainbow = 7;
constexpr int kFloatFoam = 11;
constexpr int kFloatSprayRed = 13;
constexpr int kFloatDrippingWater = 38;  // "dripping_water.png"
constexpr int kDrift = 2;
constexpr int kEffectLayer = 9;
constexpr int kGloveLayer = 8;

constexpr int kTipPraised = 2132;  // eTTipInfo16
constexpr int kHeadLookingLeft = 7;
// The two record numbers index GameFlags, whose Value holds the count shown to the player. The
// bathroom number is an inventory item id, passed to CInventory::Has.
constexpr int kSockRecord = 20;
constexpr int kGarbageRecord = 2;
constexpr int kSecondBathroom = 230;

// Only the first word is given. The other seven are zero, as C++ fills the rest of a partly
// initialised array with zeros.
constexpr int32_t kRunAwayCaption[8] = {eSayRunningAway};

bool Active(int slot) { return CEnvironment::IsActive(slot); }

void Toggle(int slot) {
    if (Active(slot))
        CEnvironment::Deactivate(slot);
    else
        CEnvironment::Activate(slot);
}

// Both taps of a sink run together, or neither.
void TogglePair(int a, int b) {
    // A pair with just one tap running counts as not running, so the press turns both on and
    // brings them back in step. The next press turns both off.
    if (Active(a) && Active(b)) {
        CEnvironment::Deactivate(a);
        CEnvironment::Deactivate(b);
    } else {
        CEnvironment::Activate(a);
        CEnvironment::Activate(b);
    }
}

void Play(int sound) { g_SoundManager.PlaySound(sound); }

const char* Text(int id) { return CTextResources::GetInstance()->GetString(id); }

void Spawn(int kind, int x, int y, int motion, int layer, bool centred) {
    g_FloatingAnim.Spawn(kind, x, y, 1, false, motion, layer, centred);
}

// Adds the running-away behaviour with its caption. The caller clears the old plan first, since
// this does not.
void StartRunningAway(CVillager& v) {
    int32_t argument[CPlan::kStartBehaviorWords];
    // The size copied is that of the local array, so kStartBehaviorWords must not grow past the
    // eight words of kRunAwayCaption, or the copy would read beyond its end.
    std::memcpy(argument, kRunAwayCaption, sizeof argument);
    v.StartBehavior(eBehavior_RunAway, argument);
}

// Behaviours praise leaves alone: selling and picking up collectibles and mess, making
// a baby, being confused and running away.
bool IsUnpraisable(int b) {
    switch (b) {
        case eBehavior_SellingCollectible:
        case eBehavior_PickingCollectable:
        case eBehavior_ThrowingAwayWrapper:
        case eBehavior_CleaningDirtSmudge:
        case eBehavior_CleaningWebs:
        case eBehavior_GoInHouse:
        case eBehavior_PickingUpSock:
        case eBehavior_Confused:
        case eBehavior_RunAway: return true;
        default: return false;
    }
}

}  // namespace

void OpenStorageTray() {
    // An open tray is left as it is, so a second request does not show it again.
    if (!CHouseObjects::TrayOpen) CHouseObjects::ShowTray(true);
}

// Takes a world point, with the camera scroll already added, because the collision map is read in
// world coordinates. The house spot is handled first and the water splash comes on top of it, so
// one click can do both. While the game clock is stopped there is no splash.
void theMainScene::ClickGround(int x, int y) {
    ClickHouseSpot(x, y);
    const int terrain = g_CollisionMap.GetTerrain(x, y);
    if ((terrain == eTerrain_Splash || terrain == eTerrain_Water) && !CGameClock::IsStopped()) {
        g_SoundManager.PlayAtVolume(eSound_Splash1, 0.7f);
        Spawn(kFloatSplash, x - 1, y + 7, -1, 1, true);
    }
}

// Looks up the hotspot under a world point and acts on its id: switches a fixture, plays a sound
// or shows a line of text. Things that must be bought react only when the inventory has them. An
// id without a case, including 0 for no hotspot, does nothing.
void theMainScene::ClickHouseSpot(int x, int y) {
    char line[256];
    switch (g_CollisionMap.GetHotspot(x, y)) {
        case 3:
            if (CInventory::Has(kSecondBathroom)) TogglePair(eHouseStateSlot_Bath2SinkA, eHouseStateSlot_Bath2SinkB);
            break;
        case 4: {
            // The counts of the five sets are added up and shown against a fixed total of 60, so
            // 12 and 5 found in two sets and none in the others reads "17 / 60". If a set grows or
            // is added, the 60 in the format must change with it.
            int found = 0;
            for (int set : {103, 79, 91, 134, 146}) {
                found += g_CollectableItem.CountOwnedInSet(set, true, true, true);
            }
            std::snprintf(line, sizeof line, "%s %i / 60", Text(eString_CollectiblesFound), found);
            CNoticeLine::ShowText(line);
            break;
        }
        case 9:
            // The door toggles and the sound plays even when the toilet is blocked; the blockage
            // changes only the text.
            Play(eSound_Toilet);
            Toggle(eHouseStateSlot_BathroomDoor);
            CNoticeLine::ShowString(Active(eHouseStateSlot_ToiletBlocked) ? eString_ToiletBroken : eString_ThisIsToilet,
                                    -1);
            break;
        case 10: TogglePair(eHouseStateSlot_BathSinkA, eHouseStateSlot_BathSinkB); break;
        case 11: Toggle(eHouseStateSlot_Shower); break;
        case 13:
            CNoticeLine::ShowString(eSayTrashLevel, m_gameState->GameFlags[kGarbageRecord].Value);
            Play(eSound_TrashcanLid);
            break;
        case 15:
            if (Active(eHouseStateSlot_TV)) {
                // Switching the set off also moves its viewers to another behaviour, or they would
                // go on watching a dark screen. The loop covers the behaviours from WatchingTV to
                // WatchingTVCaption inclusive, so those ids must stay next to each other.
                // Switching it on disturbs nobody.
                CEnvironment::Deactivate(eHouseStateSlot_TV);
                for (int b = eBehavior_WatchingTV; b <= eBehavior_WatchingTVCaption; ++b)
                    g_VillagerManager.SwitchBehavior(b, eBehavior_Hey);
            } else {
                CEnvironment::Activate(eHouseStateSlot_TV);
            }
            break;
        case 18:
            // A click here only switches the computers off, each on its own; it does not switch
            // one on.
            if (Active(eHouseStateSlot_ComputerLeft)) CEnvironment::Deactivate(eHouseStateSlot_ComputerLeft);
            if (Active(eHouseStateSlot_ComputerRight)) CEnvironment::Deactivate(eHouseStateSlot_ComputerRight);
            break;
        case 22:
            // This is no toggle: a click on an open fridge leaves it open and shows the food level
            // again.
            CEnvironment::Activate(eHouseStateSlot_FridgeOpen);
            CNoticeLine::ShowString(eSayFoodLevel, CPantry::FoodUnits);
            break;
        case 23:
            if (CInventory::Has(523)) Play(eSound_Pinball);
            break;
        case 24:
            if (CInventory::Has(519)) Play(eSound_Radio);
            break;
        case 26: Toggle(eHouseStateSlot_KitchenTap); break;
        case 27:
            if (CInventory::Has(250)) Play(eSound_Blender);
            break;
        case 28:
            if (CInventory::Has(249)) Play(eSound_Mixing);
            break;
        case 29:
            if (CInventory::Has(242)) Play(eSound_WoodScrape);
            break;
        case 30:
            Play(eSound_OfficeSounds);
            CNoticeLine::ShowString(Active(eHouseStateSlot_RouterFailure) ? eString_RouterError : eSayRouter, -1);
            break;
        case 52: CNoticeLine::ShowString(eSayRoomInfested, -1); break;
        case 53: CNoticeLine::ShowString(eSayRoomContaminated, -1); break;
        case 54:
        case 56:
        case 57: CNoticeLine::ShowString(eSayRoomDirty, -1); break;
        case 55:
        case 58:
        case 59:
        case 61:
        case 62: CNoticeLine::ShowString(eSayRoomFoundation, -1); break;
        case 63:
            // Besides being owned, the second bathroom must have no renovation under way,
            // otherwise the click is ignored. The sink and shower of that room check only the
            // ownership.
            if (CInventory::Has(kSecondBathroom) && !Active(eHouseStateSlot_RenovationBathroom2)) {
                Play(eSound_Toilet);
                Toggle(eHouseStateSlot_Bathroom2Door);
                CNoticeLine::ShowString(
                    Active(eHouseStateSlot_Toilet2Blocked) ? eString_ToiletBroken : eString_ThisIsToilet, -1);
            }
            break;
        case 73: {
            const int socks = m_gameState->GameFlags[kSockRecord].Value;
            // An empty pile gives no text, and this break leaves the switch. Above zero, the
            // number stands between two strings, with a separate pair for exactly one sock so that
            // the sentence agrees with the number.
            if (socks <= 0) break;
            const bool one = socks == 1;
            std::snprintf(line, sizeof line, "%s %i%s", Text(one ? eString_SocksInPileSingle1 : eString_SocksInPile),
                          socks, Text(one ? eString_SocksInPileSingle2 : eString_SocksInPile2));
            CNoticeLine::ShowText(line);
            break;
        }
        case 75:
            if (CInventory::Has(kSecondBathroom)) Toggle(eHouseStateSlot_Shower2);
            break;
        default: break;
    }
}

// Shows what the carried villager sees at a world point. The first match wins: a hotspot, then a
// pet, then another family member. OnMouseMove calls it on the moves of a carry, after checking
// that the villager is present and the point is inside the world; m_carriedVillager must be a
// valid slot here.
void theMainScene::DescribeSpotUnderVillager(int x, int y) {
    CVillager& v = g_VillagerManager.GetVillager(m_carriedVillager);
    const bool female = v.Identity.Gender == eGender_Female;
    const int hotspot = g_CollisionMap.GetHotspot(x, y);
    // Anyone below adult age gets the same excited line for whatever hotspot is below. With no
    // hotspot they go on to the pet and family checks like an adult.
    if (v.Identity.Age < eAge_Adult && hotspot != 0) {
        CNoticeLine::ShowFormatted(eSayLookingExcitedly, v.Identity.Name, female, nullptr);
        return;
    }

    int sees = 0;
    switch (hotspot) {
        case 1: sees = eSayFireplace; break;
        case 2: sees = eSayBath; break;
        case 4: sees = eSayCollectiblesDrawer; break;
        case 6: sees = eSayWorkroom; break;
        case 7: sees = eSayLaundryContent; break;
        case 9: sees = eSayToilet; break;
        case 10: sees = eSayBathroomSink; break;
        case 11: sees = eSayShower; break;
        case 12: sees = eSayKitchenCounter; break;
        case 13: sees = eSayKitchenGarbage; break;
        case 14:
            // The ants line replaces the usual kitchen text while that house state is active, and
            // it needs no pronoun, so it is shown here and the method ends.
            if (Active(eHouseStateSlot_AntsNeedCinnamon)) {
                CNoticeLine::ShowString(eSayAntsHateCinnamon, -1);
                return;
            }
            sees = eSayKitchenWork;
            break;
        case 15: sees = eSayTV; break;
        case 18: sees = eSayComputers; break;
        case 19: sees = eSayBooks; break;
        case 22: sees = eSayFridge; break;
        case 25: sees = eSayGarbage; break;
        case 26: sees = eSayKitchenSink; break;
        case 27:
            // The blender and the mixer are mentioned from two upgrades of career room 0 upward,
            // while the shredder needs exactly three of room 1. Below that the method returns, so
            // a pet or person at the same point is not described either.
            if (CCareerRooms::CountUpgrades(0) < 2) return;
            sees = eSayBlender;
            break;
        case 28:
            if (CCareerRooms::CountUpgrades(0) < 2) return;
            sees = eSayMixer;
            break;
        case 29:
            if (CCareerRooms::CountUpgrades(1) != 3) return;
            sees = eSayShredder;
            break;
        case 30: sees = eSayRouterContent; break;
        case 34: sees = eSayAdultBed; break;
        case 35: sees = eSayKidsBed; break;
        case 36: sees = eSayToys; break;
        case 37: sees = eSayStudyDesk; break;
        case 39: sees = eSayWateringCans; break;
        case 41: sees = eSayPlantBoxes; break;
        case 42: sees = eSayNortheastHose; break;
        case 49: sees = eSaySeesFireExtinguisher; break;
        case 52: sees = eSayInfestedRoom; break;
        case 53: sees = eSayContaminatedRoom; break;
        case 54: sees = eSayGraffitiRoom; break;
        case 55: sees = eSayBrokenLaundryRoom; break;
        case 56:
        case 57: sees = eSayBrokenLivingRoom; break;
        case 58: sees = eSayUnfinishedBathroom; break;
        case 59: sees = eSayUnfinishedKidsRoom; break;
        case 61: sees = eSayUnfinishedPorch; break;
        case 76: sees = eSayWindowBoxes; break;
        case 77: sees = eSayOutdoorTrash; break;
        case 78: sees = eSayAppleTree; break;
        case 79: sees = eSayFrontGate; break;
        case 80: sees = eSayHose; break;
        case 81: sees = eSayRoses; break;
        case 82: sees = eSayGarden; break;
        // These hotspots are silent on purpose: they return and so hide a pet or person standing
        // there. An id that is not listed falls to the default, leaves sees at 0 and lets the
        // search below go on.
        case 5:
        case 8:
        case 20:
        case 21:
        case 23:
        case 24:
        case 32: return;
        default: break;
    }
    if (sees != 0) {
        CNoticeLine::ShowWithPronoun(sees, female);
        return;
    }

    if (g_PetManager.PetAt(x, y, -1)) {
        CNoticeLine::ShowFormatted(eSaySeesPet, v.Identity.Name, female, nullptr);
        return;
    }
    CVillager* other = g_VillagerManager.FamilyMemberAt(x, y, v.SlotIndex, false);
    if (!other) return;
    // A nonzero PregnancyStart on the other villager selects the text about a baby.
    CNoticeLine::ShowFormatted(other->Stats.PregnancyStart != 0 ? eSaySeesVillagerWithBaby : eSaySeesVillager,
                               v.Identity.Name, female, other->Identity.Name);
    other->TrySetHeadDir(kHeadLookingLeft);
}

// Strengthens the habit the villager is praised for, advances goals and has it wave and carry on.
// An unpraisable behaviour returns at once, before any weight, goal, mood or effect changes.
void theMainScene::PraiseVillager(CVillager& v) {
    const int b = v.CurrentBehavior;
    if (IsUnpraisable(b)) return;
    // A behaviour outside the table has no weight to raise, but the goals, wave and mood below
    // still apply to it.
    if (b >= 0 && b < CBehaviorParams::kRecords) {
        CBehaviorParams& p = v.BehaviorParams[b];
        // The step is a twentieth of the distance left to the maximum, so repeated praise adds
        // less and less. With a maximum of 100, a weight of 60 rises by 2 to 62. At 95 the
        // division gives 0, so the step is lifted to 1, and the clamp stops that 1 from passing
        // the maximum.
        int increment = (p.MaxWeight - p.Weight) / 20;
        if (increment < 1) increment = 1;
        p.Weight += increment;
        if (p.Weight > p.MaxWeight) p.Weight = p.MaxWeight;
    }

    // Each pair is a goal and the behaviour that has to be praised for it. The shared goal 23
    // advances along with the pair's own goal, and only while that one is still locked, so
    // praising for a finished goal does not count twice. Goal 24 counts each praise that gets this
    // far.
    static constexpr int kGoalsForBehaviours[][2] = {{14, 47},  {15, 50},  {16, 19},  {17, 285}, {18, 4},
                                                     {19, 379}, {20, 239}, {21, 171}, {22, 315}};
    for (const auto& pair : kGoalsForBehaviours) {
        if (!CGoalTracker::IsUnlocked(pair[0]) && b == pair[1]) {
            CGoalTracker::AddProgress(pair[0], 1);
            CGoalTracker::AddProgress(23, 1);
        }
    }
    CGoalTracker::AddProgress(24, 1);

    CVillagerStats& s = v.Stats;
    // The same behaviour can be praised twice in a row; the third time is nagging. A new behaviour
    // sets the count to 0 and then 1, the second praise makes it 2, and the third fails the test,
    // resets the count to 0 and sends the villager running. Praise for a different behaviour
    // starts the count afresh.
    if (b != s.LastPraised || s.PraiseRepeats < 2) {
        g_TipManager.RequestTip(kTipPraised, eScene_Main, false);
        if (b != s.LastPraised) s.PraiseRepeats = 0;
        s.LastPraised = b;
        s.PraiseRepeats += 1;
        // Pulling a weed goes on after the wave.
        const bool weeding = b == eBehavior_PullingWeed;
        if (!weeding) v.Plan.Clear(v, false);
        for (int i = 0; i < 3; ++i) v.Plan.AddHop(-1);
        v.Plan.AddAnimByName(5, "WaveAtPlayer", false, 0.0f);
        // The behaviour number was read at the top, before the plan was cleared, so the villager
        // takes up again what it was praised for. Weeding was neither cleared nor restarted, so
        // its steps are still in the plan.
        if (!weeding) {
            v.StartBehavior(b, nullptr);
            v.Plan.StartStep(v);
        }
        s.AddMood(10);
        const int chance = qevRandom(100);
        if (chance < 50) s.AddHappiness(1);
    } else {
        s.PraiseRepeats = 0;
        v.Plan.Clear(v, false);
        StartRunningAway(v);
        CNoticeLine::ShowString(eString_StopNagging, -1);
        v.Plan.StartStep(v);
    }

    // The rainbow rises over the middle of the sprite in both outcomes, nagging included.
    Spawn(kFloatRainbow, v.PosX + v.SpriteSize().Width / 2, v.PosY, -1, kEffectLayer, true);
}

// The counterpart of praise: weakens the habit and always sends the villager running. There is no
// list of exempt behaviours and no count of repeats.
void theMainScene::ScoldVillager(CVillager& v) {
    const int b = v.CurrentBehavior;
    if (b >= 0 && b < CBehaviorParams::kRecords) {
        CBehaviorParams& p = v.BehaviorParams[b];
        // A fifteenth of the distance to the minimum, at least 1. With a minimum of 0, a weight of
        // 60 drops by 4 to 56, and one of 10 drops by 1 to 9. The clamp keeps a weight already at
        // the minimum there.
        int decrement = (p.Weight - p.MinWeight) / 15;
        if (decrement < 1) decrement = 1;
        p.Weight -= decrement;
        if (p.Weight < p.MinWeight) p.Weight = p.MinWeight;
    }

    static constexpr int kGoalsForMischief[][2] = {
        {45, eBehavior_ThrowingRocks}, {46, eBehavior_TearingBook}, {47, eBehavior_JumpingOnBed}};
    for (const auto& pair : kGoalsForMischief) {
        if (!CGoalTracker::IsUnlocked(pair[0]) && b == pair[1]) {
            CGoalTracker::AddProgress(pair[0], 1);
            CGoalTracker::AddProgress(48, 1);
        }
    }

    // The clearing comes first, since it would also wipe the dripping effect and the flight if
    // they were added before it.
    v.Plan.Clear(v, false);
    v.Plan.AddEffectOnSelfDefault(kFloatDrippingWater, -20, -10);
    StartRunningAway(v);
    v.Stats.AddMood(-10);
    v.Stats.AddHappiness(-1);

    const qevPoint feet = v.GetFeetPosition();
    const int h = v.SpriteSize().Height;
    // Three sprays are stacked from the feet to half the sprite's height: for a height of 80 they
    // lie 0, 20 and 40 pixels above the feet.
    for (int y : {feet.y, feet.y - h / 4, feet.y - h / 2}) Spawn(kFloatSprayRed, feet.x, y, -1, kEffectLayer, true);
}

// Takes a screen point: the villager is picked with it as it is, while the effects need the camera
// scroll added. A press that hits nobody gives no sound and no sparkle.
void theMainScene::UsePraisingGlove(int x, int y) {
    const int slot = g_VillagerManager.PickAt(x, y, false, true);
    if (slot == -1) return;
    Select(slot);
    Play(eSound_Msg_gratz);
    const int wx = x + g_Camera.ScrollX, wy = y + g_Camera.ScrollY;
    for (int i = 0; i < 5; ++i) {
        // The first sparkle is scattered over 20 pixels and sits 31 above the press; the other
        // four use 10 and 41. The last two are of the second strip.
        const int kind = i < 3 ? kFloatSparkle : kFloatSparkleStrip;
        const int spread = i == 0 ? 20 : 10;
        const int top = i == 0 ? 31 : 41;
        const int dx = qevRandom(spread);
        const int dy = qevRandom(spread);
        Spawn(kind, wx - 31 + dx, wy - top + dy, kDrift, kGloveLayer, false);
    }
    PraiseVillager(g_VillagerManager.GetVillager(slot));
    Select(slot);
}

// The spray and foam come before the search for a villager, so a press that misses still shows
// them, unlike the praising glove.
void theMainScene::UseScoldingGlove(int x, int y) {
    Play(eSound_Spray);
    const int wx = x + g_Camera.ScrollX, wy = y + g_Camera.ScrollY;
    Spawn(kFloatFoam, wx - 46, wy - 46, -1, kGloveLayer, false);
    const int slot = g_VillagerManager.PickAt(x, y, false, true);
    if (slot == -1) return;
    Select(slot);
    ScoldVillager(g_VillagerManager.GetVillager(slot));
    Select(slot);
}

void theMainScene::GoToScene(int scene, int sound) {
    if (sound != -1) Play(sound);
    theGameState& gs = *m_gameState;
    gs.SwitchScene(scene);
    // The selection is saved before it is wiped, so the profile button can return to that villager
    // later. With nobody selected, the older remembered slot is kept.
    if (gs.SelectedVillager != -1) gs.RememberedVillager = gs.SelectedVillager;
    g_VillagerManager.DeselectAll();
    g_Camera.Stop();
    gs.SelectedVillager = -1;
}

// Opens the details of a selected living family member. Otherwise it selects someone, trying the
// remembered villager and then a random one, and a further press opens the details. For a selected
// servant it asks about firing.
void theMainScene::OnProfileButton() {
    Play(eSound_ButtonSwitch);
    theGameState& gs = *m_gameState;
    const int s = gs.SelectedVillager;
    auto livingMember = [](int slot) {
        return g_VillagerManager.IsPresent(slot, false) && g_VillagerManager.GetVillager(slot).Stats.Health > 0;
    };
    // This test also takes in -1, no selection, which is not a living member and so goes on to the
    // fallbacks.
    if (s < CVillagerManager::kFamilySlots) {
        if (livingMember(s)) {
            gs.SwitchScene(eScene_Villager);
            return;
        }
        g_VillagerManager.DeselectAll();
        if (livingMember(gs.RememberedVillager)) {
            Select(gs.RememberedVillager);
            return;
        }
        const int pick = g_VillagerManager.RandomFamilySlot(false);
        if (pick != -1) {
            Select(pick);
            gs.RememberedVillager = pick;
            return;
        }
        gs.SelectedVillager = -1;
        gs.RememberedVillager = -1;
        g_VillagerManager.DeselectAll();
        // Nobody is left to select, so the family tree opens if it needs a new generation.
        if (g_FamilyTree.NeedsNewGeneration(true)) GoToScene(eScene_FamilyTree, -1);
        return;
    }
    if (s == CVillagerManager::kMaidSlot || s == CVillagerManager::kGardenerSlot) {
        // The servant's title goes in by our own code: the question is a text to show,
        // not a format.
        const char* question = Text(eString_AskFire);
        const char* servant = Text(s == CVillagerManager::kMaidSlot ? eString_Maid : eString_Gardener);
        char text[256];
        const char* mark = std::strstr(question, "%s");
        if (mark) {
            // Joins the text before the mark, the title and the text after the two characters of
            // the mark. For "Fire the %s now?" the mark is at offset 9, which gives "Fire the ",
            // the title and " now?". A question without a mark is shown unchanged.
            std::snprintf(text, sizeof text, "%.*s%s%s", int(mark - question), question, servant, mark + 2);
        } else {
            std::snprintf(text, sizeof text, "%s", question);
        }
        theMessageBoxDlg box(text, eMsgBoxStyle_Default, true, Text(eSayNo), Text(eSayYes));
        if (box.DoModal(this, false) == 0) FireServant();
    }
}

// Relies on the selected slot being the maid's or the gardener's, as OnProfileButton has checked:
// whatever is not the maid is treated as the gardener. The visit time is zeroed and the servant's
// item goes back to the store.
void theMainScene::FireServant() {
    theGameState& gs = *m_gameState;
    const int s = gs.SelectedVillager;
    g_VillagerManager.GetVillager(s).InUse = 0;
    if (s == CVillagerManager::kMaidSlot) {
        gs.NextMaidVisit = 0;
        CInventory::ReturnToStore(277);
    } else {
        gs.NextGardenerVisit = 0;
        CInventory::ReturnToStore(278);
    }
    g_VillagerManager.DeselectAll();
}

void theMainScene::OnReplayTutorial() {
    g_TipManager.RepeatCurrentStep();
    // Sets the tick time just before the present, so that it has already passed and the repeated
    // step does not wait out the interval.
    m_nextTickTime = uint32_t(qevTimeNow()) - 1;
    ShowReplayButton(false);
}

// With no child in the house a new founder is adopted and the queued events of the old household
// are dropped. With children the family goes on and its queues stay. The mode is set before the
// scene changes.
void theMainScene::GoToAdoption() {
    if (g_FamilyTree.CountChildrenInHouse() == 0) {
        CAdoptionScene::SetMode(CAdoptionScene::eMode_NewFounder);
        m_gameState->ClearEventQueues();
    } else {
        CAdoptionScene::SetMode(CAdoptionScene::eMode_NextGeneration);
    }
    m_gameState->SwitchScene(eScene_Adoption);
}

void theMainScene::AskThrowOutItem() {
    // A result of 0 is the go-ahead, as in the question about firing; any other answer leaves the
    // item in hand.
    if (RunMessageBox(this, eString_AskThrowOutItem, eMsgBoxStyle_Default, true) == 0) g_ItemBelt.DiscardHeld();
}

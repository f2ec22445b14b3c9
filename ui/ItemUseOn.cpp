// Items 12..17 and 34..72: drinks, candies, fruit, care products, magazines, DVDs,
// bottled weather, books, the house repairs and the weed bomb, and the pets.
#include "core/CGoalTracker.h"
#include "core/CNoticeLine.h"
#include "core/CStoreCatalog.h"
#include "core/eStringId.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "ui/ItemUse.h"
#include "ui/ItemUseSteps.h"
#include "ui/theMessageBoxDlg.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eGender.h"
#include "villagers/eHealth.h"
#include "villagers/pets/CPetManager.h"
#include "villagers/pets/ePetSpecies.h"
#include "world/CCollisionMap.h"
#include "world/CDecorCatalog.h"
#include "world/CHouseObjects.h"
#include "world/effects/CFloatingAnim.h"
#include "world/yard/CCollectableItem.h"

namespace ItemUse {

using namespace steps;

namespace {

// Index into GameFlags of the record that remembers the installed software.
constexpr int kAntiSpamFlagRecord = 6;
constexpr int kAntiSpamSoftware = 51, kWeedBomb = 63;
constexpr int kWeedGroup = 125;
constexpr int kTvZone = 13;
// Ages from 280 up count as adults here, so 279 still listens to a story and 280 reads it.
constexpr int kAdultAge = 280;
constexpr int kWorkingAdultsAndElders = 2 | 4;
constexpr int kSprayLayer = 6;

constexpr int kFirstPetItem = 70, kLastPetItem = 72;
// The look each pet item brings: the first cat, dog and turtle of the decor catalogue.
constexpr int kPetLooks[3] = {ePetItem_Kitten, ePetItem_Beagle, ePetItem_Turtle};
// How far left of and above the feet the position given to Adopt lies: feet at (500, 400) give
// (472, 350).
constexpr int kPetFeetDx = 28, kPetFeetDy = 50;

// The weather kinds the bottles bring.
constexpr int kWeatherClear = 0, kWeatherStorm = 3, kWeatherFog = 4, kWeatherSnow = 5;

// Each path ends in ConsumeAndRelease, so a use in the wrong place costs a unit too. Anti-spam
// software pressed anywhere but on the computer falls through to the notice at the end.
void UseOnHouse(int item, int x, int y) {
    if (item == kAntiSpamSoftware && g_CollisionMap.GetHotspot(x, y) == kComputerHotspot) {
        theGameState::GetInstance()->GameFlags[kAntiSpamFlagRecord].Flag = 1;
        g_VillagerManager.GroupStartBehavior(eBehavior_CelebrateOfficeUpgrade, CVillagerManager::kNoAgeBound,
                                             CVillagerManager::kNoAgeBound, -1, nullptr, 1);
        CNoticeLine::ShowString(eString_AntiSpamInstalled, -1);
        ConsumeAndRelease();
        return;
    }
    if (item == kWeedBomb) {
        // The terrain under the press decides only whether the spray is shown; the weeds below go
        // either way.
        if (g_CollisionMap.GetTerrain(x, y) == kOpenGround) {
            for (int i = 0; i < 20; ++i) {
                // The cloud fills a fixed area, x from 1140 and y from 10, wherever the press was.
                const int cx = 1140 + qevRandom(860);
                const int cy = 10 + qevRandom(130);
                g_FloatingAnim.Spawn(eFloatingAnim_Algae, cx, cy, 0, false, eFloatMotion_None, kSprayLayer, true);
            }
        }
        g_CollectableItem.RemoveMessGroup(kWeedGroup);
        ConsumeAndRelease();
        return;
    }
    // The repair kits have no place to go: a unit is used up all the same.
    CNoticeLine::ShowString(eString_CantUseThisHere, -1);
    ConsumeAndRelease();
}

// The household's pets go back into storage as their items, so none is lost.
void StoreEveryPet() {
    // The objects stay in the array and lose only their placed state, so Count does not change and
    // the room UsePetItem checked for is still there afterwards.
    for (int i = 0; i < CHouseObjects::Count; ++i) {
        CHouseObject& o = CHouseObjects::Objects[i];
        if (!IsPetItem(o.Item) || !o.IsPlaced()) continue;
        o.Flags &= ~(CHouseObject::kPlaced | CHouseObject::kNewlyPlaced);
        // For a pet object this entry holds its slot in the pet manager, as UsePetItem sets it; it
        // has to be dropped because the Reset below empties those slots.
        o.Occupants[0] = -1;
    }
    g_PetManager.Reset();
    CHouseObjects::LayoutTray(false);
}

// A pet item becomes the household's one pet, standing at the point.
void UsePetItem(IItemUseHost& host, int item, int x, int y) {
    // The point is moved off blocked ground before anything else, and both the pet and its object
    // are placed from the result.
    const qevPoint feet = g_CollisionMap.PushOutOfBlocked(x, y, -1, true);
    // The question comes up only when slot 0 has a pet. A result other than 0 means no: the item
    // goes back to the belt with its unit and the old pet stays.
    if (g_PetManager.IsActive(0) && RunMessageBox(host.ItemUseScene(), eString_ReplaceExistingPet, 0, true) != 0) {
        Release();
        return;
    }
    // Item 71, for example, takes entry 1, the beagle. The index is in range because UseItemOn
    // lets only 70..72 through.
    const int look = kPetLooks[item - kFirstPetItem];
    // This has to come before StoreEveryPet; checked later, a full object list would leave the
    // household with its old pet stored and no new one.
    if (CHouseObjects::Count >= CHouseObjects::kMaxObjects) {
        Release();  // no room for another object: the item stays in the belt
        return;
    }
    StoreEveryPet();
    CHouseObjects::AddObject(look);
    // The new object is taken to be the last one, so nothing may add another between AddObject and
    // this line.
    CHouseObject& o = CHouseObjects::Objects[CHouseObjects::Count - 1];
    // Adopt must follow StoreEveryPet, whose Reset would otherwise drop the new pet as well.
    const int slot = g_PetManager.Adopt(look, feet.x - kPetFeetDx, feet.y - kPetFeetDy);
    CPet& pet = g_PetManager.GetPet(slot);
    pet.SetFeetPosition(feet.x, feet.y);
    // The object copies its position from the pet after the feet are set, so the two agree.
    o.X = pet.PosX;
    o.Y = pet.PosY;
    o.Flags |= CHouseObject::kPlaced | CHouseObject::kNewlyPlaced;
    o.Occupants[0] = slot;
    CHouseObjects::LayoutTray(false);
    ConsumeAndRelease();
}

// Adds base plus a random part below spread: with qevRandom(n) giving 0 to n - 1, as the percent
// rolls in this file take it, base 2 and spread 3 add 2 to 4.
void AddHappiness(CVillager& v, int base, int spread) {
    const int extra = qevRandom(spread);
    v.Stats.AddHappiness(base + extra);
}

// Each sweet lowers hunger by 2 and counts one step for goal 44; item 15 adds 2 or 3 happiness,
// the others 2 to 4. The plan is not cleared first, so the eating animation joins whatever the
// villager already has queued.
void Sweets(IItemUseHost& host, CVillager& v, int item) {
    CVillagerStats& st = v.Stats;
    Eat(v);
    if (item == 15) {
        st.AddHunger(-2);
        CGoalTracker::AddProgress(44, 1);
        AddHappiness(v, 2, 2);
    } else {
        CGoalTracker::AddProgress(44, 1);
        st.AddHunger(-2);
        AddHappiness(v, 2, 3);
    }
    TriplePraise(host, v);
}

// The three fruits take 3 off hunger and add 2 to 6 each of health and energy. Item 17 gives 2 to
// 4 happiness, 34 and 35 give 2 to 6. As with the sweets, the plan is kept and the praises come
// last.
void Fruit(IItemUseHost& host, CVillager& v, int item) {
    CVillagerStats& st = v.Stats;
    Eat(v);
    int r = 0;
    switch (item) {
        case 17:
            st.AddHunger(-3);
            r = qevRandom(5);
            st.AddHealth(2 + r, eDeathCause_Illness);
            AddHappiness(v, 2, 3);
            r = qevRandom(5);
            st.AddEnergy(2 + r);
            break;
        case 34:
            r = qevRandom(5);
            st.AddHealth(2 + r, eDeathCause_Illness);
            AddHappiness(v, 2, 5);
            r = qevRandom(5);
            st.AddEnergy(2 + r);
            st.AddHunger(-3);
            break;
        default:  // 35
            r = qevRandom(5);
            st.AddHealth(2 + r, eDeathCause_Illness);
            st.AddHunger(-3);
            AddHappiness(v, 2, 5);
            r = qevRandom(5);
            st.AddEnergy(2 + r);
            break;
    }
    TriplePraise(host, v);
}

// Item 14 also takes 7 off hunger and queues its energy loss as a plan step; 12 and 68 leave
// hunger alone and take energy at once. In both cases the plan is cleared before the animation is
// added, or the animation would be cleared with it.
void Sleepy(CVillager& v, int item) {
    CVillagerStats& st = v.Stats;
    Drink(v);
    if (item == 14) {
        st.AddHunger(-7);
        ClearPlan(v);
        v.Plan.AddAnimByName(2, "HeadUpEyeCloseE", false, 0.0f);
        const int r = qevRandom(30);
        // A loss of 30 to 59, which comes when the plan reaches this step.
        v.Plan.AddEnergyDown(30 + r);
        // Rolls 75 to 99 give a nap, a quarter of the uses; the other drinks below nap on 15 to
        // 99, or 85 in 100.
        const bool nap = qevRandom(100) >= 75;
        Start(v, nap ? eBehavior_TakingNap : eBehavior_GettingSomeSleep);
        return;
    }
    ClearPlan(v);
    v.Plan.AddAnimByName(2, "HeadUpEyeCloseE", false, 0.0f);
    const int r = qevRandom(20);
    st.AddEnergy(-(10 + r));
    const bool nap = qevRandom(100) >= 15;
    Start(v, nap ? eBehavior_TakingNap : eBehavior_GettingSomeSleep);
}

// Adds 40 to 89 energy at once, then queues five hops of random height. ClearPlan has to stay
// ahead of the animation and the hops, which are all plan steps.
void Energetic(CVillager& v) {
    CVillagerStats& st = v.Stats;
    Drink(v);
    ClearPlan(v);
    st.AddHunger(-4);
    v.Plan.AddAnimByName(2, "HeadUpEyeCloseE", false, 0.0f);
    const int r = qevRandom(50);
    st.AddEnergy(40 + r);
    for (int i = 0; i < 5; ++i) {
        const int height = qevRandom(25);
        v.Plan.AddHop(height);
    }
    // 85 uses in 100 send the villager outdoors, the rest to kung fu.
    const bool outdoors = qevRandom(100) >= 15;
    Start(v, outdoors ? eBehavior_ExercisingOutdoors : eBehavior_DoingKungFu);
}

// A villager of career category 0 runs away; any other celebrates, together with the working
// parent of the other gender when there is one. The mood step and the 1 to 3 happiness at the end
// go to the user in both cases, and the partner gets neither.
void Fragrance(CVillager& v) {
    ClearPlan(v);
    if (v.Career.Category() == 0) {
        RunAway(v);
    } else {
        CVillager* partner = v.Identity.Gender == eGender_Female ? g_VillagerManager.FindWorkingFather()
                                                                 : g_VillagerManager.FindWorkingMother();
        Start(v, eBehavior_CelebratingMarriage);
        // The search can come back empty, and then the user celebrates alone.
        if (partner) {
            ClearPlan(*partner);
            Start(*partner, eBehavior_CelebratingMarriage);
        }
    }
    v.Plan.AddMoodUp(35);
    AddHappiness(v, 1, 3);
}

// Hand gel, sunscreen and towelette: a moment of rubbing it in first.
void CareProduct(CVillager& v, int item) {
    ClearPlan(v);
    const int seconds = qevRandom(3);
    // Work of 2 to 4 is queued first, so the effects added to the plan below wait for it, while
    // AddHappiness acts at once.
    v.Plan.AddWork(uint32_t(2 + seconds));
    if (item == 39) {
        v.Plan.AddMoodUp(35);
        v.Plan.AddHealthUp(10);
        AddHappiness(v, 1, 3);
    } else if (item == 40) {
        v.Plan.AddMoodUp(25);
        AddHappiness(v, 1, 3);
        Start(v, eBehavior_ExercisingOutdoors);
    } else {
        v.Plan.AddGrimeDown(15);
        AddHappiness(v, 1, 3);
        const int dance = qevRandom(15);
        v.Plan.AddDance(uint32_t(5 + dance));
        for (int i = 0; i < 3; ++i) {
            const int height = qevRandom(10);
            v.Plan.AddHop(5 + height);
        }
        // This branch starts no behavior, so the queued steps have to be set going here.
        v.Plan.StartStep(v);
    }
}

// The plan is cleared before Eat because Eat queues an animation on it. Mood and health, the
// latter 3 to 7, rise as plan steps; happiness rises at once.
void Multivitamins(CVillager& v) {
    ClearPlan(v);
    Eat(v);
    v.Plan.AddMoodUp(35);
    const int r = qevRandom(5);
    v.Plan.AddHealthUp(3 + r);
    AddHappiness(v, 1, 3);
}

// A magazine for the villager's own line of work counts as ten days of it.
void ProfessionMagazine(CVillager& v, int item) {
    // Items 52, 53 and 54 map to career categories 1, 2 and 3.
    const int category = item - 52 + 1;
    if (v.Career.Category() != category) {
        // The wrong reader is only confused, yet UseOnVillager still reports the item as used, so
        // the magazine is gone.
        StartWithCaption(v, eBehavior_Confused, kConfusedCaption);
        return;
    }
    ClearPlan(v);
    for (int i = 0; i < 10; ++i) v.Career.Work(v, false, false);
    AddHappiness(v, 8, 8);
    Cheer(v);
}

// True when an object for the TV zone is found within kTvRadius of the feet; the spot it fills in
// is not needed here.
bool TvNearFeet(const CVillager& v) {
    const qevPoint feet = v.GetFeetPosition();
    CObjectSpot spot;
    return CHouseObjects::FindObjectForAction(kTvZone, feet.x, feet.y, spot, true, kTvRadius);
}

// The call to watch goes out with or without a TV nearby; the TV decides only whether the disc is
// used up. Only Consume is called because UseItemOn releases the item afterwards in either case.
void Dvd(CVillager& v) {
    g_VillagerManager.GroupStartBehavior(eBehavior_WatchingTV, CVillagerManager::kNoAgeBound,
                                         CVillagerManager::kNoAgeBound, -1, nullptr, 1);
    if (TvNearFeet(v)) Consume();
}

// One of five outcomes with equal chances: a treat, a rush to the toilet, running away, a rash, or
// a cure. Goal 44 moves on and the eating animation is queued whichever it is.
void ImportedCandy(CVillager& v) {
    CVillagerStats& st = v.Stats;
    ClearPlan(v);
    CGoalTracker::AddProgress(44, 1);
    Eat(v);
    switch (qevRandom(5)) {
        case 0:
            AddHappiness(v, 5, 8);
            Cheer(v);
            break;
        case 1:
            st.AddHappiness(-5);
            // The bladder is set rather than added to, so its earlier value does not matter.
            st.SetBladder(90);
            Start(v, eBehavior_NatureIsCalling);
            break;
        case 2:
            st.AddHappiness(-5);
            RunAway(v);
            break;
        case 3: st.StartSymptom(eSymptom_SkinRash); break;
        default:
            // The lucky outcome adds 20 health, zeroes both infection values and cures the six
            // symptoms listed; a symptom outside the list is left as it is.
            st.AddHealth(20, eDeathCause_Illness);
            st.MildInfection = 0;
            st.SevereInfection = 0;
            for (int s : {eSymptom_StomachAche, eSymptom_SkinRash, eSymptom_Headache, eSymptom_SoreThroat,
                          eSymptom_Cough, eSymptom_Hiccups})
                st.CureSymptom(s);
            break;
    }
}

// 59 rain, 60 sunshine, 65 fog and 66 snow: carried out to the yard and let go there.
void BottledWeather(CVillager& v, int item) {
    // The whole errand is laid out as plan steps in the order they must happen: walk, bend, wait,
    // puffs, and the weather last. StartStep at the end sets it going, so the weather changes only
    // if the villager gets that far. The happiness is given at once.
    ClearPlan(v);
    v.SetActivityText(eString_DeployingBottledWeather);
    AddHappiness(v, 1, 3);
    if (item == 59)
        v.Plan.AddWalkNear(1539, 208, 100, 100, 240, 0, false);
    else
        v.Plan.AddWalkTo(1539, 208, 240, 0);
    v.Plan.AddBend(1, 0);
    v.Plan.AddIdle(3, 0);
    const int kind = item == 60 ? eFloatingAnim_Rainbow : eFloatingAnim_Foam;
    // Rain gets four puffs and the others three, each shifted by a random amount below 30 both
    // ways.
    const int puffs = item == 59 ? 4 : 3;
    for (int i = 0; i < puffs; ++i) {
        const int dx = qevRandom(30);
        const int dy = qevRandom(30);
        v.Plan.AddEffectOnSelfDefault(kind, dx, dy);
    }
    switch (item) {
        case 59: v.Plan.AddWeather(kWeatherStorm); break;
        case 60: v.Plan.AddWeather(kWeatherClear); break;
        case 65: v.Plan.AddWeather(kWeatherFog); break;
        // Item 66 lands here, as UseOnVillager sends only 59, 60, 65 and 66.
        default: v.Plan.AddWeather(kWeatherSnow); break;
    }
    v.Plan.StartStep(v);
}

// Removes one dislike, the first filled entry, where -1 marks an empty one. With no dislikes the
// villager still studies and the kit is used up.
void DesensitizationKit(CVillager& v) {
    ClearPlan(v);
    AddHappiness(v, 1, 3);
    for (int32_t trait : v.Dislikes.Traits) {
        if (trait == -1) continue;
        v.Dislikes.Remove(trait);
        // Leaving right after the removal keeps the loop from walking a list that Remove has just
        // changed.
        break;
    }
    Start(v, eBehavior_Studying);
}

// The new like is a random trait number from 0 to 99, whatever the villager likes already.
void Encyclopedia(CVillager& v) {
    ClearPlan(v);
    AddHappiness(v, 1, 3);
    const int trait = qevRandom(100);
    v.AddLike(trait);
    Start(v, eBehavior_Studying);
}

// The reader gains 4 or 5 happiness. In ChildrensBook this may be another villager than the one
// the book was used on.
void ReadStory(CVillager& reader) {
    ClearPlan(reader);
    AddHappiness(reader, 4, 2);
    Start(reader, eBehavior_TellStory);
}

// The children's book: an adult reads it out, a child hands it to one; the children
// gather to listen either way.
void ChildrensBook(CVillager& v) {
    if (v.Identity.Age >= kAdultAge) {
        ReadStory(v);
    } else if (CVillager* adult = g_VillagerManager.RandomFamilyMember(kWorkingAdultsAndElders, -1, nullptr)) {
        ReadStory(*adult);
    }
    for (int slot = 0; slot < CVillagerManager::kFamilySlots; ++slot) {
        CVillager& child = g_VillagerManager.Villagers[slot];
        // Absent slots and villagers with health below 1 are passed over. A child who was handed
        // the book is not, so it listens too.
        if (!g_VillagerManager.IsPresent(slot, false) || child.Stats.Health < 1) continue;
        if (child.Identity.Age >= kAdultAge) continue;
        child.Stats.AddHappiness(5);
        Start(child, eBehavior_ListenStory);
    }
}

// One of four outcomes with equal chances: a little energy and a cheer, a queued energy loss of 30
// to 59, a jump in career progress, or a stomach ache.
void DirtyCandy(CVillager& v) {
    ClearPlan(v);
    CGoalTracker::AddProgress(44, 1);
    Eat(v);
    int r = 0;
    switch (qevRandom(4)) {
        case 0:
            r = qevRandom(5);
            v.Stats.AddEnergy(2 + r);
            Cheer(v);
            break;
        case 1:
            r = qevRandom(30);
            v.Plan.AddEnergyDown(30 + r);
            break;
        // Progress is multiplied by four, so 50 becomes 200; in category 0 it is set to 0 instead.
        case 2: v.Career.Progress = v.Career.Category() == 0 ? 0 : v.Career.Progress * 4; break;
        default: v.Stats.StartSymptom(eSymptom_StomachAche); break;
    }
}

// The effects on a villager; false when the item keeps its unit.
bool UseOnVillager(IItemUseHost& host, CVillager& v, int item) {
    // True makes UseItemOn take a unit and release the item, even where the effect was a poor one.
    switch (item) {
        case 12:
        case 14:
        case 68: Sleepy(v, item); return true;
        case 13:
        case 67: Energetic(v); return true;
        case 15:
        case 42:
        case 43:
        case 44:
        case 45: Sweets(host, v, item); return true;
        case 16:
            g_SoundManager.PlaySound(eSound_Eating);
            CGoalTracker::AddProgress(43, 1);
            // The reverse of the sweets: three scolds through the host in place of praises, and
            // the eating sound without its animation.
            for (int i = 0; i < 3; ++i) host.ScoldVillager(v);
            return true;
        case 17:
        case 34:
        case 35: Fruit(host, v, item); return true;
        case 36:
        case 37: Fragrance(v); return true;
        case 38: Multivitamins(v); return true;
        case 39:
        case 40:
        case 41: CareProduct(v, item); return true;
        case 52:
        case 53:
        case 54: ProfessionMagazine(v, item); return true;
        case 58: ImportedCandy(v); return true;
        case 59:
        case 60:
        case 65:
        case 66: BottledWeather(v, item); return true;
        case 61: DesensitizationKit(v); return true;
        case 62: Encyclopedia(v); return true;
        case 64: ChildrensBook(v); return true;
        case 69: DirtyCandy(v); return true;
        // An item not listed has no effect here and stays in the hand with its unit.
        default: return false;
    }
}

}  // namespace

// House items and pets are sorted out first because they need no villager, only the world point.
// The rest act on the villager under the press.
void UseItemOn(IItemUseHost& host, int villager, int item, int worldX, int worldY) {
    if (CStoreCatalog::IsUsedOnHouse(item)) {
        UseOnHouse(item, worldX, worldY);
        return;
    }
    if (item >= kFirstPetItem && item <= kLastPetItem) {
        UsePetItem(host, item, worldX, worldY);
        return;
    }
    // A miss changes nothing: the item stays held and can be applied again.
    if (villager == -1) return;
    CVillager& v = g_VillagerManager.GetVillager(villager);
    g_VillagerManager.SelectSlot(villager);
    // DVDs are kept out of UseOnVillager because their unit depends on a TV nearby, while the
    // release does not.
    if (item >= 55 && item <= 57) {
        Dvd(v);
        Release();
        return;
    }
    if (UseOnVillager(host, v, item)) ConsumeAndRelease();
}

}  // namespace ItemUse

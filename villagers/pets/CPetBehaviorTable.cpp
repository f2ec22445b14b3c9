// The pets' behaviour scripts and their table. Each script knows fixed spots of the
// house map; one that finds nothing usable gives up, and the pet chooses again about a
// second later.
#include "villagers/pets/CPetBehaviorTable.h"

#include "core/CInventory.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "villagers/CVillagerManager.h"
#include "villagers/pets/CPet.h"
#include "villagers/pets/CPetAnimSet.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCollisionMap.h"
#include "world/CHouseObjects.h"

// Turns a pet's behaviour into a queue of steps in its Plan. A script draws a spot at random,
// checks it against the collision map or looks for a free cell nearby, queues the walk and what
// follows it, and ends with StartAction. Scripts that clear the plan before looking leave it empty
// when they give up, while the two follow scripts and the eating ones look first, so the plan
// already running survives a failure. The constructor ties the scripts to their behaviour ids, and
// the helpers in the unnamed namespaces are shared between them.
CPetBehaviorTable g_PetBehaviorTable;

CPetBehaviorTable::CPetBehaviorTable() {
    // Rows are blanked first, so an id without a script below keeps a default row. Only
    // PetEatAtPoint takes an argument and so needs the other form of registration.
    for (CBehaviorRow& row : Table) row = CBehaviorRow{};
    Register(ePetBehavior_RoamA, PetRoamA);
    Register(ePetBehavior_RoamB, PetRoamB);
    Register(ePetBehavior_RunAndHide, PetRunAndHide);
    Register(ePetBehavior_Rest, PetRest);
    Register(ePetBehavior_TurtleFeeding, PetTurtleFeeding);
    Register(ePetBehavior_TwirlPlay, PetTwirlPlay);
    Register(ePetBehavior_SpecialAnimNE, PetSpecialAnimNE);
    Register(ePetBehavior_WanderRest, PetWanderRest);
    Register(ePetBehavior_BegAtMeal, PetBegAtMeal);
    Register(ePetBehavior_FollowVillager, PetFollowVillager);
    Register(ePetBehavior_EatAndRest, PetEatAndRest);
    RegisterWithArg(ePetBehavior_EatAtPoint, PetEatAtPoint);
    Register(ePetBehavior_FollowPet, PetFollowPet);
    Register(ePetBehavior_AnimAtSpots, PetAnimAtSpots);
    Register(ePetBehavior_SpiderClimb, PetSpiderClimb);
    Register(ePetBehavior_SpecialAnimA, PetSpecialAnimA);
    Register(ePetBehavior_SpecialAnimB, PetSpecialAnimB);
}

namespace {

constexpr int kWalkSpeed = 200;
constexpr int kRunSpeed = 350;
constexpr int kPoseIdle = 2;
// CPetManager::SubmitDraw leaves out pets whose PoseKind is 4 and writes that number out, so the
// two must change together.
constexpr int kPoseHidden = 4;
constexpr int kPoseRest = 9;
constexpr int kPoseBeg = 18;
constexpr int kZoneRestSpot = 135;
constexpr int kZoneDrink = 126;
constexpr int kZoneEat = 127;
constexpr int kSoundSlurp = 303;
constexpr int kSoundEat = 297;
constexpr int kSoundMode = 2;

void WalkTo(CPet& pet, const qevPoint& p, int speed = kWalkSpeed) { pet.Plan.AddWalkTo(p.x, p.y, speed, 0); }

void PoseFor(CPet& pet, int pose, int seconds) { pet.Plan.AddPose(uint32_t(seconds), pose); }

void AnimFor(CPet& pet, int anim, int seconds) { pet.Plan.AddAnim(uint32_t(seconds), anim, false, 0.0f); }

void Voice(CPet& pet) { pet.Plan.AddSound(pet.GetVoiceSound(), 1.0f, kSoundMode); }

// A free cell near p within a box of w (no water); x < 1 counts as none.
bool FreeNear(const qevPoint& p, int w, qevPoint& out) {
    // The out point is written even when the search fails, so a caller may use it only after a
    // true result.
    out = g_CollisionMap.RandomFreePointInBox(p.x, p.y, w, w, false, true, 0);
    return out.x >= 1;
}

bool IsBlockedSpot(const qevPoint& p) { return g_CollisionMap.IsBlocked(p.x, p.y); }

// The tarantula hides in the rooms still closed: for each of them not bought, the next
// spot from the front becomes that room's point, and only those spots count. With
// every room bought the whole list counts. Returns the number of spots to draw from.
int TarantulaSpots(qevPoint* spots, int count) {
    // Example: with items 229 and 233 missing, spots[0] becomes {1260, 842}, spots[1] becomes
    // {247, 964}, and the return value 2 keeps the caller's draw off the entries behind them. With
    // 228 and 229 both missing their common point fills two entries and is twice as likely. The
    // list is overwritten in place, so callers must pass a local array and not a static one.
    struct Room {
        int Item;
        qevPoint Point;
    };
    static const Room kRooms[] = {
        {228, {1260, 842}},  // "Bedroom 1"
        {229, {1260, 842}},  // "Bedroom 2"
        {231, {829, 1054}},  // "Small Central Room"
        {233, {247, 964}},   // "Large North Room"
    };
    int replaced = 0;
    for (const Room& room : kRooms)
        if (!CInventory::Has(room.Item) && replaced < count) spots[replaced++] = room.Point;
    return replaced > 0 ? replaced : count;
}

int* ActivitySlots(CPet& pet) {
    // The pet's own pointer comes first. The singleton is asked for only if it already exists, so
    // the result can be null and callers must test it.
    theGameState* state = pet.GameState;
    if (!state && theGameState::HasInstance()) state = theGameState::GetInstance();
    return state ? state->ActivitySlots : nullptr;
}

}  // namespace

void PetRoam(CPet& pet, int mode) {
    pet.Plan.Clear();
    qevPoint feet = pet.GetFeetPosition();

    // In 70 of 100 cases the pet first tries the rest spot the house offers. If there is none, or
    // no free cell lies beside it, control falls through to the fixed spots of its species, just
    // as in the other 30 cases.
    const int chance = qevRandom(100);
    if (chance < 70) {
        CObjectSpot spot;
        qevPoint target;
        if (CHouseObjects::FindObjectForAction(kZoneRestSpot, feet.x, feet.y, spot, false, 0) &&
            FreeNear(qevPoint{spot.X, spot.Y}, 10, target)) {
            WalkTo(pet, target);
            // The rest lasts 30 to 159 seconds, the same range as at the end of this function and
            // in PetRest.
            PoseFor(pet, kPoseRest, 30 + qevRandom(130));
            pet.Plan.StartAction();
            return;
        }
    }

    static const qevPoint kCat[] = {{1593, 1146}, {1067, 1634}, {1837, 1108}, {1556, 626}, {123, 525}, {868, 1775}};
    static const qevPoint kDog[] = {{1165, 1735}, {1538, 1014}, {1884, 1090}, {1576, 1579}, {1612, 655}, {193, 1194}};
    static const qevPoint kTurtle[] = {{1340, 1768}, {1893, 1199}, {1541, 555}, {794, 1431}};
    static const qevPoint kLizard[] = {{1650, 488}, {1129, 121}, {300, 532}, {190, 1138}, {909, 1425}};
    static const qevPoint kHamster[] = {{961, 1732}, {452, 1485}, {1708, 923}};

    qevPoint spot;
    bool stay = false;  // the turtle that stays where it is
    switch (pet.Species) {
        case ePetSpecies_Cat:
        case ePetSpecies_Dog: {
            const qevPoint* list = pet.Species == ePetSpecies_Cat ? kCat : kDog;
            int i = qevRandom(6);
            // Mode 1 draws again and replaces the first index, so only entries 0 to 2 can come up.
            // The order of the lists therefore matters: their first three spots are the ones both
            // modes share.
            if (mode == 1) i = qevRandom(3);
            spot = list[i];
            break;
        }
        case ePetSpecies_Turtle: {
            // The turtle ignores the mode: in 40 of 100 cases it sets out for one of its four
            // spots, otherwise it rests where it stands.
            const int c = qevRandom(100);
            if (c < 40) {
                spot = kTurtle[qevRandom(4)];
            } else {
                stay = true;
            }
            break;
        }
        case ePetSpecies_Lizard: {
            int i = qevRandom(5);
            if (mode == 1) i = qevRandom(3);
            spot = kLizard[i];
            break;
        }
        case ePetSpecies_Tarantula: {
            // Not static like the lists above, because TarantulaSpots writes the closed rooms'
            // points into it, and the next call must start from the plain list.
            qevPoint spots[] = {{1947, 652}, {1393, 1750}, {323, 128}, {1091, 1626}};
            const int count = TarantulaSpots(spots, 4);
            spot = spots[qevRandom(count)];
            break;
        }
        case ePetSpecies_Hamster: {
            int i = qevRandom(3);
            // The list has just three spots, so both modes draw from the same range.
            if (mode == 1) i = qevRandom(3);
            spot = kHamster[i];
            break;
        }
        default: return;
    }

    // Starting from the feet lets the staying turtle share the code below: its walk leads to where
    // it already is. For the others FreeNear replaces the value or the script gives up with an
    // empty plan.
    qevPoint target = feet;
    if (!stay && !FreeNear(spot, 20, target)) return;
    WalkTo(pet, target);
    PoseFor(pet, kPoseRest, 30 + qevRandom(130));
    pet.Plan.StartAction();
}

void PetRoamA(CPet& pet) { PetRoam(pet, 0); }

void PetRoamB(CPet& pet) { PetRoam(pet, 1); }

void PetRunAndHide(CPet& pet) {
    pet.Plan.Clear();
    // One hideout for dogs and one for all other species. The point goes to the walk as it is,
    // with no search for a free cell, so this script has no way to give up.
    const qevPoint hideout = pet.Species == ePetSpecies_Dog ? qevPoint{1868, 138} : qevPoint{109, 203};
    WalkTo(pet, hideout, kRunSpeed);
    PoseFor(pet, kPoseHidden, 50 + qevRandom(130));
    pet.Plan.StartAction();
}

void PetRest(CPet& pet) {
    pet.Plan.Clear();
    PoseFor(pet, kPoseRest, 30 + qevRandom(130));
    pet.Plan.StartAction();
}

void PetTurtleFeeding(CPet& pet) {
    pet.Plan.Clear();
    static const qevPoint kSpots[] = {{165, 1765}, {1856, 190}, {268, 296}, {752, 184}};
    const qevPoint spot = kSpots[qevRandom(4)];
    qevPoint target;
    // The box of 100 is much wider than PetRoam's 20, so the feeding place varies more around the
    // chosen spot.
    if (!FreeNear(spot, 100, target)) return;
    WalkTo(pet, target);
    AnimFor(pet, ePetAnim_TurtleFeeding, 20 + qevRandom(30));
    pet.Plan.StartAction();
}

namespace {

// A step of 30 px on each axis, either way (x first).
qevPoint TwirlStep(const qevPoint& p) {
    // Two separate draws give the four diagonals equal chances. Example: from {500, 300} with sx =
    // 1 and sy = 0 the step leads to {470, 330}.
    const int sx = qevRandom(2);
    const int x = p.x + (sx != 0 ? -30 : 30);
    const int sy = qevRandom(2);
    const int y = p.y + (sy != 0 ? -30 : 30);
    return qevPoint{x, y};
}

}  // namespace

void PetTwirlPlay(CPet& pet) {
    pet.Plan.Clear();
    static const qevPoint kSpots[] = {{1773, 568}, {505, 276}, {234, 1796}, {164, 1043}};
    qevPoint spot = kSpots[qevRandom(4)];
    // Shifts the spot by 0 to 29 px right and down before the search, so {505, 276} can become
    // anything up to {534, 305}. The spot is a copy, and the static list stays as it was.
    spot.x += qevRandom(30);
    spot.y += qevRandom(30);
    qevPoint p1;
    if (!FreeNear(spot, 100, p1)) return;
    WalkTo(pet, p1);
    AnimFor(pet, ePetAnim_TwirlLeft, 3 + qevRandom(5));
    // Each step starts from the previous stop, so p3 lies 60 px to either side of p1 or level with
    // it on each axis, and the pet can end up back at p1.
    const qevPoint p2 = TwirlStep(p1);
    WalkTo(pet, p2);
    AnimFor(pet, ePetAnim_TwirlRight, 3 + qevRandom(4));
    const qevPoint p3 = TwirlStep(p2);
    WalkTo(pet, p3);
    AnimFor(pet, ePetAnim_TwirlLeft, 3 + qevRandom(3));
    PoseFor(pet, kPoseRest, 20 + qevRandom(20));
    pet.Plan.StartAction();
}

void PetSpecialAnimNE(CPet& pet) {
    pet.Plan.Clear();
    static const qevPoint kSpots[] = {{377, 1429}, {1038, 1748}, {258, 166}, {1494, 1927}};
    const qevPoint spot = kSpots[qevRandom(4)];
    // The animation is meant for this exact point, so a blocked one is given up instead of being
    // swapped for a free cell nearby.
    if (IsBlockedSpot(spot)) return;
    WalkTo(pet, spot);
    AnimFor(pet, ePetAnim_SpecialAnimNE, 4 + qevRandom(3));
    PoseFor(pet, kPoseIdle, 1 + qevRandom(3));
    const int again = qevRandom(100);
    // Half of the time the animation is played a second time after the idle pause, for 2 to 6
    // seconds.
    if (again < 50) AnimFor(pet, ePetAnim_SpecialAnimNE, 2 + qevRandom(5));
    pet.Plan.StartAction();
}

void PetWanderRest(CPet& pet) {
    pet.Plan.Clear();
    qevPoint spots[] = {{1297, 1896}, {262, 1790}, {181, 1261}, {265, 371},
                        {865, 147},   {1703, 234}, {1867, 678}, {1881, 1590}};
    int count = 8;
    // Only the tarantula's list may shrink; with closed rooms left, count drops to the number of
    // entries replaced at the front.
    if (pet.Species == ePetSpecies_Tarantula) count = TarantulaSpots(spots, 8);
    const qevPoint spot = spots[qevRandom(count)];
    qevPoint target;
    if (!FreeNear(spot, 100, target)) return;
    WalkTo(pet, target);

    int done = 0;
    for (;;) {
        const int speed = 200 + qevRandom(50);
        const int seconds = 2 + qevRandom(10);
        pet.Plan.AddWander(uint32_t(seconds), speed);
        // Half of the wander legs end in an idle pause, and 30 in 100 of those pauses lead on to a
        // rest, which makes about 15 rests in 100 legs.
        const int idle = qevRandom(100);
        if (idle < 50) {
            PoseFor(pet, kPoseIdle, 2 + qevRandom(5));
            const int rest = qevRandom(100);
            if (rest < 30) PoseFor(pet, kPoseRest, 5 + qevRandom(20));
        }
        ++done;
        // The limit is drawn anew on each pass, from 3 to 6. Passes one and two can't end the
        // loop; the third ends it with a chance of 1 in 4, the fourth with 2 in 4, the fifth with
        // 3 in 4, and the sixth always. With the first walk the plan gets at most 1 + 6 * 3 = 19
        // steps.
        const int cycles = 3 + qevRandom(4);
        if (done >= cycles) break;
    }
    pet.Plan.StartAction();
}

void PetFollowVillager(CPet& pet) {
    const int slot = g_VillagerManager.RandomFamilySlot(false);
    // Tested before Clear, so with nobody to follow the pet's present plan is left alone.
    if (slot == -1) return;
    pet.Plan.Clear();
    pet.Plan.AddFollowVillager(slot, kWalkSpeed, 0);
    pet.Plan.StartAction();
}

void PetBegAtMeal(CPet& pet) {
    pet.Plan.Clear();
    struct Seat {
        int Slot;
        qevPoint Spot;
        int Pose;
    };
    // Slot is an index into the game state's ActivitySlots, Spot the place beside that seat and
    // Pose how the pet waits there. The array of seated entries below has room for exactly these
    // five and must grow with the table.
    static const Seat kSeats[] = {
        {14, {1208, 1327}, kPoseIdle}, {18, {1402, 1292}, kPoseBeg},  {17, {1362, 1321}, kPoseBeg},
        {16, {1312, 1353}, kPoseBeg},  {15, {1241, 1356}, kPoseIdle},
    };
    const int* slots = ActivitySlots(pet);
    if (!slots) return;
    const Seat* seated[5];
    int count = 0;
    // Gathers the seats in use, an entry of -1 being an empty one, so that the draw is even among
    // them and the pet never begs at an empty chair.
    for (const Seat& s : kSeats)
        if (slots[s.Slot] != -1) seated[count++] = &s;
    if (count == 0) return;
    const Seat& seat = *seated[qevRandom(count)];

    qevPoint target;
    if (!FreeNear(seat.Spot, 5, target)) return;
    WalkTo(pet, target);
    const int chance = qevRandom(100);
    const int look = pet.GetLook();
    if (chance < 60 && (look == 8 || look == 9)) {  // the small dogs sit up and beg
        // The seat's pose also picks the animation: the two idle seats go with NE, the three
        // begging seats with NW.
        const int anim = seat.Pose == kPoseIdle ? ePetAnim_SpecialAnimNE : ePetAnim_SpecialAnimNW;
        for (int i = 0; i < 2; ++i) {
            AnimFor(pet, anim, 2 + qevRandom(5));
            Voice(pet);
            PoseFor(pet, seat.Pose, 2 + qevRandom(3));
        }
    } else {
        for (int i = 0; i < 2; ++i) {
            Voice(pet);
            PoseFor(pet, seat.Pose, 5 + qevRandom(3));
        }
    }
    pet.Plan.StartAction();
}

namespace {

// The bowls nearest to a point: drink or eat there, or beg at empty bowls.
void EatNear(CPet& pet, const qevPoint& from, bool beggingAtEmpty) {
    const bool drinking = qevRandom(100) < 40;
    CObjectSpot spot;
    if (!CHouseObjects::FindObjectForAction(drinking ? kZoneDrink : kZoneEat, from.x, from.y, spot, true, 0))
        return;  // nothing offers it: the pet carries on
    qevPoint offset;
    if (spot.Direction != 0)
        offset = drinking ? qevPoint{-22, -10} : qevPoint{-19, -18};
    else
        offset = drinking ? qevPoint{2, -10} : qevPoint{3, -14};
    const int look = pet.GetLook();
    // DrawPet puts point B on the feet, so point A appears at feet - B + A. Solving for the feet
    // so that A lands on the bowl gives bowl + B - A. Example with made-up anchors B = {34, 60}
    // and A = {20, 40}: eating at {500, 400} with Direction 0 gives {500 + 3 + 14, 400 - 14 + 20}
    // = {517, 406}.
    const qevPoint b = g_PetAnimSet.GetPointB(56, 0, look, 1.0f);
    const qevPoint a = g_PetAnimSet.GetPointA(56, 0, look, 1.0f);
    const qevPoint target{spot.X + offset.x + b.x - a.x, spot.Y + offset.y + b.y - a.y};

    // Cleared only now that a bowl is found; before this point a return leaves the old plan
    // running.
    pet.Plan.Clear();
    if (!beggingAtEmpty || spot.EffectHandle != -1) {
        WalkTo(pet, target);
        for (int i = 0; i < 2; ++i) {
            pet.Plan.AddSound(drinking ? kSoundSlurp : kSoundEat, 1.0f, kSoundMode);
            AnimFor(pet, ePetAnim_EatN, 5 + qevRandom(7));
        }
    } else {
        // Spreads pets that beg at the same bowl: the target moves by -14 to 5 px across and 0 to
        // 9 px down.
        const int dy = qevRandom(10);
        const int dx = qevRandom(20);
        WalkTo(pet, qevPoint{target.x + 5 - dx, target.y + dy});
        for (int i = 0; i < 5; ++i) {
            PoseFor(pet, kPoseIdle, 2 + qevRandom(3));
            Voice(pet);
        }
    }
    pet.Plan.StartAction();
}

}  // namespace

void PetEatAndRest(CPet& pet) { EatNear(pet, pet.GetFeetPosition(), true); }

void PetEatAtPoint(CPet& pet, void* point) {
    // The point is read while the script runs and isn't kept, so the caller may pass the address
    // of a local.
    if (!point) return;
    EatNear(pet, *static_cast<const qevPoint*>(point), false);
}

void PetFollowPet(CPet& pet) {
    int others[CPetManager::kSlots];
    int count = 0;
    for (int slot = 0; slot < CPetManager::kSlots; ++slot) {
        if (slot == pet.SlotIndex || !g_PetManager.IsActive(slot)) continue;
        // A pet that is itself following another is passed over, so no chain forms behind it.
        if (g_PetManager.GetPet(slot).CurrentBehavior == ePetBehavior_FollowPet) continue;
        others[count++] = slot;
    }
    if (count == 0) return;
    pet.Plan.Clear();
    const int pick = qevRandom(count);
    pet.Plan.AddFollowPet(others[pick], kWalkSpeed, 0);
    pet.Plan.StartAction();
}

namespace {

int NorthernAnim() {
    const int r = qevRandom(2);
    return r != 0 ? ePetAnim_SpecialAnimNW : ePetAnim_SpecialAnimNE;
}

}  // namespace

void PetAnimAtSpots(CPet& pet) {
    pet.Plan.Clear();
    static const qevPoint kSpots[] = {{1807, 297}, {258, 259}, {232, 1814}};
    const qevPoint spot = kSpots[qevRandom(3)];
    qevPoint p1;
    if (!FreeNear(spot, 30, p1)) return;
    WalkTo(pet, p1);
    int anim = NorthernAnim();
    AnimFor(pet, anim, 3 + qevRandom(8));
    qevPoint p2;
    // The second leg is optional. If no free cell turns up near the first stop, the plan simply
    // ends after the first animation.
    if (FreeNear(p1, 30, p2)) {
        WalkTo(pet, p2);
        anim = NorthernAnim();
        AnimFor(pet, anim, 3 + qevRandom(8));
    }
    pet.Plan.StartAction();
}

void PetSpiderClimb(CPet& pet) {
    pet.Plan.Clear();
    static const qevPoint kSpots[] = {{404, 1442}, {1695, 147}, {280, 172}, {902, 1422}};
    const qevPoint spot = kSpots[qevRandom(4)];
    // As in PetSpecialAnimNE, the spot is taken exactly or not at all; the climb then lasts 6 to 9
    // seconds.
    if (IsBlockedSpot(spot)) return;
    WalkTo(pet, spot);
    AnimFor(pet, ePetAnim_SpiderClimbUp, 6 + qevRandom(4));
    pet.Plan.StartAction();
}

void PetSpecialAnimA(CPet& pet) {
    pet.Plan.Clear();
    static const qevPoint kSpots[] = {{1975, 657}, {1942, 362}, {1634, 90}, {105, 713}, {100, 1379}, {83, 1754}};
    const int i = qevRandom(6);
    if (IsBlockedSpot(kSpots[i])) return;
    WalkTo(pet, kSpots[i]);
    // The index decides the animation: spots 0 and 1 use NE, spots 2 to 5 use NW. Reordering or
    // inserting spots changes which one plays where.
    AnimFor(pet, i <= 1 ? ePetAnim_SpecialAnimNE : ePetAnim_SpecialAnimNW, 6 + qevRandom(4));
    pet.Plan.StartAction();
}

void PetSpecialAnimB(CPet& pet) {
    pet.Plan.Clear();
    static const qevPoint kSpots[] = {{816, 1776}, {1283, 1780}, {1915, 1169}, {1503, 554},
                                      {974, 1812}, {552, 1796},  {365, 1693}};
    const int i = qevRandom(7);
    if (IsBlockedSpot(kSpots[i])) return;
    WalkTo(pet, kSpots[i]);
    // The other way round from PetSpecialAnimA: the first two spots use NW and the remaining five
    // NE.
    AnimFor(pet, i <= 1 ? ePetAnim_SpecialAnimNW : ePetAnim_SpecialAnimNE, 6 + qevRandom(4));
    pet.Plan.StartAction();
}

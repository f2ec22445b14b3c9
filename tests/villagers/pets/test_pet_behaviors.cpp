// The pets' behaviour table and scripts: where each one sends the pet, what it queues,
// and when it gives up.
#include <gtest/gtest.h>

#include <set>

#include "PetFixture.h"

namespace {

class PetScriptTest : public PetTest {
protected:
    static void Own(int id) { CInventory::Owned[id - CInventory::kStockCount] = 1; }
    // A decor object whose one cell offers the zone, at (x, y): its spot is (x + 4, y + 4).
    int PlaceWithZone(int item, int x, int y, int zone, int direction = 0) {
        CFootprint fp = Footprint(1, 1, Word(false, 7, zone));
        GiveFootprint(item, fp, fp);
        return Place(item, x, y, direction);
    }
    // The food and water bowls at (x, y): drinking at (x + 4, y + 4), eating 8 px right.
    int PlaceBowls(int x, int y, int direction = 0) {
        CFootprint fp;
        fp.Resize(2, 1);
        fp.Set(0, 0, Word(false, 7, 126));
        fp.Set(0, 1, Word(false, 7, 127));
        GiveFootprint(621, fp, fp);
        return Place(621, x, y, direction);
    }
    static qevPoint Target(const CPet& pet, int i) {
        return qevPoint{pet.Plan.Actions[i].Params[1], pet.Plan.Actions[i].Params[2]};
    }
    static bool Near(const qevPoint& p, int x, int y, int d) {
        return std::abs(p.x - x) <= d && std::abs(p.y - y) <= d;
    }
    static int CountKind(const CPet& pet, int kind) {
        int n = 0;
        for (int k : Kinds(pet)) n += k == kind ? 1 : 0;
        return n;
    }
};

TEST_F(PetScriptTest, TheTableHoldsSeventeenScripts) {
    for (int id = 0; id < ePetBehavior_NumberOf; ++id) {
        const CBehaviorRow& row = g_PetBehaviorTable.Table[id];
        const bool empty = id == 0 || id == 10 || id == 12;
        EXPECT_EQ(row.Script == nullptr, empty) << id;
        EXPECT_EQ(row.TakesArgument, id == ePetBehavior_EatAtPoint ? 1 : 0) << id;
    }
}

TEST_F(PetScriptTest, RoamsGoToTheSpeciesSpotsAndRest) {
    CPet& cat = PetAt(571, 1000, 1000);
    // No resting place in the house: a spot of the cat's list, the second draw in rain.
    platform::RandScript({80, 5, 2});
    cat.StartBehavior(ePetBehavior_RoamB, nullptr);
    ASSERT_EQ(Kinds(cat), (std::vector<int>{ePetAction_WalkTo, ePetAction_Pose}));
    EXPECT_TRUE(Near(Target(cat, 0), 1837, 1108, 10)) << Target(cat, 0).x << "," << Target(cat, 0).y;
    EXPECT_EQ(Action(cat, 0).Params[0], 200);
    EXPECT_EQ(Action(cat, 1).Params[0], 9);
    platform::RandClearScript();

    // In rain only the first three spots; otherwise all six.
    const qevPoint catSpots[] = {{1593, 1146}, {1067, 1634}, {1837, 1108}, {1556, 626}, {123, 525}, {868, 1775}};
    std::set<int> seen, seenInRain;
    for (int i = 0; i < 300; ++i) {
        cat.StartBehavior(i % 2 ? ePetBehavior_RoamA : ePetBehavior_RoamB, nullptr);
        for (int s = 0; s < 6; ++s)
            if (Near(Target(cat, 0), catSpots[s].x, catSpots[s].y, 10)) (i % 2 ? seen : seenInRain).insert(s);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(seenInRain, (std::set<int>{0, 1, 2}));

    // A turtle's roam ignores the mode: with 40 in 100 a spot, else it rests where it is.
    CPet& turtle = g_PetManager.GetPet(g_PetManager.Adopt(581, 500, 500));
    turtle.SetFeetPosition(700, 700);
    platform::RandScript({80, 10, 3});
    turtle.StartBehavior(ePetBehavior_RoamB, nullptr);
    EXPECT_TRUE(Near(Target(turtle, 0), 794, 1431, 10));
    platform::RandScript({80, 40});
    turtle.StartBehavior(ePetBehavior_RoamB, nullptr);
    EXPECT_EQ(Target(turtle, 0).x, 700);
    EXPECT_EQ(Target(turtle, 0).y, 700);

    // With a resting place in the house, seven times in ten the pet goes there.
    PlaceWithZone(433, 600, 600, 135);
    platform::RandScript({69});
    cat.StartBehavior(ePetBehavior_RoamA, nullptr);
    EXPECT_TRUE(Near(Target(cat, 0), 604, 604, 5));
    EXPECT_EQ(Action(cat, 1).Params[0], 9);
    platform::RandScript({70, 0});
    cat.StartBehavior(ePetBehavior_RoamA, nullptr);
    EXPECT_TRUE(Near(Target(cat, 0), 1593, 1146, 10));
}

TEST_F(PetScriptTest, ATarantulaHidesInTheRoomsStillClosed) {
    CPet& spider = PetAt(584, 1000, 1000);
    Own(231);
    Own(233);  // both bedrooms still closed: both stand for the same point
    for (int i = 0; i < 50; ++i) {
        spider.StartBehavior(ePetBehavior_RoamA, nullptr);
        ASSERT_TRUE(Near(Target(spider, 0), 1260, 842, 10)) << Target(spider, 0).x << "," << Target(spider, 0).y;
    }
    // Every room bought: its own four spots.
    Own(228);
    Own(229);
    const qevPoint spots[] = {{1947, 652}, {1393, 1750}, {323, 128}, {1091, 1626}};
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        spider.StartBehavior(ePetBehavior_RoamA, nullptr);
        for (int s = 0; s < 4; ++s)
            if (Near(Target(spider, 0), spots[s].x, spots[s].y, 10)) seen.insert(s);
    }
    EXPECT_EQ(seen.size(), 4u);
    // Only the north room closed: its point alone, in the wander too.
    CInventory::Owned[233 - CInventory::kStockCount] = 0;
    for (int i = 0; i < 20; ++i) {
        spider.StartBehavior(ePetBehavior_WanderRest, nullptr);
        ASSERT_TRUE(Near(Target(spider, 0), 247, 964, 50));
    }
}

TEST_F(PetScriptTest, AWanderRestQueuesThreeToSixCycles) {
    CPet& dog = PetAt(576, 1000, 1000);
    std::set<int> cycles;
    for (int i = 0; i < 200; ++i) {
        dog.StartBehavior(ePetBehavior_WanderRest, nullptr);
        ASSERT_EQ(Action(dog, 0).Kind, ePetAction_WalkTo);
        const int n = CountKind(dog, ePetAction_Wander);
        ASSERT_GE(n, 3);
        ASSERT_LE(n, 6);
        cycles.insert(n);
    }
    EXPECT_EQ(cycles, (std::set<int>{3, 4, 5, 6}));

    // Each cycle: a wander of 2 + r(10) s at 200 + r(50) (the speed drawn first), then
    // with 50 in 100 an idle pose and after it with 30 in 100 a rest.
    platform::RandScript({0,  0, 0,  0,             // the spot and a free point near it
                          49, 9, 49, 4, 29, 19, 0,  // cycle 1: pose and rest; 3 cycles
                          0,  0, 50, 0,             // cycle 2: no pose
                          10, 1, 0,  0, 30, 0});    // cycle 3: pose, no rest
    dog.StartBehavior(ePetBehavior_WanderRest, nullptr);
    EXPECT_EQ(Kinds(dog), (std::vector<int>{3, 1, 2, 2, 1, 1, 2}));
    EXPECT_EQ(Action(dog, 1).Params[0], 249);
    EXPECT_EQ(Action(dog, 1).Deadline, 11u);
    EXPECT_EQ(Action(dog, 2).Deadline, 6u);
    EXPECT_EQ(Action(dog, 2).Params[0], 2);
    EXPECT_EQ(Action(dog, 3).Params[0], 9);
    EXPECT_EQ(Action(dog, 3).Deadline, 24u);
    EXPECT_EQ(Action(dog, 5).Params[0], 210);
}

TEST_F(PetScriptTest, PetsBegAtTheTableOnlyWhileSomeoneSits) {
    CPet& cat = PetAt(571, 1000, 1000);
    CPet& puppy = g_PetManager.GetPet(g_PetManager.Adopt(579, 500, 500));
    cat.Plan.AddPose(9, 9);
    puppy.Plan.AddPose(9, 9);
    g_PetManager.CallAllToMeal();
    EXPECT_EQ(QueueLength(cat), 0);  // nobody at the table: cleared, nothing queued
    EXPECT_EQ(QueueLength(puppy), 0);
    EXPECT_EQ(cat.CurrentBehavior, ePetBehavior_BegAtMeal);

    gs->ActivitySlots[16] = 3;
    gs->ActivitySlots[14] = 4;
    platform::RandScript({1});  // the second seated of 14, 16: seat 16
    cat.StartBehavior(ePetBehavior_BegAtMeal, nullptr);
    platform::RandClearScript();
    ASSERT_GE(QueueLength(cat), 5);
    EXPECT_TRUE(Near(Target(cat, 0), 1312, 1353, 3));
    EXPECT_EQ(Kinds(cat), (std::vector<int>{3, 13, 2, 13, 2}));
    EXPECT_EQ(Action(cat, 2).Params[0], 18);

    // The small dogs sit up and beg with chance 60 in 100.
    platform::RandScript({0, 0, 0, 0, 59});  // seat 14; a free point; the chance
    puppy.StartBehavior(ePetBehavior_BegAtMeal, nullptr);
    platform::RandClearScript();
    EXPECT_TRUE(Near(Target(puppy, 0), 1208, 1327, 3));
    EXPECT_EQ(Kinds(puppy), (std::vector<int>{3, 9, 13, 2, 9, 13, 2}));
    EXPECT_EQ(Action(puppy, 1).Params[0], ePetAnim_SpecialAnimNE);  // seat 14 poses idle
    EXPECT_EQ(Action(puppy, 3).Params[0], 2);
}

TEST_F(PetScriptTest, BowlsCallThePetsToEatAndDrink) {
    CPet& cat = PetAt(571, 1000, 1000);
    CPet& dog = g_PetManager.GetPet(g_PetManager.Adopt(576, 500, 500));
    dog.Plan.Clear();
    // No bowls anywhere: every pet carries on with what it did.
    cat.Plan.AddPose(9, 9);
    dog.Plan.AddWalkTo(1500, 1500, 200, 0);
    g_PetManager.CallAllToPoint(600, 600);
    EXPECT_EQ(Kinds(cat), (std::vector<int>{ePetAction_Pose}));
    EXPECT_EQ(Kinds(dog), (std::vector<int>{ePetAction_WalkTo}));
    EXPECT_EQ(cat.CurrentBehavior, ePetBehavior_EatAtPoint);

    // With bowls: drinking (40 in 100) or eating at the nearest ones.
    PlaceBowls(900, 900);
    const qevPoint b = g_PetAnimSet.GetPointB(56, 0, 0, 1.0f), a = g_PetAnimSet.GetPointA(56, 0, 0, 1.0f);
    platform::RandScript({39});
    qevPoint point{600, 600};
    cat.StartBehavior(ePetBehavior_EatAtPoint, &point);
    platform::RandClearScript();
    ASSERT_EQ(Kinds(cat), (std::vector<int>{3, 13, 9, 13, 9}));
    EXPECT_EQ(Target(cat, 0).x, 904 + 2 + b.x - a.x);
    EXPECT_EQ(Target(cat, 0).y, 904 - 10 + b.y - a.y);
    EXPECT_EQ(Action(cat, 1).Params[0], 303);  // the slurp
    EXPECT_EQ(Action(cat, 2).Params[0], ePetAnim_EatN);
    platform::RandScript({40});
    cat.StartBehavior(ePetBehavior_EatAtPoint, &point);
    platform::RandClearScript();
    EXPECT_EQ(Target(cat, 0).x, 912 + 3 + b.x - a.x);
    EXPECT_EQ(Target(cat, 0).y, 904 - 14 + b.y - a.y);
    EXPECT_EQ(Action(cat, 1).Params[0], 297);
    EXPECT_EQ(cat.StartBehavior(ePetBehavior_EatAtPoint, nullptr), true);  // no point: nothing

    // Turned bowls take the other offsets.
    CHouseObjects::Reset();
    PlaceBowls(900, 900, 1);
    CObjectSpot drink;
    ASSERT_TRUE(CHouseObjects::FindObjectForAction(126, 600, 600, drink, true, 0));
    platform::RandScript({0});
    cat.StartBehavior(ePetBehavior_EatAtPoint, &point);
    platform::RandClearScript();
    EXPECT_EQ(Target(cat, 0).x, drink.X - 22 + b.x - a.x);
    EXPECT_EQ(Target(cat, 0).y, drink.Y - 10 + b.y - a.y);
}

TEST_F(PetScriptTest, ADogDroppedAtEmptyBowlsBarksFiveTimes) {
    CPet& dog = PetAt(577, 1000, 1000);
    const int bowls = PlaceBowls(1100, 1100);
    ASSERT_EQ(CHouseObjects::Objects[bowls].EffectHandle, -1);  // switched off: empty
    SetHotspot(1000, 1024, 92);
    dog.SetFeetPosition(1000, 1000);
    dog.Drop();
    EXPECT_EQ(dog.CurrentBehavior, ePetBehavior_EatAndRest);
    ASSERT_EQ(Kinds(dog), (std::vector<int>{3, 2, 13, 2, 13, 2, 13, 2, 13, 2, 13}));
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(Action(dog, 2 + 2 * i).Params[0], 287);
        EXPECT_LE(Action(dog, 2 + 2 * i).Params[0], 295);
    }
    // Filled bowls: it eats there.
    CHouseObjects::Objects[bowls].EffectHandle = 3;
    dog.StartBehavior(ePetBehavior_EatAndRest, nullptr);
    EXPECT_EQ(Kinds(dog), (std::vector<int>{3, 13, 9, 13, 9}));
    // A turtle at empty bowls: its voice is silent, the sound actions play nothing.
    CPet& turtle = g_PetManager.GetPet(g_PetManager.Adopt(581, 500, 500));
    CHouseObjects::Objects[bowls].EffectHandle = -1;
    turtle.StartBehavior(ePetBehavior_EatAndRest, nullptr);
    EXPECT_EQ(Action(turtle, 2).Params[0], -1);
}

TEST_F(PetScriptTest, FollowScriptsThatFindNobodyLeaveTheQueue) {
    CPet& cat = PetAt(571, 1000, 1000);
    cat.Plan.AddPose(9, 9);
    cat.StartBehavior(ePetBehavior_FollowVillager, nullptr);  // no family in the house
    EXPECT_EQ(Kinds(cat), (std::vector<int>{ePetAction_Pose}));
    cat.StartBehavior(ePetBehavior_FollowPet, nullptr);  // no other pet
    EXPECT_EQ(Kinds(cat), (std::vector<int>{ePetAction_Pose}));

    // Another pet that is following too does not count.
    CPet& dog = g_PetManager.GetPet(g_PetManager.Adopt(576, 500, 500));
    CPet& lizard = g_PetManager.GetPet(g_PetManager.Adopt(582, 500, 500));
    dog.CurrentBehavior = ePetBehavior_FollowPet;
    lizard.CurrentBehavior = 0;
    cat.StartBehavior(ePetBehavior_FollowPet, nullptr);
    ASSERT_EQ(Kinds(cat), (std::vector<int>{ePetAction_FollowPet}));
    EXPECT_EQ(Action(cat, 0).Params[4], lizard.SlotIndex);
    EXPECT_EQ(Action(cat, 0).Params[0], 200);
}

TEST_F(PetScriptTest, ShortScriptsQueueTheirWalksAnimationsAndPoses) {
    CPet& cat = PetAt(571, 1000, 1000);
    CPet& dog = g_PetManager.GetPet(g_PetManager.Adopt(576, 500, 500));

    cat.StartBehavior(ePetBehavior_RunAndHide, nullptr);
    dog.StartBehavior(ePetBehavior_RunAndHide, nullptr);
    EXPECT_EQ(Target(cat, 0).x, 109);
    EXPECT_EQ(Target(dog, 0).x, 1868);
    EXPECT_EQ(Target(dog, 0).y, 138);
    EXPECT_EQ(Action(dog, 1).Params[0], 4);

    platform::RandScript({129});
    cat.StartBehavior(ePetBehavior_Rest, nullptr);
    EXPECT_EQ(Kinds(cat), (std::vector<int>{ePetAction_Pose}));
    EXPECT_EQ(cat.PoseKind, 9);
    EXPECT_EQ(Action(cat, 0).Deadline, Now() + 159);

    platform::RandScript({2});
    cat.StartBehavior(ePetBehavior_TurtleFeeding, nullptr);
    platform::RandClearScript();
    EXPECT_TRUE(Near(Target(cat, 0), 268, 296, 50));
    EXPECT_EQ(Action(cat, 1).Params[0], ePetAnim_TurtleFeeding);

    // Twirls: three walks 30 px apart on each axis.
    platform::RandScript({0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0});
    dog.StartBehavior(ePetBehavior_TwirlPlay, nullptr);
    platform::RandClearScript();
    ASSERT_EQ(Kinds(dog), (std::vector<int>{3, 9, 3, 9, 3, 9, 2}));
    const qevPoint p1 = Target(dog, 0), p2 = Target(dog, 2), p3 = Target(dog, 4);
    EXPECT_TRUE(Near(p1, 1773, 568, 50));
    EXPECT_EQ(p2.x, p1.x - 30);
    EXPECT_EQ(p2.y, p1.y + 30);
    EXPECT_EQ(p3.x, p2.x - 30);
    EXPECT_EQ(p3.y, p2.y - 30);
    EXPECT_EQ(Action(dog, 1).Params[0], ePetAnim_TwirlLeft);
    EXPECT_EQ(Action(dog, 3).Params[0], ePetAnim_TwirlRight);

    // A blocked spot: the special animations give up after clearing.
    cat.Plan.AddPose(9, 9);
    Block(377, 1429);
    platform::RandScript({0});
    cat.StartBehavior(ePetBehavior_SpecialAnimNE, nullptr);
    EXPECT_EQ(QueueLength(cat), 0);
    platform::RandScript({1, 0, 0, 49, 0});
    cat.StartBehavior(ePetBehavior_SpecialAnimNE, nullptr);
    EXPECT_EQ(Kinds(cat), (std::vector<int>{3, 9, 2, 9}));
    EXPECT_EQ(Target(cat, 0).x, 1038);

    for (int spot = 0; spot < 6; ++spot) {
        platform::RandScript({spot});
        cat.StartBehavior(ePetBehavior_SpecialAnimA, nullptr);
        EXPECT_EQ(Action(cat, 1).Params[0], spot <= 1 ? ePetAnim_SpecialAnimNE : ePetAnim_SpecialAnimNW);
    }
    for (int spot = 0; spot < 7; ++spot) {
        platform::RandScript({spot});
        cat.StartBehavior(ePetBehavior_SpecialAnimB, nullptr);
        EXPECT_EQ(Action(cat, 1).Params[0], spot <= 1 ? ePetAnim_SpecialAnimNW : ePetAnim_SpecialAnimNE);
    }
    platform::RandScript({3, 2});
    cat.StartBehavior(ePetBehavior_SpiderClimb, nullptr);
    EXPECT_EQ(Target(cat, 0).x, 902);
    EXPECT_EQ(Action(cat, 1).Params[0], ePetAnim_SpiderClimbUp);
    EXPECT_EQ(Action(cat, 1).Deadline, 8u);

    platform::RandClearScript();
    cat.StartBehavior(ePetBehavior_AnimAtSpots, nullptr);
    EXPECT_EQ(Kinds(cat), (std::vector<int>{3, 9, 3, 9}));
    EXPECT_LE(std::abs(Target(cat, 2).x - Target(cat, 0).x), 15);
}

}  // namespace

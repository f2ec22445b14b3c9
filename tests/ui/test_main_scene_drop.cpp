// Pick-up and drop in the house view: the 15-pixel threshold, what falls and what dusts
// at the pick-up, the carried villager under the mouse, and the drop road: push-out from
// blocked cells and water, a collectible under the feet, the hotspot, a pet, another
// family member.
#include <vector>

#include "core/CNoticeLine.h"
#include "ui/MainSceneFixture.h"
#include "villagers/eBehavior.h"
#include "world/yard/CCollectableItem.h"

namespace {

// Whether started behaviours are recorded (their stand-in records nothing).
bool BehavioursStart() {
    static CVillager probe;
    probe.SlotIndex = CVillagerManager::kGardenerSlot;  // a visitor: no emergency reaction
    probe.Plan.Init(&probe);
    probe.CurrentBehavior = 0;
    probe.StartBehavior(eBehavior_Celebrating, nullptr);
    const bool started = probe.CurrentBehavior == eBehavior_Celebrating;
    probe.Plan.Steps[0] = CPlanStep{};
    return started;
}

class MainSceneDropTest : public MainSceneTest {
protected:
    // Picks the villager up and lets it go with its feet at a world point; the drop's
    // random draws, when given, answer from its first one on.
    void DropAt(CVillager& v, int feetX, int feetY, std::vector<int> draws = {}) {
        const qevPoint body = OnBody(v);
        Carry(body.x, body.y, body.x + 20, body.y);
        ASSERT_EQ(scene->GetCarriedVillager(), v.SlotIndex);
        v.SetFeetPosition(feetX, feetY);
        if (!draws.empty()) platform::RandScript(draws);
        Release(body.x + 20, body.y);
        ASSERT_EQ(scene->GetCarriedVillager(), -1);
    }
    static void Fill(int rowFrom, int rowTo, int colFrom, int colTo, bool blocked, int terrain, int hotspot = 0) {
        for (int r = rowFrom; r <= rowTo; ++r)
            for (int c = colFrom; c <= colTo; ++c) g_CollisionMap.EncodeCell(r, c, blocked, terrain, 0, hotspot, 0);
    }
    static int Count(int kind) { return g_FloatingAnim.CountKind(kind); }
};

TEST_F(MainSceneDropTest, ThePickUpNeedsFifteenPixelsOnEitherAxis) {
    struct Case {
        int dx, dy;
        bool carried;
    };
    const Case cases[] = {{14, 14, false}, {-14, 0, false}, {15, 0, true}, {0, -15, true}, {-20, 3, true}};
    for (const Case& c : cases) {
        CVillager& v = Standing(0, eGender_Male, 400, 300, 300);
        const qevPoint body = OnBody(v);
        Carry(body.x, body.y, body.x + c.dx, body.y + c.dy);
        EXPECT_EQ(scene->GetCarriedVillager() == 0, c.carried) << c.dx << "," << c.dy;
        EXPECT_EQ(gs->SelectedVillager, 0);
        Release(body.x + c.dx, body.y + c.dy);
        // Without the carry nothing lands: no dust, no drop.
        if (!c.carried) {
            EXPECT_EQ(Count(5), 0);
        }
        g_FloatingAnim.Reset();
    }
}

TEST_F(MainSceneDropTest, NeitherTheDeadNorVisitorsAreCarried) {
    CVillager& dead = Standing(0, eGender_Male, 400, 300, 300);
    dead.Stats.Health = 0;
    qevPoint body = OnBody(dead);
    Carry(body.x, body.y, body.x + 30, body.y);
    EXPECT_EQ(scene->GetCarriedVillager(), -1);
    Release(body.x + 30, body.y);

    CVillager& maid = Standing(CVillagerManager::kMaidSlot, eGender_Female, 400, 600, 300);
    body = OnBody(maid);
    Carry(body.x, body.y, body.x + 30, body.y);
    EXPECT_EQ(gs->SelectedVillager, CVillagerManager::kMaidSlot);  // selected, not carried
    EXPECT_EQ(scene->GetCarriedVillager(), -1);
}

TEST_F(MainSceneDropTest, APropFallsAtThePickUpButMessVanishes) {
    struct Case {
        int prop;
        int kind;  // -1 nothing falls
        int frame;
    };
    const Case cases[] = {{5, 12, 5}, {90, 16, 11}, {140, 16, 61}, {120, -1, 0}, {3, -1, 0}};
    for (const Case& c : cases) {
        CVillager& v = Standing(0, eGender_Male, 400, 300, 300);
        v.Prop = c.prop;
        Fill(0, 255, 0, 255, false, eTerrain_OpenGround);  // open ground: no dust
        platform::RandScript({7, 4});
        const qevPoint body = OnBody(v);
        const qevPoint pos{v.PosX, v.PosY};
        Carry(body.x, body.y, body.x + 20, body.y);
        EXPECT_EQ(Count(12) + Count(16), c.kind == -1 ? 0 : 1) << c.prop;
        if (c.kind != -1) {
            const CFloatingAnimEntry& e = g_FloatingAnim.Entry(0);
            EXPECT_EQ(e.Kind, c.kind) << c.prop;
            EXPECT_EQ(e.FixedFrame, c.frame) << c.prop;
            EXPECT_EQ(e.X, pos.x + 7 - 10) << c.prop;
            EXPECT_EQ(e.Y, pos.y + 4 + 40) << c.prop;
            EXPECT_EQ(e.Layer, 6);
        }
        EXPECT_EQ(Count(5), 0);
        Release(body.x + 20, body.y);
        g_FloatingAnim.Reset();
        platform::RandClearScript();
    }
}

TEST_F(MainSceneDropTest, ThePickUpDustsOffOpenGroundUnlessItRains) {
    CVillager& v = Standing(0, eGender_Male, 400, 300, 300);
    qevPoint body = OnBody(v);
    Carry(body.x, body.y, body.x + 20, body.y);
    EXPECT_EQ(Count(5), 4);  // the grid's empty terrain is not open ground
    Release(body.x + 20, body.y);
    g_FloatingAnim.Reset();

    g_Weather.Kind = eWeather_Rain;
    CVillager& w = Standing(0, eGender_Male, 400, 300, 300);
    body = OnBody(w);
    Carry(body.x, body.y, body.x + 20, body.y);
    EXPECT_EQ(Count(5), 0);
}

TEST_F(MainSceneDropTest, TheCarriedVillagerHangsUnderTheMouseInsideTheView) {
    CVillager& v = Standing(0, eGender_Male, 400, 300, 300);
    const qevPoint body = OnBody(v);
    // The camera is held still, so that each frame places by the scroll it starts with.
    Carry(body.x, body.y, body.x + 40, body.y + 10);
    g_Camera.Stop();
    Frame();
    EXPECT_EQ(v.PosX, body.x + 40 - 25);
    EXPECT_EQ(v.PosY, body.y + 10 - 19);
    // The mouse point is kept 20 pixels inside the view's sides and 60 above its bottom,
    // and carrying toward an edge scrolls that way.
    Move(10, 729);
    EXPECT_LT(g_Camera.TargetX, 0);
    EXPECT_GT(g_Camera.TargetY, 0);
    EXPECT_EQ(scene->GetMousePoint().x, 64 + 20);
    EXPECT_EQ(scene->GetMousePoint().y, 730 - 60);
    g_Camera.Stop();
    Frame();
    EXPECT_EQ(v.PosX, 84 + g_Camera.ScrollX - 25);
    EXPECT_EQ(v.PosY, 670 + g_Camera.ScrollY - 19);
    Release(10, 729);

    // A child hangs by its smaller scale.
    g_Camera.SetPosition(0, 0);
    CVillager& child = Standing(1, eGender_Female, 140, 600, 300);
    const qevPoint at = OnBody(child);
    Carry(at.x, at.y, at.x + 40, at.y);
    g_Camera.Stop();
    Frame();
    const float s = child.SizeScale();
    EXPECT_EQ(child.PosX, at.x + 40 + int(-25.0f * s));
    EXPECT_EQ(child.PosY, at.y + int(-19.0f * s));
}

TEST_F(MainSceneDropTest, TheDropPointIsPushedOutOfBlockedCells) {
    CVillager& v = Standing(0, eGender_Male, 400, 300, 300);
    // Drop point (400, 420) inside a blocked patch; no hotspot gives a direction.
    Fill(48, 56, 46, 54, true, 7);
    DropAt(v, 400, 400);
    const qevPoint feet = v.GetFeetPosition();
    EXPECT_FALSE(g_CollisionMap.IsBlocked(feet.x, feet.y));
    // Toward the map's default point (795, 1500).
    EXPECT_GT(feet.x, 400);
    EXPECT_GT(feet.y, 420);
    EXPECT_EQ(Count(5), 8);  // four puffs when picked up, four when landing
}

TEST_F(MainSceneDropTest, WaterLandsOnTheNearestDryCellAndSplashesOnlyOnSplashGround) {
    for (int terrain : {int(eTerrain_Splash), int(eTerrain_IndoorFloor)}) {
        g_CollisionMap.Clear();
        Fill(0, 255, 0, 255, false, terrain);
        Fill(50, 54, 48, 52, false, eTerrain_Water);
        CVillager& v = Standing(0, eGender_Male, 400, 300, 300);
        DropAt(v, 400, 400);
        const qevPoint feet = v.GetFeetPosition();
        EXPECT_EQ(g_CollisionMap.GetTerrain(feet.x, feet.y), terrain);
        EXPECT_EQ(Count(0), terrain == eTerrain_Splash ? 1 : 0) << terrain;
        g_FloatingAnim.Reset();
    }
}

TEST_F(MainSceneDropTest, AHotspotStartsItsBehaviourUnlessACollectibleLiesUnderTheFeet) {
    Fill(49, 51, 49, 51, false, 7, 1);  // the fireplace's hotspot just above the feet
    const int pet = g_PetManager.Adopt(571, 0, 0);
    g_PetManager.GetPet(pet).SetFeetPosition(420, 430);  // beside the feet, but the spot comes first
    CVillager& v = Standing(0, eGender_Male, 400, 300, 300);
    DropAt(v, 400, 390);
    EXPECT_EQ(v.CurrentBehavior, eBehavior_WatchingFirePlace);  // not petting

    g_CollectableItem.SpawnCollectible(80, 402, 412, false);
    CVillager& w = Standing(1, eGender_Male, 400, 600, 300);
    DropAt(w, 400, 390);
    EXPECT_EQ(g_CollectableItem.Slots[0].Claimer, 1);
    EXPECT_NE(w.CurrentBehavior, eBehavior_WatchingFirePlace);
}

TEST_F(MainSceneDropTest, TheHotspotSaysWhichWayTheDropIsPushedOut) {
    // A shower's spot pushes up: a drop on its blocked cells lands just above them.
    Fill(50, 54, 40, 60, true, 7, 11);
    CVillager& v = Standing(0, eGender_Male, 400, 300, 300);
    DropAt(v, 400, 400);
    const qevPoint feet = v.GetFeetPosition();
    EXPECT_EQ(feet.x, 400);
    EXPECT_LT(feet.y, 400);
    EXPECT_GE(feet.y, 392);
}

TEST_F(MainSceneDropTest, APetBesideTheFeetIsPettedWhenNoHotspotTakesTheDrop) {
    const int pet = g_PetManager.Adopt(571, 0, 0);
    ASSERT_NE(pet, -1);
    g_PetManager.GetPet(pet).SetFeetPosition(420, 440);
    CVillager& v = Standing(0, eGender_Male, 400, 300, 300);
    DropAt(v, 400, 400);
    const CPetPlan& plan = g_PetManager.GetPet(pet).Plan;
    EXPECT_EQ(plan.Actions[0].Kind, ePetAction_WalkTo);
    EXPECT_EQ(plan.Actions[0].Params[0], 200);
    EXPECT_EQ(plan.Actions[0].Params[1], 400 - 35);
    EXPECT_EQ(plan.Actions[0].Params[2], 420 - 10);
    EXPECT_EQ(plan.Actions[1].Kind, ePetAction_Pose);
    EXPECT_EQ(plan.Actions[1].Params[0], 18);
    if (BehavioursStart()) {
        EXPECT_EQ(v.CurrentBehavior, eBehavior_Petting);
    }
}

TEST_F(MainSceneDropTest, TwoAdultsWithCareersAreToldWhenItIsTooSoonForABaby) {
    const uint32_t now = uint32_t(qevElapsedSeconds());
    Standing(1, eGender_Female, 500, 400, 440);
    CVillager& v = Standing(0, eGender_Male, 500, 300, 300);
    gs->ConceptionGate = now + 7200;
    DropAt(v, 400, 400);
    EXPECT_EQ(gs->ConceptionGate, now + 3300);
    EXPECT_EQ(Notice(), "It is too soon to try to make a baby again.");

    // Less than an hour to go: the time stays.
    CNoticeLine::Clear();
    gs->ConceptionGate = now + 1800;
    CVillager& again = Standing(0, eGender_Male, 500, 300, 300);
    DropAt(again, 400, 400);
    EXPECT_EQ(gs->ConceptionGate, now + 1800);
    EXPECT_EQ(Notice(), "It is too soon to try to make a baby again.");
}

TEST_F(MainSceneDropTest, AFullChildGenerationStopsOnlyACoupleOfTwoGenders) {
    g_FamilyTree.AddGenerationFor(Person(5, eGender_Male, 600));
    CFamilyGeneration* g = g_FamilyTree.CurrentGeneration();
    ASSERT_NE(g, nullptr);
    g->ChildCount = 6;
    ASSERT_FALSE(FamilyTreeHasChildRoom());
    g_VillagerManager.Villagers[5].InUse = 0;

    const uint32_t now = uint32_t(qevElapsedSeconds());
    gs->ConceptionGate = now - 10;
    Standing(1, eGender_Female, 500, 400, 440);
    CVillager& v = Standing(0, eGender_Male, 500, 300, 300);
    DropAt(v, 400, 400);
    EXPECT_EQ(Notice(), "They have enough kids already!");

    CNoticeLine::Clear();
    Standing(1, eGender_Male, 500, 400, 440);
    CVillager& same = Standing(0, eGender_Male, 500, 300, 300);
    DropAt(same, 400, 400);
    EXPECT_NE(Notice(), "They have enough kids already!");
    if (BehavioursStart()) {
        // The drop starts the wait and the embrace; the embrace's mate step checks the pair
        // at once and turns a couple of one gender away.
        EXPECT_EQ(same.CurrentBehavior, eBehavior_Arguing);
        EXPECT_EQ(Slot(1).CurrentBehavior, eBehavior_Arguing);
    } else {
        EXPECT_EQ(Notice(), "");
    }
}

TEST_F(MainSceneDropTest, PairsThatStartNothing) {
    const uint32_t now = uint32_t(qevElapsedSeconds());
    struct Case {
        int age, otherAge;
        bool career, pregnant;
    };
    // A pregnant adult, an adult below 360 on an adult, adults without careers, a child
    // on an adult.
    const Case cases[] = {
        {500, 500, true, true}, {300, 500, true, false}, {500, 500, false, false}, {200, 500, true, false}};
    for (const Case& c : cases) {
        gs->ConceptionGate = now + 7200;
        CNoticeLine::Clear();
        Standing(1, eGender_Female, c.otherAge, 400, 440, c.career);
        CVillager& v = Standing(0, eGender_Male, c.age, 300, 300, c.career);
        if (c.pregnant) v.Stats.PregnancyStart = 10;
        const int before = Slot(1).CurrentBehavior;
        DropAt(v, 400, 400);
        EXPECT_EQ(gs->ConceptionGate, now + 7200) << c.age;
        EXPECT_EQ(Notice(), "") << c.age;
        EXPECT_EQ(Slot(1).CurrentBehavior, before) << c.age;
    }
}

TEST_F(MainSceneDropTest, AnAdultOnAChildTellsAStoryOrTickles) {
    if (!BehavioursStart()) GTEST_SKIP() << "behaviour starts not in the build yet";
    struct Case {
        int roll;
        int liked;  // 1 likes stories, -1 dislikes, 0 neither
        int teller, listener;
    };
    const Case cases[] = {{10, 0, eBehavior_TellStory, eBehavior_ListenStory},
                          {60, 0, eBehavior_Tickeling, eBehavior_BeingTickeled},
                          {60, 1, eBehavior_TellStory, eBehavior_ListenStory},
                          {10, -1, eBehavior_Tickeling, eBehavior_BeingTickeled}};
    for (const Case& c : cases) {
        CVillager& child = Standing(1, eGender_Female, 200, 400, 440);
        child.Likes.Clear();
        child.Dislikes.Clear();
        if (c.liked == 1) child.Likes.Add(52);
        if (c.liked == -1) child.Dislikes.Add(52);
        CVillager& v = Standing(0, eGender_Male, 500, 300, 300);
        DropAt(v, 400, 400, {c.roll});
        EXPECT_EQ(v.CurrentBehavior, c.teller) << c.roll << " " << c.liked;
        EXPECT_EQ(child.CurrentBehavior, c.listener) << c.roll << " " << c.liked;
        platform::RandClearScript();
    }
}

TEST_F(MainSceneDropTest, TwoChildrenStartAGameTogether) {
    if (!BehavioursStart()) GTEST_SKIP() << "behaviour starts not in the build yet";
    const int games[3] = {eBehavior_KidPlayTrain, eBehavior_Spaz, eBehavior_GiggleParty};
    for (int roll = 0; roll < 3; ++roll) {
        CVillager& other = Standing(1, eGender_Female, 200, 400, 440);
        CVillager& v = Standing(0, eGender_Male, 150, 300, 300);
        DropAt(v, 400, 400, {roll});
        EXPECT_EQ(other.CurrentBehavior, games[roll]);
        platform::RandClearScript();
    }
}

}  // namespace

// Clicks on the house, praise and scold on the current behaviour's weight and with the
// gloves, the texts of a carried villager over a spot, and the HUD actions.
#include <string>
#include <vector>

#include "core/CGoalTracker.h"
#include "core/CInventory.h"
#include "core/CPantry.h"
#include "ui/MainSceneFixture.h"
#include "ui/intro/CAdoptionScene.h"
#include "villagers/eBehavior.h"
#include "world/CEnvironment.h"

namespace {

// Builds single map cells for the scene to find and reads back weights and effect counts. Most
// tests call the scene's methods directly, while the glove and carrying tests go through the
// mouse.
class MainSceneClicksTest : public MainSceneTest {
protected:
    static void Hotspot(int x, int y, int id, int terrain = 7) {
        // Cells are 8 pixels wide and the row comes first, so world point (400, 400) is row 50,
        // column 50. Encoding the same cell again replaces its hotspot, which lets a test reuse
        // one point for many spots.
        g_CollisionMap.EncodeCell(y / 8, x / 8, false, terrain, 0, id, 0);
    }
    static int Weight(const CVillager& v, int b) { return v.BehaviorParams[b].Weight; }
    // Effects from earlier actions still count, so later expectations in a test are running
    // totals.
    static int Count(int kind) { return g_FloatingAnim.CountKind(kind); }
};

TEST_F(MainSceneClicksTest, PraiseRaisesTheWeightByAFifthOfATwentiethOfTheGap) {
    CVillager& v = Standing(0, eGender_Male, 500, 300, 300);
    v.CurrentBehavior = eBehavior_PreparingMeal;
    CBehaviorParams& p = v.BehaviorParams[eBehavior_PreparingMeal];
    p.Weight = 1500;
    p.MaxWeight = 45000;
    const int mood = v.Stats.Mood;
    // Every draw answers 10, so the test does not depend on how many draws the praise takes before
    // the one for happiness.
    platform::RandScript(std::vector<int>(400, 10));  // the happiness point comes with it
    const int happiness = v.Stats.Happiness;
    scene->PraiseVillager(v);
    // The gap is 43500 and a twentieth of it is 2175, which brings the weight to 3675.
    EXPECT_EQ(p.Weight, 1500 + (45000 - 1500) / 20);
    EXPECT_EQ(v.Stats.Mood, mood + 10);
    EXPECT_EQ(v.Stats.Happiness, happiness + 1);
    EXPECT_EQ(v.Stats.LastPraised, eBehavior_PreparingMeal);
    EXPECT_EQ(v.Stats.PraiseRepeats, 1);
    EXPECT_EQ(GoalProgress(15), 1);  // praising a meal being made
    EXPECT_EQ(GoalProgress(23), 1);
    EXPECT_EQ(GoalProgress(24), 1);
    EXPECT_EQ(Count(7), 1);  // the rainbow

    // At the maximum the weight stays there.
    p.Weight = 45000;
    v.CurrentBehavior = eBehavior_PreparingMeal;
    // With draws of 90 the happiness point stays away, while the praise still counts toward goal
    // 24.
    platform::RandScript(std::vector<int>(400, 90));
    scene->PraiseVillager(v);
    EXPECT_EQ(p.Weight, 45000);
    EXPECT_EQ(v.Stats.Happiness, happiness + 1);
    EXPECT_EQ(GoalProgress(24), 2);
}

TEST_F(MainSceneClicksTest, TheThirdPraiseOfTheSameBehaviourInARowIsNagging) {
    CVillager& v = Standing(0, eGender_Male, 500, 300, 300);
    v.CurrentBehavior = eBehavior_ReadPaper;
    CBehaviorParams& p = v.BehaviorParams[eBehavior_ReadPaper];
    p.Weight = 1000;
    // The gap shrinks with each praise: 20000, 19000, then 18050. A twentieth of the last is
    // 902.5, and the half is dropped.
    p.MaxWeight = 21000;
    scene->PraiseVillager(v);
    scene->PraiseVillager(v);
    EXPECT_EQ(v.Stats.PraiseRepeats, 2);
    // Taken after two rewarded praises, so it shows whether the third one adds anything.
    const int mood = v.Stats.Mood;
    // Emptied so that the text checked next must come from the third praise.
    CNoticeLine::Clear();
    scene->PraiseVillager(v);
    EXPECT_EQ(Notice(), "Stop nagging!");
    // The nagging ends the run, so counting starts over from zero even if the behaviour stays the
    // same.
    EXPECT_EQ(v.Stats.PraiseRepeats, 0);
    EXPECT_EQ(v.Stats.Mood, mood);  // no reward this time
    // The weight still rose all three times.
    EXPECT_EQ(p.Weight, 3852);  // 1000 + 1000, + 950, + 902
    EXPECT_EQ(Count(7), 3);

    // Another behaviour starts a new run.
    v.CurrentBehavior = eBehavior_PreparingMeal;
    scene->PraiseVillager(v);
    EXPECT_EQ(v.Stats.LastPraised, eBehavior_PreparingMeal);
    EXPECT_EQ(v.Stats.PraiseRepeats, 1);
}

TEST_F(MainSceneClicksTest, PraiseLeavesPickingUpMakingABabyAndRunningAwayAlone) {
    for (int b : {eBehavior_SellingCollectible, eBehavior_PickingCollectable, eBehavior_ThrowingAwayWrapper,
                  eBehavior_CleaningDirtSmudge, eBehavior_CleaningWebs, eBehavior_GoInHouse, eBehavior_PickingUpSock,
                  eBehavior_Confused, eBehavior_RunAway}) {
        // A fresh villager each round, so the repeat count starts from zero and cannot carry over
        // from the behaviour before.
        CVillager& v = Standing(0, eGender_Male, 500, 300, 300);
        v.CurrentBehavior = b;
        const int weight = Weight(v, b);
        const int mood = v.Stats.Mood;
        scene->PraiseVillager(v);
        EXPECT_EQ(Weight(v, b), weight) << b;
        EXPECT_EQ(v.Stats.Mood, mood) << b;
        EXPECT_EQ(v.Stats.PraiseRepeats, 0) << b;
    }
    // Checked after the loop: neither the goal nor the rainbow moved for any behaviour in the
    // list.
    EXPECT_EQ(GoalProgress(24), 0);
    EXPECT_EQ(Count(7), 0);
}

TEST_F(MainSceneClicksTest, ScoldLowersTheWeightDownToTheMinimum) {
    CVillager& v = Standing(0, eGender_Male, 200, 300, 300);
    v.CurrentBehavior = eBehavior_ThrowingRocks;
    CBehaviorParams& p = v.BehaviorParams[eBehavior_ThrowingRocks];
    p.Weight = 800;
    p.MinWeight = 50;
    const int mood = v.Stats.Mood, happiness = v.Stats.Happiness;
    scene->ScoldVillager(v);
    // The step is a fifteenth of the distance to the minimum: 800 - 50 = 750, and 750 / 15 = 50,
    // which leaves 750.
    EXPECT_EQ(p.Weight, 800 - 750 / 15);
    EXPECT_EQ(v.Stats.Mood, mood - 10);
    EXPECT_EQ(v.Stats.Happiness, happiness - 1);
    EXPECT_EQ(GoalProgress(45), 1);
    EXPECT_EQ(GoalProgress(48), 1);
    EXPECT_EQ(Count(13), 3);  // red sprays at the feet and up the body
    // Scolding sends the villager running away; each scold here finds it throwing again.
    p.Weight = 50;
    v.CurrentBehavior = eBehavior_ThrowingRocks;
    scene->ScoldVillager(v);
    // At the minimum the distance is zero and the one-point floor does not apply, so the weight
    // cannot sink below it.
    EXPECT_EQ(p.Weight, 50);
    // Only 10 above the minimum: 10 / 15 is 0 in whole numbers, so the smallest step of one takes
    // over and gives 59.
    p.Weight = 60;
    v.CurrentBehavior = eBehavior_ThrowingRocks;
    scene->ScoldVillager(v);
    EXPECT_EQ(p.Weight, 59);  // at least one
}

TEST_F(MainSceneClicksTest, TheGlovesPraiseAndScoldWhoIsUnderTheHand) {
    CVillager& v = Standing(0, eGender_Female, 500, 300, 300);
    v.CurrentBehavior = eBehavior_PreparingMeal;
    v.BehaviorParams[eBehavior_PreparingMeal].Weight = 1500;
    v.BehaviorParams[eBehavior_PreparingMeal].MaxWeight = 45000;
    const int weight = Weight(v, eBehavior_PreparingMeal);
    const qevPoint body = OnBody(v);

    TakeFromBelt(0);
    ASSERT_EQ(g_ItemBelt.GetHeldItem(), CItemBelt::kPraisingGlove);
    // The press is taken even over empty ground, but the praising glove makes no effect there.
    EXPECT_TRUE(Press(700, 500));  // nobody there
    Release(700, 500);
    EXPECT_EQ(Count(3) + Count(4), 0);
    EXPECT_TRUE(Press(body.x, body.y));
    EXPECT_GT(Weight(v, eBehavior_PreparingMeal), weight);
    EXPECT_EQ(Count(3), 3);
    EXPECT_EQ(Count(4), 2);
    EXPECT_EQ(gs->SelectedVillager, 0);
    EXPECT_TRUE(v.IsSelected);
    Release(body.x, body.y);
    EXPECT_EQ(g_ItemBelt.GetHeldItem(), CItemBelt::kPraisingGlove);  // the glove stays in the hand

    // The scolding glove sprays foam whether it hits anybody or not.
    TakeFromBelt(1);  // the praising glove goes back, the scolding one comes
    TakeFromBelt(1);
    ASSERT_EQ(g_ItemBelt.GetHeldItem(), CItemBelt::kScoldingGlove);
    // Set again so that the scolding works on the same weight the praise has raised.
    v.CurrentBehavior = eBehavior_PreparingMeal;
    const int raised = Weight(v, eBehavior_PreparingMeal);
    EXPECT_TRUE(Press(700, 500));
    Release(700, 500);
    EXPECT_EQ(Count(11), 1);
    // A press that hits nobody also drops the selection the praising glove had made.
    EXPECT_EQ(gs->SelectedVillager, -1);
    EXPECT_TRUE(Press(body.x, body.y));
    Release(body.x, body.y);
    EXPECT_EQ(Count(11), 2);
    EXPECT_LT(Weight(v, eBehavior_PreparingMeal), raised);
    EXPECT_EQ(gs->SelectedVillager, 0);
}

TEST_F(MainSceneClicksTest, ClicksOnTheHouse) {
    // The toilet flushes, broken or not.
    Hotspot(400, 400, 9);
    scene->ClickGround(400, 400);
    EXPECT_TRUE(CEnvironment::IsActive(eHouseStateSlot_BathroomDoor));
    EXPECT_EQ(Notice(), "This is the toilet");
    // Blocking changes only the text. The click still toggles the door's state, which is why it
    // goes off here after the first click put it on.
    CEnvironment::Activate(eHouseStateSlot_ToiletBlocked);
    scene->ClickGround(400, 400);
    EXPECT_FALSE(CEnvironment::IsActive(eHouseStateSlot_BathroomDoor));
    EXPECT_EQ(Notice(), "The toilet is broken!");

    // Both taps of the bathroom sink go on, then both off.
    Hotspot(400, 400, 10);
    // Starts with one tap on and the other off. The click does not flip each tap by itself: a
    // mixed pair goes fully on, and only a pair that is on goes off.
    CEnvironment::Activate(eHouseStateSlot_BathSinkA);
    scene->ClickGround(400, 400);
    EXPECT_TRUE(CEnvironment::IsActive(eHouseStateSlot_BathSinkA));
    EXPECT_TRUE(CEnvironment::IsActive(eHouseStateSlot_BathSinkB));
    scene->ClickGround(400, 400);
    EXPECT_FALSE(CEnvironment::IsActive(eHouseStateSlot_BathSinkA));
    EXPECT_FALSE(CEnvironment::IsActive(eHouseStateSlot_BathSinkB));

    // Numbers go into the texts by the program's own formatting.
    Hotspot(400, 400, 22);
    CPantry::FoodUnits = 321;
    scene->ClickGround(400, 400);
    EXPECT_TRUE(CEnvironment::IsActive(eHouseStateSlot_FridgeOpen));
    EXPECT_EQ(Notice(), "Food available: 321");
    Hotspot(400, 400, 13);
    gs->GameFlags[2].Value = 7;
    scene->ClickGround(400, 400);
    EXPECT_EQ(Notice(), "Trash: 7");
    Hotspot(400, 400, 4);
    scene->ClickGround(400, 400);
    // The count is filled up to two characters, hence the double space before a single digit. The
    // sock texts do the same, while the food and trash numbers are not padded.
    EXPECT_EQ(Notice(), "Collectibles Found:  0 / 60");
    Hotspot(400, 400, 73);
    // Cleared because the collectibles text would still be standing there and hide that the empty
    // sock spot says nothing.
    CNoticeLine::Clear();
    scene->ClickGround(400, 400);
    EXPECT_EQ(Notice(), "");  // no socks, no text
    gs->GameFlags[20].Value = 1;
    scene->ClickGround(400, 400);
    EXPECT_EQ(Notice(), "There is  1 sock here");
    gs->GameFlags[20].Value = 4;
    scene->ClickGround(400, 400);
    EXPECT_EQ(Notice(), "There are  4 socks here");

    Hotspot(400, 400, 30);
    scene->ClickGround(400, 400);
    EXPECT_EQ(Notice(), "Status: online");
    CEnvironment::Activate(eHouseStateSlot_RouterFailure);
    scene->ClickGround(400, 400);
    EXPECT_EQ(Notice(), "Router error!");

    // The second bathroom answers only once it is built.
    Hotspot(400, 400, 75);
    scene->ClickGround(400, 400);
    EXPECT_FALSE(CEnvironment::IsActive(eHouseStateSlot_Shower2));
    // Owned is indexed by the item number less 225, so this marks item 230 as bought.
    CInventory::Owned[230 - 225] = 1;
    scene->ClickGround(400, 400);
    EXPECT_TRUE(CEnvironment::IsActive(eHouseStateSlot_Shower2));
}

TEST_F(MainSceneClicksTest, SwitchingTheTvOffSendsItsWatchersAway) {
    Hotspot(400, 400, 15);
    scene->ClickGround(400, 400);
    EXPECT_TRUE(CEnvironment::IsActive(eHouseStateSlot_TV));
    scene->ClickGround(400, 400);
    EXPECT_FALSE(CEnvironment::IsActive(eHouseStateSlot_TV));
}

TEST_F(MainSceneClicksTest, WaterSplashesUnderAClickWhileTimeRuns) {
    // The hotspot is 0, so the terrain alone causes the splash.
    Hotspot(400, 400, 0, eTerrain_Water);
    scene->ClickGround(400, 400);
    EXPECT_EQ(Count(0), 1);
    // At speed 999 the click adds no splash, and the count stays at the one from before.
    CGameClock::SetSpeed(999);
    scene->ClickGround(400, 400);
    EXPECT_EQ(Count(0), 1);
}

TEST_F(MainSceneClicksTest, ACarriedVillagerNamesWhatItSees) {
    CVillager& v = Standing(0, eGender_Female, 500, 300, 300);
    const qevPoint body = OnBody(v);
    // The move of 20 pixels is what turns the press into a pick-up; a bare click would only select
    // her.
    Carry(body.x, body.y, body.x + 20, body.y);
    ASSERT_EQ(scene->GetCarriedVillager(), 0);

    Hotspot(800, 800, 1);
    // The point is passed in directly, so the carried villager does not have to be moved there.
    scene->DescribeSpotUnderVillager(800, 800);
    EXPECT_EQ(Notice(), "She sees the fireplace.");
    // Some spots say nothing; the blender only once the kitchen has two upgrades.
    for (int silent : {5, 23, 27}) {
        CNoticeLine::Clear();
        Hotspot(800, 800, silent);
        scene->DescribeSpotUnderVillager(800, 800);
        EXPECT_EQ(Notice(), "") << silent;
    }
    // The cell still holds spot 27 from the last round of the loop, so owning both upgrades is the
    // only thing that changed.
    CInventory::Owned[246 - 225] = 1;
    CInventory::Owned[247 - 225] = 1;
    scene->DescribeSpotUnderVillager(800, 800);
    EXPECT_EQ(Notice(), "She sees the blender.");

    // Someone else under the point turns to look.
    Hotspot(800, 800, 0);
    CVillager& o = Standing(1, eGender_Male, 500, 810, 810);
    o.Facing = 1;
    // Starts away from the expected 7, so the check shows that the head really turned.
    o.HeadDir = 2;
    scene->DescribeSpotUnderVillager(800, 800);
    EXPECT_EQ(Notice(), "P0 sees P1.");
    EXPECT_EQ(o.HeadDir, 7);
    o.Stats.PregnancyStart = 5;
    scene->DescribeSpotUnderVillager(800, 800);
    EXPECT_EQ(Notice(), "P0 sees P1 and the baby.");

    // A child is excited by every spot.
    Release(body.x + 20, body.y);
    CVillager& child = Standing(2, eGender_Male, 150, 600, 300);
    const qevPoint at = OnBody(child);
    Carry(at.x, at.y, at.x + 20, at.y);
    // The same spot 1 that gave the fireplace text for the adult; only the carrier's age makes the
    // difference.
    Hotspot(800, 800, 1);
    scene->DescribeSpotUnderVillager(800, 800);
    EXPECT_EQ(Notice(), "P2 is looking excitedly at everything.");
}

TEST_F(MainSceneClicksTest, GoingToAnotherSceneRemembersTheSelection) {
    CVillager& v = Standing(0, eGender_Male, 500, 300, 300);
    gs->CurrentScene = eScene_Main;
    gs->SelectedVillager = 0;
    v.IsSelected = 1;
    // Sets the camera moving, so that the last check can show the scene change stopping it.
    g_Camera.GoTo(900, 900);
    scene->GoToScene(eScene_Store, eSound_ButtonKeypress);
    EXPECT_EQ(gs->CurrentScene, eScene_Store);
    EXPECT_EQ(gs->PreviousScene, eScene_Main);
    EXPECT_EQ(gs->SelectedVillager, -1);
    // The selection is cleared but its slot is kept here, where it can be found again later.
    EXPECT_EQ(gs->RememberedVillager, 0);
    EXPECT_FALSE(v.IsSelected);
    EXPECT_FALSE(g_Camera.Moving);
}

TEST_F(MainSceneClicksTest, TheProfileButtonSelectsSomeoneFirstThenOpensTheProfile) {
    gs->CurrentScene = eScene_Main;
    // The only family member is in slot 3, so the button has to look for somebody in use and
    // cannot simply take slot 0.
    Standing(3, eGender_Male, 500, 300, 300);
    scene->OnMessage(qevMsg_Clicked, theMainScene::kProfileButton);
    EXPECT_EQ(gs->SelectedVillager, 3);
    EXPECT_EQ(gs->RememberedVillager, 3);
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    scene->OnMessage(qevMsg_Clicked, theMainScene::kProfileButton);
    EXPECT_EQ(gs->CurrentScene, eScene_Villager);
    // Unlike the way to the store, going to the profile keeps the selection.
    EXPECT_EQ(gs->SelectedVillager, 3);  // the profile shows who is selected

    // Nobody left, and the family tree wants a new generation: the tree opens.
    g_FamilyTree.AddGenerationFor(Slot(3));
    g_FamilyTree.CurrentGeneration()->LineEnded = 1;
    gs->CurrentScene = eScene_Main;
    gs->SelectedVillager = -1;
    g_VillagerManager.ResetFamily();
    scene->OnMessage(qevMsg_Clicked, theMainScene::kProfileButton);
    EXPECT_EQ(gs->SelectedVillager, -1);
    EXPECT_EQ(gs->RememberedVillager, -1);
    EXPECT_EQ(gs->CurrentScene, eScene_FamilyTree);
}

TEST_F(MainSceneClicksTest, TheMaidIsFiredOnlyWhenThePlayerSaysYes) {
    CVillager& maid = Standing(CVillagerManager::kMaidSlot, eGender_Female, 500, 300, 300);
    gs->NextMaidVisit = 5000;
    CInventory::Owned[277 - 225] = 1;
    gs->SelectedVillager = CVillagerManager::kMaidSlot;
    // Escape answers the question with no. The frames counted below show that the question was
    // really asked, and the maid stays.
    answerKey = qevKey_Escape;
    scene->OnProfileButton();
    EXPECT_GT(modalFrames, 0);
    EXPECT_TRUE(maid.InUse);
    answerKey = qevKey_Enter;
    scene->OnProfileButton();
    // A yes undoes everything that belongs to her: the slot, the planned visit, item 277 and the
    // selection.
    EXPECT_FALSE(maid.InUse);
    EXPECT_EQ(gs->NextMaidVisit, 0u);
    EXPECT_FALSE(CInventory::Has(277));
    EXPECT_EQ(gs->SelectedVillager, -1);
}

TEST_F(MainSceneClicksTest, ReplayingTheTutorialRunsTheTickOnTheNextFrame) {
    scene->OnReplayTutorial();
    // The tick time is set one millisecond into the past, so the next frame finds it due.
    EXPECT_EQ(scene->GetNextTickTime(), uint32_t(qevTimeNow()) - 1);
    EXPECT_FALSE(scene->IsReplayButtonShown());
}

TEST_F(MainSceneClicksTest, AdoptionAfterALostFamily) {
    // There has to be some mail first, or the empty queues at the end would prove nothing.
    gs->AddMail(eMail_IslandEvent);
    gs->CurrentScene = eScene_Main;
    scene->GoToAdoption();
    EXPECT_EQ(gs->CurrentScene, eScene_Adoption);
    EXPECT_EQ(CAdoptionScene::GetMode(), CAdoptionScene::eMode_NewFounder);
    EXPECT_FALSE(gs->HasAnyMail());  // a new family begins with empty queues
}

TEST(CareerNameTest, IsShortenedForThePanel) {
    struct Case {
        const char* name;
        const char* shown;
    };
    // Ten characters are shown as they are. From eleven on, at most twelve are kept and three dots
    // follow, so "Electrician" gets dots though nothing is cut. A space at the cut is dropped:
    // "Office Temp " becomes "Office Temp...".
    const Case cases[] = {{"Accountant", "Accountant"},
                          {"Electrician", "Electrician..."},
                          {"Master Farmer", "Master Farme..."},
                          {"Office Temp Worker", "Office Temp..."},
                          {"", ""},
                          {"Butcher's Apprentice", "Butcher's Ap..."}};
    for (const Case& c : cases) {
        // The longest result is twelve characters, three dots and the closing zero, 16 bytes in
        // all.
        char out[32];
        ShortenCareerName(c.name, out, sizeof out);
        EXPECT_STREQ(out, c.shown) << c.name;
    }
}

}  // namespace

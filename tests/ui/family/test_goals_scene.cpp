// The goals list: its order, dragging with and without a glide, the limits of the scroll,
// the last row at the bottom, and the ways out.
#include "FamilyScreensFixture.h"

// Drives the goals list with simulated mouse and key input and checks scroll, velocity and drawn
// rows after each step. SetUp shows the scene, so a test starts with the list active. A press
// takes hold of the list, moves scroll it at once and set the velocity, and after the release each
// frame carries the glide on.
class GoalsSceneTest : public FamilyScreensTest {
protected:
    void SetUp() override {
        FamilyScreensTest::SetUp();
        scene = CAchievementsScene::GetInstance();
        Show(*scene, eScene_Goals);
    }
    // Frames until the glide stops (at most 400); the velocity of the frame before.
    float GlideOut() {
        // Stays 0 if the list is already still; otherwise it ends as the last non-zero velocity,
        // which lets a caller check the stopping threshold.
        float before = 0.0f;
        for (int i = 0; i < 400 && scene->GetVelocity() != 0.0f; ++i) {
            before = scene->GetVelocity();
            Frame(*scene);
        }
        return before;
    }
    CAchievementsScene* scene = nullptr;
};

TEST_F(GoalsSceneTest, TheTwoLastCollectionGoalsStandWithTheOtherCollectionGoals) {
    // Rows 77 and 78 show goals 93 and 94, so later rows lag by two: row 79 gives 77 and row 94
    // gives 92. Rows outside 0 to 94 give -1.
    const int cases[][2] = {{0, 0}, {76, 76}, {77, 93}, {78, 94}, {79, 77}, {94, 92}, {95, -1}, {-1, -1}};
    for (const auto& c : cases) EXPECT_EQ(CAchievementsScene::GoalAt(c[0]), c[1]) << c[0];
    EXPECT_EQ(CAchievementsScene::kMaxScroll, 5615);
}

TEST_F(GoalsSceneTest, ASlowDragMovesTheListButLeavesNoGlide) {
    Press(500, 400);
    EXPECT_TRUE(scene->IsDragging());
    Move(500, 398);
    Move(500, 397);
    EXPECT_EQ(scene->GetScroll(), 3);
    EXPECT_EQ(scene->GetVelocity(), 0.0f);
    Release(500, 397);
    Frame(*scene);
    EXPECT_EQ(scene->GetScroll(), 3);
    EXPECT_FALSE(scene->IsDragging());
}

TEST_F(GoalsSceneTest, AFlickGlidesAtMost120PixelsAFrameAndSlowsToAStop) {
    Press(500, 700);
    Move(500, 300);
    EXPECT_EQ(scene->GetScroll(), 400) << "the drag itself moves by the whole distance";
    EXPECT_EQ(scene->GetVelocity(), 120.0f);
    Release(500, 300);
    Frame(*scene);
    // The first frame moves by the full 120 before slowing: 400 + 120 = 520.
    EXPECT_EQ(scene->GetScroll(), 520);
    const float last = GlideOut();
    EXPECT_EQ(scene->GetVelocity(), 0.0f);
    EXPECT_GE(last, 0.5f);
    // Each frame keeps 95% of the velocity, and a result below 0.5 becomes zero.
    EXPECT_LT(last * 0.95f, 0.5f);
    // Upward, the glide runs the other way.
    const int at = scene->GetScroll();
    Press(500, 300);
    Move(500, 310);
    Release(500, 310);
    Frame(*scene);
    // Ten pixels come from the drag and ten from the first glide frame.
    EXPECT_EQ(scene->GetScroll(), at - 10 - 10);
}

TEST_F(GoalsSceneTest, TheScrollStaysBetweenTheTopAndTheLastRow) {
    // Only 15 pixels remain below this position, so the 600-pixel drag must be cut short.
    scene->SetScroll(5600);
    Press(500, 700);
    Move(500, 100);
    Release(500, 100);
    EXPECT_EQ(scene->GetScroll(), 5615);
    GlideOut();
    EXPECT_EQ(scene->GetScroll(), 5615);
    // At the end the last goal is the last row, with 28 pixels to spare below it.
    Frame(*scene);
    EXPECT_EQ(scene->GetFirstDrawn(), 85);
    EXPECT_EQ(scene->GetDrawnCount(), 10);
    EXPECT_EQ(CAchievementsScene::GoalAt(scene->GetFirstDrawn() + scene->GetDrawnCount() - 1), 92);
    // 5615 is 85 rows of 66 plus 5 pixels, so row 85 starts 5 pixels above the list's top.
    const int lastTop = CAchievementsScene::kListTop - 5615 % 66 + 9 * 66;
    EXPECT_EQ(lastTop + 66, 768 - 28);

    scene->SetScroll(10);
    Press(500, 100);
    Move(500, 700);
    Release(500, 700);
    EXPECT_EQ(scene->GetScroll(), 0);
    GlideOut();
    EXPECT_EQ(scene->GetScroll(), 0);
    Frame(*scene);
    EXPECT_EQ(scene->GetFirstDrawn(), 0);
    // At the top an eleventh row is partly visible at the bottom edge.
    EXPECT_EQ(scene->GetDrawnCount(), 11);
}

TEST_F(GoalsSceneTest, ComingBackKeepsThePlaceButNotTheGlide) {
    Press(500, 700);
    Move(500, 500);
    Release(500, 500);
    Frame(*scene);
    const int at = scene->GetScroll();
    // Without a running glide here, the zero velocity expected after reopening would prove
    // nothing.
    ASSERT_NE(scene->GetVelocity(), 0.0f);
    scene->SetActive(false);
    Show(*scene, eScene_Goals);
    EXPECT_EQ(scene->GetVelocity(), 0.0f);
    Frame(*scene);
    EXPECT_EQ(scene->GetScroll(), at);
}

TEST_F(GoalsSceneTest, DoneAndEscapeReturnToTheHouse) {
    ASSERT_NE(scene->FindControl(CAchievementsScene::kDoneButton), nullptr);
    Click(*scene, CAchievementsScene::kDoneButton);
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    EXPECT_EQ(gs->PreviousScene, eScene_Goals);
    gs->SwitchScene(eScene_Goals);
    // Enter must leave the list open; only Escape goes back.
    Key(qevKey_Enter);
    EXPECT_EQ(gs->CurrentScene, eScene_Goals);
    Key(qevKey_Escape);
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    EXPECT_FALSE(scene->OnMessage(qevMsg_ReleasedWithoutPress, 1));
}

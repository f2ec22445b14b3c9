// The profile of a family member: its values with and without a career, stepping through
// the household in the chosen order, renaming, the way out, and the career meter.
#include "../intro/WayInFixture.h"
#include "engine/qevControls.h"
#include "ui/store/CScrollingStoreScene.h"
#include "ui/profile/CStatBars.h"
#include "ui/profile/theVillagerScene.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"

// The fixture starts from a new game and an empty family tree. A test fills household slots with
// Member, calls Show to select one and activate the scene, then drives it with messages, presses,
// releases or keys and reads the labels back. Members must be in place before Show, since the
// family list is read right after it with no frame in between.
class VillagerSceneTest : public WayInTest {
protected:
    void SetUp() override {
        WayInTest::SetUp();
        gs->NewGame();
        g_FamilyTree.Clear();
        m_scene = std::make_unique<theVillagerScene>();
    }
    void TearDown() override {
        // The scene goes first, while the base fixture's game state still stands. The two
        // singletons are dropped so that nothing set in one test, such as the store's category,
        // reaches the next.
        m_scene.reset();
        CStatBars::DestroyInstance();
        CScrollingStoreScene::DestroyInstance();
        WayInTest::TearDown();
    }
    // A household member in the given slot.
    CVillager& Member(int slot, int age, int gender, int career) {
        // Only the fields set below are overwritten, so a second call for the same slot, as the
        // loops further down make, replaces the earlier member's values.
        CVillager& v = g_VillagerManager.Villagers[slot];
        v.InUse = 1;
        v.MovedOut = 0;
        v.Stats.Health = 70;
        v.Identity.Age = age;
        v.Identity.Gender = gender;
        v.Career.CareerId = career;
        // -1 stands for no career, in the id and in the level. With a career the level is 2, which
        // the scene shows as 3.
        v.Career.Level = career == -1 ? -1 : 2;
        v.Career.UpdateSalary();
        char name[8];
        std::snprintf(name, sizeof name, "M%d", slot);
        qevStrCopyN(v.Identity.Name, name, 20);
        return v;
    }
    void Show(int selected) {
        gs->SelectedVillager = selected;
        gs->SwitchScene(eScene_Villager);
        m_scene->SetActive(true);
    }
    std::unique_ptr<theVillagerScene> m_scene;
};

TEST_F(VillagerSceneTest, WithoutACareerTheJobRowsReadNotApplicable) {
    // Age 300 reads as 15, so 20 units make a year; the 360 units in the message below are 18
    // years.
    Member(0, 300, 1, -1);
    Show(0);
    Frame(*m_scene);
    // The leading spaces belong to the expected text, as the whole string is compared.
    const char* na = "                 N/A";
    EXPECT_STREQ(m_scene->GetValueText(theVillagerScene::eValue_Salary), na);
    EXPECT_STREQ(m_scene->GetValueText(theVillagerScene::eValue_Level), na);
    EXPECT_STREQ(m_scene->GetValueText(theVillagerScene::eValue_Profession), na);
    EXPECT_STREQ(m_scene->GetValueText(theVillagerScene::eValue_Children), "0");
    EXPECT_STREQ(m_scene->GetValueText(theVillagerScene::eValue_Married), "No");
    EXPECT_STREQ(m_scene->GetValueText(theVillagerScene::eValue_WantsKids), "") << "younger than 360 units";
    EXPECT_STREQ(m_scene->GetValueText(theVillagerScene::eValue_Age), "15");
    EXPECT_STREQ(m_scene->GetValueText(theVillagerScene::eValue_Gender), "Female");
    EXPECT_STREQ(TextOf(m_scene->GetNameField()), "M0");
    m_scene->SetActive(false);
}

// Every value stands beside its row's name, where the layout puts it.
TEST_F(VillagerSceneTest, ValuesStandBesideTheirRows) {
    // Show is not called here: the labels must have their places as soon as the scene is
    // constructed.
    const struct {
        int value, x, y;
    } rows[] = {{theVillagerScene::eValue_Age, 189, 425},
                {theVillagerScene::eValue_Children, 189, 638},
                {theVillagerScene::eValue_Profession, 626, 33},
                {theVillagerScene::eValue_WantsKids, 626, 677}};
    for (const auto& r : rows) {
        const qevRect& rect = m_scene->GetValueLabel(r.value)->GetLocalRect();
        EXPECT_EQ(rect.left, r.x) << r.value;
        EXPECT_EQ(rect.top, r.y) << r.value;
    }
}

TEST_F(VillagerSceneTest, WithACareerTheRowsShowTheJobAndTheCouple) {
    // The couple are the only two members, so the children row still reads 0 while the married row
    // reads Yes.
    CVillager& father = Member(0, 600, 0, 5);
    Member(1, 580, 1, 40);
    g_FamilyTree.AddGenerationFor(father);
    Show(0);
    Frame(*m_scene);
    char line[64];
    // The row shows six times the stored salary, so the expected text is worked out from the
    // member and not written as a fixed number.
    std::snprintf(line, sizeof line, "%d", father.Career.Salary * 6);
    EXPECT_STREQ(m_scene->GetValueText(theVillagerScene::eValue_Salary), line);
    std::snprintf(line, sizeof line, "%s (3)", father.Career.LevelName());
    EXPECT_STREQ(m_scene->GetValueText(theVillagerScene::eValue_Level), line);
    EXPECT_STREQ(m_scene->GetValueText(theVillagerScene::eValue_Profession), father.Career.Name());
    EXPECT_STREQ(m_scene->GetValueText(theVillagerScene::eValue_Married), "Yes");
    EXPECT_STREQ(m_scene->GetValueText(theVillagerScene::eValue_Children), "0");
    EXPECT_STREQ(m_scene->GetValueText(theVillagerScene::eValue_WantsKids), father.Stats.WantsKidsText());
    EXPECT_STREQ(m_scene->GetValueText(theVillagerScene::eValue_Gender), "Male");
    m_scene->SetActive(false);
}

// Ascending by age: 1 (400), 2 (500), 0 (600). Next past the end is the first, Previous
// before the first the last; a new sort order counts from the next step.
TEST_F(VillagerSceneTest, NextAndPreviousWrapAndASortChangeCountsFromTheNextStep) {
    Member(0, 600, 0, -1);
    Member(1, 400, 1, -1);
    Member(2, 500, 0, -1);
    // Age 450 would fall between 400 and 500. If the moved-out member or the one with no health
    // were counted, the count would not be 3 and slot 2 would not be at index 1.
    Member(3, 450, 0, -1).MovedOut = 1;
    Member(4, 450, 0, -1).Stats.Health = 0;
    Show(0);
    ASSERT_EQ(m_scene->GetFamilyCount(), 3);
    EXPECT_EQ(m_scene->GetFamilySlot(0), 1);
    EXPECT_EQ(m_scene->GetFamilySlot(1), 2);
    EXPECT_EQ(m_scene->GetFamilySlot(2), 0);
    // Slot 0 is the oldest and stands last, at index 2, so Next wraps to index 0, which is slot 1.
    m_scene->OnMessage(qevMsg_Clicked, theVillagerScene::kNextButton);
    EXPECT_EQ(gs->SelectedVillager, 1);
    EXPECT_EQ(g_VillagerManager.Villagers[1].IsSelected, 1);
    EXPECT_EQ(g_VillagerManager.Villagers[0].IsSelected, 0);
    EXPECT_STREQ(TextOf(m_scene->GetNameField()), "M1");
    m_scene->OnMessage(qevMsg_Clicked, theVillagerScene::kPreviousButton);
    EXPECT_EQ(gs->SelectedVillager, 0);
    Press(530, 540);  // the unsorted area
    EXPECT_EQ(m_scene->GetSortMode(), theVillagerScene::eSort_None);
    EXPECT_EQ(m_scene->GetFamilySlot(0), 1) << "the order stays until the next step";
    // This step sorts the list anew. Without a sort the order is that of the slots, so slot 0
    // moves from the last place to the first and slot 2 to the last.
    m_scene->OnMessage(qevMsg_Clicked, theVillagerScene::kPreviousButton);
    EXPECT_EQ(m_scene->GetFamilySlot(0), 0);
    EXPECT_EQ(m_scene->GetFamilySlot(2), 2);
    Press(750, 540);  // health
    EXPECT_EQ(m_scene->GetSortMode(), theVillagerScene::eSort_Health);
    m_scene->SetActive(false);
}

TEST_F(VillagerSceneTest, DoneRenamesInTheTreeAndAnEmptyNameKeepsTheOldOne) {
    CVillager& v = Member(0, 600, 0, 5);
    g_FamilyTree.AddGenerationFor(v);
    Show(0);
    m_scene->GetNameField()->SetText("");
    m_scene->OnMessage(qevMsg_Clicked, theVillagerScene::kDoneButton);
    EXPECT_STREQ(v.Identity.Name, "M0");
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    // Done has left for the main scene. Showing the member again switches back to the profile, so
    // the later check for the main scene tests the Escape key and not the first round.
    m_scene->SetActive(false);
    Show(0);
    m_scene->GetNameField()->SetText("Rowan");
    qevEventManager::Get()->PostKey(qevEvent_Key, qevKey_Escape, 0);  // as Done
    EXPECT_STREQ(v.Identity.Name, "Rowan");
    // The name is held in the tree as well as in the villager, and a rename must reach both.
    EXPECT_STREQ(g_FamilyTree.CurrentGeneration()->PartnerA.Name, "Rowan");
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    m_scene->SetActive(false);
}

TEST_F(VillagerSceneTest, TheUpgradeCornerOpensTheStoreAtTheRightCategory) {
    for (int career : {5, -1}) {
        Member(0, 600, 0, career);
        Show(0);
        // Category 2 is neither of the expected ones, so the check cannot pass on a value left
        // from the round before.
        CScrollingStoreScene::GetInstance()->SetCategory(2);
        Release(20, 20);
        EXPECT_EQ(CScrollingStoreScene::GetInstance()->GetCategory(), career == -1 ? 19 : 18) << career;
        EXPECT_EQ(gs->CurrentScene, eScene_Store);
        m_scene->SetActive(false);
    }
}

// The career meter is full from level 7 on, whatever the progress.
TEST_F(VillagerSceneTest, TheCareerMeterIsFullAtTheTopLevel) {
    // One flat colour lets a single pixel tell whether the meter reaches that place.
    Grid("VD_progressbar-red.jpg", 1, 290, 33, 0xFFC00000u);
    for (int level : {6, 7}) {
        CVillager& v = Member(0, 600, 0, 5);
        v.Career.Level = level;
        // Set after Member, which puts the level at 2. The progress is the same in both rounds, so
        // only the level can make the difference.
        v.Career.Progress = 300;
        Show(0);
        // Blackening the back buffer removes the red of the round before.
        FillBack(0xFF000000u);
        m_scene->Draw();
        // At 200 pixels in, red shows only if the meter is full; at 5 pixels in, it shows at both
        // levels, which proves that the meter is drawn at level 6 too.
        EXPECT_EQ(Px(617 + 200, 190) == 0xFFC00000u, level == 7) << level;
        EXPECT_EQ(Px(617 + 5, 190), 0xFFC00000u) << level;
        m_scene->SetActive(false);
    }
}

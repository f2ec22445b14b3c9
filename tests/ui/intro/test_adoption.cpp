// The adoption certificate: new candidates, adopting the founder of a family, the grown
// children of mode 1, the work tip by career, and a household with no room.
#include "WayInFixture.h"
#include "core/CBankAccount.h"
#include "core/CGameClock.h"
#include "core/CGoalTracker.h"
#include "engine/qevControls.h"
#include "ui/CTipManager.h"
#include "ui/intro/CAdoptionScene.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillagerManager.h"

// Plays the adoption scene through its messages and checks what it leaves in the household, the
// family tree, the bank, the goals and the game state. SetUp saves a player with one resident and
// fetches the scene; Show then picks the mode and activates it, after which a candidate can be
// read. A candidate sits in a villager slot with InUse still 0, and Adopt is what turns it into a
// resident and leads to the main scene. The tests of the next generation first build a founder
// with children, because their candidates come from that family.
class AdoptionTest : public WayInTest {
protected:
    void SetUp() override {
        WayInTest::SetUp();
        SavePlayer(1, "Wren", 5000);
        scene = CAdoptionScene::GetInstance();
    }
    void TearDown() override {
        // The scene is switched off and destroyed while the base fixture is still up, so the next
        // test gets a new instance.
        if (scene->IsActive()) scene->SetActive(false);
        CAdoptionScene::DestroyInstance();
        WayInTest::TearDown();
    }
    void Show(int mode) {
        // The instance exists since SetUp, so the mode is set before activation, when the
        // candidates are made. Switching to the adoption scene first also gives the later checks
        // for eScene_Main something to prove.
        CAdoptionScene::SetMode(mode);
        gs->SwitchScene(eScene_Adoption);
        scene->SetActive(true);
    }
    static int InUse() {
        int n = 0;
        // Adds up the flags, which hold 0 or 1. A candidate on show has 0 and is not counted.
        for (int i = 0; i < CVillagerManager::kFamilySlots; ++i) n += g_VillagerManager.Villagers[i].InUse;
        return n;
    }
    // A founder in slot 0 with `children` children in the house, all in the family tree.
    void FamilyWithChildren(int children) {
        // The household and the tree are emptied together so that slots and tree entries match:
        // the founder gets slot 0 and child i gets slot i + 1.
        g_VillagerManager.ResetFamily();
        g_FamilyTree.Clear();
        const int founder = g_VillagerManager.AddNewVillager(-1, 0, 600);
        ASSERT_EQ(founder, 0);
        g_FamilyTree.AddGenerationFor(g_VillagerManager.Villagers[0]);
        for (int i = 0; i < children; ++i) {
            const int child = g_VillagerManager.AddNewVillager(-1, i % 2, 200);
            ASSERT_EQ(child, i + 1);
            ASSERT_TRUE(g_FamilyTree.AddChild(g_VillagerManager.Villagers[child]));
        }
    }
    CAdoptionScene* scene = nullptr;
};

TEST_F(AdoptionTest, NewCandidatesAreYoungAdultsWithSavingsAndNotYetInTheHouse) {
    // With somebody in the house beforehand, the count of 0 below shows that the scene emptied it.
    g_VillagerManager.Villagers[0].InUse = 1;
    Show(CAdoptionScene::eMode_NewFamily);
    EXPECT_NE(scene->FindControl(CAdoptionScene::kTryAgainButton), nullptr);
    // Each click draws at random, so the ranges are tried on 60 candidates. Ages count 20 units to
    // the year: 24 to 29 years is 480 to 580, in whole years.
    for (int i = 0; i < 60; ++i) {
        const int slot = scene->GetCandidate();
        ASSERT_NE(slot, -1);
        const CVillager& v = g_VillagerManager.Villagers[slot];
        EXPECT_GE(v.Identity.Age, 24 * 20);
        EXPECT_LE(v.Identity.Age, 29 * 20);
        EXPECT_EQ(v.Identity.Age % 20, 0);
        EXPECT_GE(scene->GetSavings(), 150.0);
        EXPECT_LE(scene->GetSavings(), 389.0);
        EXPECT_EQ(InUse(), 0) << "the household was emptied; a candidate is only shown";
        EXPECT_STREQ(TextOf(scene->GetNameField()), v.Identity.Name);
        EXPECT_STREQ(scene->GetValueText(1), v.Identity.Gender == 0 ? "Male" : "Female");
        scene->OnMessage(qevMsg_Clicked, CAdoptionScene::kTryAgainButton);
    }
}

TEST_F(AdoptionTest, TheFirstDrawsChooseGenderAndAge) {
    Show(CAdoptionScene::eMode_NewFamily);
    // The script is set after Show, whose own candidate would otherwise use up the two numbers.
    // The second draw gives 24 + 5 = 29 years, stored as 29 * 20 = 580.
    platform::RandScript({0, 5});  // 0 % 2: female; 5 % 6: 29 years
    scene->OnMessage(qevMsg_Clicked, CAdoptionScene::kTryAgainButton);
    const CVillager& v = g_VillagerManager.Villagers[scene->GetCandidate()];
    EXPECT_EQ(v.Identity.Gender, 1);
    EXPECT_EQ(v.Identity.Age, 580);
    EXPECT_STREQ(scene->GetValueText(0), "29");
}

TEST_F(AdoptionTest, AdoptingFoundsTheFamilyWithTheCandidatesSavings) {
    // Two goals with progress tell the cases apart: adopting sets the locked one, 12, back to 0
    // and leaves the unlocked one, 13, at 6.
    CGoalTracker::Entries[12].Progress = 3;
    CGoalTracker::Entries[13].Unlocked = 1;
    CGoalTracker::Entries[13].Progress = 6;
    Show(CAdoptionScene::eMode_NewFamily);
    const int slot = scene->GetCandidate();
    // The savings are read before Adopt, to be compared with the bank balance afterwards. The
    // certificate shows them without their fraction, next to six times the Salary field.
    const double savings = scene->GetSavings();
    char salary[64];
    std::snprintf(salary, sizeof salary, "%d/day. %u in bank", g_VillagerManager.Villagers[slot].Career.Salary * 6,
                  unsigned(savings));
    EXPECT_STREQ(scene->GetValueText(3), salary);
    scene->GetNameField()->SetText("Marigold");
    EXPECT_FALSE(scene->OnMessage(qevMsg_Clicked, CAdoptionScene::kAdoptButton));
    const CVillager& v = g_VillagerManager.Villagers[slot];
    EXPECT_EQ(v.InUse, 1);
    EXPECT_EQ(InUse(), 1);
    EXPECT_STREQ(v.Identity.Name, "Marigold");
    EXPECT_EQ(v.IsSelected, 1);
    EXPECT_EQ(gs->SelectedVillager, slot);
    EXPECT_EQ(gs->RememberedVillager, slot);
    EXPECT_EQ(g_FamilyTree.GenerationNumber(), 1);
    // The typed name has to reach the tree's record as well as the villager.
    EXPECT_STREQ(g_FamilyTree.CurrentGeneration()->PartnerA.Name, "Marigold");
    EXPECT_EQ(CBankAccount::GetBalance(), savings);
    EXPECT_EQ(gs->NextProposalCheck, CGameClock::Now() + 180);
    EXPECT_EQ(CGoalTracker::Entries[12].Progress, 0);
    EXPECT_EQ(CGoalTracker::Entries[13].Progress, 6) << "an unlocked goal keeps its count";
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
}

TEST_F(AdoptionTest, EscapeAdoptsAndAnEmptyNameKeepsTheGeneratedOne) {
    Show(CAdoptionScene::eMode_NewFamily);
    const int slot = scene->GetCandidate();
    // Kept as a string of its own, since the villager's buffer is what adopting might change.
    const std::string name = g_VillagerManager.Villagers[slot].Identity.Name;
    scene->GetNameField()->SetText("");
    // The key goes through the event manager, not straight to OnMessage, so this also needs the
    // scene to be the one taking events; the fixture has switched the parent off for that.
    qevEventManager::Get()->PostKey(qevEvent_Key, qevKey_Escape, 0);
    EXPECT_EQ(g_VillagerManager.Villagers[slot].InUse, 1);
    EXPECT_EQ(g_VillagerManager.Villagers[slot].Identity.Name, name);
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
}

// The tutorial's work tip points at the kitchen, the office or the workshop.
TEST_F(AdoptionTest, TheWorkTipPointsAtTheWorkplaceOfTheCareer) {
    struct Case {
        int career, kind, x, y, cameraX, cameraY;
    };
    const Case cases[] = {{0, 1, 1305, 1138, 812, 986},
                          {38, 3, 1539, 1032, 1175, 781},
                          {95, 3, 1143, 1695, 650, 1379},
                          {-1, 0, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        g_TipManager.Reset();
        // A copy, not a reference: it has to hold the tip as it was after Reset, while the entry
        // itself may change on Adopt.
        const CTipManager::Entry before = g_TipManager.GetEntry(2135);
        Show(CAdoptionScene::eMode_NewFamily);
        CVillager& v = g_VillagerManager.Villagers[scene->GetCandidate()];
        // The career is replaced after the candidate was drawn and before Adopt, so the tip must
        // be worked out at adoption from the villager's career at that moment.
        v.Career.CareerId = c.career;
        v.Career.Level = c.career == -1 ? -1 : 0;
        scene->OnMessage(qevMsg_Clicked, CAdoptionScene::kAdoptButton);
        scene->SetActive(false);
        const CTipManager::Entry& tip = g_TipManager.GetEntry(2135);
        // Without a career the tip keeps its reset arrow, and the zeros in the table's last row
        // are not compared.
        if (c.career == -1) {
            EXPECT_EQ(tip.ArrowKind, before.ArrowKind);
            EXPECT_EQ(tip.ArrowX, before.ArrowX);
            continue;
        }
        EXPECT_EQ(tip.Flags, 1) << c.career;
        EXPECT_EQ(tip.ArrowKind, c.kind) << c.career;
        EXPECT_EQ(tip.ArrowX, c.x) << c.career;
        EXPECT_EQ(tip.ArrowY, c.y) << c.career;
        EXPECT_EQ(tip.InWorld, 1) << c.career;
        EXPECT_EQ(tip.CameraX, c.cameraX) << c.career;
        EXPECT_EQ(tip.CameraY, c.cameraY) << c.career;
    }
}

TEST_F(AdoptionTest, GrownChildrenAreOfferedInTurnAndTheChosenOneStaysAlone) {
    FamilyWithChildren(3);
    gs->AddMail(eMail_Proposal);
    Show(CAdoptionScene::eMode_NextGeneration);
    ASSERT_EQ(scene->GetCandidateCount(), 3);
    EXPECT_NE(scene->FindControl(CAdoptionScene::kTryAgainButton), nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(scene->GetHeirLink(i), i + 1);
        const int copy = scene->GetCandidateSlot(i);
        // The founder and three children fill slots 0 to 3, so the copies on offer start at slot 4
        // or later and are not yet residents.
        EXPECT_GE(copy, 4);
        EXPECT_EQ(g_VillagerManager.Villagers[copy].InUse, 0);
    }
    // Each pass checks and then clicks. Five clicks over three candidates wrap round once, 5 % 3 =
    // 2, which leaves the third child on show for Adopt.
    const int order[] = {0, 1, 2, 0, 1};
    for (int i : order) {
        EXPECT_EQ(scene->GetCandidate(), scene->GetCandidateSlot(i));
        scene->OnMessage(qevMsg_Clicked, CAdoptionScene::kTryAgainButton);
    }
    ASSERT_EQ(scene->GetCandidate(), scene->GetCandidateSlot(2));
    const int chosen = scene->GetCandidate();
    scene->OnMessage(qevMsg_Clicked, CAdoptionScene::kAdoptButton);
    EXPECT_EQ(InUse(), 1) << "the parents and the others leave the house";
    EXPECT_EQ(g_VillagerManager.Villagers[chosen].InUse, 1);
    EXPECT_FALSE(gs->HasAnyMail());
    EXPECT_EQ(g_FamilyTree.GenerationNumber(), 2);
    // The two links count differently: the scene gave 3 for this child, the tree's record holds 2.
    EXPECT_EQ(g_FamilyTree.CurrentGeneration()->PartnerA.HeirLink, 2) << "linked to the third child";
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
}

TEST_F(AdoptionTest, ASingleGrownChildIsOfferedWithoutTryAgain) {
    FamilyWithChildren(1);
    Show(CAdoptionScene::eMode_NextGeneration);
    // With one candidate there is no other to turn to, so the button is left out.
    EXPECT_EQ(scene->FindControl(CAdoptionScene::kTryAgainButton), nullptr);
    EXPECT_EQ(scene->GetCandidate(), scene->GetCandidateSlot(0));
}

// With every place of the house taken nobody can be offered: Adopt says so and goes back
// home with the family as it was.
TEST_F(AdoptionTest, AFullHouseholdAdoptsNobodyAndLosesNothing) {
    FamilyWithChildren(2);
    // The founder and two children hold slots 0 to 2, and this loop takes the rest up to 30, so no
    // slot is free for a candidate's copy.
    for (int slot = 3; slot < CVillagerManager::kFamilySlots; ++slot)
        ASSERT_EQ(g_VillagerManager.AddNewVillager(-1, 0, 600), slot);
    CGoalTracker::Entries[12].Progress = 3;
    const double balance = CBankAccount::GetBalance();
    parent.SetActive(true);  // under the message box
    Show(CAdoptionScene::eMode_NextGeneration);
    EXPECT_EQ(scene->GetCandidateCount(), 0);
    EXPECT_EQ(scene->GetCandidate(), -1);
    // Adopt runs the message box inside OnMessage, so the key that closes it must be planned
    // beforehand.
    Play([&](int frame) {
        if (frame == 5) Key(qevKey_Enter);
    });
    scene->OnMessage(qevMsg_Clicked, CAdoptionScene::kAdoptButton);
    EXPECT_GT(Frames(), 0) << "the message box was shown";
    EXPECT_EQ(InUse(), 30);
    EXPECT_EQ(g_FamilyTree.GenerationNumber(), 1);
    // The goal's count is set back by a real adoption, so here it stays at 3.
    EXPECT_EQ(CGoalTracker::Entries[12].Progress, 3);
    EXPECT_EQ(CBankAccount::GetBalance(), balance);
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
}

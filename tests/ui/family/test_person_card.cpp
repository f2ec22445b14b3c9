// The person card of the family tree: its rows with and without a job, notes kept by OK
// and dropped by Escape, and texts of a damaged save that lack their terminators.
#include <cstring>

#include "FamilyScreensFixture.h"
#include "villagers/CCareer.h"

// Drives the person card with one sample record and checks its labels, its notes field and its
// result. SetUp fills the record, Run builds a card over it, plays the modal frames and returns
// what DoModal gave. The test's step has to close the card, by a key or by OK. The record outlives
// each card, so notes kept by one run are the starting text of the next.
class PersonCardTest : public FamilyScreensTest {
protected:
    void SetUp() override {
        FamilyScreensTest::SetUp();
        person.Present = 1;
        std::snprintf(person.Name, sizeof person.Name, "Hazel");
        std::snprintf(person.LikesText, sizeof person.LikesText, "Cooking, Music");
        std::snprintf(person.DislikesText, sizeof person.DislikesText, "Rain");
        std::snprintf(person.Notes, sizeof person.Notes, "First baker");
    }
    // Runs the card; `step` plays each frame once the card has faded in.
    int Run(std::function<void(CFamilyTreeInfoDlg&)> step) {
        CFamilyTreeInfoDlg card(person);
        // The hook goes in before DoModal, which returns once the card has closed. From frame 6 on
        // it calls step again on each frame that shows this card, so a step must bear being
        // repeated.
        Play([&](int frame) {
            if (frame >= 6 && CFamilyTreeInfoDlg::Showing() == &card) step(card);
        });
        parent.SetActive(true);
        const int result = card.DoModal(&parent, false);
        parent.SetActive(false);
        // The hook refers to the local card and to step, so it is taken out before they go away.
        Play(nullptr);
        return result;
    }
    std::vector<std::string> Labels(CFamilyTreeInfoDlg& card) {
        std::vector<std::string> texts;
        for (int i = 0; i < card.GetLabelCount(); ++i) texts.push_back(card.GetLabelText(i));
        return texts;
    }
    CFamilyPerson person;
};

TEST_F(PersonCardTest, TheRowsMoveDownForAJob) {
    for (int career : {-1, 12}) {
        person.CareerId = career;
        Run([&](CFamilyTreeInfoDlg& card) {
            std::vector<std::string> expected = {"Name:",     "Hazel", "Likes:", "Cooking, Music",
                                                 "Dislikes:", "Rain",  "Notes:"};
            if (career != -1) {
                // The job's two labels go in at indexes 2 and 3, which pushes the likes' value
                // from 3 to 5.
                expected.insert(expected.begin() + 2, {"Job:", CareerName(career)});
            }
            EXPECT_EQ(Labels(card), expected) << career;
            // A job row takes 30 pixels: likes, dislikes and notes stand at 80, 110 and 140
            // without it, at 110, 140 and 170 with it.
            const int y = career == -1 ? 80 : 110;
            const int likes = career == -1 ? 3 : 5;
            EXPECT_EQ(card.GetLabelPosition(1).x, 170);
            EXPECT_EQ(card.GetLabelPosition(likes).x, 165);
            EXPECT_EQ(card.GetLabelPosition(likes).y, y);
            EXPECT_EQ(card.GetLabelPosition(likes + 2).y, y + 30);
            EXPECT_EQ(card.GetLabelPosition(likes + 3).y, y + 60);
            qevTextControl* notes = card.GetNotesField();
            EXPECT_STREQ(TextOf(notes), "First baker");
            EXPECT_TRUE(notes->IsEditing()) << "editing starts at once";
            EXPECT_EQ(notes->GetLocalRect().left, 170);
            EXPECT_EQ(notes->GetLocalRect().top, y + 60);
            EXPECT_EQ(notes->GetMaxLength(), 80);
            EXPECT_NE(card.FindControl(CFamilyTreeInfoDlg::kOkButton), nullptr);
            Key(qevKey_Escape);
        });
    }
}

TEST_F(PersonCardTest, OKKeepsTheNotesAndEscapeDropsThem) {
    bool typed = false;
    auto typeThen = [&](std::function<void(CFamilyTreeInfoDlg&)> close) {
        typed = false;
        // The first call types and a later frame closes. The flag is shared by reference so that
        // typeThen can reset it for each run; close is copied, as the parameter is gone when the
        // step runs.
        return [&typed, close](CFamilyTreeInfoDlg& card) {
            if (!typed) {
                Type(" of the town");
                typed = true;
                return;
            }
            close(card);
        };
    };
    EXPECT_EQ(Run(typeThen([](CFamilyTreeInfoDlg&) { Key(qevKey_Escape); })), -1);
    EXPECT_STREQ(person.Notes, "First baker");
    EXPECT_EQ(Run(typeThen([](CFamilyTreeInfoDlg& card) { ClickControl(card, CFamilyTreeInfoDlg::kOkButton); })), 0);
    EXPECT_STREQ(person.Notes, "First baker of the town");
    // Enter first ends the typing, then answers OK.
    EXPECT_EQ(Run(typeThen([](CFamilyTreeInfoDlg&) { Key(qevKey_Enter); })), 0);
    // This run began with the notes kept by the OK click, so the words are added a second time.
    EXPECT_STREQ(person.Notes, "First baker of the town of the town");
}

TEST_F(PersonCardTest, EightyCharactersFitTheNotes) {
    // Another letter in the whole array makes left-over bytes show: after OK come 80 'n', then
    // zeros to the end.
    std::memset(person.Notes, 'z', sizeof person.Notes);
    const std::string full(80, 'n');
    Run([&](CFamilyTreeInfoDlg& card) {
        // A full field is kept whole.
        card.GetNotesField()->SetText(full.c_str());
        ClickControl(card, CFamilyTreeInfoDlg::kOkButton);
    });
    EXPECT_EQ(std::string(person.Notes), full);
    for (size_t i = 80; i < sizeof person.Notes; ++i) EXPECT_EQ(person.Notes[i], 0) << i;
}

// A damaged save: every text field filled to its end, no terminator.
TEST_F(PersonCardTest, TextsWithoutTerminatorsAreCutAtTheirFields) {
    std::memset(person.Name, 'N', sizeof person.Name);
    std::memset(person.LikesText, 'L', sizeof person.LikesText);
    std::memset(person.DislikesText, 'D', sizeof person.DislikesText);
    std::memset(person.Notes, 'X', sizeof person.Notes);
    person.CareerId = -1;
    {
        // As made, before a draw fits the field's text to its width.
        CFamilyTreeInfoDlg card(person);
        // With no job row the values are labels 1, 3 and 5, and each must stop at its own field's
        // length.
        EXPECT_EQ(std::string(card.GetLabelText(1)), std::string(25, 'N'));
        EXPECT_EQ(std::string(card.GetLabelText(3)), std::string(40, 'L'));
        EXPECT_EQ(std::string(card.GetLabelText(5)), std::string(40, 'D'));
        EXPECT_EQ(std::string(TextOf(card.GetNotesField())), std::string(80, 'X'));
    }
    // The tree draws the name without reading past it.
    g_FamilyTree.Generations[0].Present = 1;
    // The same damaged record is both parent and child. One generation makes one row.
    g_FamilyTree.Generations[0].PartnerA = person;
    g_FamilyTree.Generations[0].ChildCount = 1;
    g_FamilyTree.Generations[0].Children[0] = person;
    g_FamilyTree.GenerationCount = 1;
    CFamilyTreeScene* scene = CFamilyTreeScene::GetInstance();
    Show(*scene, eScene_FamilyTree);
    Frame(*scene);
    EXPECT_EQ(scene->GetRowsDrawn(), 1);
}

// The event dialog: its layout, the order of the event's calls, answers and OK.
#include <cstring>
#include <string>
#include <vector>

#include "core/strings/eStringsEvents.h"
#include "engine/qevFont.h"
#include "events/CIslandEventDialog.h"
#include "events/EventsFixture.h"
#include "events/eEvent.h"

using namespace evtest;

namespace {

// Records what the dialog asks of it.
class FakeSimpleEvent : public CIslandEvent {
public:
    // Not recorded, so that calls holds just the award and the effect, whose order the tests
    // compare.
    bool Prepare() override { return true; }
    int GetTitleText() override { return 2178; }
    // This text has a place for the amount, which lets a test see whether the award was known when
    // the text was filled.
    int GetDescriptionText() override { return eEventTheElectricBillGiftDesc; }
    bool IsMessage() override { return message; }
    // Sets a fixed amount that can be found again in the dialog's text.
    void ComputeAward() override {
        calls.push_back("award");
        Award = 42;
    }
    void Apply() override { calls.push_back("apply"); }
    // Decides between the letter layout and the house layout; a test must change it before it
    // builds the dialog, which reads it in its constructor.
    bool message = true;
    std::vector<std::string> calls;
};

class FakeChoiceEvent : public CIslandEventChoiceAB {
public:
    // Returns true even when who is null, so a test can give the dialog an event that was prepared
    // and still has no villager.
    bool Prepare() override {
        calls.push_back("prepare");
        Villager = who;
        return true;
    }
    int GetTitleText() override { return eEventTheCookingClassTitle; }
    int GetDescriptionText() override { return eEventTheCookingClassDesc; }
    int GetChoiceAText() override { return eEventTheCookingClassChoiceA; }
    int GetChoiceBText() override { return eEventTheCookingClassChoiceB; }
    // Like the real events, takes any value other than 0 as choice B.
    int GetResultText(int choice) override {
        return choice == 0 ? eEventTheCookingClassResultA : eEventTheCookingClassResultB;
    }
    // The choice is written into the record, so a test sees both the order of the calls and the
    // answer passed on.
    void ComputeChoiceAward(int choice) override { calls.push_back("choose " + std::to_string(choice)); }
    void ApplyChoice(int choice) override { calls.push_back("apply " + std::to_string(choice)); }
    CVillager* who = nullptr;
    std::vector<std::string> calls;
};

// Looks the string up where the game keeps its texts, so the expected words need not be copied
// into the tests.
const char* Text(int id) { return CTextResources::GetInstance()->GetString(id); }

}  // namespace

class EventDialogLayoutTest : public EventDialogTest {
protected:
    // The height of one line in the bold font. The layout is measured in such lines, so the
    // expectations hold if the font changes.
    static int Line() { return CTextResources::GetInstance()->GetFont(eFont_Segoe24Bold)->GetTextHeight(nullptr); }
    // A control that does not exist gives an empty rectangle, which makes the position checks fail
    // instead of reading through a null pointer.
    static qevRect RectOf(qevScene& dialog, int id) {
        qevRect r{};
        if (qevControl* c = dialog.FindControl(id)) c->GetRect(r);
        return r;
    }
    // Clicks the buttons one after another, once the dialog has faded in (its controls
    // answer from the fifth frame on).
    static constexpr int kStep = 6;
    // Has to be called before DoModal, which runs the frames. The ids are copied because the
    // callback outlives this call; the dialog is held by reference and must outlive the callback.
    void ClickInTurn(CIslandEventDialog& dialog, std::vector<int> ids) {
        Play([this, &dialog, ids](int frame) {
            // Frame 6 gives turn 0 and frame 12 turn 1, so the clicks lie six frames apart. Frame
            // 0 would give turn -1 and is skipped.
            const int turn = frame / kStep - 1;
            if (frame % kStep == 0 && turn >= 0 && turn < int(ids.size())) ClickControl(dialog, ids[size_t(turn)]);
        });
    }
};

TEST_F(EventDialogLayoutTest, AnEmailOnLetterPaper) {
    FakeSimpleEvent e;
    CIslandEventDialog dialog(&e);
    ASSERT_TRUE(dialog.IsValid());
    // Building the dialog is enough to compute the award, and the effect must not run yet.
    EXPECT_EQ(e.calls, std::vector<std::string>{"award"});
    EXPECT_EQ(dialog.GetFrameStyle(), 1);
    EXPECT_FALSE(dialog.DrawsPortrait());
    EXPECT_STREQ(dialog.GetTitle(), "Subject: A Secret Admirer");
    // The award computed before the text was filled.
    EXPECT_NE(std::strstr(dialog.GetText(), "42 coins"), nullptr) << dialog.GetText();
    const qevRect r = dialog.GetRect();
    const int L = Line();
    EXPECT_EQ(dialog.GetTextPosition().x, r.left + 40);
    EXPECT_EQ(dialog.GetTextPosition().y, r.top + 4 * L);
    EXPECT_EQ(dialog.GetTitlePosition().y, r.top + 2 * L);
    const int H = dialog.GetAskedHeight();
    // The button height counts twice: once for the button and once for the gap between the text
    // and the button. The 20 is the margin below it.
    EXPECT_EQ(H, 4 * L + 2 * dlgtest::kButtonHeight + 20 + dialog.GetTextHeight());
    EXPECT_GT(dialog.GetTextHeight(), 0);
    const qevRect ok = RectOf(dialog, CIslandEventDialog::kOkButton);
    EXPECT_EQ(ok.top, r.top + H - dlgtest::kButtonHeight - 20);
    // Centred in the window's width of 704.
    EXPECT_EQ(ok.left, r.left + (704 - dlgtest::kButtonWidth) / 2);
    EXPECT_EQ(dialog.FindControl(CIslandEventDialog::kChoiceAButton), nullptr);
}

TEST_F(EventDialogLayoutTest, AHouseEventShowsThePortraitOnOrange) {
    CVillager& v = Person(0, eGender_Female, 400);
    FakeSimpleEvent e;
    // Set before the dialog is built, because the constructor chooses the frame and lays out the
    // portrait.
    e.message = false;
    e.Villager = &v;
    CIslandEventDialog dialog(&e);
    ASSERT_TRUE(dialog.IsValid());
    EXPECT_EQ(dialog.GetFrameStyle(), 2);
    EXPECT_TRUE(dialog.DrawsPortrait());
    const qevRect r = dialog.GetRect();
    const int L = Line();
    // Half of 704, so this position is the middle of the window; the title shares it.
    EXPECT_EQ(dialog.GetPortraitPosition().x, r.left + 352);
    // The sprite's height is added, so a taller person pushes the portrait's position down, and
    // the text, two lines below it, moves along.
    EXPECT_EQ(dialog.GetPortraitPosition().y, r.top + 4 * L + v.SpriteSize().Height);
    EXPECT_EQ(dialog.GetTextPosition().y, dialog.GetPortraitPosition().y + 2 * L);
    EXPECT_EQ(dialog.GetTitlePosition().x, r.left + 352);
    // Drawn whole: the parent scene and the dialog.
    Play([](int frame) {
        // Ends the loop after a few drawn frames without a click on OK, which is why no effect may
        // be recorded below.
        if (frame == 10) qevScreen::Get()->RequestQuit();
    });
    dialog.DoModal(&parent, false);
    EXPECT_EQ(std::count(e.calls.begin(), e.calls.end(), "apply"), 0);
}

TEST_F(EventDialogLayoutTest, AChoiceShowsItsResultAndOKAppliesIt) {
    CVillager& v = Person(0, eGender_Male, 400);
    FakeChoiceEvent e;
    e.who = &v;
    CIslandEventDialog dialog(&e);
    ASSERT_TRUE(dialog.IsValid());
    // The fake has no villager until Prepare runs, so the constructor must have called it.
    EXPECT_EQ(e.calls, std::vector<std::string>{"prepare"});  // the lazy pick
    EXPECT_STREQ(dialog.GetText(), Text(eEventTheCookingClassDesc));
    ASSERT_NE(dialog.FindControl(CIslandEventDialog::kChoiceAButton), nullptr);
    ASSERT_NE(dialog.FindControl(CIslandEventDialog::kChoiceBButton), nullptr);
    // OK is missing until an answer is given, so the question cannot be passed over.
    EXPECT_EQ(dialog.FindControl(CIslandEventDialog::kOkButton), nullptr);

    const qevRect r = dialog.GetRect();
    const int b = 40;  // the choice button's height
    const int H = dialog.GetAskedHeight();
    // Four button heights of 40 below the text: button A starts half a height under it, B half a
    // height under A, and one height stays free at the bottom.
    EXPECT_EQ(H, dialog.GetTextPosition().y - r.top + 4 * b + dialog.GetTextHeight());
    EXPECT_EQ(RectOf(dialog, CIslandEventDialog::kChoiceAButton).top, r.top + H - b / 2 - 3 * b);
    EXPECT_EQ(RectOf(dialog, CIslandEventDialog::kChoiceBButton).top, r.top + H - 2 * b);
    EXPECT_EQ(RectOf(dialog, CIslandEventDialog::kChoiceAButton).left, r.left + (704 - 400) / 2);
    // The text height is the tallest of the description and both results.
    for (int id : {eEventTheCookingClassDesc, eEventTheCookingClassResultA, eEventTheCookingClassResultB})
        EXPECT_GE(dialog.GetTextHeight(), screen->DrawJustifiedText(Text(id), 0, 0, 624, qevColor(),
                                                                    CTextResources::GetInstance()->GetFont(1), true));

    ClickInTurn(dialog, {CIslandEventDialog::kChoiceBButton, CIslandEventDialog::kOkButton});
    // 0 reports that the dialog was closed with OK.
    EXPECT_EQ(dialog.DoModal(&parent, false), 0);
    // The answer is passed on at the first click, the effect only at the second, with the same
    // choice.
    EXPECT_EQ(e.calls, (std::vector<std::string>{"prepare", "choose 1", "apply 1"}));
    EXPECT_STREQ(dialog.GetText(), Text(eEventTheCookingClassResultB));
    EXPECT_EQ(dialog.GetChoice(), 1);
    // After the answer the buttons change places: A is gone and OK has been added.
    EXPECT_EQ(dialog.FindControl(CIslandEventDialog::kChoiceAButton), nullptr);
    EXPECT_NE(dialog.FindControl(CIslandEventDialog::kOkButton), nullptr);
}

TEST_F(EventDialogLayoutTest, ATwoChoiceEventWithoutAVillagerIsNotShown) {
    // who is left null, so even after Prepare there is nobody to ask.
    FakeChoiceEvent e;
    CIslandEventDialog dialog(&e);
    EXPECT_FALSE(dialog.IsValid());
}

TEST_F(EventDialogLayoutTest, ClosedWithoutOKNothingHappens) {
    CVillager& v = Person(0, eGender_Male, 400);
    FakeChoiceEvent e;
    e.who = &v;
    CIslandEventDialog dialog(&e);
    // The player answers, then the game leaves the house view before OK.
    Play([&](int frame) {
        if (frame == 8) ClickControl(dialog, CIslandEventDialog::kChoiceAButton);
        // Leaving the house view ends the dialog from outside, eight frames after the answer.
        if (frame == 16) gs->CurrentScene = eScene_Menu;
    });
    // -1 tells the caller that OK was never pressed. The answer was recorded, but it must not take
    // effect.
    EXPECT_EQ(dialog.DoModal(&parent, false), -1);
    EXPECT_EQ(e.calls, (std::vector<std::string>{"prepare", "choose 0"}));
    gs->CurrentScene = eScene_Main;
}

TEST_F(EventDialogLayoutTest, OKAppliesOnceOnly) {
    FakeSimpleEvent e;
    CIslandEventDialog dialog(&e);
    // Messages are sent straight to the dialog without its loop. The second OK is still accepted
    // as handled, yet must not apply the event again.
    EXPECT_TRUE(dialog.OnMessage(qevMsg_Clicked, CIslandEventDialog::kOkButton));
    EXPECT_TRUE(dialog.OnMessage(qevMsg_Clicked, CIslandEventDialog::kOkButton));
    EXPECT_EQ(std::count(e.calls.begin(), e.calls.end(), "apply"), 1);
    // An unknown control and, below, another kind of message are both left unhandled.
    EXPECT_FALSE(dialog.OnMessage(qevMsg_Clicked, 7));
    EXPECT_FALSE(dialog.OnMessage(qevMsg_Clicked + 1, CIslandEventDialog::kOkButton));

    // A two-choice event takes no OK before its answer.
    CVillager& v = Person(0, eGender_Male, 400);
    FakeChoiceEvent choice;
    choice.who = &v;
    CIslandEventDialog asking(&choice);
    // Ignored, as the record still holds nothing but the call made while building.
    asking.OnMessage(qevMsg_Clicked, CIslandEventDialog::kOkButton);
    EXPECT_EQ(choice.calls, std::vector<std::string>{"prepare"});
    asking.OnMessage(qevMsg_Clicked, CIslandEventDialog::kChoiceBButton);
    asking.OnMessage(qevMsg_Clicked, CIslandEventDialog::kChoiceAButton);  // answered already
    asking.OnMessage(qevMsg_Clicked, CIslandEventDialog::kOkButton);
    EXPECT_EQ(choice.calls, (std::vector<std::string>{"prepare", "choose 1", "apply 1"}));
}

TEST_F(EventDialogLayoutTest, TheLotteryChargesOnOKNotAtTheChoice) {
    Person(0, eGender_Male, 400);
    CBankAccount::SetBalance(100.0);
    CIslandEvent& e = Event(eEvent_ASratchOffLotteryTicket);
    ASSERT_TRUE(e.Prepare());
    CIslandEventDialog dialog(&e);
    ASSERT_TRUE(dialog.IsValid());
    // Starts at a value no balance here has, so the check fails if the click at frame 8 never
    // happens.
    double atTheChoice = -1;
    Play([&](int frame) {
        if (frame == 8) {
            // Scripted just before the click, because the ticket is drawn at the moment of the
            // answer.
            Script({50});  // a losing ticket
            ClickControl(dialog, CIslandEventDialog::kChoiceAButton);
            // Read in the same frame as the answer, before OK, so a charge made too early would
            // show.
            atTheChoice = Balance();
        }
        if (frame == 16) ClickControl(dialog, CIslandEventDialog::kOkButton);
    });
    dialog.DoModal(&parent, false);
    EXPECT_EQ(atTheChoice, 100.0);
    EXPECT_STREQ(dialog.GetText(), Text(eEventASratchOffLotteryTicketResultA1));
    // The losing ticket costs 20 of the 100 coins.
    EXPECT_EQ(Balance(), 80.0);
}

TEST_F(EventDialogLayoutTest, ASecondShowingComputesItsAwardAfresh) {
    CIslandEvent& e = Event(eEvent_ThePreferredCustomer);
    ASSERT_TRUE(e.Prepare());
    // The number must be ready before the dialog is built, since the constructor draws the award.
    // The award is 5 plus the draw: 0 gives 5 and 74 gives 79.
    Script({0});
    CIslandEventDialog first(&e);
    // The leading space keeps a longer number that ends in 5 from matching.
    EXPECT_NE(std::strstr(first.GetText(), " 5 coins"), nullptr) << first.GetText();
    ASSERT_TRUE(e.Prepare());
    Script({74});
    CIslandEventDialog second(&e);
    EXPECT_NE(std::strstr(second.GetText(), " 79 coins"), nullptr) << second.GetText();
}

TEST_F(EventDialogLayoutTest, EveryEventRunsThroughItsDialog) {
    // A household in which every event may come.
    Person(0, eGender_Female, 400);
    Person(1, eGender_Male, 60, false);
    CIslandEventManager* m = CIslandEventManager::GetInstance();
    for (int i = 1; i < eEvent_TableSize; ++i) {
        CIslandEvent* e = m->GetEvent(i);
        // The table has gaps, and an empty place is no failure.
        if (!e) continue;
        e->Prepare();
        // The answer of Prepare is not looked at, as some events may refuse this household.
        // Setting the villager by hand gives the dialog someone to show all the same.
        e->Villager = &Slot(0);
        CIslandEventDialog dialog(e);
        ASSERT_TRUE(dialog.IsValid()) << i;
        // Catches a text id that has no string behind it.
        EXPECT_EQ(std::strstr(dialog.GetText(), "Unknown String Id"), nullptr) << i;
        // A two-choice event needs an answer before OK exists, so its list gets choice B first;
        // other events get OK alone.
        std::vector<int> clicks;
        if (e->HasChoices()) clicks.push_back(CIslandEventDialog::kChoiceBButton);
        clicks.push_back(CIslandEventDialog::kOkButton);
        ClickInTurn(dialog, clicks);
        // The effects are really applied and nothing is reset in between, so each event runs on
        // the household that the earlier ones left.
        EXPECT_EQ(dialog.DoModal(&parent, false), 0) << i;
    }
}

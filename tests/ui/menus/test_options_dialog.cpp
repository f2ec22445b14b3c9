// The options dialog: its rows and controls, the volume sliders (and what the next save
// writes), the song boxes, full screen, pausing, day/night reversal, and the replies to
// a redemption code.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/CBankAccount.h"
#include "core/CFamilyStats.h"
#include "core/CMusicPlayer.h"
#include "core/CSoundManager.h"
#include "engine/qevTextControl.h"
#include "online/CWebClient.h"
#include "platform/Input.h"
#include "ui/intro/CAdoptionScene.h"
#include "ui/menus/MenusFixture.h"
#include "ui/menus/theOptionsDialog.h"
#include "ui/theMessageBoxDlg.h"
#include "villagers/CFamilyTree.h"

using namespace menustest;

namespace {

// Runs the options dialog in its real modal loop and plays it frame by frame. Run gives the
// fixture a per-frame callback and then blocks in DoModal, so the test's step function does the
// clicking and must in the end close the dialog. Steps are frame numbers counted from the end of
// the fade-in, and they go on counting while a box or another dialog runs its own loop on top.
// Many results are therefore collected in locals during the steps and checked after Run returns.
// The settings live in the shared game state, the music player and the sound manager, which the
// fixture puts at known values first.
class OptionsDialogTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        // Any non-zero value will do: the pause and day/night rows are there only when this word
        // is set, and a dialog made with it at 0 has neither.
        CFamilyStats::Words[0][CFamilyStats::eWord_FoundedAt] = 12345;  // a family in progress
        g_MusicPlayer.SetVolume(0.5f);
        g_SoundManager.SetMasterVolume(0.5f);
    }
    void TearDown() override {
        // The family words are static and would otherwise reach the next test with the family
        // still in place.
        CFamilyStats::Reset();
        MenusTest::TearDown();
    }
    // Runs the dialog; the step is played from the first frame after the fade-in.
    int Run(theOptionsDialog& dialog, std::function<void(int)> step) {
        Play([&, step](int frame) {
            if (frame >= kFadeInFrames) step(frame - kFadeInFrames);
        });
        return dialog.DoModal(&parent, false);
    }
    static void CloseIt(theOptionsDialog& dialog) { EXPECT_TRUE(ClickControl(dialog, theOptionsDialog::kCloseButton)); }
    // A drag with the button held down all the way.
    static void Drag(int fromX, int fromY, int toX) {
        platform::InputState mouse;
        mouse.leftDown = true;
        platform::SetInputOverride(&mouse);
        qevEventManager* events = qevEventManager::Get();
        events->PostMouse(qevEvent_ButtonDown, fromX, fromY);
        events->PostMouse(qevEvent_MouseMove, (fromX + toX) / 2, fromY);
        events->PostMouse(qevEvent_MouseMove, toX, fromY);
        mouse.leftDown = false;
        events->PostMouse(qevEvent_ButtonUp, toX, fromY);
        platform::SetInputOverride(nullptr);
    }
    // A missing control and a button without a caption both read as an empty string.
    static const char* Caption(qevScene& dialog, int id) {
        auto* b = static_cast<qevButton*>(dialog.FindControl(id));
        return b && b->Impl()->caption ? b->Impl()->caption : "";
    }
};

TEST_F(OptionsDialogTest, ShowsItsControlsAndEscapeLeavesItOpen) {
    // Set before the dialog is made, because the boxes are checked below without a frame having
    // run.
    gs->SetMusicTrackEnabled(2, false);
    theOptionsDialog dialog("Done", 0);
    EXPECT_STREQ(Caption(dialog, theOptionsDialog::kCloseButton), "Done");
    for (int k = 1; k <= 4; ++k) {
        // The boxes have consecutive ids while songs count from 1, so song 2 is kFirstTrackBox +
        // 1.
        auto* box = static_cast<qevRadioButton*>(dialog.FindControl(theOptionsDialog::kFirstTrackBox + k - 1));
        ASSERT_NE(box, nullptr) << k;
        EXPECT_EQ(box->IsChecked(), k != 2) << k;
    }
    // Neither the code entry nor the eviction is offered here.
    EXPECT_EQ(dialog.FindControl(theOptionsDialog::kEnterCodeButton), nullptr);
    EXPECT_EQ(dialog.FindControl(theOptionsDialog::kEvictButton), nullptr);
    // This answer does not depend on the control: it is true here although no control with the
    // evict id was found.
    EXPECT_TRUE(dialog.HasEvictButton());
    EXPECT_TRUE(dialog.ShowsFullScreenRow());
    EXPECT_TRUE(dialog.ShowsGameRows());
    // The close button sits centred at the bottom.
    const qevRect r = dialog.GetRect();
    qevRect close;
    dialog.FindControl(theOptionsDialog::kCloseButton)->GetRect(close);
    EXPECT_EQ(close.left, r.left + r.Width() / 2 - dlgtest::kButtonWidth / 2);
    EXPECT_EQ(close.bottom, r.bottom - 30);

    // Stays -1 if Escape closes the dialog, since step 3 would then never be played.
    int escapedAt = -1;
    EXPECT_EQ(Run(dialog,
                  [&](int step) {
                      if (step == 0) Key(qevKey_Escape);
                      if (step == 3) {
                          escapedAt = step;
                          CloseIt(dialog);
                      }
                  }),
              0);
    EXPECT_EQ(escapedAt, 3) << "still open three frames after Escape";
}

TEST_F(OptionsDialogTest, SlidersSetTheVolumesAtOnceAndTheSaveWritesThem) {
    theOptionsDialog dialog("Done", 0);
    const qevPoint o = dialog.GetOrigin();
    // The knob's place is the volume times 263, cut to a whole number: 0.5 gives 131.
    EXPECT_EQ(dialog.GetSoundKnob(), int(0.5f * 263));
    // A volume is the pointer's distance from 254 within the dialog, kept between 0 and 267 and
    // divided by 263. A drag to 254 + 66 gives 66 / 263, about 0.25; one to 900 would be 646 and
    // is held at 267.
    Run(dialog, [&](int step) {
        if (step == 0) {
            // The music knob, dragged far past the right end: 267 / 263, a little above 1.
            Drag(o.x + 244 + dialog.GetMusicKnob() + 5, o.y + 110, o.x + 900);
            EXPECT_FLOAT_EQ(gs->MusicVolume, 267.0f / 263.0f);
            EXPECT_FLOAT_EQ(g_MusicPlayer.GetVolume(), 267.0f / 263.0f);
            EXPECT_FLOAT_EQ(gs->SoundVolume, 0.5f) << "the other slider stays";
            // The sound knob, to a quarter of the way.
            Drag(o.x + 244 + dialog.GetSoundKnob() + 5, o.y + 70, o.x + 254 + 66);
            EXPECT_FLOAT_EQ(gs->SoundVolume, 66.0f / 263.0f);
            EXPECT_FLOAT_EQ(g_SoundManager.GetMasterVolume(), 66.0f / 263.0f);
            EXPECT_EQ(dialog.GetSoundKnob(), 66);
            // A move without a press on a knob changes nothing; the left end is 0.
            qevEventManager::Get()->PostMouse(qevEvent_MouseMove, o.x, o.y + 70);
            // Had the move counted, its place left of the track would have pulled the knob to 0.
            EXPECT_FLOAT_EQ(gs->SoundVolume, 66.0f / 263.0f);
            Drag(o.x + 244 + dialog.GetSoundKnob() + 5, o.y + 70, 0);
            EXPECT_FLOAT_EQ(gs->SoundVolume, 0.0f);
            EXPECT_EQ(dialog.GetSoundKnob(), 0);
        }
        // Brings the music back from the 267 of step 0 to 200, so the value saved below is about
        // 0.76.
        if (step == 1) Drag(o.x + 244 + dialog.GetMusicKnob() + 5, o.y + 110, o.x + 254 + 200);
        if (step == 2) CloseIt(dialog);
    });
    EXPECT_FLOAT_EQ(gs->MusicVolume, 200.0f / 263.0f);
    // The family's save carries the settings.
    ASSERT_TRUE(gs->Save(1));
    // Both volumes are changed in memory so that only a real load can bring the saved ones back.
    // The sound was saved at exactly 0, which must come back as 0 and not as some default.
    gs->MusicVolume = 0.1f;
    gs->SoundVolume = 0.9f;
    ASSERT_TRUE(gs->Load(1));
    EXPECT_FLOAT_EQ(gs->MusicVolume, 200.0f / 263.0f);
    EXPECT_FLOAT_EQ(gs->SoundVolume, 0.0f);
}

TEST_F(OptionsDialogTest, PauseAndReverseRowsAndTheirDots) {
    theOptionsDialog dialog("Done", 0);
    const qevPoint o = dialog.GetOrigin();
    // Reads the pixel at the middle of a dot whose top left corner is given relative to the
    // dialog. Yes dots stand at 240, No dots at 328.
    auto dotAt = [&](int x, int y) { return Px(o.x + x + kDot / 2, o.y + y + kDot / 2); };
    struct Seen {
        uint32_t yes, no;
    };
    // Entry i is taken at step i + 1, before that step's click, so it shows the dots as they were
    // drawn after the click of step i. pause[2] thus belongs to the Pause No of step 2, and
    // reverse[3] to the Reverse Yes of step 3.
    std::vector<Seen> pause, reverse;
    Run(dialog, [&](int step) {
        // Each step looks at what the previous frame drew, then clicks.
        if (step >= 1) {
            pause.push_back({dotAt(240, 315), dotAt(328, 315)});
            reverse.push_back({dotAt(240, 390), dotAt(328, 390)});
        }
        switch (step) {
            case 0: Click(o.x + 250, o.y + 325); break;  // Pause Yes
            case 1:
                // Pausing adds 999 to the speed, 10 becoming 1009, and No takes it off again. A
                // second Yes must not add it twice, which would give 2008.
                EXPECT_EQ(gs->TimeSpeed, 10 + 999);
                Click(o.x + 250, o.y + 325);  // again: no change
                break;
            case 2:
                EXPECT_EQ(gs->TimeSpeed, 10 + 999);
                Click(o.x + 340, o.y + 325);  // Pause No
                break;
            case 3:
                EXPECT_EQ(gs->TimeSpeed, 10);
                Click(o.x + 250, o.y + 400);  // Reverse Yes
                break;
            case 4:
                EXPECT_EQ(gs->ReverseDayNight, 1);
                // Set after this step's dots were read, so it first shows in pause[4]. 20 is
                // neither paused nor the speed of 10 that the No dot stands for.
                gs->TimeSpeed = 20;  // running at another speed
                break;
            case 5:
                Click(o.x + 340, o.y + 400);  // Reverse No
                break;
            case 6:
                EXPECT_EQ(gs->ReverseDayNight, 0);
                CloseIt(dialog);
                break;
            default: break;
        }
    });
    // Steps 1 to 6 add one entry each. Asserted, since the indexes up to 5 below would otherwise
    // read past the end.
    ASSERT_GE(pause.size(), 6u);
    EXPECT_EQ(pause[0].yes, kDotSelected);  // paused
    EXPECT_EQ(pause[0].no, kDotBlank);
    EXPECT_EQ(pause[2].yes, kDotBlank);  // running at 10
    EXPECT_EQ(pause[2].no, kDotSelected);
    EXPECT_NE(pause[4].yes, kDotSelected);  // at 20 no dot at all
    EXPECT_NE(pause[4].yes, kDotBlank);
    EXPECT_NE(pause[4].no, kDotBlank);
    EXPECT_EQ(reverse[0].yes, kDotBlank);
    EXPECT_EQ(reverse[0].no, kDotSelected);
    EXPECT_EQ(reverse[3].yes, kDotSelected);
    EXPECT_EQ(reverse[5].no, kDotSelected);
}

TEST_F(OptionsDialogTest, WithoutAFamilyTheGameRowsAreNeitherDrawnNorClickable) {
    // Undoes the family from SetUp, and has to come before the dialog is made, as ShowsGameRows is
    // asked right after.
    CFamilyStats::Words[0][CFamilyStats::eWord_FoundedAt] = 0;
    theOptionsDialog dialog("Done", 0);
    EXPECT_FALSE(dialog.ShowsGameRows());
    const qevPoint o = dialog.GetOrigin();
    uint32_t dot = 0;
    Run(dialog, [&](int step) {
        // This is where Pause Yes stands when the rows are there; a click that got through would
        // raise the speed from 10 to 1009.
        if (step == 0) Click(o.x + 250, o.y + 325);
        if (step == 1) {
            dot = Px(o.x + 240 + kDot / 2, o.y + 315 + kDot / 2);
            CloseIt(dialog);
        }
    });
    EXPECT_EQ(gs->TimeSpeed, 10);
    EXPECT_NE(dot, kDotBlank);
    EXPECT_NE(dot, kDotSelected);
}

TEST_F(OptionsDialogTest, ForcedWindowOrFullScreenHidesTheFullScreenRow) {
    for (const char* key : {"ForceWindowed", "ForceFullScreen"}) {
        // Written before the dialog is made, once for each key, so each setting is tried alone.
        WriteIni(std::string(key) + "=1\n");
        gs->FullScreen = 0;
        theOptionsDialog dialog("Done", 0);
        EXPECT_FALSE(dialog.ShowsFullScreenRow()) << key;
        const qevPoint o = dialog.GetOrigin();
        uint32_t dot = 0;
        Run(dialog, [&](int step) {
            if (step == 0) Click(o.x + 250, o.y + 255);  // where On would be
            if (step == 1) {
                // Looks at the Off dot: with FullScreen at 0 it is the one that would be selected
                // if the row were drawn.
                dot = Px(o.x + 328 + kDot / 2, o.y + 250 + kDot / 2);
                CloseIt(dialog);
            }
        });
        EXPECT_TRUE(screen->IsWindowed()) << key;
        EXPECT_NE(dot, kDotSelected) << key;
        EXPECT_NE(dot, kDotBlank) << key;
    }
    // Without either key the row is back, so it was the settings that hid it.
    WriteIni("");
    theOptionsDialog shown("Done", 0);
    EXPECT_TRUE(shown.ShowsFullScreenRow());
}

TEST_F(OptionsDialogTest, TheFullScreenDotsSwitchTheScreenAndTheSetting) {
    theOptionsDialog dialog("Done", 0);
    const qevPoint o = dialog.GetOrigin();
    bool fullAfterOn = false, windowedAfterOff = false;
    Run(dialog, [&](int step) {
        if (step == 0) Click(o.x + 250, o.y + 255);  // On
        if (step == 2) {
            // Read two frames after the click. Both the window itself and the stored setting must
            // have changed, and the click on Off must undo both.
            fullAfterOn = screen->IsFullscreen() && gs->FullScreen == 1;
            Click(o.x + 340, o.y + 255);  // Off
        }
        if (step == 4) {
            windowedAfterOff = screen->IsWindowed() && gs->FullScreen == 0;
            CloseIt(dialog);
        }
    });
    EXPECT_TRUE(fullAfterOn);
    EXPECT_TRUE(windowedAfterOff);
}

TEST_F(OptionsDialogTest, TheSongBoxesSetTheTrackFlags) {
    theOptionsDialog dialog("Done", 0);
    Run(dialog, [&](int step) {
        if (step == 0) {
            EXPECT_TRUE(ClickControl(dialog, theOptionsDialog::kFirstTrackBox + 1));  // song 2 off
        }
        if (step == 1) {
            EXPECT_FALSE(gs->IsMusicTrackEnabled(2));
            // The neighbours are checked too, so a flag written one place off would show.
            EXPECT_TRUE(gs->IsMusicTrackEnabled(1));
            EXPECT_TRUE(gs->IsMusicTrackEnabled(3));
            EXPECT_TRUE(ClickControl(dialog, theOptionsDialog::kFirstTrackBox + 1));  // and on again
        }
        if (step == 2) {
            EXPECT_TRUE(gs->IsMusicTrackEnabled(2));
            CloseIt(dialog);
        }
    });
}

TEST_F(OptionsDialogTest, CodeRepliesApplyOnlyValidValuesAndShowTheirText) {
    struct Case {
        const char* type;
        int64_t value;
        double coinsAdded;
        int rateSteps;
        const char* text;
    };
    const char* problem =
        "There was a problem redeeming the code.\nMake sure you are connected to the internet and try again.";
    // Coins are refused at 0, below 0 and at 4000000001, rate steps at 0 and 51, and a type must
    // match to the letter, so "Coins" is refused. Refused values leave the balance and the rate
    // alone and show the problem text; only "invalid" has a text of its own.
    const Case cases[] = {
        {"coins", 500, 500, 0, "500 coins have been added to your balance."},
        {"coins", 0, 0, 0, problem},
        {"coins", -5, 0, 0, problem},
        {"coins", 4000000001LL, 0, 0, problem},
        {"brokerage", 3, 0, 3, "Your brokerage has increased your interest rate by 3"},
        {"brokerage", 0, 0, 0, problem},
        {"brokerage", 51, 0, 0, problem},
        {"invalid", 0, 0, 0, "The code that was entered is not valid."},
        {"error", 0, 0, 0, problem},
        {"", 7, 0, 0, problem},
        {"Coins", 7, 0, 0, problem},
    };
    for (const Case& c : cases) {
        // Balance and rate are static and keep what the previous case added, so each case starts
        // again from 1000 and 0.1.
        CBankAccount::SetBalance(1000);
        CBankAccount::Rate = 0.1f;
        theOptionsDialog dialog("Done", 0);
        // Called before the dialog runs: the money is credited at once, while the box is only made
        // and kept as the pending reply until the dialog has a frame to show it from.
        theOptionsDialog::OnPromoCodeReply(c.type, c.value, &dialog);
        EXPECT_DOUBLE_EQ(CBankAccount::GetBalance(), 1000 + c.coinsAdded) << c.type << " " << c.value;
        float rate = 0.1f;
        // Each step is worth 0.02, so the reply with 3 takes the rate from 0.1 to 0.16.
        for (int i = 0; i < c.rateSteps; ++i) rate += 0.02f;
        EXPECT_FLOAT_EQ(CBankAccount::Rate, rate) << c.type << " " << c.value;
        ASSERT_NE(dialog.GetPendingReply(), nullptr);
        auto* label = static_cast<qevTextControl*>(dialog.GetPendingReply()->FindControl(-1));
        ASSERT_NE(label, nullptr);
        EXPECT_STREQ(label->PeekText(), c.text) << c.type << " " << c.value;
        // The box comes up from the dialog's own frame, over it, and goes once answered.
        bool boxUp = false;
        Run(dialog, [&](int step) {
            if (step == 0) {
                boxUp = theOptionsDialog::Showing() == &dialog && dialog.GetPendingReply() != nullptr;
                Key(qevKey_Enter);  // the reply box's OK
            }
            // The box fades out, then the dialog fades in.
            if (step == 12) CloseIt(dialog);
        });
        EXPECT_TRUE(boxUp) << c.type;
        EXPECT_EQ(dialog.GetPendingReply(), nullptr) << c.type;
    }
}

// A second reply that comes while the first one's box is up waits for that box to close
// and then comes up in its own box.
TEST_F(OptionsDialogTest, AReplyWhileABoxIsUpComesNextInItsOwnBox) {
    theOptionsDialog dialog("Done", 0);
    theOptionsDialog::OnPromoCodeReply("invalid", 0, &dialog);
    std::vector<std::string> shown;  // the texts of the boxes up, in turn
    int secondUp = -1;
    Run(dialog, [&](int step) {
        const theMessageBoxDlg* box = dialog.GetPendingReply();
        // A pending box may not be on the screen yet, so only an active one counts. Its text is
        // noted when it differs from the last one, which gives one entry per box however many
        // frames it stays up.
        if (box && box->IsActive()) {
            auto* label = static_cast<const qevTextControl*>(box->FindControl(-1));
            const std::string text = label ? label->PeekText() : "";
            if (shown.empty() || shown.back() != text) shown.push_back(text);
        }
        if (step == 0) {
            ASSERT_EQ(shown.size(), 1u);
            theOptionsDialog::OnPromoCodeReply("coins", 20, &dialog);  // while the first box is up
            Key(qevKey_Enter);
        }
        // secondUp is set on the first frame of the second box, so Enter is sent to it just once.
        if (shown.size() == 2 && secondUp < 0) {
            secondUp = step;
            Key(qevKey_Enter);
        }
        // Twenty frames leave time for the box to fade out and the dialog to come back. If no
        // second box ever comes, step 200 closes the dialog, so the test fails on its checks and
        // does not hang.
        if (step == (secondUp < 0 ? 200 : secondUp + 20)) CloseIt(dialog);
    });
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "The code that was entered is not valid.");
    EXPECT_EQ(shown[1], "20 coins have been added to your balance.");
    EXPECT_EQ(dialog.GetPendingReply(), nullptr);
}

TEST_F(OptionsDialogTest, EnterCodeSendsTheTypedCodeAndShowsTheAnswer) {
    theOptionsDialog dialog("Done", 0);
    int stage = 0;
    std::string shown;
    // This function is entered again from inside itself: step 0 stays in OnMessage while the code
    // dialog's frames call it with higher step numbers. stage tells the two apart, 1 while the
    // code dialog is up and 2 once OnMessage has returned, so it must be set before the call.
    Run(dialog, [&](int step) {
        if (step == 0) {
            stage = 1;
            // The code dialog runs its own loop inside this message.
            EXPECT_TRUE(dialog.OnMessage(qevMsg_Clicked, theOptionsDialog::kEnterCodeButton));
            stage = 2;
            return;
        }
        if (stage == 1 && step == 6) {
            for (char c : std::string("ABC123")) qevEventManager::Get()->PostKey(qevEvent_Char, 0, c);
            qevEventManager::Get()->PostMessage(qevMsg_Clicked, 1);  // OK
        }
        // Without a backend the request ends with no reply: the problem text comes up.
        if (stage == 2 && shown.empty() && dialog.GetPendingReply()) {
            auto* label = static_cast<qevTextControl*>(dialog.GetPendingReply()->FindControl(-1));
            if (label) shown = label->PeekText();
        }
        // Steps have kept counting through the code dialog, and the gaps up to 30 and 50 leave
        // room for the fades before each answer.
        if (stage == 2 && step == 30) Key(qevKey_Enter);  // the reply box
        if (stage == 2 && step == 50) CloseIt(dialog);
    });
    // 39 characters are the first line of the problem text, up to its line break.
    EXPECT_EQ(shown.substr(0, 39), "There was a problem redeeming the code.");
}

TEST_F(OptionsDialogTest, AReplyAfterTheDialogClosedReachesNoOne) {
    CBankAccount::SetBalance(1000);
    {
        // The inner scope destroys the dialog with its request still unanswered. The reply that
        // follows must neither reach the dead object nor credit the coins.
        theOptionsDialog dialog("Done", 0);
        dialog.SendPromoCode();
    }
    g_WebClient.OnPromoCodeReply("{\"type\":\"coins\",\"value\":500}");
    EXPECT_DOUBLE_EQ(CBankAccount::GetBalance(), 1000);
    // While it is open the same reply lands.
    theOptionsDialog dialog("Done", 0);
    // The same steps with the dialog alive take the balance from 1000 to 1500, which shows that
    // the reply itself was good.
    dialog.SendPromoCode();
    g_WebClient.OnPromoCodeReply("{\"type\":\"coins\",\"value\":500}");
    EXPECT_DOUBLE_EQ(CBankAccount::GetBalance(), 1500);
    EXPECT_NE(dialog.GetPendingReply(), nullptr);
}

TEST_F(OptionsDialogTest, EvictionResetsTheTreeAndTheFamilyAndLeavesForTheAdoption) {
    gs->CurrentScene = eScene_Main;
    g_FamilyTree.Clear();
    {
        theOptionsDialog dialog("Done", 0);
        EXPECT_TRUE(dialog.HasEvictButton());
        // Called directly, without running the dialog; the change of scene, the adoption mode and
        // the tree's new start are all in place when it returns.
        dialog.EvictFamily();
        EXPECT_EQ(gs->CurrentScene, eScene_Adoption);
        EXPECT_EQ(gs->PreviousScene, eScene_Main);
        EXPECT_EQ(CAdoptionScene::GetMode(), CAdoptionScene::eMode_NewFounder);
        EXPECT_NE(g_FamilyTree.Started, 0u);
    }
    // Eviction is offered once.
    theOptionsDialog again("Done", 0);
    EXPECT_FALSE(again.HasEvictButton());
    // The mode is static, so the founder mode set by the eviction would carry over into later
    // tests.
    CAdoptionScene::SetMode(CAdoptionScene::eMode_NewFamily);
}

}  // namespace

// The players dialog (new players, switching, deleting, Escape as OK) and the name
// dialog of the first start.
#include <filesystem>

#include "WayInFixture.h"
#include "core/CNoticeLine.h"
#include "engine/qevControls.h"
#include "ui/intro/theChangePlayerDlg.h"
#include "ui/intro/theCreateNickNameDlg.h"
#include "villagers/CVillagerManager.h"

namespace {
constexpr int kFadeIn = 5;  // the dialogs' controls answer from this frame on
}

class PlayerDialogTest : public WayInTest {
protected:
    void SetUp() override {
        WayInTest::SetUp();
        parent.SetActive(true);
    }
    // Two players: Ashdown (slot 1, current, family started at 5000) and Birch (slot 2).
    void TwoPlayers() {
        SavePlayer(2, "Birch", 7000);
        SavePlayer(1, "Ashdown", 5000);
    }
    static void ClickRow(theChangePlayerDlg& dialog, int row) {
        ASSERT_TRUE(ClickControl(dialog, theChangePlayerDlg::kFirstNameField + row));
    }
};

TEST_F(PlayerDialogTest, TypingANameIntoAnEmptyRowStartsANewPlayerThere) {
    TwoPlayers();
    gs->TimeSpeed = 1009;  // paused
    theChangePlayerDlg dialog(0);
    EXPECT_EQ(dialog.GetSelectedRow(), 0);
    EXPECT_EQ(dialog.FindControl(theChangePlayerDlg::kFirstDeleteButton + 2), nullptr) << "an empty row has none";
    Play([&](int frame) {
        if (frame != kFadeIn) return;
        ClickRow(dialog, 2);
        EXPECT_STREQ(TextOf(dialog.GetNameField(2)), "") << "emptied for typing";
        Type("Cedar");
        Key(qevKey_Enter);   // ends the typing
        Key(qevKey_Escape);  // closes as OK
    });
    EXPECT_EQ(dialog.DoModal(&parent, false), 0);
    EXPECT_EQ(gs->CurrentSlot, 3u);
    EXPECT_EQ(gs->SlotUsed[2], 1);
    EXPECT_STREQ(gs->PlayerNames[2], "Cedar");
    EXPECT_STREQ(gs->FamilyName, "Cedar");
    EXPECT_EQ(gs->TimeSpeed, 10);
    EXPECT_TRUE(SlotExists(3));
    EXPECT_NE(dialog.FindControl(theChangePlayerDlg::kFirstDeleteButton + 2), nullptr);
    EXPECT_EQ(dialog.GetSelectedRow(), 2);
    EXPECT_TRUE(dialog.PlayerChanged()) << "a new family has no start time";
    // The first player's family was saved before the switch and is still there.
    std::vector<uint8_t> ashdown = ReadSlot(1);
    ASSERT_EQ(ashdown.size(), 24 + hwBlocks::kGameDataSize);
    EXPECT_STREQ(reinterpret_cast<const char*>(&ashdown[24 + theGameData::kFamilyNameAt]), "Ashdown");
}

// With the game's own buttons, which leave the rows less room than the stand-ins: an
// empty row reads "NEW PLAYER" in full once drawn, so a click on it empties it for typing,
// and a name of the full 20 characters is taken whole, beside the row's Delete button.
TEST_F(PlayerDialogTest, TheGamesOwnButtonsLeaveRoomForNewPlayerAndAFullName) {
    for (const char* button : {"btn_green.png", "btn_red.png"})
        std::filesystem::copy_file(std::string(HW_SOURCE_DIR) + "/assets/images/" + button, m_images + "/" + button,
                                   std::filesystem::copy_options::overwrite_existing);
    TwoPlayers();
    theChangePlayerDlg dialog(0);
    const char kName[] = "Bartholomew Smithers";
    static_assert(sizeof kName == theChangePlayerDlg::kNameLength + 1);
    Play([&](int frame) {
        if (frame == kFadeIn + 2) {
            EXPECT_STREQ(TextOf(dialog.GetNameField(2)), "NEW PLAYER") << "drawn in full";
            ClickRow(dialog, 2);
            EXPECT_TRUE(dialog.GetNameField(2)->IsEditing());
            EXPECT_STREQ(TextOf(dialog.GetNameField(2)), "") << "emptied for typing";
            Type(kName);
        }
        if (frame == kFadeIn + 4) Key(qevKey_Enter);  // drawn as typed, then applied
        if (frame == kFadeIn + 6) Key(qevKey_Escape);
    });
    EXPECT_EQ(dialog.DoModal(&parent, false), 0);
    EXPECT_EQ(gs->CurrentSlot, 3u);
    EXPECT_EQ(gs->SlotUsed[2], 1);
    EXPECT_STREQ(gs->PlayerNames[2], kName);
    EXPECT_STREQ(gs->FamilyName, kName);
    EXPECT_TRUE(SlotExists(3));
    EXPECT_STREQ(TextOf(dialog.GetNameField(2)), kName);
    // A click on a name is never a click on its Delete button.
    for (int row = 0; row < theChangePlayerDlg::kRows; ++row) {
        qevRect name, del;
        dialog.GetNameField(row)->GetRect(name);
        dialog.GetDeleteButton(row)->GetRect(del);
        EXPECT_TRUE(name.right <= del.left || name.left >= del.right) << row;
    }
}

TEST_F(PlayerDialogTest, AnEmptyRowLeftEmptyGoesBackToThePreviousPlayer) {
    TwoPlayers();
    theChangePlayerDlg dialog(0);
    Play([&](int frame) {
        if (frame != kFadeIn) return;
        ClickRow(dialog, 3);
        EXPECT_EQ(gs->CurrentSlot, 4u);
        ClickRow(dialog, 3);  // the second click ends the typing, with nothing typed
        Key(qevKey_Enter);
    });
    EXPECT_EQ(dialog.DoModal(&parent, false), 0);
    EXPECT_EQ(gs->CurrentSlot, 1u);
    EXPECT_STREQ(TextOf(dialog.GetNameField(3)), "NEW PLAYER");
    EXPECT_EQ(gs->SlotUsed[3], 0);
    EXPECT_FALSE(SlotExists(4));
    EXPECT_STREQ(gs->FamilyName, "Ashdown") << "nothing was loaded";
    EXPECT_FALSE(dialog.PlayerChanged());
    EXPECT_EQ(dialog.GetSelectedRow(), 0);
}

// No player yet, the new family in memory never saved: while the first row is typed
// into, an autosave writes the settings only, and a row left empty, or still being
// typed into when the dialog goes without OK, leaves no player behind for the next start.
TEST_F(PlayerDialogTest, NoFamilyIsSavedIntoARowWhoseNameIsNotApplied) {
    for (bool leftWithoutOk : {false, true}) {
        SCOPED_TRACE(leftWithoutOk ? "the dialog goes while typing" : "left empty");
        gs->NewGame();
        gs->CurrentSlot = 0;
        parent.SetActive(true);
        {
            theChangePlayerDlg dialog(0);
            Play([&](int frame) {
                if (frame == kFadeIn) {
                    ClickRow(dialog, 0);
                    CNoticeLine::Clear();
                    Seconds(121);
                    gs->AutosaveTick();  // the frame hook's, due while the row is typed into
                    EXPECT_TRUE(SlotExists(0));
                    EXPECT_FALSE(SlotExists(1));
                    EXPECT_NE(CNoticeLine::StringId, theGameState::kGameSavedString);
                }
                if (frame == kFadeIn + 1) {
                    if (leftWithoutOk) {
                        parent.SetActive(false);
                    } else {
                        Key(qevKey_Enter);   // ends the typing, nothing typed
                        Key(qevKey_Escape);  // closes as OK
                    }
                }
            });
            dialog.DoModal(&parent, false);
        }
        EXPECT_EQ(gs->CurrentSlot, 0u);
        EXPECT_TRUE(gs->SaveAll());  // as the quit does
        EXPECT_FALSE(SlotExists(1));
        theGameState::DestroyInstance();  // the next start
        gs = theGameState::GetInstance();
        EXPECT_TRUE(gs->ScanPlayers()) << "still no player: a new game";
        EXPECT_EQ(gs->CurrentSlot, 0u);
        EXPECT_EQ(gs->SlotUsed[0], 0);
    }
}

TEST_F(PlayerDialogTest, SelectingAnotherPlayerLoadsThatFamily) {
    TwoPlayers();
    theChangePlayerDlg dialog(0);
    Play([&](int frame) {
        if (frame != kFadeIn) return;
        ClickRow(dialog, 1);
        EXPECT_FALSE(dialog.GetNameField(1)->IsEditing()) << "an existing name is not typed over";
        Key(qevKey_Enter);
    });
    EXPECT_EQ(dialog.DoModal(&parent, false), 0);
    EXPECT_EQ(gs->CurrentSlot, 2u);
    EXPECT_EQ(gs->PreviousSlot, 1u);
    EXPECT_STREQ(gs->FamilyName, "Birch");
    EXPECT_EQ(FamilyStart(), 7000);
    EXPECT_TRUE(dialog.PlayerChanged());
    EXPECT_EQ(dialog.GetSelectedRow(), 1);
}

// Deleting the current player removes its family files and loads the first one left;
// deleting the last one starts a new game with no player.
TEST_F(PlayerDialogTest, DeletingPlayersRemovesTheirFilesAndLoadsWhoIsLeft) {
    TwoPlayers();
    ASSERT_TRUE(SlotExists(1));
    ASSERT_TRUE(SlotExists(21));
    theChangePlayerDlg dialog(0);
    Play([&](int frame) {
        if (frame == kFadeIn) {
            EXPECT_TRUE(ClickControl(dialog, theChangePlayerDlg::kFirstDeleteButton));
        }
        if (frame == kFadeIn + 3) Key(qevKey_Enter);  // the question: OK
        if (frame == kFadeIn + 20) {
            EXPECT_FALSE(SlotExists(1));
            EXPECT_FALSE(SlotExists(21));
            EXPECT_EQ(gs->CurrentSlot, 2u);
            EXPECT_STREQ(gs->FamilyName, "Birch");
            EXPECT_EQ(dialog.FindControl(theChangePlayerDlg::kFirstDeleteButton), nullptr);
            EXPECT_STREQ(TextOf(dialog.GetNameField(0)), "NEW PLAYER");
            EXPECT_EQ(dialog.GetSelectedRow(), 1);
            EXPECT_TRUE(ClickControl(dialog, theChangePlayerDlg::kFirstDeleteButton + 1));
        }
        if (frame == kFadeIn + 23) Key(qevKey_Enter);
        if (frame == kFadeIn + 40) Key(qevKey_Enter);
    });
    EXPECT_EQ(dialog.DoModal(&parent, false), 0);
    EXPECT_FALSE(SlotExists(2));
    EXPECT_FALSE(SlotExists(22));
    EXPECT_EQ(gs->CurrentSlot, 0u);
    EXPECT_EQ(dialog.GetSelectedRow(), -1);
    EXPECT_EQ(FamilyStart(), 0) << "a new game";
    ASSERT_TRUE(gs->Load(0));
    EXPECT_EQ(gs->SlotUsed[0] + gs->SlotUsed[1], 0);
    EXPECT_STREQ(gs->PlayerNames[0], "NEW PLAYER");
}

TEST_F(PlayerDialogTest, CancellingTheDeleteQuestionKeepsThePlayer) {
    TwoPlayers();
    theChangePlayerDlg dialog(0);
    Play([&](int frame) {
        if (frame == kFadeIn) {
            EXPECT_TRUE(ClickControl(dialog, theChangePlayerDlg::kFirstDeleteButton + 1));
        }
        if (frame == kFadeIn + 3) Key(qevKey_Escape);
        if (frame == kFadeIn + 20) Key(qevKey_Escape);
    });
    EXPECT_EQ(dialog.DoModal(&parent, false), 0);
    EXPECT_TRUE(SlotExists(2));
    EXPECT_EQ(gs->SlotUsed[1], 1);
    EXPECT_NE(dialog.FindControl(theChangePlayerDlg::kFirstDeleteButton + 1), nullptr);
}

TEST_F(PlayerDialogTest, NameDialogNeedsANameAndStartsTheFirstPlayer) {
    gs->TimeSpeed = 1010;
    theCreateNickNameDlg dialog(0);
    Play([&](int frame) {
        if (frame == kFadeIn) {
            EXPECT_TRUE(ClickControl(dialog, theCreateNickNameDlg::kOkButton));
            EXPECT_FALSE(dialog.IsDone()) << "no name yet";
            Type("Wren");
            EXPECT_TRUE(ClickControl(dialog, theCreateNickNameDlg::kOkButton));
        }
    });
    EXPECT_EQ(dialog.DoModal(&parent, false), 0);
    EXPECT_GT(Frames(), kFadeIn);
    EXPECT_EQ(gs->CurrentSlot, 1u);
    EXPECT_EQ(gs->SlotUsed[0], 1);
    EXPECT_STREQ(gs->PlayerNames[0], "Wren");
    EXPECT_STREQ(gs->FamilyName, "Wren");
    EXPECT_EQ(gs->TimeSpeed, 10);
    EXPECT_TRUE(SlotExists(1));
    ASSERT_TRUE(gs->Load(0));
    EXPECT_STREQ(gs->PlayerNames[0], "Wren");
}

TEST_F(PlayerDialogTest, NameDialogCancelledByButtonOrEscapeWritesNothing) {
    for (bool escape : {false, true}) {
        theCreateNickNameDlg dialog(0);
        Play([&](int frame) {
            if (frame != kFadeIn) return;
            Type("Wren");
            if (escape) {
                Key(qevKey_Escape);
            } else {
                EXPECT_TRUE(ClickControl(dialog, theCreateNickNameDlg::kCancelButton));
            }
        });
        EXPECT_EQ(dialog.DoModal(&parent, false), -1) << escape;
        EXPECT_FALSE(SlotExists(1));
        EXPECT_EQ(gs->CurrentSlot, 0u);
    }
}

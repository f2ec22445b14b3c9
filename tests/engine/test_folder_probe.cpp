/*
 * Pins down how TestGameState's path getters choose between the folder holding the program and the
 * one above it. A test places files in a scratch directory, asks for a path, then reads
 * ProbeSettled and UseParentFolder to see what that request decided. Both flags live in the state
 * object, so the order of requests within a test matters: an early answer can bind later ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScratchDir.h"
#include "TestGameState.h"

// Program in <scratch>/game/bin; the folder above it is <scratch>/game.
class FolderProbeTest : public ::testing::Test {
protected:
    void SetUp() override { dir.UseProgram("game/bin", "hearthwick2"); }
    std::string Beside(const std::string& rel) { return dir.path + "/game/bin/" + rel; }
    // The ".." stays in the expected text because the tests compare strings, not resolved folders.
    std::string Above(const std::string& rel) { return dir.path + "/game/bin/../" + rel; }
    void Put(const std::string& rel) { ScratchDir::WriteFile(dir.path + "/game/" + rel, "x"); }
    void PutBeside(const std::string& rel) { ScratchDir::WriteFile(dir.path + "/game/bin/" + rel, "x"); }

    ScratchDir dir;
    TestGameState state;
};

TEST_F(FolderProbeTest, ImagesBesideTheProgramSettleThere) {
    PutBeside("images/a.png");
    Put("images/b.png");  // also above, but the folder beside wins
    EXPECT_EQ(std::string(state.GetImagePath("a.png")), Beside("images/a.png"));
    EXPECT_TRUE(state.ProbeSettled());
    EXPECT_FALSE(state.UseParentFolder());
    // b.png exists only above, yet the answer is beside: the request for a.png has already settled
    // the choice.
    EXPECT_EQ(std::string(state.GetImagePath("b.png")), Beside("images/b.png"));
    EXPECT_EQ(std::string(state.GetSoundPath("menu.ogg")), Beside("sounds/menu.ogg"));
}

TEST_F(FolderProbeTest, ImagesOnlyAboveMoveEveryPathAbove) {
    Put("images/a.png");
    EXPECT_EQ(std::string(state.GetImagePath("a.png")), Above("images/a.png"));
    EXPECT_TRUE(state.ProbeSettled());
    EXPECT_TRUE(state.UseParentFolder());
    EXPECT_EQ(std::string(state.GetSoundPath("menu.ogg")), Above("sounds/menu.ogg"));
    EXPECT_EQ(std::string(state.GetAssetPath("cmap.dat")), Above("assets/cmap.dat"));
}

TEST_F(FolderProbeTest, ImageFoundNowhereSettlesBesideButAnswersAbove) {
    // Only this first miss answers above. The flag stays false, so the same request below gets the
    // path beside.
    EXPECT_EQ(std::string(state.GetImagePath("none.png")), Above("images/none.png"));
    EXPECT_TRUE(state.ProbeSettled());
    EXPECT_FALSE(state.UseParentFolder());
    EXPECT_EQ(std::string(state.GetImagePath("none.png")), Beside("images/none.png"));
}

TEST_F(FolderProbeTest, MissingAssetSettlesNothingAndProbesAgain) {
    EXPECT_EQ(std::string(state.GetAssetPath("anims.dat")), Above("assets/anims.dat"));
    EXPECT_FALSE(state.ProbeSettled());
    EXPECT_FALSE(state.UseParentFolder());
    Put("assets/anims.dat");
    // The text equals the first answer, but now the file is really there, which is what turns
    // UseParentFolder on.
    EXPECT_EQ(std::string(state.GetAssetPath("anims.dat")), Above("assets/anims.dat"));
    EXPECT_TRUE(state.UseParentFolder());
    EXPECT_FALSE(state.ProbeSettled());
    // The image request probes once more and settles.
    PutBeside("images/a.png");
    EXPECT_EQ(std::string(state.GetImagePath("x.png")), Above("images/x.png"));
    EXPECT_TRUE(state.ProbeSettled());
}

TEST_F(FolderProbeTest, MissingSoundSwitchesAboveWithoutASecondProbe) {
    EXPECT_EQ(std::string(state.GetSoundPath("song1.ogg")), Above("sounds/song1.ogg"));
    EXPECT_TRUE(state.ProbeSettled());
    EXPECT_TRUE(state.UseParentFolder());
    // A fresh probe would find this picture beside the program, so an answer above shows that none
    // was made.
    PutBeside("images/a.png");
    EXPECT_EQ(std::string(state.GetImagePath("a.png")), Above("images/a.png"));  // settled: no new probe
}

TEST_F(FolderProbeTest, ResetStartsOver) {
    Put("images/a.png");
    // Called only to settle the choice above, so that the reset has something to undo.
    state.GetImagePath("a.png");
    state.ResetFolderProbe();
    EXPECT_FALSE(state.ProbeSettled());
    EXPECT_FALSE(state.UseParentFolder());
    PutBeside("images/a.png");
    EXPECT_EQ(std::string(state.GetImagePath("a.png")), Beside("images/a.png"));
}

/*
 * Checks where the platform layer believes the program and the user's documents folder to be. The
 * program tests start with the real binary and then use a faked path, from which both name and
 * folder are derived. The documents tests set a scratch home and vary its user-dirs.dirs file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ScratchDir.h"
#include "platform/Paths.h"

TEST(ModulePath, RealProgramIsThisTestBinary) {
    std::string path = platform::ModulePath();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), '/');
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(platform::ProgramName(), "hw_tests");
}

TEST(ModulePath, NameIsCutAtTheFirstDot) {
    ScratchDir dir;
    dir.UseProgram("bin", "game.beta.exe");
    EXPECT_EQ(platform::ProgramName(), "game");
    EXPECT_EQ(platform::ModuleFolder(), dir.path + "/bin");
}

// Linux adds " (deleted)" to the link of a running program whose file was removed or replaced; the
// suffix must go from the name and from the full path.
TEST(ModulePath, AProgramReplacedWhileRunningKeepsItsName) {
    ScratchDir dir;
    dir.UseProgram("bin", "hearthwick2");
    platform::SetModulePathOverride(dir.path + "/bin/hearthwick2 (deleted)");
    EXPECT_EQ(platform::ProgramName(), "hearthwick2");
    EXPECT_EQ(platform::ModulePath(), dir.path + "/bin/hearthwick2");
}

TEST(DocumentsFolder, FromUserDirsFile) {
    ScratchDir dir;
    ScopedHome home(dir.path);
    ScratchDir::WriteFile(dir.path + "/.config/user-dirs.dirs",
                          "# written by xdg-user-dirs-update\n"
                          "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                          "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(platform::DocumentsFolder(), dir.path + "/Dokumente");
}

TEST(DocumentsFolder, AbsolutePathInUserDirs) {
    ScratchDir dir;
    ScopedHome home(dir.path);
    // The trailing slash is dropped from the result, so callers can append "/" and a name.
    ScratchDir::WriteFile(dir.path + "/.config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + dir.path + "/elsewhere/\"\n");
    EXPECT_EQ(platform::DocumentsFolder(), dir.path + "/elsewhere");
}

TEST(DocumentsFolder, FallsBackToHomeDocuments) {
    ScratchDir dir;
    ScopedHome home(dir.path);
    EXPECT_EQ(platform::DocumentsFolder(), dir.path + "/Documents");
    // A file that exists but lacks the documents entry must fall back just like a missing one.
    ScratchDir::WriteFile(dir.path + "/.config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Music\"\n");
    EXPECT_EQ(platform::DocumentsFolder(), dir.path + "/Documents");
}

TEST(DocumentsFolder, NoneWithoutHome) {
    ScopedHome home("");
    EXPECT_EQ(platform::DocumentsFolder(), "");
}

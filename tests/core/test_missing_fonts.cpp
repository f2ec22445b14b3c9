// The built game, started from a copy of its folder whose images lack the font images.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "ChildProcess.h"
#include "ScratchDir.h"

using hwtest::Launch;
using hwtest::WaitExit;

namespace {

TEST(MissingFonts, GameLogsTheFontImageAndEndsWithCode3) {
    namespace fs = std::filesystem;
    ScratchDir scratch;
    const fs::path game = fs::path(HW_GAME_EXE);
    const fs::path folder = fs::path(scratch.path) / "game";
    fs::create_directories(folder / "images");
    // Everything of the images folder except the font images.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(game.parent_path() / "images", ec)) {
        std::string name = entry.path().filename().string();
        if (name.rfind("Segoe", 0) == 0) continue;
        fs::copy(entry.path(), folder / "images" / name, fs::copy_options::recursive, ec);
    }
    const fs::path exe = folder / game.filename();
    fs::copy_file(game, exe, ec);
    ASSERT_FALSE(ec) << ec.message();
    ASSERT_FALSE(fs::exists(folder / "images" / "Segoe24Bold.png"));

    ScopedHome home(scratch.path + "/home");
    fs::create_directories(scratch.path + "/home/Documents");
    setenv("HW_INSTANCE_TAG", ("-test-fonts-" + std::to_string(getpid())).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    pid_t pid = Launch(exe.string());
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitExit(pid, 30), 3);
    unsetenv("HW_INSTANCE_TAG");

    // The first font the text resources create is the bold small one.
    std::ifstream in(scratch.path + "/home/Documents/QEV/" + game.stem().string() + "/qevLog.txt");
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("Font Image not found: "), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("Segoe24Bold.png"), std::string::npos) << log.str();
}

}  // namespace

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "ChildProcess.h"
#include "platform/SingleInstance.h"

using hwtest::Launch;
using hwtest::NameIsListening;
using hwtest::WaitExit;

namespace {
// A name of our own, so parallel tests and a running game never meet.
std::string UniqueTag(const char* what) {
    return std::string("-test-") + what + "-" + std::to_string(getpid());
}



}  // namespace

TEST(SingleInstance, SecondHolderIsRefusedAndTheFirstIsAskedToRaise) {
    std::string tag = UniqueTag("inproc");
    setenv("HW_INSTANCE_TAG", tag.c_str(), 1);
    ASSERT_TRUE(platform::AcquireSingleInstance("hw-single"));
    EXPECT_FALSE(platform::PollRaiseRequests());

    // A fresh process (without our listener) trying the same name.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The forked copy holds the listening socket too; close it first.
        platform::ReleaseSingleInstance();
        bool first = platform::AcquireSingleInstance("hw-single");
        _exit(first ? 1 : 0);
    }
    EXPECT_EQ(WaitExit(child, 10), 0) << "the second instance must be refused";

    bool raised = false;
    for (int i = 0; i < 100 && !raised; ++i) {
        raised = platform::PollRaiseRequests();
        if (!raised) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(raised);
    EXPECT_FALSE(platform::PollRaiseRequests());  // taken once

    platform::ReleaseSingleInstance();
    EXPECT_TRUE(platform::AcquireSingleInstance("hw-single"));  // free again
    platform::ReleaseSingleInstance();
    unsetenv("HW_INSTANCE_TAG");
}

// One game per user: another account's game is not this one's second instance.
TEST(SingleInstance, EachUserHasANameOfItsOwn) {
    std::string tag = UniqueTag("users");
    setenv("HW_INSTANCE_TAG", tag.c_str(), 1);
    platform::SetSingleInstanceUserForTests(1000);
    const std::string first = platform::SingleInstanceName("hw-single");
    platform::SetSingleInstanceUserForTests(1001);
    const std::string second = platform::SingleInstanceName("hw-single");
    EXPECT_EQ(first, "hw-single-u1000" + tag);
    EXPECT_EQ(second, "hw-single-u1001" + tag);
    platform::SetSingleInstanceUserForTests(-1);
    EXPECT_EQ(std::string(platform::SingleInstanceName("hw-single")),
              "hw-single-u" + std::to_string(getuid()) + tag);

    platform::SetSingleInstanceUserForTests(1000);
    ASSERT_TRUE(platform::AcquireSingleInstance("hw-single"));
    // Other processes: user 1001 starts, user 1000 is refused.
    for (long user : {1001L, 1000L}) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::ReleaseSingleInstance();
            platform::SetSingleInstanceUserForTests(user);
            _exit(platform::AcquireSingleInstance("hw-single") ? 1 : 0);
        }
        EXPECT_EQ(WaitExit(child, 10), user == 1001 ? 1 : 0) << user;
    }
    platform::ReleaseSingleInstance();
    platform::SetSingleInstanceUserForTests(-1);
    unsetenv("HW_INSTANCE_TAG");
}

TEST(SingleInstance, GameStartedTwiceSecondExitsAndFirstEndsCleanlyOnSigterm) {
    std::string tag = UniqueTag("game");
    setenv("HW_INSTANCE_TAG", tag.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string name = std::string(platform::SingleInstanceName("Hearthwick2-089FA840-B10D-11D3-BC36-006067709674"));

    // The settings slot the shutdown writes, in the save folder under the documents folder.
    const std::string slot0 = std::string(getenv("HOME")) + "/Documents/QEV/hearthwick2/Hearthwick 20.qev";
    std::remove(slot0.c_str());

    pid_t first = Launch(HW_GAME_EXE);
    ASSERT_GT(first, 0);
    bool up = false;
    for (int i = 0; i < 500 && !up; ++i) {  // at most 10 s
        up = NameIsListening(name);
        if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!up) {
        WaitExit(first, 0);
        FAIL() << "the first instance never came up";
    }
    pid_t second = Launch(HW_GAME_EXE);
    ASSERT_GT(second, 0);
    EXPECT_EQ(WaitExit(second, 10), 0);

    // Still running after the second one left.
    EXPECT_EQ(waitpid(first, nullptr, WNOHANG), 0);
    kill(first, SIGTERM);
    EXPECT_EQ(WaitExit(first, 20), 0);
    std::ifstream saved(slot0, std::ios::binary | std::ios::ate);
    ASSERT_TRUE(saved.good()) << slot0;
    EXPECT_EQ(static_cast<long>(saved.tellg()), 168);
    unsetenv("HW_INSTANCE_TAG");
}

TEST(SingleInstance, CtrlCRightAtTheStartStillEndsWithZero) {
    std::string tag = UniqueTag("sigint");
    setenv("HW_INSTANCE_TAG", tag.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string name = std::string(platform::SingleInstanceName("Hearthwick2-089FA840-B10D-11D3-BC36-006067709674"));
    pid_t game = Launch(HW_GAME_EXE);
    ASSERT_GT(game, 0);
    bool up = false;
    for (int i = 0; i < 500 && !up; ++i) {
        up = NameIsListening(name);
        if (!up) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(game, SIGINT);  // most likely before the window exists
    EXPECT_EQ(WaitExit(game, 20), 0);
    unsetenv("HW_INSTANCE_TAG");
}

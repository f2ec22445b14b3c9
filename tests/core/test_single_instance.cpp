#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "ChildProcess.h"
#include "ScratchDir.h"
#include "platform/SingleInstance.h"

using hwtest::Launch;
using hwtest::NameIsListening;
using hwtest::WaitExit;

namespace {
// A name of our own, so parallel tests and a running game never meet.
std::string UniqueTag(const char* what) { return std::string("-test-") + what + "-" + std::to_string(getpid()); }

// Sets or unsets XDG_RUNTIME_DIR for a test and puts it back afterwards.
class ScopedRuntimeDir {
public:
    ScopedRuntimeDir() {
        if (const char* dir = std::getenv("XDG_RUNTIME_DIR")) m_old = dir, m_had = true;
    }
    ~ScopedRuntimeDir() { Set(m_had ? m_old.c_str() : nullptr); }
    void Set(const char* dir) {
        if (dir)
            setenv("XDG_RUNTIME_DIR", dir, 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
    }

private:
    std::string m_old;
    bool m_had = false;
};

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

// The name lives where only this user reaches: the runtime folder when it is private,
// else a private folder of ours in /tmp; a runtime folder others may enter is not used.
TEST(SingleInstance, TheNameLivesInAFolderOfThisUsersOnly) {
    ScratchDir scratch;
    const std::string closed = scratch.path + "/closed", open = scratch.path + "/open";
    ASSERT_EQ(mkdir(closed.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(open.c_str(), 0700), 0);
    ASSERT_EQ(chmod(open.c_str(), 0777), 0);
    const std::string own = "/tmp/hearthwick2-" + std::to_string(geteuid());
    struct Case {
        const char* runtime;
        std::string folder;
    };
    const Case cases[] = {{closed.c_str(), closed}, {open.c_str(), own}, {nullptr, own}, {"relative", own}};
    ScopedRuntimeDir keep;
    std::string tag = UniqueTag("folder");
    setenv("HW_INSTANCE_TAG", tag.c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runtime ? c.runtime : "(unset)");
        keep.Set(c.runtime);
        const std::string name = platform::SingleInstanceName("hw-single");
        EXPECT_EQ(name, c.folder + "/hw-single" + tag);
        ASSERT_TRUE(platform::AcquireSingleInstance("hw-single"));
        struct stat st;
        ASSERT_EQ(lstat(c.folder.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, geteuid());
        EXPECT_EQ(st.st_mode & 077, 0u);
        EXPECT_TRUE(NameIsListening(name));
        platform::ReleaseSingleInstance();
        EXPECT_NE(lstat(name.c_str(), &st), 0) << "the socket file goes with the game";
        EXPECT_NE(lstat((name + ".lock").c_str(), &st), 0) << "and so does its lock";
    }

    // A socket file left by a game that was killed does not keep the next one out.
    keep.Set(closed.c_str());
    const std::string name = platform::SingleInstanceName("hw-single");
    int left = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", name.c_str());
    ASSERT_EQ(bind(left, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    close(left);
    ASSERT_FALSE(NameIsListening(name));
    ASSERT_TRUE(platform::AcquireSingleInstance("hw-single"));
    EXPECT_TRUE(NameIsListening(name));
    platform::ReleaseSingleInstance();
    unsetenv("HW_INSTANCE_TAG");
}

// A holder of another user is no lock of ours: the game starts, says why and sends it
// nothing; a second game of this user is still refused and raises the first. The seam
// makes a child take another user id as its own, so that this process is the other
// user. A name too long for a socket path is an abstract one, which anyone can take.
TEST(SingleInstance, AHolderOfAnotherUserIsNoLock) {
    ScopedRuntimeDir keep;
    for (bool abstract : {false, true}) {
        SCOPED_TRACE(abstract ? "abstract name" : "private folder");
        std::string tag = UniqueTag("users") + (abstract ? std::string(100, 'x') : "");
        setenv("HW_INSTANCE_TAG", tag.c_str(), 1);
        EXPECT_EQ(platform::SingleInstanceName("hw-single")[0] == '@', abstract);
        ASSERT_TRUE(platform::AcquireSingleInstance("hw-single"));
        EXPECT_STREQ(platform::SingleInstanceNote(), "");
        const long other = long(geteuid()) + 1;
        for (long user : {other, -1L}) {
            pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                platform::ReleaseSingleInstance();
                platform::SetSingleInstanceUserForTests(user);
                const bool runs = platform::AcquireSingleInstance("hw-single");
                const std::string note = platform::SingleInstanceNote();
                const bool told = note.find("held by user " + std::to_string(geteuid())) != std::string::npos;
                _exit(!runs ? (told ? 3 : 0) : (told ? 1 : 2));
            }
            if (user == other) {
                EXPECT_EQ(WaitExit(child, 10), 1) << "starts, and says who holds the name";
                EXPECT_FALSE(platform::PollRaiseRequests()) << "sent nothing";
            } else {
                EXPECT_EQ(WaitExit(child, 10), 0) << "this user's second game is refused";
                EXPECT_TRUE(hwtest::WaitUntil([] { return platform::PollRaiseRequests(); }, 10, 10));
            }
        }
        platform::ReleaseSingleInstance();
    }
    unsetenv("HW_INSTANCE_TAG");
}

// Another account that takes the name first: it cannot get into this user's folder, and
// on an abstract name it is no lock of ours and hears nothing from us.
TEST(SingleInstance, AnotherAccountCannotKeepTheGameFromStarting) {
    if (geteuid() != 0) GTEST_SKIP() << "runs a child as another account, which needs root";
    ScopedRuntimeDir keep;
    keep.Set(nullptr);
    constexpr uid_t kNobody = 65534;
    for (bool abstract : {false, true}) {
        SCOPED_TRACE(abstract ? "abstract name" : "private folder");
        std::string tag = UniqueTag("squat") + (abstract ? std::string(100, 'x') : "");
        setenv("HW_INSTANCE_TAG", tag.c_str(), 1);
        const std::string address = platform::SingleInstanceName("hw-single");
        int ready[2], go[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(go), 0);
        pid_t squatter = fork();
        ASSERT_GE(squatter, 0);
        if (squatter == 0) {
            platform::ReleaseSingleInstance();
            if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(4);
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            socklen_t len = 0;
            if (address[0] == '/') {
                std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", address.c_str());
                len = sizeof addr;
            } else {
                const std::string name = address[0] == '@' ? address.substr(1) : address;
                const size_t n = std::min(name.size(), sizeof addr.sun_path - 1);
                std::memcpy(addr.sun_path + 1, name.data(), n);
                len = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + n);
            }
            int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
            const bool held = bind(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0 && listen(fd, 8) == 0;
            char byte = held ? 'L' : 'N';
            if (write(ready[1], &byte, 1) != 1) _exit(5);
            if (!held) _exit(2);
            if (read(go[0], &byte, 1) != 1) _exit(5);
            int client = accept(fd, nullptr, nullptr);
            if (client < 0) _exit(0);
            _exit(recv(client, &byte, 1, MSG_DONTWAIT) > 0 ? 1 : 0);
        }
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        EXPECT_EQ(byte, abstract ? 'L' : 'N') << "only an abstract name is in another account's reach";
        EXPECT_TRUE(platform::AcquireSingleInstance("hw-single"));
        if (abstract) {
            EXPECT_NE(std::string(platform::SingleInstanceNote()).find("held by user 65534"), std::string::npos);
        }
        byte = 'G';
        ASSERT_EQ(write(go[1], &byte, 1), 1);
        EXPECT_EQ(WaitExit(squatter, 10), abstract ? 0 : 2) << "it was sent nothing";
        for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);
        platform::ReleaseSingleInstance();
    }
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

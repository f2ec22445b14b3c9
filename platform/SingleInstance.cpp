#include "platform/SingleInstance.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {
int g_listenFd = -1;
int g_lockFd = -1;
pid_t g_owner = -1;        // the process that holds the lock (a fork's copy leaves its files)
std::string g_socketPath;  // the socket file this process made, or empty
std::string g_lockPath;    // the lock file this process holds, or empty
std::string g_name;
std::string g_note;
long g_userForTests = -1;
const char kRaise = 'R';

struct Address {
    sockaddr_un addr;
    socklen_t len = 0;
    std::string path;   // empty for an abstract name
    std::string shown;  // path, or "@" and the abstract name
};

// An exit() on any path leaves no files behind.
void ReleaseAtExit() { ReleaseSingleInstance(); }

uid_t OwnUser() { return g_userForTests >= 0 ? static_cast<uid_t>(g_userForTests) : geteuid(); }

// A folder of this user's that nobody else may enter or write to.
bool IsPrivateDir(const std::string& dir, bool followLink) {
    struct stat st;
    const int r = followLink ? stat(dir.c_str(), &st) : lstat(dir.c_str(), &st);
    return r == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

std::string PrivateDir() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/' && IsPrivateDir(runtime, true)) return runtime;
    const std::string dir = "/tmp/hearthwick2-" + std::to_string(geteuid());
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return "";
    // One that someone else made first, or a link, is not ours.
    return IsPrivateDir(dir, false) ? dir : "";
}

std::string Tagged(const char* name) {
    std::string full = name ? name : "";
    if (const char* tag = std::getenv("HW_INSTANCE_TAG"); tag && *tag) full += tag;
    for (char& c : full)
        if (c == '/') c = '_';
    return full;
}

Address MakeAddress(const char* name) {
    Address a;
    std::memset(&a.addr, 0, sizeof a.addr);
    a.addr.sun_family = AF_UNIX;
    const std::string file = Tagged(name);
    const std::string dir = PrivateDir();
    if (!dir.empty() && dir.size() + 1 + file.size() < sizeof a.addr.sun_path) {
        a.path = dir + "/" + file;
        std::memcpy(a.addr.sun_path, a.path.data(), a.path.size());
        a.len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + a.path.size() + 1);
        a.shown = a.path;
        return a;
    }
    // Abstract namespace: leading zero byte, no file, gone with the process; the names
    // are the whole machine's, so this one carries the user id.
    std::string abstract = file + "-u" + std::to_string(geteuid());
    if (abstract.size() > sizeof a.addr.sun_path - 1) abstract.resize(sizeof a.addr.sun_path - 1);
    std::memcpy(a.addr.sun_path + 1, abstract.data(), abstract.size());
    a.len = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + abstract.size());
    a.shown = "@" + abstract;
    return a;
}

enum class Holder { Raised, OtherUser, NoAnswer };

// Connects to the holder and, when it runs as this user, asks it for a raise. Nothing
// is sent to a holder of another user.
Holder AskHolder(const Address& a) {
    // Non-blocking: a running instance that is busy must not hold this one up.
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return Holder::NoAnswer;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&a.addr), a.len) != 0) {
        close(fd);
        return Holder::NoAnswer;
    }
    ucred cred{};
    socklen_t size = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0 || size != sizeof cred) {
        close(fd);
        return Holder::NoAnswer;
    }
    if (cred.uid != OwnUser()) {
        close(fd);
        g_note = "Single instance: " + a.shown + " is held by user " + std::to_string(cred.uid) +
                 ", not this one; starting without the lock";
        return Holder::OtherUser;
    }
    ssize_t n;
    do {
        n = send(fd, &kRaise, 1, MSG_NOSIGNAL);
    } while (n < 0 && errno == EINTR);
    close(fd);
    return Holder::Raised;
}

int Listen(const Address& a) {
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (bind(fd, reinterpret_cast<const sockaddr*>(&a.addr), a.len) != 0 || listen(fd, 8) != 0) {
        const int err = errno;
        close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

bool SameFile(int fd, const std::string& path) {
    struct stat held, named;
    return fstat(fd, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

// In the private folder a lock file decides, so that a socket file left behind by a
// game that ended without closing it can be replaced safely.
bool AcquireInFolder(const Address& a) {
    const std::string lockPath = a.path + ".lock";
    for (int attempt = 0; attempt < 3; ++attempt) {
        int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (lock < 0) return true;  // no way to tell: run rather than refuse to start
        if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            close(lock);
            if (err != EWOULDBLOCK) return true;
            // Held. An instance that has not begun to listen yet is ours too: only this
            // user reaches the folder.
            return AskHolder(a) == Holder::OtherUser;
        }
        // An instance that just ended removes its lock file: a lock on that one is none.
        if (!SameFile(lock, lockPath)) {
            close(lock);
            continue;
        }
        g_lockFd = lock;
        g_lockPath = lockPath;
        g_owner = getpid();
        unlink(a.path.c_str());
        g_listenFd = Listen(a);
        if (g_listenFd >= 0) g_socketPath = a.path;
        static bool s_atExit = false;
        if (!s_atExit) s_atExit = std::atexit(ReleaseAtExit) == 0;
        return true;
    }
    return true;
}

bool AcquireAbstract(const Address& a) {
    g_listenFd = Listen(a);
    if (g_listenFd >= 0) return true;
    if (errno != EADDRINUSE) return true;
    // Anyone can take an abstract name: only a holder of this user counts.
    switch (AskHolder(a)) {
        case Holder::Raised: return false;
        case Holder::OtherUser: return true;
        case Holder::NoAnswer: break;
    }
    g_note = "Single instance: " + a.shown + " is taken by a holder that does not answer; starting without the lock";
    return true;
}
}  // namespace

const char* SingleInstanceName(const char* name) {
    g_name = MakeAddress(name).shown;
    return g_name.c_str();
}

const char* SingleInstanceNote() { return g_note.c_str(); }

void SetSingleInstanceUserForTests(long uid) { g_userForTests = uid; }

bool AcquireSingleInstance(const char* name) {
    if (g_listenFd >= 0 || g_lockFd >= 0) return true;
    g_note.clear();
    const Address a = MakeAddress(name);
    return a.path.empty() ? AcquireAbstract(a) : AcquireInFolder(a);
}

void ReleaseSingleInstance() {
    if (g_listenFd >= 0) close(g_listenFd);
    g_listenFd = -1;
    // While the lock is still held, so that no newer instance's files are removed.
    if (g_owner == getpid()) {
        if (!g_socketPath.empty()) unlink(g_socketPath.c_str());
        if (!g_lockPath.empty()) unlink(g_lockPath.c_str());
    }
    g_socketPath.clear();
    g_lockPath.clear();
    g_owner = -1;
    if (g_lockFd >= 0) close(g_lockFd);
    g_lockFd = -1;
}

bool PollRaiseRequests() {
    if (g_listenFd < 0) return false;
    bool raise = false;
    for (;;) {
        int client = accept4(g_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // The sender writes its byte before closing, so it is normally here
        // already; a connection without it still counts as a request, but only
        // one from this user does.
        ucred cred{};
        socklen_t size = sizeof cred;
        const bool ours = getsockopt(client, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 && size == sizeof cred &&
                          cred.uid == OwnUser();
        char byte = 0;
        ssize_t n = recv(client, &byte, 1, 0);
        if (ours && n != 0) raise = true;
        close(client);
    }
    return raise;
}

}  // namespace platform

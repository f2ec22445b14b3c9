#include "platform/SingleInstance.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {
int g_listenFd = -1;
std::string g_name;
long g_userForTests = -1;
const char kRaise = 'R';

socklen_t MakeAddress(const std::string& name, sockaddr_un* addr) {
    std::memset(addr, 0, sizeof *addr);
    addr->sun_family = AF_UNIX;
    // Abstract namespace: leading zero byte, no file, gone with the process.
    size_t len = name.size();
    if (len > sizeof addr->sun_path - 1) len = sizeof addr->sun_path - 1;
    std::memcpy(addr->sun_path + 1, name.data(), len);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + len);
}

void SendRaise(const sockaddr_un& addr, socklen_t len) {
    // Non-blocking: a running instance that is busy must not hold this one up.
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&addr), len) == 0) {
        ssize_t n;
        do {
            n = send(fd, &kRaise, 1, MSG_NOSIGNAL);
        } while (n < 0 && errno == EINTR);
    }
    close(fd);
}
}  // namespace

// One game per user: the abstract names are shared by the whole machine, so the
// name carries the user id.
const char* SingleInstanceName(const char* name) {
    const long user = g_userForTests >= 0 ? g_userForTests : static_cast<long>(getuid());
    g_name = name ? name : "";
    g_name += "-u" + std::to_string(user);
    if (const char* tag = std::getenv("HW_INSTANCE_TAG"); tag && *tag) g_name += tag;
    return g_name.c_str();
}

void SetSingleInstanceUserForTests(long uid) { g_userForTests = uid; }

bool AcquireSingleInstance(const char* name) {
    if (g_listenFd >= 0) return true;
    std::string full = SingleInstanceName(name);
    sockaddr_un addr;
    socklen_t len = MakeAddress(full, &addr);
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return true;  // no way to tell: run rather than refuse to start
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0) {
        int err = errno;
        close(fd);
        if (err == EADDRINUSE || err == EACCES) {
            SendRaise(addr, len);
            return false;
        }
        return true;
    }
    if (listen(fd, 8) != 0) {
        close(fd);
        return true;
    }
    g_listenFd = fd;
    return true;
}

void ReleaseSingleInstance() {
    if (g_listenFd >= 0) close(g_listenFd);
    g_listenFd = -1;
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
        // already; a connection without it still counts as a request.
        char byte = 0;
        ssize_t n = recv(client, &byte, 1, 0);
        if (n != 0) raise = true;
        close(client);
    }
    return raise;
}

}  // namespace platform

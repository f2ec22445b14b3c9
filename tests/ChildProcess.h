#pragma once
// Starting the built game as a child process and waiting for it, bounded in time.
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace hwtest {

// Starts the program with the current environment; -1 on failure.
inline pid_t Launch(const std::string& exe) {
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    return pid;
}

// Starts the program with files limited to `bytes` (as "ulimit -f" does, the signal a
// write past the limit raises left at its default); -1 on failure.
inline pid_t LaunchWithFileLimit(const std::string& exe, rlim_t bytes) {
    const char* path = exe.c_str();
    char* argv[] = {const_cast<char*>(path), nullptr};
    pid_t pid = fork();
    if (pid == 0) {
        struct rlimit limit;
        limit.rlim_cur = bytes;
        limit.rlim_max = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, SIG_DFL);
        execve(path, argv, environ);
        _exit(127);
    }
    return pid;
}

// Polls until the condition holds; false when it did not within the time.
inline bool WaitUntil(const std::function<bool()>& condition, int seconds, int pollMs = 5) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
    }
    return true;
}

// Whether a process has a socket at that address, a path or "@" and an abstract name
// (the single-instance name is taken as soon as the program starts).
inline bool NameIsListening(const std::string& name) {
    std::ifstream in("/proc/net/unix");
    std::string line;
    const std::string ending = " " + name;
    while (std::getline(in, line)) {
        if (line.size() > ending.size() && line.compare(line.size() - ending.size(), std::string::npos, ending) == 0)
            return true;
    }
    return false;
}

// The child's exit code (128 + signal when killed by one); -1 when it did not
// end in time (it is then killed).
inline int WaitExit(pid_t pid, int seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

}  // namespace hwtest

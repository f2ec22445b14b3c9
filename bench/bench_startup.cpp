// The game's start, headless (SDL's dummy video and audio): the time from the program's
// start to its first picture, to the title menu with the splash clicked away at once,
// and to the house view with F1 pressed at the splash; the processor time the process
// (every thread of it) has used by the title menu; and the memory each holds three
// seconds later.
// Each run is a fresh process (this program started again with the run's name), in a
// home folder of its own, with the program's data beside the built game.
#include <SDL.h>
#include <dirent.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "core/theGame.h"
#include "core/theGameState.h"
#include "engine/qevEventManager.h"
#include "engine/qevFrameHooks.h"
#include "engine/qevScreen.h"
#include "engine/qevTypes.h"
#include "platform/Paths.h"
#include "platform/QuitSignals.h"
#include "platform/Sound.h"

namespace {

double Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// User and system time of every thread of this process so far (or of this thread).
double CpuSeconds(double* system = nullptr, int who = RUSAGE_SELF) {
    rusage u{};
    getrusage(who, &u);
    const double sys = double(u.ru_stime.tv_sec) + double(u.ru_stime.tv_usec) * 1e-6;
    if (system) *system = sys;
    return double(u.ru_utime.tv_sec) + double(u.ru_utime.tv_usec) * 1e-6 + sys;
}

// CPU seconds of this process's threads whose name begins with the prefix.
double ThreadsCpu(const char* prefix) {
    double total = 0;
    const long ticks = sysconf(_SC_CLK_TCK);
    DIR* dir = opendir("/proc/self/task");
    if (!dir) return 0;
    while (dirent* e = readdir(dir)) {
        if (e->d_name[0] == '.') continue;
        const std::string base = std::string("/proc/self/task/") + e->d_name;
        std::ifstream comm(base + "/comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind(prefix, 0) != 0) continue;
        std::ifstream stat(base + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // Fields after the name in parentheses; utime and stime are the 14th and 15th.
        const size_t close = text.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        double utime = 0, stime = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14) utime = std::atof(field.c_str());
            if (i == 15) stime = std::atof(field.c_str());
        }
        total += (utime + stime) / double(ticks);
    }
    closedir(dir);
    return total;
}

long ResidentMb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6) / 1024;
    return -1;
}

struct Probe {
    bool toHouse = false;
    int frames = 0;
    bool asked = false;
    double firstPicture = 0;
    double arrived = 0;
    double cpu = 0, cpuSystem = 0, cpuMain = 0, cpuPictures = 0;
    int arrivedFrame = 0;
    long memory = 0;
    long soundBytes = -1, soundDeviceBytes = -1;
};

// Memory is read this many frames after the scene came up: the sounds' decoding and the
// menu's warming of the figure sheets are done by then.
constexpr int kSettleFrames = 90;

// After each presented frame.
void Watch(void* context) {
    Probe& p = *static_cast<Probe*>(context);
    theGameState* state = theGameState::GetInstance();
    if (++p.frames == 1) p.firstPicture = Now();
    const int target = p.toHouse ? eScene_Main : eScene_Menu;
    if (state->CurrentScene == eScene_Splash && !p.asked) {
        p.asked = true;
        if (p.toHouse)
            qevEventManager::Get()->PostKey(qevEvent_Key, qevKey_F1, SDLK_F1);
        else
            qevEventManager::Get()->PostMouse(qevEvent_ButtonDown, 512, 600);
    } else if (state->CurrentScene == target && p.arrived == 0) {
        // The frame just presented was the first drawn in the scene.
        p.arrived = Now();
        p.cpu = CpuSeconds(&p.cpuSystem);
        p.cpuMain = CpuSeconds(nullptr, RUSAGE_THREAD);
        p.cpuPictures = ThreadsCpu("hw-pictures");
        p.arrivedFrame = p.frames;
    } else if (p.arrived > 0 && p.frames == p.arrivedFrame + kSettleFrames) {
        p.memory = ResidentMb();
        p.soundBytes = platform::SoundSampleBytes(&p.soundDeviceBytes);
        qevScreen::Get()->RequestQuit();
    }
}

// One run inside this process; prints its clock readings for the parent.
int RunGame(bool toHouse) {
    platform::SetModulePathOverride(HW_GAME_EXE);
    platform::InstallQuitSignals();
    Probe probe;
    probe.toHouse = toHouse;
    theGameState* state = theGameState::GetInstance();
    SDL_SetHint(SDL_HINT_APP_NAME, state->GetTitle());
    theGame* game = new theGame();
    if (game->Init()) {
        qevAddFrameHook(Watch, &probe);
        game->Run();
        qevRemoveFrameHook(Watch, &probe);
        game->Shutdown();
    }
    delete game;
    theGameState::DestroyInstance();
    qevEventManager::Destroy();
    std::printf("%.6f %.6f %ld %ld %ld %.6f %.6f %.6f %.6f\n", probe.firstPicture, probe.arrived, probe.memory,
                probe.soundBytes, probe.soundDeviceBytes, probe.cpu, probe.cpuSystem, probe.cpuMain, probe.cpuPictures);
    return probe.arrived > 0 ? 0 : 1;
}

struct Run {
    double firstPicture = -1, arrived = -1;
    double cpu = -1, cpuSystem = -1, cpuMain = -1, cpuPictures = -1;
    long memory = -1;
    long soundBytes = -1, soundDeviceBytes = -1;
};

// This program again, in a fresh home, with the run's name; timed from just before it starts.
Run Launch(const char* self, const char* name) {
    Run run;
    char home[] = "/tmp/hw_bench_start_XXXXXX";
    if (!mkdtemp(home)) return run;
    int fds[2];
    if (pipe(fds) != 0) return run;
    const double start = Now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        setenv("HOME", home, 1);
        setenv("XDG_CONFIG_HOME", (std::string(home) + "/.config").c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("HW_INSTANCE_TAG", (std::string("-bench-") + std::to_string(getpid())).c_str(), 1);
        execl(self, self, name, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buffer[256];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    double first = 0, arrived = 0, cpu = 0, cpuSystem = 0, cpuMain = 0, cpuPictures = 0;
    long memory = 0, soundBytes = -1, soundDeviceBytes = -1;
    // The readings are the last line: whatever the game printed comes before it.
    const size_t last = out.find_last_of('\n', out.size() > 1 ? out.size() - 2 : 0);
    const std::string line = last == std::string::npos ? out : out.substr(last + 1);
    if (std::sscanf(line.c_str(), "%lf %lf %ld %ld %ld %lf %lf %lf %lf", &first, &arrived, &memory, &soundBytes,
                    &soundDeviceBytes, &cpu, &cpuSystem, &cpuMain, &cpuPictures) == 9 &&
        arrived > 0) {
        run.firstPicture = first - start;
        run.arrived = arrived - start;
        run.memory = memory;
        run.soundBytes = soundBytes;
        run.soundDeviceBytes = soundDeviceBytes;
        run.cpu = cpu;
        run.cpuSystem = cpuSystem;
        run.cpuMain = cpuMain;
        run.cpuPictures = cpuPictures;
    }
    std::string clean = std::string("rm -rf ") + home;
    if (std::system(clean.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", home);
    return run;
}

void Report(const char* name, double seconds, const char* target, double limit) {
    if (seconds < 0) {
        std::printf("%-48s %10s      target %-8s FAILED\n", name, "-", target);
        return;
    }
    std::printf("%-48s %10.3f s    target %-8s %s\n", name, seconds, target, seconds <= limit ? "ok" : "SLOW");
}

void ReportMemory(const char* name, long mb, const char* target, long limit) {
    std::printf("%-48s %10ld MB   target %-8s %s\n", name, mb, target, mb >= 0 && mb <= limit ? "ok" : "OVER");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "menu") == 0) return RunGame(false);
    if (argc > 1 && std::strcmp(argv[1], "house") == 0) return RunGame(true);
    const char* self = "/proc/self/exe";
    std::string exe(4096, '\0');
    const ssize_t n = readlink(self, &exe[0], exe.size() - 1);
    if (n <= 0) return 1;
    exe.resize(size_t(n));

    std::printf("%-48s %13s   %s\n", "start-up (headless, best of 3)", "", "");
    Run menu, house;
    Run leanest;
    for (int i = 0; i < 3; ++i) {
        const Run m = Launch(exe.c_str(), "menu");
        const Run h = Launch(exe.c_str(), "house");
        if (m.arrived > 0 && (menu.arrived < 0 || m.arrived < menu.arrived)) menu = m;
        if (h.arrived > 0 && (house.arrived < 0 || h.arrived < house.arrived)) house = h;
        if (m.cpu > 0 && (leanest.cpu < 0 || m.cpu < leanest.cpu)) leanest = m;
    }
    Report("first picture", menu.firstPicture, "0.25 s", 0.25);
    Report("title menu, the splash clicked away", menu.arrived, "1.2 s", 1.2);
    Report("house view, F1 at the splash", house.arrived, "1.0 s", 1.0);
    Report("CPU used by the title menu", leanest.cpu, "0.8 s", 0.8);
    if (leanest.cpu > 0)
        std::printf(
            "%-48s %10.3f s    of it in the kernel; %.3f s on the main thread, %.3f s reading pictures,\n"
            "%-48s %10s      %.3f s on the other threads (sounds)\n",
            "", leanest.cpuSystem, leanest.cpuMain, leanest.cpuPictures, "", "",
            leanest.cpu - leanest.cpuMain - leanest.cpuPictures);
    ReportMemory("resident memory at the title menu", menu.memory, "150 MB", 150);
    ReportMemory("resident memory in the house (a new player)", house.memory, "200 MB", 200);
    std::printf("%-48s %10.1f MB   peer: %.1f MB in the device's form\n", "sound effects held in memory",
                double(menu.soundBytes) / 1e6, double(menu.soundDeviceBytes) / 1e6);
    return 0;
}

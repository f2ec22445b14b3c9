// The way in as a new player plays it, in a real window: the built game runs in a virtual
// X server of its own (Xvfb), the clicks and keys are the X server's own input events
// (xdotool), and what the window shows is read back from the server's frame buffer file.
// Splash, loading, menu Play, a name typed and confirmed, Skip All, Adopt, the house view,
// closed; played again: the selected villager in its ring on its shadow, the store, a supply
// bought, back to the house view; the game menu, its settings and the music volume dragged;
// then the window is closed as a window manager closes it, and the save files are read.
// Another player joins in Manage Games and is deleted again. Every step waits for what the
// screen or the files show, never for a time, so the optimised build passes as the debug one.
#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <algorithm>
#include <csignal>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "ScratchDir.h"
#include "core/CBankAccount.h"
#include "core/CInventory.h"
#include "core/CStoreCatalog.h"
#include "core/hwBlocks.h"
#include "core/hwBytes.h"
#include "core/theGameData.h"
#include "core/theGameState.h"
#include "engine/qevLog.h"
#include "engine/qevTypes.h"
#include "platform/Paths.h"
#include "ui/CTipManager.h"
#include "villagers/CVillagerManager.h"

namespace {
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The game under test: the build's own, or the one HW_E2E_GAME names (make test runs the
// test against the optimised build too, the one players run).
const std::string& GameExe() {
    static const std::string exe = [] {
        const char* named = std::getenv("HW_E2E_GAME");
        return std::string(named && *named ? named : HW_GAME_EXE);
    }();
    return exe;
}

// The house's daylight follows the local clock: a time zone where it is noon now keeps the
// house view in full daylight, so its pictures show in their own colours.
std::string NoonTimeZone() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    const int east = 12 - utc.tm_hour;
    return std::string("NOON") + (east >= 0 ? "-" : "+") + std::to_string(std::abs(east));
}

// Generous: the game may share a slow machine with a full parallel test run.
constexpr int kWindowSeconds = 120;
constexpr int kSceneSeconds = 90;
constexpr int kWelcomeTip = 2118;

std::string FindTool(const char* name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        std::string candidate = dir + "/" + name;
        if (!dir.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

// The environment as name=value strings, with some names replaced or added.
std::vector<std::string> Environment(const std::vector<std::pair<std::string, std::string>>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        bool replaced = false;
        for (const auto& c : changes) replaced = replaced || entry.compare(0, c.first.size() + 1, c.first + "=") == 0;
        if (!replaced) env.push_back(entry);
    }
    for (const auto& c : changes) env.push_back(c.first + "=" + c.second);
    return env;
}

// Starts a program; its output goes to `log` (appended). -1 on failure.
pid_t Spawn(const std::string& exe, const std::vector<std::string>& args, const std::vector<std::string>& env,
            const std::string& log, int stdoutFd = -1) {
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (stdoutFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// A picture of the game's own, as the built game has it beside itself, in 0xAARRGGBB.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    bool Load(const std::string& file) {
        const fs::path path = fs::path(GameExe()).parent_path() / "images" / file;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return false;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (!s) return false;
        width = s->w;
        height = s->h;
        pixels.resize(size_t(width) * size_t(height));
        for (int y = 0; y < height; ++y)
            std::memcpy(&pixels[size_t(y) * size_t(width)], static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                        size_t(width) * 4);
        SDL_FreeSurface(s);
        return true;
    }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// The X server's screen as it stands, read from its frame buffer file (XWD layout).
class FrameBuffer {
public:
    explicit FrameBuffer(std::string file) : m_file(std::move(file)) {}

    bool Read() {
        std::ifstream in(m_file, std::ios::binary);
        m_data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (m_data.size() < 100) return false;
        auto word = [&](int i) {
            const uint8_t* p = &m_data[size_t(i) * 4];
            return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
        };
        const uint32_t headerSize = word(0);
        m_width = int(word(4));
        m_height = int(word(5));
        m_lsbFirst = word(7) == 0;
        m_bitsPerPixel = int(word(11));
        m_bytesPerLine = int(word(12));
        m_masks[0] = word(14);
        m_masks[1] = word(15);
        m_masks[2] = word(16);
        const uint32_t colours = word(19);
        m_offset = size_t(headerSize) + size_t(colours) * 12;
        return m_bitsPerPixel == 32 && m_width > 0 && m_height > 0 &&
               m_data.size() >= m_offset + size_t(m_bytesPerLine) * size_t(m_height);
    }

    // 0xFFRRGGBB, or 0 outside the screen.
    uint32_t At(int x, int y) const {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
        const uint8_t* p = &m_data[m_offset + size_t(y) * size_t(m_bytesPerLine) + size_t(x) * 4];
        const uint32_t v = m_lsbFirst
                               ? uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24
                               : uint32_t(p[3]) | uint32_t(p[2]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[0]) << 24;
        uint32_t rgb = 0xFF000000u;
        for (int c = 0; c < 3; ++c) {
            const uint32_t mask = m_masks[c];
            if (!mask) continue;
            const int shift = __builtin_ctz(mask);
            const uint32_t max = mask >> shift;
            rgb |= (((v & mask) >> shift) * 255 / (max ? max : 1)) << (16 - 8 * c);
        }
        return rgb;
    }

private:
    std::string m_file;
    std::vector<uint8_t> m_data;
    int m_width = 0, m_height = 0, m_bitsPerPixel = 0, m_bytesPerLine = 0;
    bool m_lsbFirst = true;
    uint32_t m_masks[3] = {};
    size_t m_offset = 0;
};

// Dialogs are centred frames of 64-pixel tiles that overlap 12 across and 18 down.
int FrameSize(int asked, int overlap) { return (asked + overlap + 63) / 64 * 64 - overlap; }

bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift : {16, 8, 0}) {
        const int d = int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance) return false;
    }
    return true;
}

// Asks the window to close, as a window manager's close button does.
bool SendCloseRequest(const std::string& display, unsigned long window) {
    void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    if (!x11) return false;
    using OpenDisplay = void* (*)(const char*);
    using InternAtom = unsigned long (*)(void*, const char*, int);
    using SendEvent = int (*)(void*, unsigned long, int, long, void*);
    using Flush = int (*)(void*);
    using CloseDisplay = int (*)(void*);
    auto open = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
    auto intern = reinterpret_cast<InternAtom>(dlsym(x11, "XInternAtom"));
    auto send = reinterpret_cast<SendEvent>(dlsym(x11, "XSendEvent"));
    auto flush = reinterpret_cast<Flush>(dlsym(x11, "XFlush"));
    auto close = reinterpret_cast<CloseDisplay>(dlsym(x11, "XCloseDisplay"));
    bool sent = false;
    if (open && intern && send && flush && close) {
        if (void* d = open(display.c_str())) {
            // The client message of the window protocols (the layout of XClientMessageEvent).
            struct ClientMessage {
                int type;
                unsigned long serial;
                int sendEvent;
                void* display;
                unsigned long window;
                unsigned long messageType;
                int format;
                long data[5];
            };
            union {
                ClientMessage message;
                long pad[24];
            } event;
            std::memset(&event, 0, sizeof event);
            event.message.type = 33;  // ClientMessage
            event.message.window = window;
            event.message.messageType = intern(d, "WM_PROTOCOLS", 0);
            event.message.format = 32;
            event.message.data[0] = long(intern(d, "WM_DELETE_WINDOW", 0));
            sent = send(d, window, 0, 0, &event) != 0;
            flush(d);
            close(d);
        }
    }
    dlclose(x11);
    return sent;
}

}  // namespace

class RealWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_log = scratch.path + "/run.log";
        m_fbDir = scratch.path + "/fb";
        fs::create_directories(m_fbDir);
        m_home = scratch.path + "/home";
        fs::create_directories(m_home + "/Documents");
        m_xdotool = FindTool("xdotool");
        ASSERT_TRUE(fs::exists(GameExe())) << GameExe() << " is not built";
    }
    void TearDown() override {
        if (m_game > 0) hwtest::WaitExit(m_game, 0);  // killed if still running
        if (m_xvfb > 0) {
            kill(m_xvfb, SIGTERM);
            if (hwtest::WaitExit(m_xvfb, 10) < 0) ADD_FAILURE() << "Xvfb had to be killed";
        }
        theGameState::DestroyInstance();
        qevLog::Destroy();
        platform::SetModulePathOverride("");
        unsetenv("HW_INSTANCE_TAG");
        m_homeScope.reset();
        if (HasFailure()) {
            std::ifstream in(m_log);
            std::cerr << "---- output of the game and the tools ----\n" << in.rdbuf() << "\n";
        }
    }

    // Starts a server on a display number of its own choosing; false when it cannot.
    bool StartXServer() {
        const std::string xvfb = FindTool("Xvfb");
        if (xvfb.empty()) return false;
        int fds[2];
        if (pipe(fds) != 0) return false;
        fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        m_xvfb = Spawn(xvfb,
                       {"-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24", "-fbdir", m_fbDir,
                        "-nolisten", "tcp", "-noreset"},
                       Environment({}), m_log);
        close(fds[1]);
        std::string number;
        const auto until = Clock::now() + std::chrono::seconds(30);
        while (Clock::now() < until && m_xvfb > 0) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, 200) > 0) {
                char buffer[32];
                const ssize_t n = read(fds[0], buffer, sizeof buffer);
                if (n <= 0) break;
                number.append(buffer, size_t(n));
                if (number.find('\n') != std::string::npos) break;
            }
            int status = 0;
            if (waitpid(m_xvfb, &status, WNOHANG) == m_xvfb) {
                m_xvfb = -1;
                break;
            }
        }
        close(fds[0]);
        while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
        if (number.empty() || m_xvfb <= 0) return false;
        m_display = ":" + number;
        m_screen = std::make_unique<FrameBuffer>(m_fbDir + "/Xvfb_screen0");
        return m_screen->Read();
    }

    std::vector<std::string> ToolEnvironment() { return Environment({{"DISPLAY", m_display}}); }

    // Runs xdotool with the arguments; its output, or "" when it failed.
    std::string Xdotool(const std::vector<std::string>& args) {
        int fds[2];
        if (pipe(fds) != 0) return "";
        const pid_t pid = Spawn(m_xdotool, args, ToolEnvironment(), m_log, fds[1]);
        close(fds[1]);
        std::string out;
        char buffer[256];
        ssize_t n;
        while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, size_t(n));
        close(fds[0]);
        if (pid <= 0 || hwtest::WaitExit(pid, 30) != 0) return "";
        return out.empty() ? " " : out;
    }
    void ClickAt(int x, int y) {
        ASSERT_FALSE(
            Xdotool({"mousemove", "--sync", std::to_string(m_windowX + x), std::to_string(m_windowY + y)}).empty());
        ASSERT_FALSE(Xdotool({"click", "1"}).empty());
    }

    void StartGame() {
        m_game = Spawn(GameExe(), {},
                       Environment({{"DISPLAY", m_display},
                                    {"HOME", m_home},
                                    {"XDG_CONFIG_HOME", m_home + "/.config"},
                                    {"SDL_VIDEODRIVER", "x11"},
                                    {"SDL_AUDIODRIVER", "dummy"},
                                    {"TZ", NoonTimeZone()},
                                    {"HW_INSTANCE_TAG", m_tag}}),
                       m_log);
        ASSERT_GT(m_game, 0);
    }

    bool Wait(const std::function<bool()>& condition, int seconds) {
        const auto until = Clock::now() + std::chrono::seconds(seconds);
        while (Clock::now() < until) {
            if (m_game > 0) {
                int status = 0;
                if (waitpid(m_game, &status, WNOHANG) == m_game) {
                    m_game = -1;
                    ADD_FAILURE() << "the game ended on its own";
                    return false;
                }
            }
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    // The share of sample points of the region where the screen shows the picture (its
    // opaque pixels, placed at (px, py) in the window, dimmed by `light`).
    double Shows(const Picture& picture, int px, int py, qevRect region, double light = 1.0) {
        if (!m_screen->Read()) return 0.0;
        int seen = 0, matched = 0;
        for (int y = region.top; y < region.bottom; y += 23) {
            for (int x = region.left; x < region.right; x += 29) {
                const int ix = x - px, iy = y - py;
                if (ix < 0 || iy < 0 || ix >= picture.width || iy >= picture.height) continue;
                uint32_t want = picture.At(ix, iy);
                if ((want >> 24) != 0xFF) continue;
                if (light < 1.0) {
                    uint32_t dim = 0xFF000000u;
                    for (int shift : {16, 8, 0}) dim |= uint32_t(double((want >> shift) & 0xFF) * light) << shift;
                    want = dim;
                }
                ++seen;
                matched += Near(m_screen->At(m_windowX + x, m_windowY + y), want, light < 1.0 ? 10 : 6);
            }
        }
        return seen ? double(matched) / seen : 0.0;
    }

    // Starts the game, finds its window and waits for the menu, clicking the splash away.
    void OpenToTheMenu() {
        ASSERT_NO_FATAL_FAILURE(StartGame());
        ASSERT_TRUE(Wait(
            [&] {
                return !(m_window = Xdotool({"search", "--name", "^Hearthwick 2$"})).empty();
            },
            kWindowSeconds))
            << "no game window";
        m_window = m_window.substr(0, m_window.find('\n'));
        const std::string geometry = Xdotool({"getwindowgeometry", "--shell", m_window});
        if (auto at = geometry.find("X="); at != std::string::npos) m_windowX = std::atoi(geometry.c_str() + at + 2);
        if (auto at = geometry.find("Y="); at != std::string::npos) m_windowY = std::atoi(geometry.c_str() + at + 2);

        // The splash (unless a slow start let it pass already): a click skips it.
        Picture splash, loading;
        ASSERT_TRUE(splash.Load("SPLASH_BG.JPG"));
        ASSERT_TRUE(loading.Load("loading.jpg"));
        ASSERT_TRUE(m_menu.Load("hw2_boxshot.jpg"));
        const qevRect whole{0, 0, 1024, 768};
        const qevRect sky{0, 0, 1024, 290};
        ASSERT_TRUE(Wait(
            [&] {
                return Shows(splash, 0, 0, whole) > 0.8 || Shows(loading, 0, 0, sky) > 0.8 ||
                       Shows(m_menu, 0, 0, kMeadow) > 0.6;
            },
            kSceneSeconds))
            << "neither splash, loading nor menu";
        if (Shows(splash, 0, 0, whole) > 0.8) ClickAt(512, 600);
        ASSERT_TRUE(Wait([&] { return Shows(m_menu, 0, 0, kMeadow) > 0.6; }, kSceneSeconds)) << "no menu";
    }

    bool ShowsHouseView() {
        if (!m_bar.width && !m_bar.Load("main_BG_ws.png")) return false;
        return Shows(m_bar, 0, 768 - m_bar.height, {0, 768 - m_bar.height, 1024, 768}) > 0.5;
    }

    // Where the screen as last read shows the selection ring (its top-left in the window),
    // by its solid pixels clear of the villager standing in it; x is -1 when it shows nowhere.
    qevPoint FindRing(const Picture& ring) {
        std::vector<qevPoint> points;  // left, right and bottom of the ring first
        for (int y = 0; y < ring.height; ++y)
            for (int x = 0; x < ring.width; ++x)
                if ((ring.At(x, y) >> 24) >= 0xF0 && !(OnLegs(x) && y < 32)) points.push_back({x, y});
        if (points.size() < 3) return {-1, -1};
        auto by = [&](auto better) {
            return *std::min_element(points.begin(), points.end(),
                                     [&](qevPoint a, qevPoint b) { return better(a, b); });
        };
        const qevPoint anchors[3] = {by([](qevPoint a, qevPoint b) { return a.x < b.x; }),
                                     by([](qevPoint a, qevPoint b) { return a.x > b.x; }),
                                     by([](qevPoint a, qevPoint b) { return a.y > b.y; })};
        auto shows = [&](int left, int top, qevPoint p) {
            return Near(m_screen->At(m_windowX + left + p.x, m_windowY + top + p.y), ring.At(p.x, p.y), 20);
        };
        const int viewBottom = 768 - (m_bar.height ? m_bar.height : 112);
        for (int top = 0; top + ring.height <= viewBottom; ++top) {
            for (int left = kBeltWidth; left + ring.width <= 1024; ++left) {
                if (!shows(left, top, anchors[0]) || !shows(left, top, anchors[1]) || !shows(left, top, anchors[2]))
                    continue;
                size_t matched = 0;
                for (qevPoint p : points) matched += shows(left, top, p);
                if (matched * 10 >= points.size() * 8) return {left, top};
            }
        }
        return {-1, -1};
    }
    // A villager's legs stand in the middle of its ring and shadow, down to its feet at (34, 32).
    static bool OnLegs(int x) { return x >= 22 && x < 46; }

    // How the shadow under a villager whose ring is at `ring` darkens the floor: the median,
    // over the shadow's solid parts left and right of the legs, of each pixel's brightness
    // against the floor 10 pixels above or below it, where neither shadow nor ring lies.
    double ShadowDarkening(const Picture& ring, const Picture& shadow, qevPoint at) {
        auto brightness = [&](int x, int y) {
            const uint32_t p = m_screen->At(m_windowX + at.x + x, m_windowY + at.y + y);
            return 0.299 * double((p >> 16) & 0xFF) + 0.587 * double((p >> 8) & 0xFF) + 0.114 * double(p & 0xFF);
        };
        auto clear = [&](int x, int y) {
            return y >= 0 && y < shadow.height && y < ring.height && (shadow.At(x, y) >> 24) == 0 &&
                   (ring.At(x, y) >> 24) == 0;
        };
        std::vector<double> ratios;
        for (int y = 0; y < shadow.height; ++y) {
            for (int x = 0; x < std::min(shadow.width, ring.width); ++x) {
                if ((shadow.At(x, y) >> 24) < 0x40 || (ring.At(x, y) >> 24) != 0 || OnLegs(x)) continue;
                const int floorY = clear(x, y - 10) ? y - 10 : clear(x, y + 10) ? y + 10 : -1;
                if (floorY < 0) continue;
                const double floor = brightness(x, floorY);
                if (floor >= 16.0) ratios.push_back(brightness(x, y) / floor);
            }
        }
        if (ratios.size() < 8) return 1.0;
        std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
        return ratios[ratios.size() / 2];
    }

    // The left edge at which the screen best shows the picture's first `rows` rows with its
    // top at `top`, looked for from `from` to `to`; -1 when it shows at none of them.
    int FindAcross(const Picture& picture, int top, int from, int to, int rows) {
        if (!m_screen->Read()) return -1;
        int best = -1, bestMatched = 0;
        for (int left = from; left <= to; ++left) {
            int seen = 0, matched = 0;
            for (int y = 0; y < std::min(rows, picture.height); y += 2) {
                for (int x = 0; x < picture.width; x += 2) {
                    if ((picture.At(x, y) >> 24) != 0xFF) continue;
                    ++seen;
                    matched += Near(m_screen->At(m_windowX + left + x, m_windowY + top + y), picture.At(x, y), 6);
                }
            }
            if (matched > bestMatched && matched * 10 >= seen * 9) {
                best = left;
                bestMatched = matched;
            }
        }
        return best;
    }

    // Closing the window ends the game through its shutdown, which saves.
    void CloseTheWindow() {
        ASSERT_TRUE(SendCloseRequest(m_display, std::stoul(m_window)));
        const int code = hwtest::WaitExit(m_game, 60);
        m_game = -1;
        ASSERT_EQ(code, 0);
    }

    // The game's state as this process reads the saves, read afresh.
    theGameState* ReadSaves() {
        if (!m_homeScope) {
            platform::SetModulePathOverride(GameExe());
            m_homeScope = std::make_unique<ScopedHome>(m_home);
        }
        theGameState::DestroyInstance();
        return theGameState::GetInstance();
    }

    // The family record a family file holds, after the save container's header; empty while
    // the file is missing or not whole.
    static std::vector<uint8_t> RecordIn(const std::string& path) {
        constexpr size_t kContainerHeader = 24;
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (file.size() != kContainerHeader + hwBlocks::kGameDataSize) return {};
        return std::vector<uint8_t>(file.begin() + kContainerHeader, file.end());
    }
    static std::string FamilyNameIn(const std::vector<uint8_t>& record) {
        if (record.size() < theGameData::kFamilyNameAt + theGameData::kFamilyNameSize) return "";
        const char* name = reinterpret_cast<const char*>(&record[theGameData::kFamilyNameAt]);
        return std::string(name, strnlen(name, theGameData::kFamilyNameSize));
    }

    // The family record of slot 1 as the file holds it.
    std::vector<uint8_t> FamilyRecord() {
        std::vector<uint8_t> record = RecordIn(ReadSaves()->GetSavePath(1));
        if (record.empty()) {
            ADD_FAILURE() << "no whole family file in slot 1";
            record.resize(hwBlocks::kGameDataSize);
        }
        return record;
    }

    // The pixels of the region that differ from its top-left pixel (the dialog's plain middle).
    int Inked(qevRect region) {
        if (!m_screen->Read()) return 0;
        const uint32_t plain = m_screen->At(m_windowX + region.left, m_windowY + region.top);
        int inked = 0;
        for (int y = region.top; y < region.bottom; ++y)
            for (int x = region.left; x < region.right; ++x)
                inked += !Near(m_screen->At(m_windowX + x, m_windowY + y), plain, 40);
        return inked;
    }

    static constexpr qevRect kMeadow{0, 560, 1024, 740};
    static constexpr int kBeltWidth = 70;  // the item belt down the house view's left side
    ScratchDir scratch;
    std::string m_window;
    Picture m_menu, m_bar;
    std::string m_log, m_fbDir, m_home, m_display, m_xdotool;
    std::string m_tag = "-real-window-" + std::to_string(getpid());
    std::unique_ptr<FrameBuffer> m_screen;
    std::unique_ptr<ScopedHome> m_homeScope;
    pid_t m_xvfb = -1, m_game = -1;
    int m_windowX = 0, m_windowY = 0;
};

namespace {

// What the saved record's item belt and bank say.
struct SavedBelt {
    int Slots = 0;      // slots holding the item
    int32_t Count = 0;  // their count together
};
SavedBelt BeltHolding(const std::vector<uint8_t>& record, int item) {
    SavedBelt belt;
    const uint8_t* p = record.data() + hwBlocks::kItemBeltOffset;
    for (size_t slot = 0; slot < hwBlocks::kItemBeltSize / 8; ++slot) {
        if (hwBytes::GetI32(p, 8 * slot) != item) continue;
        ++belt.Slots;
        belt.Count += hwBytes::GetI32(p, 8 * slot + 4);
    }
    return belt;
}
uint32_t Balance(const std::vector<uint8_t>& record) { return hwBytes::GetU32(record.data(), hwBlocks::kBankOffset); }

}  // namespace

TEST_F(RealWindowTest, ANewPlayerComesHomeThenShopsAndSetsTheMusic) {
    if (!StartXServer()) GTEST_SKIP() << "Xvfb cannot start here (tools/install-deps.sh installs it)";
    ASSERT_FALSE(m_xdotool.empty()) << "xdotool is missing: run tools/install-deps.sh";

    Picture button, adoption, adopt;
    ASSERT_TRUE(button.Load("btn_green.png"));
    ASSERT_TRUE(adoption.Load("adoptbg.jpg"));
    ASSERT_TRUE(adopt.Load("btn_orange.png"));

    ASSERT_NO_FATAL_FAILURE(OpenToTheMenu());

    // Play: the name dialog dims the menu. A dialog's buttons show once it has faded in,
    // when its controls answer: then the name is typed.
    ClickAt(384 + 256 / 2, 373 + 21);
    ASSERT_TRUE(Wait([&] { return Shows(m_menu, 0, 0, kMeadow, 0.75) > 0.6; }, kSceneSeconds)) << "no name dialog";
    const int bw = button.width / 3, bh = button.height;
    const int nameW = FrameSize(360, 12), nameH = FrameSize(200, 18);
    const int nameOkX = (1024 - nameW) / 2 + 15, nameOkY = (768 - nameH) / 2 + nameH - 2 * bh;
    ASSERT_TRUE(Wait(
        [&] {
            return Shows(button, nameOkX, nameOkY, {nameOkX, nameOkY, nameOkX + bw, nameOkY + bh}) > 0.5;
        },
        kSceneSeconds))
        << "the name dialog did not fade in";
    ASSERT_FALSE(Xdotool({"type", "--delay", "60", "Ashdown"}).empty());
    ASSERT_FALSE(Xdotool({"key", "--delay", "200", "Return", "Return"}).empty());  // ends the typing, then OK

    // The story: Skip All, at the bottom right.
    const qevRect skip{864, 708, 864 + bw, 708 + bh};
    ASSERT_TRUE(Wait([&] { return Shows(button, 864, 708, skip) > 0.5; }, kSceneSeconds)) << "no story";
    ClickAt(864 + bw / 2, 708 + bh / 2);

    // The adoption certificate (its first tip bubble shows over the top): Adopt.
    const qevRect certificate{0, 200, 1024, 768};
    ASSERT_TRUE(Wait([&] { return Shows(adoption, 0, 0, certificate) > 0.6; }, kSceneSeconds)) << "no adoption";
    ClickAt(351 + adopt.width / 6, 609 + adopt.height / 2);

    // The house view, with its bar at the bottom; closed there, the new family is saved
    // with the savings the certificate gave it.
    ASSERT_TRUE(Wait([&] { return ShowsHouseView(); }, kSceneSeconds)) << "no house view";
    ASSERT_NO_FATAL_FAILURE(CloseTheWindow());
    const std::vector<uint8_t> founded = FamilyRecord();
    theGameState* gs = ReadSaves();
    EXPECT_EQ(gs->CurrentSlot, 1u);
    EXPECT_STREQ(gs->PlayerNames[0], "Ashdown");
    EXPECT_EQ(gs->SlotUsed[0], 1);
    EXPECT_GE(Balance(founded), 150u);
    // The tutorial pays for each step it offers, on its own time; the family comes back as
    // one that has seen every tip, so that nothing but the purchase moves its money (and no
    // welcome bubble moves the view while the test looks for the villager).
    gs->NewGame();
    ASSERT_TRUE(gs->Load(1));
    g_TipManager.MarkAllShown(true);
    g_TipManager.MarkShown(kWelcomeTip);
    ASSERT_TRUE(gs->Save(1));
    const uint32_t reopened = Balance(FamilyRecord());
    EXPECT_GE(reopened, Balance(founded));

    // Played again, the menu's Play goes straight back to the house.
    ASSERT_NO_FATAL_FAILURE(OpenToTheMenu());
    ClickAt(384 + 256 / 2, 373 + 21);
    ASSERT_TRUE(Wait([&] { return ShowsHouseView(); }, kSceneSeconds)) << "no house view on the second start";
    // The hand cursor, left where Play was, would cover the villager's ring: it goes aside,
    // clear of the view's scrolling edges.
    ASSERT_FALSE(
        Xdotool({"mousemove", "--sync", std::to_string(m_windowX + 800), std::to_string(m_windowY + 520)}).empty());

    // The family's one villager is selected there: it stands in its selection ring, on the
    // shadow that darkens the floor beside its legs (it walks; a moment in the open will do).
    Picture ring, shadow;
    ASSERT_TRUE(ring.Load("focus_circle.png"));
    ASSERT_TRUE(shadow.Load("peep_shadow1.png"));
    bool ringSeen = false;
    double darkening = 1.0;
    const bool standsOnItsShadow = Wait(
        [&] {
            if (!m_screen->Read()) return false;
            const qevPoint at = FindRing(ring);
            if (at.x < 0) return false;
            ringSeen = true;
            darkening = ShadowDarkening(ring, shadow, at);
            return darkening < 0.8;
        },
        kSceneSeconds);
    ASSERT_TRUE(ringSeen) << "no selection ring";
    ASSERT_TRUE(standsOnItsShadow) << "no shadow in the ring: the floor keeps " << darkening << " of its light";

    // The Store button opens the store at its top menu, up when its bank label is (left
    // of the amount). Its rows are boxes 114 high from 85 down, clicked low, where a
    // bubble at the top leaves them free: the first row is food and medicine, whose first
    // row is the first supply; its purchase dialog's Buy buys it, and the store stays.
    Picture bankLabel;
    ASSERT_TRUE(bankLabel.Load("BankButtonLabel.png"));
    ClickAt(347 + bw / 2, 733 + bh / 2);
    const qevRect label{838, 736, 838 + 120, 736 + bankLabel.height};
    ASSERT_TRUE(Wait([&] { return Shows(bankLabel, 838, 736, label) > 0.6; }, kSceneSeconds)) << "no store";
    const int rowX = 40 + 8 + 60, firstRowY = 85 + 100;
    ClickAt(rowX, firstRowY);
    // In a category the Back button shows beside Done.
    const int aw = adopt.width / 3, ah = adopt.height;
    const qevRect back{186, 733, 186 + aw, 733 + ah};
    auto showsBack = [&] { return Shows(adopt, 186, 733, back) > 0.5; };
    ASSERT_TRUE(Wait(showsBack, kSceneSeconds)) << "no store category";
    ClickAt(rowX, firstRowY);

    const int buyW = FrameSize(600, 12), buyH = FrameSize(400, 18);
    const int buyL = (1024 - buyW) / 2, buyT = (768 - buyH) / 2;
    const int buyX = buyL + 265 + (buyW - 265 - bw * 21 / 5) / 2, buyY = buyT + buyH - 2 * bh;
    const qevRect buyArea{buyX, buyY, buyX + bw, buyY + bh};
    ASSERT_TRUE(Wait([&] { return Shows(button, buyX, buyY, buyArea) > 0.5; }, kSceneSeconds)) << "no purchase dialog";
    ClickAt(buyX + bw / 2, buyY + bh / 2);
    ASSERT_TRUE(Wait([&] { return Shows(button, buyX, buyY, buyArea) < 0.2; }, kSceneSeconds))
        << "the purchase dialog stayed";
    // Its buttons go when it starts to fade out; the store shows undimmed once it has gone,
    // in the category (its Back button up) or, were it to leave it, elsewhere.
    ASSERT_TRUE(Wait([&] { return showsBack() || ShowsHouseView() || Shows(bankLabel, 838, 736, label) > 0.6; },
                     kSceneSeconds));
    ASSERT_TRUE(showsBack()) << "the store left its category";
    ClickAt(16 + aw / 2, 733 + ah / 2);  // Done
    ASSERT_TRUE(Wait([&] { return ShowsHouseView(); }, kSceneSeconds)) << "the store did not close";

    // The Menu button opens the game menu; its Settings the options, where the music
    // slider is dragged from the middle to 200 of its 263 steps; Done, and the menu is gone.
    Picture menuBack, menuButton, knob, done;
    ASSERT_TRUE(menuBack.Load("MenuBtnBackground.png"));
    ASSERT_TRUE(menuButton.Load("MenuButton.png"));
    ASSERT_TRUE(knob.Load("sliderhandle.png"));
    ASSERT_TRUE(done.Load("btn_green.png"));
    const int menuW = FrameSize(640, 12), menuH = FrameSize(448, 18);
    const int menuX = (1024 - menuW) / 2, menuY = (768 - menuH) / 2;
    ClickAt(15 + adopt.width / 6, 733 + adopt.height / 2);
    const qevRect settingsSlot{menuX + 52, menuY + 50, menuX + 52 + menuBack.width, menuY + 50 + menuBack.height};
    ASSERT_TRUE(Wait([&] { return Shows(menuBack, menuX + 52, menuY + 50, settingsSlot) > 0.3; }, kSceneSeconds))
        << "no game menu";
    ClickAt(menuX + 50 + menuButton.width / 6, menuY + 50 + menuButton.height / 2);

    const int optW = FrameSize(640, 12), optH = FrameSize(498, 18);
    const int optX = (1024 - optW) / 2, optY = (768 - optH) / 2;
    const int ox = optX + (optW - 640) / 2, oy = optY + (optH - 498) / 2;
    // The options are up when their Done button is.
    const int doneW = done.width / 3, doneH = done.height;
    const int doneX = optX + optW / 2 - doneW / 2, doneY = optY + optH - doneH - 30;
    const qevRect doneArea{doneX, doneY, doneX + doneW, doneY + doneH};
    ASSERT_TRUE(Wait([&] { return Shows(done, doneX, doneY, doneArea) > 0.5; }, kSceneSeconds)) << "no options";
    // The game takes each mouse event where the pointer is when it handles it: the knob is
    // pressed and moved a little with the pointer still on it, low, where the game's hand
    // cursor leaves the knob's top in sight, and the drag goes on once the knob has followed.
    // Only the pointer's x moves the knob: the drag goes on below the slider.
    const int knobTop = oy + 100, pressY = knobTop + knob.height - 2, belowY = knobTop + 100;
    const int knobAt = ox + 244 + int(0.5f * 263);
    auto knobLeft = [&](int rows) { return FindAcross(knob, knobTop, ox + 244, ox + 244 + 263, rows); };
    auto move = [&](int x, int y) {
        return !Xdotool({"mousemove", "--sync", std::to_string(m_windowX + x), std::to_string(m_windowY + y)}).empty();
    };
    ASSERT_TRUE(Wait([&] { return knobLeft(knob.height) == knobAt; }, kSceneSeconds))
        << "the music knob is not in the middle";
    ASSERT_TRUE(move(knobAt + knob.width / 2, pressY));
    ASSERT_FALSE(Xdotool({"mousedown", "1"}).empty());
    ASSERT_TRUE(move(knobAt + knob.width / 2 + 6, pressY));
    ASSERT_TRUE(Wait([&] { return knobLeft(8) > knobAt; }, kSceneSeconds)) << "the music knob did not follow";
    ASSERT_TRUE(move(knobAt + knob.width / 2 + 6, belowY));
    ASSERT_TRUE(move(ox + 254 + 200, belowY));
    ASSERT_TRUE(Wait([&] { return knobLeft(knob.height) >= ox + 244 + 199; }, kSceneSeconds))
        << "the music knob stopped short";
    ASSERT_FALSE(Xdotool({"mouseup", "1"}).empty());
    ClickAt(doneX + doneW / 2, doneY + doneH / 2);
    ASSERT_TRUE(Wait([&] { return ShowsHouseView(); }, kSceneSeconds)) << "the house view did not come back";
    ASSERT_NO_FATAL_FAILURE(CloseTheWindow());

    // The files, read as they are written and as the game reads them: the supply on the
    // item belt, its price off the balance, the volume.
    const int item = CInventory::GetCategoryItem(14, 0);
    ASSERT_GT(item, 0);
    const std::vector<uint8_t> record = FamilyRecord();
    const SavedBelt before = BeltHolding(founded, item), after = BeltHolding(record, item);
    EXPECT_EQ(after.Slots, before.Slots + 1);
    EXPECT_EQ(after.Count, before.Count + CStoreCatalog::GetPackCount(item));
    EXPECT_EQ(Balance(record), reopened - uint32_t(CStoreCatalog::GetPrice(item)));

    gs = ReadSaves();
    EXPECT_EQ(gs->CurrentSlot, 1u);
    gs->NewGame();
    ASSERT_TRUE(gs->Load(1));
    EXPECT_STREQ(gs->FamilyName, "Ashdown");
    EXPECT_FLOAT_EQ(gs->MusicVolume, 200.0f / 263.0f);
    int inUse = 0;
    for (int i = 0; i < CVillagerManager::kFamilySlots; ++i) inUse += g_VillagerManager.Villagers[i].InUse;
    EXPECT_EQ(inUse, 1);
}

// Manage Games in the title menu: a second player joins by typing a name into the second
// row, which starts a family of that name in save slot 2 with its Delete button; deleted
// again, the family file is gone and no player is left.
TEST_F(RealWindowTest, ASecondPlayerJoinsInManageGamesAndIsDeletedAgain) {
    if (!StartXServer()) GTEST_SKIP() << "Xvfb cannot start here (tools/install-deps.sh installs it)";
    ASSERT_FALSE(m_xdotool.empty()) << "xdotool is missing: run tools/install-deps.sh";
    const std::string secondFamily = ReadSaves()->GetSavePath(2);
    theGameState::DestroyInstance();
    ASSERT_FALSE(fs::exists(secondFamily));

    Picture ok, remove;
    ASSERT_TRUE(ok.Load("btn_green.png"));
    ASSERT_TRUE(remove.Load("btn_red.png"));
    ASSERT_NO_FATAL_FAILURE(OpenToTheMenu());
    ClickAt(512, 460 + 18);  // Manage Games, centred under the menu's buttons

    // The players dialog: OK at the bottom, rows 50 apart under the header, each a name
    // from the lines' left end to its Delete button's place (the font's lines are 19 high).
    const int bw = ok.width / 3, bh = ok.height;
    const int W = FrameSize(455, 12), H = FrameSize(400, 18), L = (1024 - W) / 2, T = (768 - H) / 2;
    const int okX = L + (W - bw) / 2, okY = T + H - 2 * bh;
    auto showsOk = [&](double light) { return Shows(ok, okX, okY, {okX, okY, okX + bw, okY + bh}, light) > 0.5; };
    ASSERT_TRUE(Wait([&] { return showsOk(1.0); }, kSceneSeconds)) << "no players dialog";
    constexpr int kLineHeight = 19;
    const int rows = T + (H - 400) / 2 + 15, row = 1;
    const int deleteX = L + W - bw / 5 - bw, deleteY = rows + 75 + 50 * row - ((bh - kLineHeight) / 2 + 9);
    const qevRect name{L + 20, rows + 66 + 50 * row, deleteX - 8, rows + 66 + 50 * row + kLineHeight};
    auto showsDelete = [&] {
        return Shows(remove, deleteX, deleteY, {deleteX, deleteY, deleteX + bw, deleteY + bh}) > 0.5;
    };
    EXPECT_FALSE(showsDelete()) << "an empty row has a Delete button";
    ASSERT_GT(Inked(name), 100) << "the second row does not read NEW PLAYER";

    // A click empties the row for typing (its caret aside); a name and Enter start the player.
    // The click is near the row's left end, where the game's hand cursor leaves its middle,
    // where the text shows, in sight.
    const qevRect text{name.left + 48, name.top, name.right, name.bottom};
    ClickAt(name.left + 8, (name.top + name.bottom) / 2);
    ASSERT_TRUE(Wait([&] { return Inked(text) <= 2 * kLineHeight; }, kSceneSeconds)) << "the row was not emptied";
    ASSERT_FALSE(Xdotool({"type", "--delay", "60", "Cedar"}).empty());
    ASSERT_FALSE(Xdotool({"key", "Return"}).empty());
    ASSERT_TRUE(Wait([&] { return showsDelete() && FamilyNameIn(RecordIn(secondFamily)) == "Cedar"; }, kSceneSeconds))
        << "no family Cedar in slot 2 with its Delete button";

    // Delete asks first (its question dims the dialog); Enter is its OK.
    ClickAt(deleteX + bw / 2, deleteY + bh / 2);
    ASSERT_TRUE(Wait([&] { return showsOk(0.75); }, kSceneSeconds)) << "no question";
    ASSERT_FALSE(Xdotool({"key", "Return"}).empty());
    ASSERT_TRUE(Wait([&] { return showsOk(1.0) && !showsDelete() && !fs::exists(secondFamily); }, kSceneSeconds))
        << "the family file of slot 2 stayed";

    // Escape closes the dialog as its OK does; the menu is back.
    ASSERT_FALSE(Xdotool({"key", "Escape"}).empty());
    ASSERT_TRUE(Wait([&] { return Shows(m_menu, 0, 0, kMeadow) > 0.6; }, kSceneSeconds)) << "the dialog stayed";
    ASSERT_NO_FATAL_FAILURE(CloseTheWindow());
    EXPECT_FALSE(fs::exists(secondFamily));
    theGameState* gs = ReadSaves();
    EXPECT_EQ(gs->SlotUsed[1], 0);
    EXPECT_EQ(gs->CurrentSlot, 0u);
}

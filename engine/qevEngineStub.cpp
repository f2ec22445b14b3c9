// Stand-in for the engine's free functions, the save container and the log, until the
// real ones are merged. Kept simple: same file format, same folders.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/qevGameState.h"
#include "engine/qevLog.h"
#include "engine/qevUtil.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace {
int64_t g_baseTime = 0;
bool g_baseTimeSet = false;
uint32_t g_headerReserved[2] = {0, 0};
char g_pathBuffer[1024];
char g_saveNameBuffer[1024];

// The first use fixes the base at the current time. The separate flag is needed because 0 is a
// possible base time.
int64_t BaseTime() {
    if (!g_baseTimeSet) {
        g_baseTime = platform::GetClock().CalendarNow();
        g_baseTimeSet = true;
    }
    return g_baseTime;
}

std::string ProgramName() {
    char exe[512] = {0};
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string path = n > 0 ? std::string(exe, size_t(n)) : std::string("hearthwick2");
    // Without a slash, find_last_of gives npos and adding 1 wraps to 0, so the whole text is kept.
    // The name is then cut at its first dot: "game.x86_64" becomes "game".
    std::string name = path.substr(path.find_last_of('/') + 1);
    return name.substr(0, name.find('.'));
}

// The result lies in a shared buffer that the next call overwrites. It is copied out of MakePath's
// own buffer, so later MakePath calls leave it alone.
const char* SlotPath(qevGameState* gs, int slot) {
    char name[300];
    std::snprintf(name, sizeof name, "%s%d.qev", gs->GetSaveNamePrefix(), slot);
    std::snprintf(g_saveNameBuffer, sizeof g_saveNameBuffer, "%s", gs->MakePath(name, false));
    return g_saveNameBuffer;
}

// Writes the low byte first whatever the machine's byte order: 0x12345678 becomes 78 56 34 12.
// Get32 reads it back the same way.
void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
uint32_t Get32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
}  // namespace

int qevRandom(int n) {
    // Drawn before n is checked, so the random sequence moves on by one even when the answer is 0.
    int value = platform::RandNext();
    if (n <= 0) return 0;
    if (n <= 32767) return value % n;
    // Above 32767 a remainder could not spread the value over the range, so it is scaled instead:
    // 0 gives 0 and 32767 gives n - 1.
    return int(value / 32767.0 * (n - 1));
}
void qevSeedRandom(uint32_t seed) { platform::RandSeed(seed); }

int qevElapsedSeconds() {
    int64_t now = platform::GetClock().CalendarNow();
    int64_t diff = now - BaseTime();
    // If the clock stands before the base, the base itself moves to now and counting restarts from
    // 0. With a base of 1000 and a time of 940, the base becomes 940.
    if (diff < 0) {
        g_baseTime = now;
        diff = 0;
    }
    return int(diff);
}
// Going through BaseTime sets the base first if need be; otherwise the next reader would overwrite
// the adjustment. Positive seconds make the elapsed time shorter.
void qevAdjustBaseTime(int seconds) { g_baseTime = BaseTime() + seconds; }
int64_t qevGetBaseTime() { return BaseTime(); }
void qevSetBaseTime(int64_t baseTime) {
    g_baseTime = baseTime;
    g_baseTimeSet = true;
}

uint32_t qevGetTicks() { return platform::GetClock().Ticks(); }
uint32_t qevGetTicksAfter(uint32_t ms) { return qevGetTicks() + ms; }
void qevSleep(uint32_t ms) { platform::GetClock().Sleep(ms); }
int qevTimeNow() { return int(uint32_t(platform::GetClock().CalendarNow())); }

static float HourOf(bool utc) {
    std::tm tm{};
    int64_t t = platform::GetClock().CalendarNow();
    // A failed conversion gives hour 0. Seconds are left out of the result: 14:30:45 gives 14.5.
    if (utc ? !platform::GetClock().UtcTime(t, &tm) : !platform::GetClock().LocalTime(t, &tm))
        return 0.0f;
    return float(tm.tm_hour) + float(tm.tm_min) / 60.0f;
}
float qevUtcHourOfDay() { return HourOf(true); }
float qevLocalHourOfDay() { return HourOf(false); }
float qevLocalStandardHourOfDay() { return HourOf(false); }
int qevUtcDayOfYear() { return 0; }
int qevLocalDayOfYear() { return 0; }
int qevLocalYear() { return 2026; }
bool qevIsLeftButtonDown() { return false; }

void qevGetExeFolder(char* buffer, size_t size) {
    char exe[512] = {0};
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string path = n > 0 ? std::string(exe, size_t(n)) : std::string("./x");
    // The trailing slash is kept, and MakePath takes it off before adding its own.
    std::snprintf(buffer, size, "%s", path.substr(0, path.find_last_of('/') + 1).c_str());
}

int qevReadIniInt(const char*, int defaultValue, const char*) { return defaultValue; }
void qevReadIniString(char* out, size_t size, const char*, const char* defaultValue, const char*) {
    if (size) std::snprintf(out, size, "%s", defaultValue ? defaultValue : "");
}

// The terminator comes after up to n copied characters, so dest needs room for n + 1 bytes. A null
// source gives an empty text.
void qevStrCopyN(char* dest, const char* source, size_t n) {
    size_t len = source ? strnlen(source, n) : 0;
    if (len) std::memcpy(dest, source, len);
    dest[len] = '\0';
}

// Returns a shared buffer that the next call overwrites, so keep a copy if the path must last.
// Without HOME, the program's folder is used even for saves.
const char* qevGameState::MakePath(const char* relativeName, bool inProgramFolder) {
    std::string folder;
    const char* home = std::getenv("HOME");
    if (inProgramFolder || !home) {
        char exeFolder[512];
        qevGetExeFolder(exeFolder, sizeof exeFolder);
        folder = exeFolder;
        if (!folder.empty() && folder.back() == '/') folder.pop_back();
    } else {
        folder = std::string(home) + "/Documents";
        // mkdir creates one level only, so each level is made in turn. Its failure is ignored, as
        // the folder usually exists already.
        mkdir(folder.c_str(), 0700);
        folder += "/QEV";
        mkdir(folder.c_str(), 0700);
        folder += "/" + ProgramName();
        mkdir(folder.c_str(), 0700);
    }
    std::snprintf(g_pathBuffer, sizeof g_pathBuffer, "%s/%s", folder.c_str(), relativeName);
    return g_pathBuffer;
}

bool qevGameState::SaveFile(const void* payload, uint32_t size, int slot) {
    if (slot > 0) {
        // Both paths are copied to strings because SlotPath reuses one buffer. Saving slot 3 first
        // moves the old file to slot 23; slot 0 keeps no backup.
        std::string current = SlotPath(this, slot);
        std::string backup = SlotPath(this, slot + 20);
        std::remove(backup.c_str());
        std::rename(current.c_str(), backup.c_str());
    }
    FILE* f = std::fopen(SlotPath(this, slot), "wb");
    if (!f) return false;
    uint8_t header[24];
    // The header is 24 bytes: the mark, a reserved word, the base time with its low half first,
    // the payload size and a second reserved word. LoadFile relies on these offsets.
    std::memcpy(header, "qevg", 4);
    Put32(header + 4, g_headerReserved[0]);
    int64_t base = BaseTime();
    Put32(header + 8, uint32_t(uint64_t(base)));
    Put32(header + 12, uint32_t(uint64_t(base) >> 32));
    Put32(header + 16, size);
    Put32(header + 20, g_headerReserved[1]);
    bool ok = std::fwrite(header, 1, 24, f) == 24;
    if (ok) ok = std::fwrite(payload, 1, size, f) == size;
    // fclose stands first so that the file is closed even after a failed write, and so that an
    // error while flushing counts as a failed save.
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

bool qevGameState::LoadFile(void* payload, uint32_t size, int slot) {
    FILE* f = std::fopen(SlotPath(this, slot), "rb");
    if (!f) return false;
    uint8_t header[24];
    // The checks run in order, so a wrong mark or size leaves the payload untouched. A file that
    // ends early can still fill part of it before false is returned.
    bool ok = std::fread(header, 1, 24, f) == 24 && std::memcmp(header, "qevg", 4) == 0 &&
              Get32(header + 16) == size && std::fread(payload, 1, size, f) == size;
    std::fclose(f);
    if (!ok) return false;
    // Set only after a complete read, so a failed load keeps the running base time. The reserved
    // words are kept to be written back by the next save.
    g_headerReserved[0] = Get32(header + 4);
    g_headerReserved[1] = Get32(header + 20);
    qevSetBaseTime(int64_t(uint64_t(Get32(header + 8)) | (uint64_t(Get32(header + 12)) << 32)));
    return true;
}

void qevGameState::DeleteSaveFile(int slot) { std::remove(SlotPath(this, slot)); }

// Log: "qevLog.txt" in the save folder, opened at the first message of a run.
class qevLogImpl {
public:
    FILE* file = nullptr;
    std::string fileName;
};
namespace {
qevLog* g_log = nullptr;
}
qevLog::qevLog() : m_impl(new qevLogImpl) {}
qevLog::~qevLog() {
    if (m_impl->file) std::fclose(m_impl->file);
    delete m_impl;
}
qevLog* qevLog::Get() {
    if (!g_log) g_log = new qevLog();
    return g_log;
}
void qevLog::Destroy() {
    delete g_log;
    g_log = nullptr;
}
// Takes effect only before the first message, since the file then stays open until the log is
// destroyed.
void qevLog::SetFileName(const char* path) { m_impl->fileName = path ? path : ""; }
void qevLog::Printf(const char* format, ...) {
    if (!m_impl->file) {
        std::string name = m_impl->fileName;
        if (name.empty() && qevGameState::Get()) name = qevGameState::Get()->MakePath("qevLog.txt", false);
        if (name.empty()) return;
        // Mode "w" empties the log of an earlier run. If opening fails, the message is dropped and
        // the next one tries again.
        m_impl->file = std::fopen(name.c_str(), "w");
        if (!m_impl->file) return;
    }
    std::tm tm{};
    platform::GetClock().LocalTime(platform::GetClock().CalendarNow(), &tm);
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%a %b %e %H:%M:%S %Y", &tm);
    std::fprintf(m_impl->file, "%s: ", stamp);
    va_list args;
    va_start(args, format);
    std::vfprintf(m_impl->file, format, args);
    va_end(args);
    std::fputc('\n', m_impl->file);
}

/*
 * Puts plain functions in front of the platform's random numbers, clocks and settings reader. The
 * persistent clock is calendar time minus a base time held in the save header, so reading it,
 * adjusting it and setting it all work on that one shared value. Settings reads build their path
 * from the program folder and fall back to the caller's default, and text results leave through
 * qevStrCopyN with room kept for the terminator.
 */
#include "engine/qevUtil.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>

#include "engine/qevInternal.h"
#include "platform/Clock.h"
#include "platform/Ini.h"
#include "platform/Input.h"
#include "platform/Paths.h"
#include "platform/Random.h"

// Up to 32767 the remainder gives 0 to n - 1. Above that the draw is scaled instead: with n =
// 100000, a draw of 0 gives 0 and a draw of 32767 gives 99999.
int qevRandom(int n) {
    int value = platform::RandNext();  // drawn even when n gives no range
    if (n <= 0) return 0;
    if (n <= 32767) return value % n;
    return static_cast<int>(value / 32767.0 * (n - 1));
}

void qevSeedRandom(uint32_t seed) { platform::RandSeed(seed); }

// False when the difference overflows or exceeds an int. A base later than now gives a negative
// difference and still passes, so the caller has to test the sign itself.
bool qevBaseTimeInRange(int64_t baseTime, int64_t now) {
    int64_t diff = 0;
    if (__builtin_sub_overflow(now, baseTime, &diff)) return false;
    return diff <= INT32_MAX;
}

int qevElapsedSeconds() {
    qevSaveHeaderState& header = qevSaveHeaderMemory();
    int64_t now = platform::GetClock().CalendarNow();
    int64_t diff = 0;
    // The subtraction runs only after the range check has passed, so it cannot overflow here.
    if (!qevBaseTimeInRange(header.baseTime, now) || (diff = now - header.baseTime) < 0) {
        // In the future (the clock was set back) or further back than the clock can
        // count: restart the persistent clock from now.
        header.baseTime = now;
        diff = 0;
    }
    return static_cast<int>(diff);
}

// Moving the base forward shortens the elapsed time: if 500 seconds have passed, adjusting by 200
// leaves 300. On overflow the builtin has already stored a wrapped value, which the limit then
// replaces.
void qevAdjustBaseTime(int seconds) {
    int64_t& base = qevSaveHeaderMemory().baseTime;
    if (__builtin_add_overflow(base, static_cast<int64_t>(seconds), &base)) base = seconds < 0 ? INT64_MIN : INT64_MAX;
}

int64_t qevGetBaseTime() { return qevSaveHeaderMemory().baseTime; }

void qevSetBaseTime(int64_t baseTime) { qevSaveHeaderMemory().baseTime = baseTime; }

uint32_t qevGetTicks() { return platform::GetClock().Ticks(); }

uint32_t qevGetTicksAfter(uint32_t ms) { return qevGetTicks() + ms; }

void qevSleep(uint32_t ms) { platform::GetClock().Sleep(ms); }

int qevTimeNow() { return static_cast<int>(static_cast<uint32_t>(platform::GetClock().CalendarNow())); }

namespace {
std::tm LocalNow() {
    std::tm tm{};
    platform::Clock& clock = platform::GetClock();
    clock.LocalTime(clock.CalendarNow(), &tm);
    return tm;
}

std::tm UtcNow() {
    std::tm tm{};
    platform::Clock& clock = platform::GetClock();
    clock.UtcTime(clock.CalendarNow(), &tm);
    return tm;
}

// Hours with minutes as a fraction, seconds ignored: 13:30 gives 13.5.
float HourOf(const std::tm& tm) { return static_cast<float>(tm.tm_hour) + static_cast<float>(tm.tm_min) / 60.0f; }
}  // namespace

float qevUtcHourOfDay() { return HourOf(UtcNow()); }

float qevLocalHourOfDay() { return HourOf(LocalNow()); }

float qevLocalStandardHourOfDay() {
    std::tm tm = LocalNow();
    float hour = HourOf(tm);
    // Only a positive tm_isdst means daylight saving is in force; a negative one means unknown and
    // leaves the hour alone.
    if (tm.tm_isdst > 0) hour -= 1.0f;
    return hour;
}

// Counts from zero: 1 January is day 0.
int qevUtcDayOfYear() { return UtcNow().tm_yday; }

int qevLocalDayOfYear() { return LocalNow().tm_yday; }

int qevLocalYear() { return LocalNow().tm_year + 1900; }

bool qevIsLeftButtonDown() { return platform::LeftButtonDown(); }

void qevGetExeFolder(char* buffer, size_t size) {
    if (!buffer || size == 0) return;
    std::string folder = platform::ModuleFolder() + "/";
    qevStrCopyN(buffer, folder.c_str(), size - 1);
}

namespace {
// The profile functions give up on paths of 255 characters or more.
bool IniPath(const char* fileName, std::string* path) {
    if (!fileName) return false;
    char folder[512];
    qevGetExeFolder(folder, sizeof folder);
    // With a folder of 200 characters, a file name of 54 is accepted and one of 55 refused. A
    // folder cut short by the buffer has 511 characters, so it is refused too.
    if (std::strlen(folder) + std::strlen(fileName) >= 255) return false;
    *path = std::string(folder) + fileName;
    return true;
}
}  // namespace

int qevReadIniInt(const char* key, int defaultValue, const char* fileName) {
    std::string path;
    if (!IniPath(fileName, &path)) return defaultValue;
    std::string value;
    // An empty value counts as missing here, whereas qevReadIniString returns it as it is.
    if (!platform::IniReadValue(path, "qev", key, &value) || value.empty()) return defaultValue;
    return platform::IniParseInt(value);
}

void qevReadIniString(char* out, size_t size, const char* key, const char* defaultValue, const char* fileName) {
    if (!out || size == 0) return;
    const char* fallback = defaultValue ? defaultValue : "";
    std::string path;
    std::string value;
    if (IniPath(fileName, &path) && platform::IniReadValue(path, "qev", key, &value)) {
        qevStrCopyN(out, value.c_str(), size - 1);
    } else {
        qevStrCopyN(out, fallback, size - 1);
    }
}

void qevStrCopyN(char* dest, const char* source, size_t n) {
    if (!dest) return;
    size_t i = 0;
    if (source) {
        for (; i < n && source[i] != '\0'; ++i) dest[i] = source[i];
    }
    // Reached with i at most n, so dest needs n + 1 bytes. A null source leaves an empty string.
    dest[i] = '\0';
}

/*
 * Builds each message as one line in memory and writes it to a log file, or to standard error when
 * the file cannot take it. The first Get makes the one log object, and a Get after Destroy makes a
 * new one with default settings. Printf opens the file when a line first needs it and keeps it
 * open between calls. SetFileName only closes the file and stores the path, so the next Printf
 * opens the new one.
 */
#include "engine/qevLog.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "engine/qevInternal.h"
#include "platform/Clock.h"

class qevLogImpl {
public:
    FILE* file = nullptr;
    bool timeStamp = true;
    // While this is false the file is opened with "w", so each opening empties it.
    bool append = false;
    std::string fileName;  // empty: "qevLog.txt" in the save folder
};

namespace {
qevLog* g_log = nullptr;

// The stamp is English whatever the locale, so it is built by hand.
const char* const kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
}  // namespace

qevLog::qevLog() : m_impl(std::make_unique<qevLogImpl>()) {}

qevLog::~qevLog() {
    if (m_impl->file) std::fclose(m_impl->file);
}

qevLog* qevLog::Get() {
    if (!g_log) g_log = new qevLog();
    return g_log;
}

void qevLog::Destroy() {
    delete g_log;
    g_log = nullptr;
}

void qevLog::SetFileName(const char* path) {
    if (m_impl->file) {
        std::fclose(m_impl->file);
        m_impl->file = nullptr;
    }
    m_impl->fileName = path ? path : "";
}

void qevLog::Printf(const char* format, ...) {
    if (!format) return;
    std::string line;
    if (m_impl->timeStamp) {
        platform::Clock& clock = platform::GetClock();
        std::tm tm{};
        clock.LocalTime(clock.CalendarNow(), &tm);
        // A weekday or month out of range falls back to index 0, which keeps the lookups inside
        // the tables.
        int wday = tm.tm_wday >= 0 && tm.tm_wday < 7 ? tm.tm_wday : 0;
        int mon = tm.tm_mon >= 0 && tm.tm_mon < 12 ? tm.tm_mon : 0;
        char stamp[64];
        std::snprintf(stamp, sizeof stamp, "%s %s %2d %02d:%02d:%02d %d: ", kDays[wday], kMonths[mon], tm.tm_mday,
                      tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_year + 1900);
        line = stamp;
    }
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up args, so a second formatting pass needs its own copy.
    va_copy(again, args);
    char text[1024];
    int length = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // The length leaves out the closing null: 1023 characters fit in text, while 1024 need a
    // buffer of 1025.
    if (length >= static_cast<int>(sizeof text)) {
        std::vector<char> longer(static_cast<size_t>(length) + 1);
        std::vsnprintf(longer.data(), longer.size(), format, again);
        line += longer.data();
    } else if (length > 0) {
        line += text;
    }
    va_end(again);
    line += '\n';

    if (!m_impl->file) {
        std::string path = m_impl->fileName.empty() ? qevFolderFor(false) + "/qevLog.txt" : m_impl->fileName;
        m_impl->file = std::fopen(path.c_str(), m_impl->append ? "a" : "w");
    }
    // Each line goes out at once, so a write error shows here; a line the log cannot
    // take goes to standard error (the next line tries the file again).
    if (m_impl->file) {
        std::fputs(line.c_str(), m_impl->file);
        if (std::fflush(m_impl->file) == 0 && !std::ferror(m_impl->file)) return;
        // The error flag would otherwise stay set and send later lines to standard error even
        // after they were written.
        std::clearerr(m_impl->file);
    }
    std::fputs(line.c_str(), stderr);
}

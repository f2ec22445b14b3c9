// STAND-IN for the log: writes "date time: message" lines to the file set with
// SetFileName (nowhere otherwise). Delete when the real log is in.
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <string>
#include "engine/qevLog.h"

class qevLogImpl {
public:
    std::string path;
    bool started = false;
};

namespace {
qevLog* g_log = nullptr;
}

qevLog* qevLog::Get() {
    if (!g_log) g_log = new qevLog();
    return g_log;
}
void qevLog::Destroy() {
    delete g_log;
    g_log = nullptr;
}
qevLog::qevLog() : m_impl(new qevLogImpl()) {}
qevLog::~qevLog() { delete m_impl; }
void qevLog::SetFileName(const char* path) {
    m_impl->path = path ? path : "";
    m_impl->started = false;
}
void qevLog::Printf(const char* format, ...) {
    if (m_impl->path.empty()) return;
    FILE* file = fopen(m_impl->path.c_str(), m_impl->started ? "a" : "w");
    if (!file) return;
    m_impl->started = true;
    time_t now = time(nullptr);
    char stamp[64];
    strftime(stamp, sizeof(stamp), "%m/%d/%Y %H:%M:%S", localtime(&now));
    fprintf(file, "%s: ", stamp);
    va_list args;
    va_start(args, format);
    vfprintf(file, format, args);
    va_end(args);
    fputc('\n', file);
    fclose(file);
}

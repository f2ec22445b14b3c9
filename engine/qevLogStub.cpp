// Stand-in for the log on this branch: appends lines to the file set by SetFileName,
// or to stderr.
#include "engine/qevLog.h"
#include <cstdarg>
#include <cstdio>
#include <string>

class qevLogImpl {
public:
    std::string fileName;
};

namespace {
qevLog* g_log = nullptr;
}

qevLog::qevLog() : m_impl(new qevLogImpl()) {}
qevLog::~qevLog() { delete m_impl; }

qevLog* qevLog::Get() {
    if (!g_log) g_log = new qevLog();
    return g_log;
}

void qevLog::Destroy() {
    delete g_log;
    g_log = nullptr;
}

void qevLog::SetFileName(const char* path) { m_impl->fileName = path ? path : ""; }

void qevLog::Printf(const char* format, ...) {
    char text[2048];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    FILE* out = m_impl->fileName.empty() ? stderr : fopen(m_impl->fileName.c_str(), "a");
    if (!out) return;
    fprintf(out, "log: %s\n", text);
    if (out != stderr) fclose(out);
}

// Stand-in log for this branch: lines go to the file set by SetFileName, else nowhere.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/qevLog.h"

class qevLogImpl {
public:
    std::string fileName;
    FILE* file = nullptr;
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

qevLog::qevLog() : m_impl(new qevLogImpl) {}

qevLog::~qevLog() {
    if (m_impl->file) std::fclose(m_impl->file);
    delete m_impl;
}

void qevLog::SetFileName(const char* path) { m_impl->fileName = path ? path : ""; }

void qevLog::Printf(const char* format, ...) {
    if (m_impl->fileName.empty()) return;
    if (!m_impl->file) m_impl->file = std::fopen(m_impl->fileName.c_str(), "w");
    if (!m_impl->file) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(m_impl->file, format, args);
    va_end(args);
    std::fputc('\n', m_impl->file);
}

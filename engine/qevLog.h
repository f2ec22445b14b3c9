#pragma once
#include <memory>

class qevLogImpl;

// Plain-text log of problems the player never sees ("qevLog.txt" in the save folder).
class qevLog {
public:
    static qevLog* Get();
    static void Destroy();

#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    void
    Printf(const char* format, ...);

    // Test aid: log to this path instead of the save folder's "qevLog.txt".
    void SetFileName(const char* path);

private:
    qevLog();
    ~qevLog();
    std::unique_ptr<qevLogImpl> m_impl;
};

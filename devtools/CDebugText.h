#pragma once
// Lines of developer text written one under the other on the back buffer.
#include <cstdint>

class CDebugText {
public:
    static constexpr int kBufferSize = 256;  // at most 255 characters a line
    static constexpr int kLineHeight = 16;

    // Where the next line goes. Nothing moves it back: an overlay drawn every frame sets
    // it at the start of the frame.
    int32_t X = 0;
    int32_t Y = 0;

    void SetPosition(int x, int y) {
        X = x;
        Y = y;
    }
    // Formats one line, draws it white in font 0 with its left edge at (X, Y), then moves
    // Y one line down. A longer line is cut to the buffer.
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    void
    Printf(const char* format, ...);

    // The last line drawn (test aid).
    const char* GetLastLine() const { return m_last; }

private:
    char m_last[kBufferSize] = {};
};

extern CDebugText g_DebugText;

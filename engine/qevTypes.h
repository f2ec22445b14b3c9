#pragma once
// Basic value types and event codes shared by the whole engine.
#include <cstdint>

// 32-bit colour; bytes in memory are red, green, blue, alpha (red in the low byte).
struct qevColor {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr qevColor() = default;
    constexpr qevColor(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool IsZero() const { return r == 0 && g == 0 && b == 0 && a == 0; }
    constexpr bool operator==(const qevColor& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const qevColor& o) const { return !(*this == o); }
};

// {left, top, right, bottom}; drawing treats right and bottom as exclusive,
// control hit tests include them.
struct qevRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    constexpr int32_t Width() const { return right - left; }
    constexpr int32_t Height() const { return bottom - top; }
    constexpr bool operator==(const qevRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

struct qevPoint {
    int32_t x = 0, y = 0;
};

enum qevEventType : int {
    qevEvent_MouseMove = 1,
    qevEvent_ButtonDown = 2,
    qevEvent_ButtonUp = 3,
    qevEvent_ImmediateClick = 4,
    qevEvent_Char = 5,
    qevEvent_Key = 6,
};

enum qevEventMask : uint32_t {
    qevMask_Mouse = 1,
    qevMask_Keys = 2,
    qevMask_Messages = 4,
    qevMask_Scene = 15,
};

enum qevKeyCode : int {
    qevKey_Escape = 1000,
    qevKey_Tab = 1002,
    qevKey_Enter = 1003,
    qevKey_Left = 1004,
    qevKey_Right = 1005,
    qevKey_Up = 1006,
    qevKey_Down = 1007,
    qevKey_PageUp = 1008,
    qevKey_PageDown = 1009,
    qevKey_Home = 1010,
    qevKey_End = 1011,
    qevKey_Insert = 1012,
    qevKey_Delete = 1013,
    qevKey_F1 = 1018,
    qevKey_F10 = 1027,
};

enum qevMessage : int {
    qevMsg_Clicked = 8,
    qevMsg_ReleasedWithoutPress = 9,
    qevMsg_EditBegin = 10,
    qevMsg_EditEnd = 11,
    qevMsg_TextChanged = 12,
    qevMsg_AppActive = 0x8001,
    qevMsg_MusicMuted = 0x8002,
};

// Messages with this bit pass blocking registrations.
constexpr int qevMsg_PassBlockingBit = 0x8000;

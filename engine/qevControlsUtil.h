#pragma once
// Small helpers shared by the control sources.
#include <cstring>
#include "engine/qevFont.h"
#include "engine/qevScene.h"
#include "engine/qevScreen.h"

namespace qevctl {

inline char* CopyText(const char* text) {
    if (!text) return nullptr;
    size_t n = std::strlen(text);
    char* copy = new char[n + 1];
    std::memcpy(copy, text, n + 1);
    return copy;
}

// Top-left of the parent scene; (0, 0) without one.
inline void Origin(const qevScene* parent, int& x, int& y) {
    x = 0;
    y = 0;
    if (parent) {
        qevRect r = parent->GetRect();
        x = r.left;
        y = r.top;
    }
}

inline qevFont* CurrentFont() {
    qevScreen* screen = qevScreen::Get();
    return screen ? screen->GetFont() : nullptr;
}

inline qevFont* FontOr(qevFont* font) { return font ? font : CurrentFont(); }

// Edges included.
inline bool Inside(const qevRect& r, int x, int y) {
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// Makes a font the screen's current one for a scope, then puts the old one back.
class ScopedFont {
public:
    explicit ScopedFont(qevFont* font) : m_screen(font ? qevScreen::Get() : nullptr) {
        if (m_screen) {
            m_previous = m_screen->GetFont();
            m_screen->SetFont(font);
        }
    }
    ~ScopedFont() {
        if (m_screen) m_screen->SetFont(m_previous);
    }

private:
    qevScreen* m_screen;
    qevFont* m_previous = nullptr;
};

}  // namespace qevctl

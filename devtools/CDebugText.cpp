/*
 * Formats a line of developer text into a fixed buffer, draws it if a screen exists, and moves Y
 * down either way, so successive calls stack without overlapping.
 */
#include "devtools/CDebugText.h"

#include <cstdarg>
#include <cstdio>

#include "core/CTextResources.h"
#include "engine/qevScreen.h"

CDebugText g_DebugText;

void CDebugText::Printf(const char* format, ...) {
    m_last[0] = '\0';
    if (format) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(m_last, sizeof m_last, format, args);
        va_end(args);
    }
    if (qevScreen* screen = qevScreen::Get()) {
        qevFont* font = CTextResources::GetInstance()->GetFont(eFont_Segoe24);
        screen->DrawText(m_last, X, Y, qevColor(255, 255, 255, 255), font);
    }
    Y += kLineHeight;
}

/*
 * Draws a bar by limiting the clip rectangle to the part that is filled and painting full-size
 * pictures into it. One shared object serves all callers; it is made on first use, and after
 * DestroyInstance the next GetInstance makes a new one, so earlier pointers must not be kept.
 */
#include "ui/profile/CStatBars.h"

#include <algorithm>

#include "core/CImageTable.h"
#include "core/theGameState.h"
#include "engine/qevScreen.h"

namespace {

CStatBars* g_instance = nullptr;

constexpr int kFillBlue = 268;  // "VD_progressbar-blue.jpg"
constexpr int kFillRed = 269;   // "VD_progressbar-red.jpg"
constexpr int kShine = 271;     // "VD_fade-02.png"
constexpr int kLineBlue = 272;  // "VD_line-blue.jpg"
constexpr int kLineRed = 273;   // "VD_line-red.jpg"

constexpr int kRowX = 617;
constexpr int kShineX = 888;
constexpr int kLoadingX = 375;
constexpr int kLoadingY = 500;
// Both shines start 271 pixels right of their bar (888 - 617 and 646 - 375), so they show only
// once the filled part is wider than that.
constexpr int kLoadingShineX = 646;

int RowY(int kind) {
    switch (kind) {
        case eStatBar_Health: return 323;
        case eStatBar_Progress: return 188;
        case eStatBar_Happiness: return 272;
        case eStatBar_Fed: return 374;
        case eStatBar_Energy: return 427;
        default: return 0;
    }
}

void DrawPicture(int id, int x, int y) { CImageTable::GetInstance()->Draw(id, x, y, 1.0f, 100); }

}  // namespace

CStatBars* CStatBars::GetInstance() {
    if (!g_instance) g_instance = new CStatBars();
    return g_instance;
}

void CStatBars::DestroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

bool CStatBars::HasInstance() { return g_instance != nullptr; }

CStatBars::CStatBars() : m_screen(qevScreen::Get()), m_gameState(theGameState::GetInstance()) {
    // The pictures are the image table's; asking for them here loads them once.
    CImageTable* images = CImageTable::GetInstance();
    for (int id : {361, 362, kFillBlue, kFillRed, 270, kShine, kLineBlue, kLineRed}) images->GetImage(id);
}

// Progress is first brought to a percentage: 1500 / 30 = 50, half of kBarWidth, as long as
// kProgressFull is no lower. Values below 0 give an empty bar and values above 100 a full one.
int CStatBars::BarWidth(int kind, int value) {
    if (kind == eStatBar_Progress) value = std::min(value, kProgressFull) / 30;
    value = std::clamp(value, 0, 100);
    return value * kBarWidth / 100;
}

void CStatBars::DrawBar(int kind, int value) {
    if (kind < eStatBar_Health || kind > eStatBar_Loading) return;
    // Fetched again for each draw, so the pointer stored by the constructor is not relied on.
    m_screen = qevScreen::Get();
    if (!m_screen) return;
    const int offset = m_gameState->GetWideScreenOffset();
    const int width = BarWidth(kind, value);
    if (kind == eStatBar_Loading) {
        const int x0 = offset + kLoadingX;
        m_screen->SetClipRect(x0, kLoadingY, x0 + width, kLoadingY + kBarHeight);
        DrawPicture(kFillBlue, x0, kLoadingY);
        DrawPicture(kLineBlue, x0 - 3 + width, kLoadingY);
        DrawPicture(kShine, offset + kLoadingShineX, kLoadingY);
        m_screen->ResetClipRect();
        return;
    }
    const int x0 = offset + kRowX;
    const int y = RowY(kind);
    const bool progress = kind == eStatBar_Progress;
    m_screen->SetClipRect(x0, y, x0 + width, y + kBarHeight);
    DrawPicture(progress ? kFillRed : kFillBlue, x0, y);
    // The line starts 3 pixels before the end of the filled part, and the clip cuts off whatever
    // reaches beyond it.
    DrawPicture(progress ? kLineRed : kLineBlue, x0 - 3 + width, y);
    DrawPicture(kShine, offset + kShineX, y);
    m_screen->ResetClipRect();
}

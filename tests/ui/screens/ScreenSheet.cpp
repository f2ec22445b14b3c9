/*
 * Lays the pictures out four to a row on a dark sheet, scales each to its cell, puts its name
 * below and saves the result as a PNG. Each name is drawn in the top left strip of the game's back
 * buffer and copied over, so that strip is overwritten. Without a screen or font the sheet is made
 * without names.
 */
#include "ScreenSheet.h"

#include <SDL_image.h>

#include "core/CTextResources.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"

namespace screens {

namespace {
constexpr int kColumns = 4;
constexpr int kThumbWidth = 256, kThumbHeight = 192;
constexpr int kLabelHeight = 30;
constexpr int kGap = 8;
}  // namespace

bool WriteSheet(const std::vector<Shot>& shots, const std::string& path) {
    if (shots.empty()) return false;
    // Rounds up: 5 shots give (5 + 3) / 4 = 2 rows.
    const int rows = (static_cast<int>(shots.size()) + kColumns - 1) / kColumns;
    const int cellW = kThumbWidth + kGap, cellH = kThumbHeight + kLabelHeight + kGap;
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, kColumns * cellW + kGap, rows * cellH + kGap, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!sheet) return false;
    SDL_FillRect(sheet, nullptr, 0xFF303030u);
    // The names are written with the game's font on the back buffer and copied from there.
    qevScreen* screen = qevScreen::Get();
    SDL_Surface* back = screen ? screen->Impl()->backBuffer : nullptr;
    qevFont* font = CTextResources::GetInstance()->GetFont(eFont_Segoe24);
    for (size_t i = 0; i < shots.size(); ++i) {
        const int x = kGap + static_cast<int>(i % kColumns) * cellW;
        const int y = kGap + static_cast<int>(i / kColumns) * cellH;
        SDL_Rect to{x, y, kThumbWidth, kThumbHeight};
        // Copies the pixels without blending their alpha; the setting stays on the caller's
        // surface.
        SDL_SetSurfaceBlendMode(shots[i].image, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(shots[i].image, nullptr, sheet, &to);
        if (back && font) {
            SDL_Rect strip{0, 0, kThumbWidth, kLabelHeight};
            // Clears the name before, which could show beside a shorter one.
            SDL_FillRect(back, &strip, 0xFF303030u);
            screen->ResetClipRect();
            screen->DrawText(shots[i].name.c_str(), 2, 0, qevColor(255, 255, 255), font);
            SDL_Rect label{x, y + kThumbHeight, kThumbWidth, kLabelHeight};
            SDL_BlitSurface(back, &strip, sheet, &label);
        }
    }
    const bool ok = IMG_SavePNG(sheet, path.c_str()) == 0;
    SDL_FreeSurface(sheet);
    return ok;
}

}  // namespace screens

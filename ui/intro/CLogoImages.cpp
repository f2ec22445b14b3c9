/*
 * Keeps two optional pictures in static pointers, filled by Load, emptied by Release and skipped
 * by the draw calls while null.
 */
#include "ui/intro/CLogoImages.h"

#include "engine/qevImage.h"
#include "engine/qevScreen.h"

qevImage* CLogoImages::MenuLogo = nullptr;
qevImage* CLogoImages::LoadingLogo = nullptr;

namespace {
const char kMenuLogoFile[] = "menu_logo.png";
const char kLoadingLogoFile[] = "loading_logo.png";
}  // namespace

void CLogoImages::Load() {
    if (qevImage::Exists(kMenuLogoFile)) {
        // The old picture goes before its replacement is made, so repeated calls do not leak.
        delete MenuLogo;
        MenuLogo = new qevImage(kMenuLogoFile);
    }
    if (qevImage::Exists(kLoadingLogoFile)) {
        delete LoadingLogo;
        LoadingLogo = new qevImage(kLoadingLogoFile);
    }
}

void CLogoImages::Release() {
    delete LoadingLogo;
    LoadingLogo = nullptr;
    delete MenuLogo;
    MenuLogo = nullptr;
}

void CLogoImages::DrawMenuLogo() {
    qevScreen* screen = qevScreen::Get();
    if (MenuLogo && screen) screen->DrawImage(MenuLogo, kMenuLogoX, kMenuLogoY);
}

void CLogoImages::DrawLoadingLogo(int x, int y) {
    qevScreen* screen = qevScreen::Get();
    if (!LoadingLogo || !screen) return;
    // Half the picture's size comes off each coordinate: a 200 by 50 logo at (400, 300) starts at
    // (300, 275).
    screen->DrawImage(LoadingLogo, x - LoadingLogo->GetWidth() / 2, y - LoadingLogo->GetHeight() / 2);
}

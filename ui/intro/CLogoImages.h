#pragma once
// The two optional logo pictures: one on the title menu, one under the loading bar.
// Either file may be missing; a missing logo is simply not drawn.
class qevImage;

class CLogoImages {
public:
    static constexpr int kMenuLogoX = 500;
    static constexpr int kMenuLogoY = 438;

    // Loads each logo whose file exists; a logo already loaded stays.
    static void Load();
    static void Release();
    static bool HasMenuLogo() { return MenuLogo != nullptr; }
    static void DrawMenuLogo();
    // Centred on (x, y).
    static void DrawLoadingLogo(int x, int y);

    static qevImage* MenuLogo;
    static qevImage* LoadingLogo;
};

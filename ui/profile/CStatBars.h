#pragma once
// The meter bars of the villager profile (health, career progress, happiness, fed,
// energy) and the loading scene's progress bar. Uses the image table's pictures; owns
// none of them.
class qevScreen;
class theGameState;

enum eStatBar : int {
    eStatBar_Health = 8,
    eStatBar_Progress = 9,
    eStatBar_Happiness = 10,
    eStatBar_Fed = 11,
    eStatBar_Energy = 12,
    eStatBar_Loading = 13,
};

class CStatBars {
public:
    static constexpr int kBarWidth = 290;
    static constexpr int kBarHeight = 33;
    static constexpr int kProgressFull = 3000;

    static CStatBars* GetInstance();
    static void DestroyInstance();
    static bool HasInstance();

    // Kinds 8..13; any other kind draws nothing. Values are cut to 0..100 (progress
    // to 0..3000 and counted in thirtieths).
    void DrawBar(int kind, int value);

    // The width in pixels a bar of that kind shows for the value.
    static int BarWidth(int kind, int value);

private:
    CStatBars();

    qevScreen* m_screen;
    theGameState* m_gameState;
};

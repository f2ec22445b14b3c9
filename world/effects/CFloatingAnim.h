#pragma once
// The pool of small animated sprites of the house (water from a tap, steam, smoke,
// sparkles, bees, splashes, screen animations, icons over villagers): 512 entries of 64
// kinds, each optionally moving, looping or fading, drawn through the draw list by
// depth or, in layer 10, in screen space. Entries advance once every seventh update.
#include <cstdint>

#include "world/CDrawList.h"

class qevImageGrid;

enum eFloatingAnimKind : int32_t {
    eFloatingAnim_Waves = 0,
    eFloatingAnim_ChopGreens = 1,
    eFloatingAnim_YellowSparkle = 2,
    eFloatingAnim_Sparkle = 3,
    eFloatingAnim_SparkleStrip = 4,
    eFloatingAnim_Dust = 5,
    eFloatingAnim_Algae = 6,
    eFloatingAnim_Rainbow = 7,
    eFloatingAnim_Bubble = 8,
    eFloatingAnim_Candle = 9,
    eFloatingAnim_Petals = 10,
    eFloatingAnim_Foam = 11,
    eFloatingAnim_CarriedIcon = 12,
    eFloatingAnim_SprayRed = 13,
    eFloatingAnim_SharpSparkle = 14,
    eFloatingAnim_BlurrySparkle = 15,
    eFloatingAnim_CollectableIcon = 16,
    eFloatingAnim_Footprints = 17,
    eFloatingAnim_RainDrops = 18,
    eFloatingAnim_Smoke = 19,
    eFloatingAnim_ReefFish1 = 20,
    eFloatingAnim_ReefFish2 = 21,
    eFloatingAnim_ReefFish3 = 22,
    eFloatingAnim_Bees = 23,
    eFloatingAnim_BubbleStrip = 24,
    eFloatingAnim_TVBig = 25,
    eFloatingAnim_TVSmall = 26,
    eFloatingAnim_EastComputer = 27,
    eFloatingAnim_WestComputer = 28,
    eFloatingAnim_Email = 29,
    eFloatingAnim_EmailBig = 30,
    eFloatingAnim_WaterSpray = 31,
    eFloatingAnim_FaucetWater = 32,
    eFloatingAnim_BoilingWater = 33,
    eFloatingAnim_Salad = 34,
    eFloatingAnim_Sawdust = 35,
    eFloatingAnim_Shower = 36,
    eFloatingAnim_Steam = 37,
    eFloatingAnim_DrippingWater = 38,
    eFloatingAnim_WestComputerLarge = 39,
    eFloatingAnim_EastComputerLarge = 40,
    eFloatingAnim_TVSmallEast = 41,
    eFloatingAnim_TVBigEast = 42,
    eFloatingAnim_SmokeLight = 43,
    eFloatingAnim_Roach = 44,
    eFloatingAnim_WasherSE = 45,
    eFloatingAnim_WasherSW = 46,
    eFloatingAnim_FishTank = 47,
    eFloatingAnim_FishTankSW = 48,
    eFloatingAnim_FireplaceSE = 49,
    eFloatingAnim_FireplaceSW = 50,
    eFloatingAnim_PinballSE = 51,
    eFloatingAnim_PinballSW = 52,
    eFloatingAnim_PachinkoSE = 53,
    eFloatingAnim_PachinkoSW = 54,
    eFloatingAnim_SlotMachineSE = 55,
    eFloatingAnim_SlotMachineSW = 56,
    eFloatingAnim_BBQMeatSE = 57,
    eFloatingAnim_BBQMeatSW = 58,
    eFloatingAnim_Ants1 = 59,
    eFloatingAnim_Ants2 = 60,
    eFloatingAnim_Ants3 = 61,
    eFloatingAnim_PetBowlsSE = 62,
    eFloatingAnim_PetBowlsSW = 63,
    eFloatingAnim_NumberOf = 64,
};

enum eFloatingAnimMotion : int32_t {
    eFloatMotion_None = -1,
    eFloatMotion_Rise = 0,      // 2 px up per animation step
    eFloatMotion_Sink = 1,      // 2 px down
    eFloatMotion_Arc = 2,       // thrown with a random velocity, falling back
    eFloatMotion_RiseFast = 4,  // 10 px up
};

struct CFloatingAnimKindRow {
    int32_t ImageId;
    int32_t FrameCount;
    bool RandomStart;
};

// Row of a kind 0..63; null for any other value.
const CFloatingAnimKindRow* FloatingAnimKindRow(int kind);

struct CFloatingAnimEntry {
    int32_t Kind = -1;  // -1 free
    int32_t Motion = eFloatMotion_None;
    int32_t X = 0, Y = 0;  // world pixels, screen pixels in layer 10
    uint8_t Centred = 0;
    int32_t Frame = 0;
    int32_t FrameCount = 0;
    int32_t FrameDelay = 0;  // animation steps per frame; negative skips frames
    int32_t DelayCounter = 0;
    int32_t OffsetX = 0, OffsetY = 0;
    int32_t VelocityX = 0, VelocityY = 0;
    int32_t FixedFrame = -1;  // kinds 12 and 16: the frame shown while it fades
    uint8_t Loop = 0;
    int32_t Layer = 0;

    bool IsLive() const { return Kind != -1; }
};

class CFloatingAnim final : public IDrawListOwner {
public:
    static constexpr int kEntries = 512;
    static constexpr int kLastSmallEntry = 100;  // kinds 3, 17 and 18 stay in 0..100
    static constexpr int kScreenLayer = 10;
    static constexpr int kStepsPerAdvance = 7;

    CFloatingAnim();

    // Loads every kind's picture (loading step 1).
    void LoadKindImages();

    // The sixth argument is the fixed frame for kinds 12 and 16, the motion otherwise.
    int Spawn(int kind, int x, int y, int frameDelay, bool loop, int motionOrFrame, int layer, bool centred);
    int SpawnSimple(int kind, int x, int y);
    void StopKind(int kind);
    void Release(int index);
    int CountKind(int kind) const;
    bool HitTestKind(int screenX, int screenY, int kind, int n) const;
    void Reset();

    void Update();
    void SubmitDraw();
    void DrawEntry(int index);
    void DrawScreenLayer();
    void DrawListEntry(int index) override { DrawEntry(index); }

    const CFloatingAnimEntry& Entry(int index) const { return m_entries[index < 0 || index >= kEntries ? 0 : index]; }
    int StepCounter() const { return m_stepCounter; }

private:
    static qevImageGrid* GridOf(int kind);
    void Advance(CFloatingAnimEntry& e);

    CFloatingAnimEntry m_entries[kEntries];
    int32_t m_stepCounter = 0;
};

extern CFloatingAnim g_FloatingAnim;

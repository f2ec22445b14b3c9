#pragma once
// The pets' animations and anchor points: 19 named animations over the 76 columns of the
// pet grid (one row per look), and per column the points that put a cell on the feet.
// One global object, built with defaults; "petanimpts.dat" may replace the anchors.
#include <cstddef>
#include <cstdint>
#include "engine/qevTypes.h"

class qevImageGrid;

enum ePetAnimId : int {
    ePetAnim_WalkNE = 0,
    ePetAnim_WalkSE = 1,
    ePetAnim_WalkSW = 2,
    ePetAnim_WalkNW = 3,
    ePetAnim_WalkE = 4,
    ePetAnim_WalkS = 5,
    ePetAnim_WalkW = 6,
    ePetAnim_WalkN = 7,
    ePetAnim_Jump = 8,
    ePetAnim_SitSE = 9,
    ePetAnim_LieSW = 10,
    ePetAnim_TurtleFeeding = 11,
    ePetAnim_TwirlLeft = 12,
    ePetAnim_TwirlRight = 13,
    ePetAnim_SpecialAnimNE = 14,
    ePetAnim_SpecialAnimNW = 15,
    ePetAnim_SpiderClimbUp = 16,
    ePetAnim_SpiderClimbDown = 17,
    ePetAnim_EatN = 18,
    ePetAnim_NumberOf = 19,
};

struct CPetAnimFrame {
    int32_t Column = 0;  // -1 keep, -2 a random walking frame
    int32_t Facing = 0;  // -1 keep, -2 a random diagonal
};

struct CPetAnimRecord {
    static constexpr int kNameSize = 32;
    static constexpr int kMaxFrames = 32;

    char Name[kNameSize] = {};
    CPetAnimFrame Frames[kMaxFrames];
    int32_t FrameCount = 0;
    float Speed = 0.0f;    // 0: the movement sets it
    int32_t PlayMode = 0;  // eAnimPlayMode
};

// One half of a column's anchors: the grid, its column, and two points per look.
struct CPetAnchorHalf {
    static constexpr int kLooks = 14;

    int32_t ImageId = 0;
    int32_t Column = 0;
    qevPoint PointsA[kLooks];  // an offset the eating scripts use
    qevPoint PointsB[kLooks];  // the pixel that stands on the feet
};

// The anchors of one grid column, the unit of "petanimpts.dat". Half 1 is carried in
// the file and never read.
struct CPetAnchorRecord {
    uint32_t Flag = 0;
    CPetAnchorHalf Halves[2];
};

static_assert(sizeof(CPetAnchorHalf) == 232, "pet anchor half");
static_assert(sizeof(CPetAnchorRecord) == 468 && offsetof(CPetAnchorRecord, Halves) == 4,
              "pet anchor record of petanimpts.dat");

class CPetAnimSet {
public:
    static constexpr int kMaxRecords = 119;
    static constexpr int kColumns = 76;
    static constexpr int kGridImage = 7;
    static constexpr uint32_t kMaxFileBytes = kColumns * sizeof(CPetAnchorRecord);  // 35,568

    CPetAnimRecord Records[kMaxRecords];
    int32_t Count = 0;
    CPetAnchorRecord Anchors[kColumns];

    CPetAnimSet();
    void LoadAnchors();  // defaults, then the file
    int GetFrameCount(int index) const;
    float GetSpeed(int index) const;
    qevPoint GetPointA(int column, int half, int look, float scale) const;
    qevPoint GetPointB(int column, int half, int look, float scale, qevImageGrid** outGrid = nullptr,
                       int* outColumn = nullptr) const;
    void ApplyFrame(int index, int position, bool first, bool reverse, int& bodyFrame, int& facing) const;
};

extern CPetAnimSet g_PetAnimSet;

int RandomPetFrame();   // 0..7
int RandomPetFacing();  // a diagonal 0..3

#pragma once
// The villagers' animation database: named animations (body frame, head and facing per
// frame), the anchor points that put each body cell on the feet and each head on its body,
// and the small tables of poses, facings and heads. One global object; read every frame.
#include <cstddef>
#include <cstdint>
#include "engine/qevTypes.h"
#include "villagers/eAnimFrame.h"
#include "villagers/eDirection.h"

class qevImageGrid;

// One frame of an animation; negative values keep or randomise (see the enums).
struct CAnimFrame {
    int32_t Body = 0;    // eAnimFrame
    int32_t Head = 0;    // eHeadDirection
    int32_t Facing = 0;  // eDirection
};

// One named animation, the unit of "anims.dat".
struct CAnimRecord {
    static constexpr int kNameSize = 32;
    static constexpr int kMaxFrames = 16;

    char Name[kNameSize] = {};
    CAnimFrame Frames[kMaxFrames];
    int32_t FrameCount = 0;
    float Speed = 0.0f;    // frames per game frame; 0 = the caller gives it
    int32_t PlayMode = 0;  // eAnimPlayMode

    void Init(const char* name, int playMode, float speed);
    void AddFrame(int body, int head, int facing);
};

// Anchor points of one sheet column, one point per sheet row (outfit or head variant).
struct CAnchorRecord {
    static constexpr int kRows = 50;

    int32_t ImageId = 0;
    int32_t Column = 0;
    qevPoint AttachPoints[kRows];  // body cells: where the head goes
    qevPoint PlacePoints[kRows];   // the pixel put on the target point
};

// The anchors of one body frame: records side + 2 x variant (variant 0 male, 1 female).
// Side 0 is what the game draws with; side 1 only the alignment editor uses.
struct CAnchorBlock {
    int32_t Mark = 0;
    CAnchorRecord Records[4];
};

static_assert(sizeof(CAnimFrame) == 12, "animation frame");
static_assert(sizeof(CAnimRecord) == 236 && offsetof(CAnimRecord, FrameCount) == 224 &&
                  offsetof(CAnimRecord, Speed) == 228 && offsetof(CAnimRecord, PlayMode) == 232,
              "animation record of anims.dat");
static_assert(sizeof(CAnchorRecord) == 808 && offsetof(CAnchorRecord, PlacePoints) == 408,
              "anchor record of animpts.dat");
static_assert(sizeof(CAnchorBlock) == 3236, "anchor block of animpts.dat");

class CAnimDB {
public:
    static constexpr int kMaxRecords = 129;
    static constexpr int kHeadRecords = 15;
    static constexpr uint32_t kBlocksFileSize = eAnimFrame_NumberOf * sizeof(CAnchorBlock);  // 184,452
    static constexpr uint32_t kHeadsFileSize = 2 * kHeadRecords * sizeof(CAnchorRecord);     // 24,240

    CAnimRecord Records[kMaxRecords];
    int32_t Count = 0;
    CAnchorBlock Blocks[eAnimFrame_NumberOf];
    // Per variant; rows 12..14 the big heads. The game draws with their place points; their
    // attach points are the alignment editor's own neck points, kept from the file.
    CAnchorRecord HeadRecords[2][kHeadRecords];

    // The 29 built-in animations, anchors zeroed.
    CAnimDB();
    // Reads "anims.dat" and "animpts.dat", then sets the anchors the game draws with (side 0
    // and the head records' place points); side 1 keeps the file's values for the editor.
    // A damaged file is refused or mended and logged; the built-ins then stay. The figure
    // sheets those anchors name are not decoded here (see LoadSheets).
    void Load();
    // Decodes up to `count` of the figure sheets not yet loaded (the seven the anchors
    // name, then the pets' grid), in a fixed order; true once all are. The title menu
    // takes one a frame (it shows no figure), every other scene all that are left before
    // it shows. The first call begins reading all that are left on worker threads.
    static constexpr int kSheetCount = 8;
    bool LoadSheets(int count);
    // Writes both files back through temporary files; only the alignment editor calls
    // it. False (and logged) when a file could not be written; the old one then stays.
    bool Save() const;

    // Editor support. Appends a record without frames: its index, -1 when the table is full.
    int AddRecord(const char* name, int playMode, float speed);
    // Removes a record, moving the later ones down; the built-ins (0..28) stay. Anything
    // that holds an index checks it against Count again.
    bool RemoveRecord(int index);

    int FindByName(const char* name) const;  // -1 when none
    int GetFrameCount(int index) const;      // 0 outside the table
    float GetSpeed(int index) const;
    // Frame n of an animation into the three values, by its play mode.
    void ApplyFrame(int index, int n, bool first, bool reverse, int& body, int& head, int& facing) const;

    // Anchor points, scaled and rounded; rows of 50 or more count as 49. Body: where the head
    // goes on the body cell. Head: the body cell's pixel put on the feet. Extra: a head
    // cell's neck pixel. A block, side, variant or head row outside the tables gives (0, 0)
    // and no image.
    qevPoint GetBodyAnchor(int block, int side, int variant, int row, float scale) const;
    qevPoint GetHeadAnchor(int block, int side, int variant, int row, float scale, qevImageGrid** outImage = nullptr,
                           int* outColumn = nullptr) const;
    qevPoint GetExtraAnchor(int row, int variant, int sheetRow, float scale, qevImageGrid** outImage = nullptr,
                            int* outColumn = nullptr) const;

    static int RandomHeadForFacing(int facing, bool mayLookUp = false);

private:
    int m_sheetsLoaded = 0;
    bool m_sheetsQueued = false;  // the sheets left are being read on worker threads

public:
    // A head value of an animation frame made into one that fits the facing.
    static int ResolveHead(int head, int facing);
};

extern CAnimDB g_AnimDB;

// Default body frame and facing of a pose kind; unknown kinds give those of kind 0.
void GetPoseDefaults(int poseKind, int& bodyFrame, int& facing);
int RandomBodyFrame();  // 0..7
int RandomFacing();     // a diagonal 0..3
int RandomHeadNorth();
int RandomHeadEast();
int RandomHeadSouth();
int RandomHeadWest();
bool IsHeadAllowed(int head, int facing);
// Editor helpers: the facing a body frame or head direction shows, -1 when none.
int BodyFrameToFacing(int bodyFrame);
int HeadDirectionToFacing(int head);

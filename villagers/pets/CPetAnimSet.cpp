// The pets' 19 animations and the anchors of the 76 grid columns. The anchors start as
// the defaults of each look and may be replaced from "petanimpts.dat", which comes from
// the assets folder and may be damaged: the byte count and every record are checked
// before anything is taken, and a bad record leaves that column's defaults.
#include "villagers/pets/CPetAnimSet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/CImageTable.h"
#include "core/hwBytes.h"
#include "engine/qevGameState.h"
#include "engine/qevImage.h"
#include "engine/qevLog.h"
#include "engine/qevUtil.h"
#include "villagers/eAnimFrame.h"

// The constructor builds the animation tables from constants alone; the anchor points are filled
// only when LoadAnchors is called.
CPetAnimSet g_PetAnimSet;

namespace {

const char kAnchorFile[] = "petanimpts.dat";

constexpr size_t kRecordBytes = sizeof(CPetAnchorRecord);  // 468
// Two ints of 4 bytes, then two arrays of 14 points at 8 bytes each: 8 + 112 + 112 = 232. A record
// is a 4-byte flag and two halves, 468.
constexpr size_t kHalfBytes = sizeof(CPetAnchorHalf);      // 232
constexpr int kLooks = CPetAnchorHalf::kLooks;
// Looks 0..4 share one set of default feet and 5..9 another, as DefaultFeet shows; this is the
// last look whose points are wrapped into the cell.
constexpr int kLastDog = 9;
constexpr int kTarantula = 13;
// Anchor points further than this from the cell's corner cannot place a cell on its
// pet; a record holding one is damaged.
constexpr int kPointLimit = 1024;

// In either member -1 keeps the pet's present value and -2 asks for a random one; ApplyFrame
// resolves both.
struct FrameSpec {
    int Column, Facing;
};

// The copy loop does not check count, so a caller must stay within the frame array of the record.
// A name too long for its field is cut off and still terminated.
void SetRecord(CPetAnimRecord& r, const char* name, int mode, float speed, const FrameSpec* frames, int count) {
    r = CPetAnimRecord{};
    std::snprintf(r.Name, sizeof r.Name, "%s", name);
    r.PlayMode = mode;
    r.Speed = speed;
    r.FrameCount = count;
    for (int i = 0; i < count; ++i) r.Frames[i] = CPetAnimFrame{frames[i].Column, frames[i].Facing};
}

// Eight walking columns from first on, all with one facing.
void SetWalk(CPetAnimRecord& r, const char* name, int first, int facing) {
    FrameSpec frames[8];
    for (int i = 0; i < 8; ++i) frames[i] = FrameSpec{first + i, facing};
    // A stored speed of 0 means the walk has no pace of its own: started without a speed it stays
    // on its first frame until SetSpeed is called.
    SetRecord(r, name, eAnimPlayMode_Loop, 0.0f, frames, 8);
}

// The default feet point of a column for a look, before the cell-size modulo.
qevPoint DefaultFeet(int column, int look) {
    // Turns a column into a group: 0..55 give groups 1..7 by strips of eight, 56..63 give group 0,
    // and from 64 on each column is its own group, so 64 is 8 and 75 is 19.
    const int g = column < 56 ? column / 8 + 1 : (column < 64 ? 0 : column - 56);
    // True for the groups whose feet sit lower in the picture, at y 48 instead of 38.
    auto low = [g](std::initializer_list<int> groups) {
        for (int x : groups)
            if (x == g) return true;
        return false;
    };
    if (look <= 4) return qevPoint{45, low({0, 1, 6, 8, 9, 10, 11}) ? 48 : 38};
    // Differs from the line above only in group 5, the columns 32..39, where these looks stand at
    // 48.
    if (look <= 9) return qevPoint{45, low({0, 1, 5, 6, 8, 9, 10, 11}) ? 48 : 38};
    if (look <= 12) return qevPoint{46, 48};
    if (g <= 11) return qevPoint{45, 48};
    // Reached only by the last look, in groups 12..19, which are the columns 68..75; column 71 is
    // group 15 and gets 75.
    static const int kClimb[8] = {55, 62, 69, 75, 75, 69, 62, 55};
    return qevPoint{45, kClimb[g - 12]};
}

// ---- The file's byte layout --------------------------------------------------------

void PutHalf(uint8_t* p, const CPetAnchorHalf& h) {
    // Offsets are written out by hand: ids at 0 and 4, PointsA from 8 and PointsB from 120. The
    // last PointsB pair, look 13, starts at 224 and ends the 232 bytes.
    hwBytes::PutI32(p, 0, h.ImageId);
    hwBytes::PutI32(p, 4, h.Column);
    for (int i = 0; i < kLooks; ++i) {
        hwBytes::PutI32(p, 8 + 8 * size_t(i), h.PointsA[i].x);
        hwBytes::PutI32(p, 12 + 8 * size_t(i), h.PointsA[i].y);
        hwBytes::PutI32(p, 120 + 8 * size_t(i), h.PointsB[i].x);
        hwBytes::PutI32(p, 124 + 8 * size_t(i), h.PointsB[i].y);
    }
}

// Must use the same offsets as PutHalf, because ReadAnchorFile writes the defaults with one and
// reads the merged bytes back with the other.
void GetHalf(const uint8_t* p, CPetAnchorHalf& h) {
    h.ImageId = hwBytes::GetI32(p, 0);
    h.Column = hwBytes::GetI32(p, 4);
    for (int i = 0; i < kLooks; ++i) {
        h.PointsA[i] = qevPoint{hwBytes::GetI32(p, 8 + 8 * size_t(i)), hwBytes::GetI32(p, 12 + 8 * size_t(i))};
        h.PointsB[i] = qevPoint{hwBytes::GetI32(p, 120 + 8 * size_t(i)), hwBytes::GetI32(p, 124 + 8 * size_t(i))};
    }
}

// The flag takes bytes 0..3, and the halves start at 4 and 236.
void PutRecord(uint8_t* p, const CPetAnchorRecord& r) {
    hwBytes::PutU32(p, 0, r.Flag);
    PutHalf(p + 4, r.Halves[0]);
    PutHalf(p + 4 + kHalfBytes, r.Halves[1]);
}

void GetRecord(const uint8_t* p, CPetAnchorRecord& r) {
    r.Flag = hwBytes::GetU32(p, 0);
    GetHalf(p + 4, r.Halves[0]);
    GetHalf(p + 4 + kHalfBytes, r.Halves[1]);
}

bool PointInRange(const qevPoint& p) { return std::abs(p.x) <= kPointLimit && std::abs(p.y) <= kPointLimit; }

// Only half 0 is ever read: it must name the pet grid, one of its columns and points
// near the cell.
const char* RecordFault(const CPetAnchorRecord& r) {
    // The text returned completes the log sentence in ReadAnchorFile; null means the record may be
    // taken.
    const CPetAnchorHalf& h = r.Halves[0];
    if (h.ImageId != CPetAnimSet::kGridImage) return "does not name the pet grid";
    // GetPointB hands this column out together with the grid, so it has to be a column the grid
    // has.
    if (h.Column < 0 || h.Column >= CPetAnimSet::kColumns) return "names a column outside the grid";
    for (int i = 0; i < kLooks; ++i)
        if (!PointInRange(h.PointsA[i]) || !PointInRange(h.PointsB[i])) return "holds a point far outside its cell";
    return nullptr;
}

// Declared ahead because LoadAnchors calls it before its definition further down.
void ReadAnchorFile(CPetAnchorRecord (&anchors)[CPetAnimSet::kColumns]);

// An empty string stands for both a missing game state and a missing path; ReadAnchorFile treats
// it as no file.
std::string AssetPath(const char* name) {
    qevGameState* state = qevGameState::Get();
    const char* path = state ? state->GetAssetPath(name) : nullptr;
    return path ? std::string(path) : std::string();
}

}  // namespace

CPetAnimSet::CPetAnimSet() {
    Count = ePetAnim_NumberOf;
    for (CPetAnchorRecord& a : Anchors) a = CPetAnchorRecord{};

    // The strips lie clockwise by eights from column 0: northeast, east, southeast, south,
    // southwest, west, northwest, north. The standing columns in GetPetPoseDefaults rely on the
    // same layout.
    SetWalk(Records[ePetAnim_WalkNE], "Walk NE", 0, -1);
    SetWalk(Records[ePetAnim_WalkSE], "Walk SE", 16, 1);
    SetWalk(Records[ePetAnim_WalkSW], "Walk SW", 32, 2);
    SetWalk(Records[ePetAnim_WalkNW], "Walk NW", 48, 3);
    SetWalk(Records[ePetAnim_WalkE], "Walk E", 8, 5);
    SetWalk(Records[ePetAnim_WalkS], "Walk S", 24, 6);
    SetWalk(Records[ePetAnim_WalkW], "Walk W", 40, 7);
    SetWalk(Records[ePetAnim_WalkN], "Walk N", 56, 4);

    // The first entry keeps the body frame and turns the pet southeast; the second shows column 1
    // with a random diagonal facing. Played once, the second is then held, but it is applied again
    // at each new position, every 8 ticks at this speed, and may turn the pet each time.
    const FrameSpec jump[] = {{-1, 1}, {1, -2}};
    SetRecord(Records[ePetAnim_Jump], "Jump", eAnimPlayMode_Once, 0.125f, jump, 2);
    const FrameSpec sit[] = {{64, 0}};
    SetRecord(Records[ePetAnim_SitSE], "Sit SE", eAnimPlayMode_Once, 0.10714286f, sit, 1);
    const FrameSpec lie[] = {{67, 2}};
    SetRecord(Records[ePetAnim_LieSW], "Lie SW", eAnimPlayMode_Once, 0.10714286f, lie, 1);
    // At 0.012 per tick an entry lasts about 83 ticks, so the whole loop takes some 830.
    const FrameSpec feeding[] = {{64, 3}, {48, 3}, {48, 3}, {64, 3}, {48, 3},
                                 {64, 3}, {48, 3}, {48, 3}, {48, 3}, {64, 3}};
    SetRecord(Records[ePetAnim_TurtleFeeding], "Turtle Feeding", eAnimPlayMode_Loop, 0.012f, feeding, 10);
    // The entries use diagonal facings only, so the columns of cardinal strips borrow a
    // neighbour's: column 40, from the west strip, goes with southwest.
    const FrameSpec left[] = {{48, 3}, {40, 2}, {32, 2}, {24, 2}, {16, 1}, {8, 1}, {0, 0}, {56, 0}};
    SetRecord(Records[ePetAnim_TwirlLeft], "Twirl Left", eAnimPlayMode_Loop, 0.17857143f, left, 8);
    // Starts on the same entry as the left twirl and then runs through the others in the opposite
    // order.
    const FrameSpec right[] = {{48, 3}, {56, 0}, {0, 0}, {8, 1}, {16, 1}, {24, 2}, {32, 2}, {40, 2}};
    SetRecord(Records[ePetAnim_TwirlRight], "Twirl Right", eAnimPlayMode_Loop, 0.17857143f, right, 8);
    const FrameSpec ne[] = {{68, 0}, {69, 0}, {70, 0}, {71, 0}};
    SetRecord(Records[ePetAnim_SpecialAnimNE], "Special Anim NE", eAnimPlayMode_Loop, 0.17857143f, ne, 4);
    const FrameSpec nw[] = {{72, 3}, {73, 3}, {74, 3}, {75, 3}};
    SetRecord(Records[ePetAnim_SpecialAnimNW], "Special Anim NW", eAnimPlayMode_Loop, 0.17857143f, nw, 4);

    // The four loops add 3 + 8 + 3 + 7 entries and fill the 21 exactly; a longer hold needs a
    // larger array.
    FrameSpec up[21];
    int n = 0;
    for (int c : {68, 69, 70}) up[n++] = FrameSpec{c, 0};
    // A repeated entry is how a pose is held: eight times column 71 at this speed lasts about 90
    // ticks.
    for (int i = 0; i < 8; ++i) up[n++] = FrameSpec{71, 0};
    for (int c : {72, 73, 74}) up[n++] = FrameSpec{c, 3};
    for (int i = 0; i < 7; ++i) up[n++] = FrameSpec{75, 3};
    SetRecord(Records[ePetAnim_SpiderClimbUp], "Spider Climp Up", eAnimPlayMode_Once, 0.08928572f, up, n);
    // Filled completely by 3 + 7 entries. Played once, it stays on column 75 when it is through.
    FrameSpec down[10];
    n = 0;
    for (int c : {72, 73, 74}) down[n++] = FrameSpec{c, 3};
    for (int i = 0; i < 7; ++i) down[n++] = FrameSpec{75, 3};
    SetRecord(Records[ePetAnim_SpiderClimbDown], "Spider Climb Down", eAnimPlayMode_Once, 0.012f, down, n);
    const FrameSpec eat[] = {{57, 3}, {57, 3}, {61, 3}, {57, 3}, {61, 3}, {61, 3}, {57, 3}};
    SetRecord(Records[ePetAnim_EatN], "Eat N", eAnimPlayMode_Loop, 0.17857143f, eat, 7);
}

// Works in three layers: defaults for every column and look, then the file's records over them,
// then the lift for the climbing tarantula. Because the defaults are written anew on each call, a
// second call does not add the lift twice.
void CPetAnimSet::LoadAnchors() {
    // Without the picture the cell size is unknown: the points stay as they are rather
    // than divide by nothing.
    int cellWidth = 0, cellHeight = 0;
    // Only the grid's size is needed here: its pixels are read after the title menu shows
    // (CAnimDB::LoadSheets).
    if (qevImageGrid* grid = CImageTable::GetInstance()->GetFramesDeferred(kGridImage)) {
        qevRect cell;
        grid->GetCellRect(0, 0, cell);
        cellWidth = cell.Width();
        cellHeight = cell.Height();
    }
    for (int c = 0; c < kColumns; ++c) {
        CPetAnchorRecord& a = Anchors[c];
        a.Flag = 1;
        a.Halves[0].ImageId = kGridImage;
        a.Halves[0].Column = c;
        for (int look = 0; look < kLooks; ++look) {
            qevPoint p = DefaultFeet(c, look);
            // Only the cats' and dogs' points are taken within the cell; the tarantula's
            // climbing points lie below it on purpose.
            if (look <= kLastDog) {
                // In a cell 40 px wide an x of 45 would become 5, while a cell wider than 45
                // leaves it as it is.
                if (cellWidth > 0) p.x %= cellWidth;
                if (cellHeight > 0) p.y %= cellHeight;
            }
            a.Halves[0].PointsB[look] = p;
        }
    }

    // Must follow the defaults, since a short or rejected record falls back on what already stands
    // in its column.
    ReadAnchorFile(Anchors);

    // The tarantula climbing the wall stands higher than its cell's feet.
    static const int kLift[6] = {8, 15, 22, 22, 15, 8};
    // Comes after the file, so points taken from it are raised as well. By default column 71 ends
    // at 75 + 22 = 97; a larger y for the feet draws the picture higher. The first and last
    // climbing columns, 68 and 75, get no lift.
    for (int i = 0; i < 6; ++i) Anchors[69 + i].Halves[0].PointsB[kTarantula].y += kLift[i];
}

namespace {

// Reads a 4-byte count of the bytes that follow, then one record per column in column order. A
// failure leaves the defaults in place, for the whole set or just for the column concerned.
void ReadAnchorFile(CPetAnchorRecord (&anchors)[CPetAnimSet::kColumns]) {
    const std::string path = AssetPath(kAnchorFile);
    FILE* f = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!f) return;  // no file: the defaults
    uint8_t head[4];
    std::vector<uint8_t> bytes;
    const bool haveCount = std::fread(head, 1, 4, f) == 4;
    const uint32_t n = haveCount ? hwBytes::GetU32(head, 0) : 0;
    // The limit is tested before the buffer grows, so a damaged count cannot ask for a huge block
    // of memory.
    if (haveCount && n <= CPetAnimSet::kMaxFileBytes) {
        bytes.resize(n);
        // Shrinks the buffer to what was really read; the size then tells how far the records
        // reach.
        bytes.resize(std::fread(bytes.data(), 1, n, f));
    }
    // Closed before the checks below, so their early returns leave no open file behind.
    std::fclose(f);

    qevLog* log = qevLog::Get();
    if (!haveCount) {
        log->Printf("%s has no byte count; the default pet anchors stay", kAnchorFile);
        return;
    }
    if (n > CPetAnimSet::kMaxFileBytes) {
        log->Printf("%s claims %u bytes, more than the %u of the anchors; the default pet anchors stay", kAnchorFile, n,
                    CPetAnimSet::kMaxFileBytes);
        return;
    }
    if (bytes.size() < n)
        log->Printf("%s holds %zu of the %u bytes it claims; only those are taken", kAnchorFile, bytes.size(), n);

    // Each record the bytes reach is laid over the column's defaults (a partial one
    // only over its first bytes) and taken only when what the game reads is sound.
    for (size_t c = 0; c < size_t(CPetAnimSet::kColumns) && c * kRecordBytes < bytes.size(); ++c) {
        uint8_t image[kRecordBytes];
        PutRecord(image, anchors[c]);
        // With 1000 bytes, columns 0 and 1 get whole records, 936 bytes together, and column 2
        // gets the remaining 64 laid over its defaults.
        const size_t take = std::min(kRecordBytes, bytes.size() - c * kRecordBytes);
        std::memcpy(image, bytes.data() + c * kRecordBytes, take);
        CPetAnchorRecord record;
        GetRecord(image, record);
        // A bad record costs only its own column; the loop goes on with the next.
        if (const char* fault = RecordFault(record)) {
            log->Printf("%s: the record of column %zu %s; its defaults stay", kAnchorFile, c, fault);
            continue;
        }
        anchors[c] = record;
    }
}

}  // namespace

// An index outside the table counts as having no frames, which is what makes CPetAnimPlayer::Start
// stay stopped.
int CPetAnimSet::GetFrameCount(int index) const {
    if (index < 0 || index >= Count || index >= kMaxRecords) return 0;
    return Records[index].FrameCount;
}

float CPetAnimSet::GetSpeed(int index) const {
    if (index < 0 || index >= Count || index >= kMaxRecords) return 0.0f;
    return Records[index].Speed;
}

namespace {

int Scaled(int value, float scale) { return int(float(value) * scale + 0.5f); }

// The single range check of both point getters; indexes that fail it yield the point (0, 0).
bool AnchorIndexes(int column, int half, int look) {
    return column >= 0 && column < CPetAnimSet::kColumns && half >= 0 && half < 2 && look >= 0 && look < kLooks;
}

}  // namespace

qevPoint CPetAnimSet::GetPointA(int column, int half, int look, float scale) const {
    if (!AnchorIndexes(column, half, look)) return qevPoint{};
    const qevPoint& p = Anchors[column].Halves[half].PointsA[look];
    return qevPoint{Scaled(p.x, scale), Scaled(p.y, scale)};
}

qevPoint CPetAnimSet::GetPointB(int column, int half, int look, float scale, qevImageGrid** outGrid,
                                int* outColumn) const {
    if (!AnchorIndexes(column, half, look)) {
        // The outputs are set here too, so a caller does not go on with a grid or column from an
        // earlier lookup.
        if (outGrid) *outGrid = nullptr;
        if (outColumn) *outColumn = 0;
        return qevPoint{};
    }
    const CPetAnchorHalf& h = Anchors[column].Halves[half];
    // The grid is fetched only on request, so a caller that wants just the point, as CPet::Create
    // does, does not touch the image table.
    if (outGrid) *outGrid = CImageTable::GetInstance()->GetFrames(h.ImageId);
    if (outColumn) *outColumn = h.Column;
    const qevPoint& p = h.PointsB[look];
    return qevPoint{Scaled(p.x, scale), Scaled(p.y, scale)};
}

// Turns the player's running position into an entry of the animation according to its play mode,
// then writes the entry's column and facing. Values the entry marks as keep leave the caller's
// variables as they are.
void CPetAnimSet::ApplyFrame(int index, int position, bool first, bool reverse, int& bodyFrame, int& facing) const {
    if (index < 0 || index >= Count || index >= kMaxRecords) return;
    const CPetAnimRecord& r = Records[index];
    const int n = r.FrameCount;
    // Also guards the divisions by n below and the access to Frames.
    if (n <= 0 || n > CPetAnimRecord::kMaxFrames) return;
    // Widened to 64 bits first, because the absolute value of the smallest int does not fit an
    // int.
    const long long p = std::llabs(static_cast<long long>(position));
    long long f;
    switch (r.PlayMode) {
        case eAnimPlayMode_Once: f = p < n - 1 ? p : n - 1; break;
        case eAnimPlayMode_PingPong: {
            const long long q = p % (2LL * n);
            // With three entries the positions 0..5 give 0, 1, 2, 2, 1, 0, so the entry at each
            // turning point shows twice in a row.
            f = q < n ? q : n - (p % n) - 1;
            break;
        }
        default: f = p % n; break;
    }
    // Mirrors the entry after the mode is applied, so an animation played once in reverse ends on
    // entry 0 and holds it.
    if (reverse) f = n - 1 - f;

    const CPetAnimFrame& e = r.Frames[f];
    if (e.Column == -2)
        bodyFrame = RandomPetFrame();
    else if (e.Column != -1)
        bodyFrame = e.Column;

    if (e.Facing == -2) {
        // The opening frame always draws a facing; later ones do so in 30 of 100 cases, which
        // keeps the pet from spinning at every step.
        if (first) {
            facing = RandomPetFacing();
        } else {
            const bool turn = qevRandom(100) < 30;
            if (turn) facing = RandomPetFacing();
        }
    } else if (e.Facing != -1) {
        facing = e.Facing;
    }
    // Applies to a kept facing as well, so the caller gets back a value in 0..7 whatever it passed
    // in.
    if (facing < 0 || facing > 7) facing = 2;
}

// Yields 0..7, the body frames that are turned by the facing when drawn.
int RandomPetFrame() { return qevRandom(8); }

// Yields 0..3, which are the four diagonals of eDirection, never a cardinal facing.
int RandomPetFacing() { return qevRandom(4); }

/*
 * Holds the villagers' animation table and image anchor points, and turns a running frame number
 * into a pose. The constructor fills the built-in records in a fixed order; the editor calls
 * append records after them or remove those again. ApplyFrame picks a frame by play mode, then
 * settles body, facing and head in that order, because the choice of head depends on the facing.
 * The anchor getters find a record and scale one of its points, and for heads and extras also hand
 * back the image and column. The free functions hold the rules that link body frames, heads and
 * facings.
 */
#include "villagers/CAnimDB.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "core/CImageTable.h"
#include "engine/qevUtil.h"
#include "villagers/ePoseKind.h"

CAnimDB g_AnimDB;

namespace {

// x * scale + 0.5, truncated toward zero; values beyond int range (damaged side-1 points,
// odd scales) are pinned instead of overflowing the conversion.
int32_t ScaleCoordinate(int32_t value, float scale) {
    // Adding a half before the cut rounds positive values to the nearest: 5 at scale 0.5 gives 3.0
    // and so 3.
    const float v = float(value) * scale + 0.5f;
    // Only NaN differs from itself. It must be caught first, since both range tests below are
    // false for it and the conversion would be undefined.
    if (!(v == v)) return 0;
    // The upper test includes its bound because 2147483648 is one past the largest int; the lower
    // bound is itself a valid int, so only values below it are pinned.
    if (v >= 2147483648.0f) return INT32_MAX;
    if (v < -2147483648.0f) return INT32_MIN;
    return int32_t(v);
}

qevPoint ScalePoint(const qevPoint& p, float scale) {
    return qevPoint{ScaleCoordinate(p.x, scale), ScaleCoordinate(p.y, scale)};
}

int ClampRow(int row) {
    if (row >= CAnchorRecord::kRows) return CAnchorRecord::kRows - 1;
    return row < 0 ? 0 : row;
}

void GiveImage(const CAnchorRecord* record, qevImageGrid** outImage, int* outColumn) {
    // Without a record the caller gets a null image and column 0, so the outputs are set either
    // way. Either pointer may be null if the caller does not want that value.
    if (outImage) *outImage = record ? CImageTable::GetInstance()->GetFrames(record->ImageId) : nullptr;
    if (outColumn) *outColumn = record ? record->Column : 0;
}

// Magnitude of a frame number; the most negative int counts as the largest one.
int FrameMagnitude(int n) {
    if (n >= 0) return n;
    return n == INT32_MIN ? INT32_MAX : -n;
}

}  // namespace

// ---- Records ---------------------------------------------------------------------

void CAnimRecord::Init(const char* name, int playMode, float speed) {
    std::memset(Name, 0, sizeof Name);
    // At most kNameSize - 1 characters are copied into the cleared field, so a terminator always
    // remains and a longer name is cut. A null name leaves it empty.
    if (name) std::memcpy(Name, name, strnlen(name, kNameSize - 1));
    for (CAnimFrame& f : Frames) f = CAnimFrame{};
    FrameCount = 0;
    Speed = speed;
    PlayMode = playMode;
}

void CAnimRecord::AddFrame(int body, int head, int facing) {
    if (FrameCount < 0) FrameCount = 0;
    // A full record drops further frames without telling the caller.
    if (FrameCount >= kMaxFrames) return;
    Frames[FrameCount] = CAnimFrame{body, head, facing};
    ++FrameCount;
}

// The order of the add calls fixes the index of each built-in animation: Walk NE is 0, Walk SE 1
// and so on. Inserting one in the middle would renumber those after it. The add helper does not
// test kMaxRecords, so the whole list has to fit.
CAnimDB::CAnimDB() {
    const float k1of14 = 1.0f / 14.0f;
    const float k1of7 = 1.0f / 7.0f;
    const float k3of28 = 3.0f / 28.0f;
    const float k3of14 = 3.0f / 14.0f;
    const float kFast = 0.1285714f;
    const float kTwirl = 0.2714286f;
    auto add = [this](const char* name, int mode, float speed) -> CAnimRecord& {
        CAnimRecord& r = Records[Count++];
        r.Init(name, mode, speed);
        return r;
    };
    // Runs of frames that share head and facing.
    auto run = [](CAnimRecord& r, int firstBody, int lastBody, int head, int facing) {
        for (int b = firstBody; b <= lastBody; ++b) r.AddFrame(b, head, facing);
    };
    // The walks turn the head on the first and fifth step.
    auto walk = [&](const char* name, int firstBody, int facing) {
        // Each walk takes eight consecutive body frames. Walk SE starts at 8, so it uses 8 to 15,
        // with the different head value at 8 and 12.
        CAnimRecord& r = add(name, eAnimPlayMode_Loop, 0.0f);
        r.AddFrame(firstBody, -2, facing);
        run(r, firstBody + 1, firstBody + 3, -1, facing);
        r.AddFrame(firstBody + 4, -2, facing);
        run(r, firstBody + 5, firstBody + 7, -1, facing);
    };

    walk("Walk NE", 0, -1);
    walk("Walk SE", 8, 1);
    walk("Walk SW", 16, 2);
    walk("Walk NW", 24, 3);

    run(add("Bend", eAnimPlayMode_PingPong, k1of14), 32, 35, -2, 3);

    CAnimRecord& cheer = add("Cheer", eAnimPlayMode_Loop, k1of14);
    for (int i = 0; i < 3; ++i) {
        cheer.AddFrame(44, 7, 6);
        cheer.AddFrame(46, 5, 3);
    }

    run(add("Climb", eAnimPlayMode_PingPong, k1of14), 36, 39, -2, 4);
    add("Dance", eAnimPlayMode_Loop, 0.125f).AddFrame(-2, -2, -2);

    CAnimRecord& dive = add("Dive", eAnimPlayMode_Once, 0.0f);
    dive.AddFrame(-2, -2, -1);
    dive.AddFrame(48, -2, 6);

    add("Embrace", eAnimPlayMode_Once, 1.0f).AddFrame(0, -2, 0);

    CAnimRecord& exorcist = add("Exorcist", eAnimPlayMode_Loop, kFast);
    for (int head : {1, 4, 6, 2, 3, 0}) exorcist.AddFrame(43, head, 3);

    CAnimRecord& joy = add("Joy Twirl CW", eAnimPlayMode_Loop, k1of7);
    joy.AddFrame(0, 0, 0);
    joy.AddFrame(1, 7, 1);
    joy.AddFrame(44, 7, 6);
    joy.AddFrame(1, 7, 2);
    joy.AddFrame(45, 3, 3);

    CAnimRecord& jump = add("Jump", eAnimPlayMode_Once, 0.125f);
    jump.AddFrame(-1, -2, 1);
    jump.AddFrame(3, -2, -2);

    CAnimRecord& ccw = add("Twirl CCW", eAnimPlayMode_Loop, kTwirl);
    ccw.AddFrame(-1, 2, 3);
    ccw.AddFrame(-1, 1, 2);
    ccw.AddFrame(-1, 0, 1);
    ccw.AddFrame(-1, 3, 0);

    CAnimRecord& cw = add("Twirl CW", eAnimPlayMode_Loop, kTwirl);
    cw.AddFrame(-1, 1, 0);
    cw.AddFrame(-1, 2, 1);
    cw.AddFrame(-1, 3, 2);
    cw.AddFrame(-1, 0, 3);

    CAnimRecord& disco = add("Disco", eAnimPlayMode_Loop, kFast);
    // Sixteen frames make this the longest built-in list, so kMaxFrames must not be less, or
    // AddFrame would drop the tail.
    const CAnimFrame discoFrames[] = {{42, 1, 2}, {44, 7, 2}, {41, 2, 1}, {0, 2, 1},  {42, 1, 2}, {48, 1, 2},
                                      {41, 2, 1}, {1, 2, 1},  {42, 1, 2}, {44, 1, 2}, {41, 2, 1}, {3, 2, 1},
                                      {42, 1, 2}, {48, 1, 1}, {41, 2, 1}, {0, 2, 1}};
    for (const CAnimFrame& f : discoFrames) disco.AddFrame(f.Body, f.Head, f.Facing);

    CAnimRecord& monkey = add("Do The Monkey", eAnimPlayMode_Loop, kFast);
    const CAnimFrame monkeyFrames[] = {{36, -2, 4}, {40, 0, 0}, {37, -2, 6}, {38, 3, 4}, {43, 3, 3}, {39, -2, 4}};
    for (const CAnimFrame& f : monkeyFrames) monkey.AddFrame(f.Body, f.Head, f.Facing);

    CAnimRecord& revel = add("Revel", eAnimPlayMode_Loop, k3of28);
    const CAnimFrame revelFrames[] = {{42, 7, 2}, {44, 7, 6}, {44, 7, 6}, {44, 6, 6}, {41, 7, 1}, {44, 7, 6}};
    for (const CAnimFrame& f : revelFrames) revel.AddFrame(f.Body, f.Head, f.Facing);

    CAnimRecord& lieDown = add("Lie Down", eAnimPlayMode_Once, k1of14);
    lieDown.AddFrame(43, -2, 3);
    run(lieDown, 32, 35, -2, 3);
    lieDown.AddFrame(54, 1, 1);

    CAnimRecord& scrub = add("Scrub", eAnimPlayMode_Loop, k3of28);
    run(scrub, 36, 39, 3, 3);
    scrub.AddFrame(43, 3, 3);
    scrub.AddFrame(36, 3, 3);
    scrub.AddFrame(37, 3, 3);
    scrub.AddFrame(43, 2, 2);
    for (int b = 35; b >= 32; --b) scrub.AddFrame(b, 2, 2);

    CAnimRecord& shake = add("Shake Head", eAnimPlayMode_PingPong, 0.5f);
    // Ping-pong shows both end frames twice, so the heads run 1, 4, 5, 6, 2, 2, 6, 5, 4, 1 and
    // then start over.
    for (int head : {1, 4, 5, 6, 2}) shake.AddFrame(-1, head, 1);

    add("Swim On Back", eAnimPlayMode_Loop, k1of14).AddFrame(54, 7, 1);
    run(add("Work", eAnimPlayMode_PingPong, k1of14), 36, 39, -2, 4);

    CAnimRecord& pushups = add("Pushups", eAnimPlayMode_PingPong, k3of14);
    pushups.AddFrame(34, -2, 3);
    pushups.AddFrame(35, -2, 3);

    add("Sit NE", eAnimPlayMode_Once, k3of28).AddFrame(47, -2, 0);
    add("Sit NW", eAnimPlayMode_Once, k3of28).AddFrame(49, -2, 3);

    CAnimRecord& chairNE = add("Sit In Chair NE", eAnimPlayMode_Loop, k3of28);
    chairNE.AddFrame(51, -2, 0);
    chairNE.AddFrame(50, -2, 0);

    CAnimRecord& chairNW = add("Sit In Chair NW", eAnimPlayMode_Loop, k3of28);
    chairNW.AddFrame(53, -2, 3);
    chairNW.AddFrame(52, -2, 3);

    add("Lie SW", eAnimPlayMode_Once, k3of28).AddFrame(55, 9, 2);
}

// ---- Lookups ---------------------------------------------------------------------

int CAnimDB::FindByName(const char* name) const {
    if (!name) return -1;
    const size_t length = strnlen(name, CAnimRecord::kNameSize);
    // A name that fills the whole field could not have been stored uncut, so it matches nothing.
    // Below this limit, length + 1 stays inside the field for the comparison. With duplicate names
    // the lowest index wins.
    if (length >= size_t(CAnimRecord::kNameSize)) return -1;
    const int count = Count < kMaxRecords ? Count : kMaxRecords;
    // Comparing the terminator too never reads past a name field that lacks one.
    for (int i = 0; i < count; ++i)
        if (std::memcmp(Records[i].Name, name, length + 1) == 0) return i;
    return -1;
}

int CAnimDB::GetFrameCount(int index) const {
    if (index < 0 || index >= Count || index >= kMaxRecords) return 0;
    return Records[index].FrameCount;
}

float CAnimDB::GetSpeed(int index) const {
    if (index < 0 || index >= Count || index >= kMaxRecords) return 0.0f;
    return Records[index].Speed;
}

// The three references carry the current pose in and the new one out; a part for which the frame
// holds its "none" value normally keeps what the caller passed. The first flag forces the random
// choices to be drawn at once instead of by chance.
void CAnimDB::ApplyFrame(int index, int n, bool first, bool reverse, int& body, int& head, int& facing) const {
    int c = GetFrameCount(index);
    // GetFrameCount gives 0 for a bad index, so the return below also guards the access to
    // Records. The clamp keeps k inside Frames if the stored count is too large.
    if (c > CAnimRecord::kMaxFrames) c = CAnimRecord::kMaxFrames;
    // An animation edited down to no frames (or deleted) while playing shows nothing new.
    if (c <= 0) return;
    const CAnimRecord& record = Records[index];

    const int a = FrameMagnitude(n);
    int k = 0;
    switch (record.PlayMode) {
        // Once holds the last frame: with three frames, numbers 0, 1, 2 and 5 give 0, 1, 2 and 2.
        case eAnimPlayMode_Once: k = a < c - 1 ? a : c - 1; break;
        case eAnimPlayMode_Loop: k = a % c; break;
        case eAnimPlayMode_PingPong: {
            // With four frames, numbers 0 to 7 give 0, 1, 2, 3, 3, 2, 1, 0. The second half counts
            // back from the last frame.
            const int r = a % (2 * c);
            k = r < c ? r : c - 1 - a % c;
            break;
        }
        default: k = 0; break;
    }
    // Mirrored after the mode has chosen, so a reversed Once starts at the last frame and holds
    // frame 0.
    if (reverse) k = c - 1 - k;
    const CAnimFrame& frame = record.Frames[k];

    if (frame.Body == eAnimFrame_Random) {
        body = RandomBodyFrame();
    } else if (frame.Body != eAnimFrame_None) {
        body = frame.Body;
    }

    // The facing that came in is kept so that the head rules can tell whether the body turned.
    const int before = facing;
    if (frame.Facing == eDirection_Random) {
        if (first) {
            facing = RandomFacing();
        } else {
            // After the first frame a new facing is drawn in 30 of 100 cases. The draw can return
            // the current facing, which does not count as a turn.
            const bool turn = qevRandom(100) < 30;
            if (turn) facing = RandomFacing();
        }
    } else if (frame.Facing != eDirection_None) {
        facing = frame.Facing;
    }
    // This also catches a bad facing passed in by the caller. The correction differs from the
    // value that came in, so it counts as a turn below.
    if (facing < 0 || facing >= eDirection_NumberOf) facing = eDirection_Southwest;
    const bool turned = facing != before;

    // A fixed head is taken as it stands, here or in the last branch, without asking
    // IsHeadAllowed. Exorcist relies on this: it shows heads 1, 4 and 6 at facing 3, which that
    // table refuses.
    if (frame.Head < eHeadDirection_RandomUpward) {
        head = frame.Head;
    } else if (frame.Head == eHeadDirection_RandomUpward || frame.Head == eHeadDirection_Random) {
        const bool mayLookUp = frame.Head == eHeadDirection_RandomUpward;
        if (first || turned) {
            head = RandomHeadForFacing(facing, mayLookUp);
        } else {
            // While the body keeps its facing, the head moves in only 5 of 100 cases, so it does
            // not jitter on every frame.
            const bool glance = qevRandom(100) < 5;
            if (glance) head = RandomHeadForFacing(facing, mayLookUp);
        }
    } else if (frame.Head == eHeadDirection_None) {
        // The head stays unless a turn made it impossible: head 3 survives a turn from facing 0 to
        // 3, but a turn to 2 draws another.
        if (turned && !IsHeadAllowed(head, facing)) head = RandomHeadForFacing(facing, false);
    } else {
        head = frame.Head;
    }
}

// ---- Anchors ---------------------------------------------------------------------

namespace {

const CAnchorRecord* BlockRecord(const CAnimDB& db, int block, int side, int variant) {
    if (block < 0 || block >= eAnimFrame_NumberOf) return nullptr;
    if (side < 0 || side > 1 || variant < 0 || variant > 1) return nullptr;
    // The four records of a block are ordered by side within variant: side 1 of variant 0 is
    // record 1, side 0 of variant 1 is record 2. Indexes out of range give null, which the getters
    // turn into a zero point.
    return &db.Blocks[block].Records[side + 2 * variant];
}

}  // namespace

qevPoint CAnimDB::GetBodyAnchor(int block, int side, int variant, int row, float scale) const {
    const CAnchorRecord* record = BlockRecord(*this, block, side, variant);
    return record ? ScalePoint(record->AttachPoints[ClampRow(row)], scale) : qevPoint{};
}

qevPoint CAnimDB::GetHeadAnchor(int block, int side, int variant, int row, float scale, qevImageGrid** outImage,
                                int* outColumn) const {
    const CAnchorRecord* record = BlockRecord(*this, block, side, variant);
    GiveImage(record, outImage, outColumn);
    return record ? ScalePoint(record->PlacePoints[ClampRow(row)], scale) : qevPoint{};
}

qevPoint CAnimDB::GetExtraAnchor(int row, int variant, int sheetRow, float scale, qevImageGrid** outImage,
                                 int* outColumn) const {
    const bool valid = row >= 0 && row < kHeadRecords && variant >= 0 && variant <= 1;
    // Here row chooses the record, while sheetRow chooses the point inside it. Only sheetRow is
    // clamped; a bad row or variant yields no record.
    const CAnchorRecord* record = valid ? &HeadRecords[variant][row] : nullptr;
    GiveImage(record, outImage, outColumn);
    return record ? ScalePoint(record->PlacePoints[ClampRow(sheetRow)], scale) : qevPoint{};
}

// ---- Editor support --------------------------------------------------------------

int CAnimDB::AddRecord(const char* name, int playMode, float speed) {
    if (Count < 0 || Count >= kMaxRecords) return -1;
    // Init resets every field, so nothing left in the slot from earlier use survives.
    Records[Count].Init(name, playMode, speed);
    return Count++;
}

bool CAnimDB::RemoveRecord(int index) {
    // Built-in animations cannot be removed, which keeps their indexes fixed. Records behind the
    // removed one move down by one, so an index held elsewhere for a later record must be
    // adjusted.
    if (index < eAnim_BuiltInCount || index >= Count || index >= kMaxRecords) return false;
    const int last = (Count < kMaxRecords ? Count : kMaxRecords) - 1;
    for (int i = index; i < last; ++i) Records[i] = Records[i + 1];
    Records[last] = CAnimRecord{};
    Count = last;
    return true;
}

// ---- Pose, facing and head tables ------------------------------------------------

void GetPoseDefaults(int poseKind, int& bodyFrame, int& facing) {
    // Rows follow the numbering of the pose kinds, so a new kind needs its row at the same
    // position; a missing last row would silently read as 0, 0. Negative entries go to the caller
    // unresolved.
    static const int kDefaults[ePose_NumberOf][2] = {
        {2, -2}, {32, 3}, {48, 6}, {36, 4}, {-1, -1}, {1, -2}, {36, 4}, {48, 6}, {36, 4}, {54, 1}, {40, 0}, {41, 1},
        {42, 2}, {43, 3}, {44, 6}, {45, 4}, {46, 6},  {47, 0}, {49, 3}, {51, 0}, {53, 3}, {50, 0}, {52, 3}, {55, 2},
    };
    const int kind = poseKind >= 0 && poseKind < ePose_NumberOf ? poseKind : 0;
    bodyFrame = kDefaults[kind][0];
    facing = kDefaults[kind][1];
}

// Gives 0 to 7, the body frames of Walk NE.
int RandomBodyFrame() { return qevRandom(8); }

int RandomFacing() { return qevRandom(4); }

int RandomHeadNorth() {
    static const int kHeads[] = {0, 3};
    return kHeads[qevRandom(2)];
}

int RandomHeadEast() {
    static const int kHeads[] = {0, 1, 4, 5};
    return kHeads[qevRandom(4)];
}

int RandomHeadSouth() {
    static const int kHeads[] = {1, 2, 4, 5, 6};
    return kHeads[qevRandom(5)];
}

int RandomHeadWest() {
    static const int kHeads[] = {3, 2, 6, 5};
    return kHeads[qevRandom(4)];
}

int CAnimDB::RandomHeadForFacing(int facing, bool mayLookUp) {
    // For facings 1, 2 and 6, half of the draws look up if the caller allows it. The rest, and all
    // other facings, fall through to the ordinary lists, where 2, 3 and unknown facings share the
    // west one.
    if (mayLookUp && (facing == 1 || facing == 2 || facing == 6)) {
        const bool up = qevRandom(2) != 0;
        if (up) return eHeadDirection_UpNE1;
    }
    switch (facing) {
        case 0:
        case 1:
        case 5: return RandomHeadEast();
        case 4: return RandomHeadNorth();
        case 6: return RandomHeadSouth();
        default: return RandomHeadWest();
    }
}

bool IsHeadAllowed(int head, int facing) {
    auto in = [head](std::initializer_list<int> heads) {
        for (int h : heads)
            if (h == head) return true;
        return false;
    };
    // Facing -1 accepts any head. Facing 4 has no list, so every head is refused there and
    // ResolveHead always draws one from the north pair.
    switch (facing) {
        case -1: return true;
        case 0: return in({0, 1, 3});
        case 3: return in({0, 2, 3});
        case 2: return in({2, 4, 5, 6, 7});
        case 1:
        case 5:
        case 6: return in({1, 2, 4, 5, 6, 7});
        default: return false;
    }
}

int CAnimDB::ResolveHead(int head, int facing) {
    if (head == eHeadDirection_None || head == eHeadDirection_Random) return RandomHeadForFacing(facing, false);
    if (head == eHeadDirection_RandomUpward) return RandomHeadForFacing(facing, true);
    // Head 3 at facing 1 is refused, for example, and replaced by a draw from 0, 1, 4 and 5.
    return IsHeadAllowed(head, facing) ? head : RandomHeadForFacing(facing, false);
}

int BodyFrameToFacing(int bodyFrame) {
    static const int kFromAction[] = {
        3, 3, 3, 3,  // 32..35 bend
        4, 4, 4, 4,  // 36..39 work
        0, 1, 2, 3,  // 40..43 point
        6, 6, 6,     // 44..46 wave, watch
        0, 6, 3,     // 47..49 sit
        0, 0, 3, 3,  // 50..53 in a chair
        1, 2,        // 54, 55 lying
    };
    if (bodyFrame < 0) return -1;
    // The first 32 frames are the four walks of eight, so the quotient is the facing: frame 17
    // gives 2.
    if (bodyFrame < 32) return bodyFrame / 8;
    const int i = bodyFrame - 32;
    // Frame 45 is entry 13 and gives 6. The table ends at frame 55; later frames give -1, as
    // negative ones do.
    return i < int(sizeof kFromAction / sizeof kFromAction[0]) ? kFromAction[i] : -1;
}

int HeadDirectionToFacing(int head) {
    // Heads 0 to 3 map to the facing of the same number; the others share one, such as head 4 with
    // 1 and head 5 with 6.
    static const int kFacings[] = {0, 1, 2, 3, 1, 6, 2, 6, 0, 3, 3, 6};
    if (head < 0 || head >= int(sizeof kFacings / sizeof kFacings[0])) return -1;
    return kFacings[head];
}

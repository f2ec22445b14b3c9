// Reading and writing "anims.dat" and "animpts.dat", and the fixed anchors the game draws
// with. Both files come from the assets folder and may be damaged: every count and size is
// checked against the table and against the bytes actually read before anything is taken.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/CImageTable.h"
#include "engine/qevImage.h"
#include "engine/qevImage.h"
#include "core/hwBytes.h"
#include "engine/qevGameState.h"
#include "engine/qevLog.h"
#include "villagers/CAnimDB.h"

namespace {

using hwBytes::GetF32;
using hwBytes::GetI32;
using hwBytes::GetU32;
using hwBytes::PutF32;
using hwBytes::PutI32;
using hwBytes::PutU32;

const char kAnimsFile[] = "anims.dat";
const char kAnchorsFile[] = "animpts.dat";

// Sizes on disk, spelled out because the files are read and written field by field. A frame is
// three 32-bit values; a record is 32 name bytes + 16 x 12 for the frames + 12 for count, speed
// and play mode = 236; an anchor is 8 + 2 x 50 x 8 = 808; a block is 4 + 4 x 808 = 3236.
constexpr size_t kFrameBytes = 12;
constexpr size_t kRecordBytes = 236;
constexpr size_t kAnchorBytes = 808;
constexpr size_t kBlockBytes = 3236;
constexpr size_t kBlocksBytes = CAnimDB::kBlocksFileSize;
constexpr size_t kHeadsBytes = CAnimDB::kHeadsFileSize;
// A full animation table takes 8 + 129 x 236 = 30,452 bytes, and the anchor file 4 + 184,452 + 4 +
// 24,240 = 208,700. ReadUpTo stops at these limits, so an overlong file costs no extra memory.
constexpr size_t kAnimsMaxBytes = 8 + CAnimDB::kMaxRecords * kRecordBytes;
constexpr size_t kAnchorsFileBytes = 4 + kBlocksBytes + 4 + kHeadsBytes;

// Ties the literal byte sizes to the structs of the header: a struct that changes size without the
// file code following it stops the build.
static_assert(kBlocksBytes == eAnimFrame_NumberOf * kBlockBytes, "anchor blocks of animpts.dat");
static_assert(kHeadsBytes == 2 * CAnimDB::kHeadRecords * kAnchorBytes, "head records of animpts.dat");

#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
void Log(const char* format, ...) {
    // Longer messages are cut to 255 characters. The finished line is passed on as the argument of
    // "%s", so a percent sign in it is not read as a format a second time.
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    qevLog::Get()->Printf("%s", line);
}

// An empty string stands for "no game state" or "no path"; ReadUpTo and WriteReplacing both test
// for it before touching the disk.
std::string AssetPath(const char* name) {
    qevGameState* state = qevGameState::Get();
    const char* path = state ? state->GetAssetPath(name) : nullptr;
    return path ? std::string(path) : std::string();
}

// At most limit bytes of a file; false when it cannot be opened.
bool ReadUpTo(const std::string& path, size_t limit, std::vector<uint8_t>& out) {
    out.clear();
    if (path.empty()) return false;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    // The buffer is sized to the limit, then shrunk to what fread delivered, so out.size() counts
    // real bytes and a read that breaks off looks like a short file. The size checks of both
    // loaders rest on that.
    out.resize(limit);
    const size_t n = std::fread(out.data(), 1, limit, f);
    std::fclose(f);
    out.resize(n);
    return true;
}

// write may take only part of the data, so the loop goes on from the first byte not taken. An
// interrupted call is tried again; another error, or a call that takes nothing, ends it with
// false.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

// The new file is complete on disk before it replaces the old one, so a failed save
// (a read-only install, a full disk) keeps the previous file.
bool WriteReplacing(const char* name, const std::vector<uint8_t>& bytes) {
    const std::string path = AssetPath(name);
    if (path.empty()) {
        qevLog::Get()->Printf("%s not written: no assets folder", name);
        return false;
    }
    // The temporary file lies beside its target, because rename can swap the two in one step only
    // within one file system.
    const std::string temp = path + ".tmp";
    // O_TRUNC empties a temporary file left behind by a save that was cut off.
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    // The errno of the failing step is kept here, since close and unlink further down may change
    // errno before the message is logged.
    int error = ok ? 0 : errno;
    if (ok) {
        // fsync has to come before the rename: otherwise the new name could reach the disk ahead
        // of its data, and a power cut would leave a broken file where the old one was.
        ok = WriteAll(fd, bytes.data(), bytes.size()) && fsync(fd) == 0;
        if (!ok) error = errno;
        // close runs whatever happened before, so the descriptor is released; its own failure
        // counts only when the writing went well, which keeps the earlier error.
        if (close(fd) != 0 && ok) {
            ok = false;
            error = errno;
        }
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        if (fd >= 0) unlink(temp.c_str());
        qevLog::Get()->Printf("%s could not be written (%s): %s", name, path.c_str(), std::strerror(error));
    }
    return ok;
}

// ---- Field by field --------------------------------------------------------------

void PutAnchor(uint8_t* p, const CAnchorRecord& r) {
    // Attach points fill bytes 8..407 and place points 408..807, eight bytes a point; the place
    // point of row 49 starts at 408 + 392 = 800. GetAnchor uses the same offsets, so the two must
    // change together.
    PutI32(p, 0, r.ImageId);
    PutI32(p, 4, r.Column);
    for (int i = 0; i < CAnchorRecord::kRows; ++i) {
        PutI32(p, 8 + 8 * size_t(i), r.AttachPoints[i].x);
        PutI32(p, 12 + 8 * size_t(i), r.AttachPoints[i].y);
        PutI32(p, 408 + 8 * size_t(i), r.PlacePoints[i].x);
        PutI32(p, 412 + 8 * size_t(i), r.PlacePoints[i].y);
    }
}

void GetAnchor(const uint8_t* p, CAnchorRecord& r) {
    r.ImageId = GetI32(p, 0);
    r.Column = GetI32(p, 4);
    for (int i = 0; i < CAnchorRecord::kRows; ++i) {
        r.AttachPoints[i] = qevPoint{GetI32(p, 8 + 8 * size_t(i)), GetI32(p, 12 + 8 * size_t(i))};
        r.PlacePoints[i] = qevPoint{GetI32(p, 408 + 8 * size_t(i)), GetI32(p, 412 + 8 * size_t(i))};
    }
}

void PutBlocks(uint8_t* p, const CAnchorBlock (&blocks)[eAnimFrame_NumberOf]) {
    for (int b = 0; b < eAnimFrame_NumberOf; ++b) {
        // Block b starts at 3236 x b, and its records follow the four bytes of Mark: record 2 of
        // block 1 lies at 3236 + 4 + 1616 = 4856.
        uint8_t* at = p + kBlockBytes * size_t(b);
        PutI32(at, 0, blocks[b].Mark);
        for (int r = 0; r < 4; ++r) PutAnchor(at + 4 + kAnchorBytes * size_t(r), blocks[b].Records[r]);
    }
}

void GetBlocks(const uint8_t* p, CAnchorBlock (&blocks)[eAnimFrame_NumberOf]) {
    for (int b = 0; b < eAnimFrame_NumberOf; ++b) {
        const uint8_t* at = p + kBlockBytes * size_t(b);
        blocks[b].Mark = GetI32(at, 0);
        for (int r = 0; r < 4; ++r) GetAnchor(at + 4 + kAnchorBytes * size_t(r), blocks[b].Records[r]);
    }
}

void PutRecord(uint8_t* p, const CAnimRecord& r) {
    std::memcpy(p, r.Name, CAnimRecord::kNameSize);
    for (int i = 0; i < CAnimRecord::kMaxFrames; ++i) {
        const size_t at = 32 + kFrameBytes * size_t(i);
        PutI32(p, at, r.Frames[i].Body);
        PutI32(p, at + 4, r.Frames[i].Head);
        PutI32(p, at + 8, r.Frames[i].Facing);
    }
    PutI32(p, 224, r.FrameCount);
    PutF32(p, 228, r.Speed);
    PutI32(p, 232, r.PlayMode);
}

// One record of the file; a name without its terminator, a frame count outside 0..16 and a
// speed that is no number are mended (and logged) rather than costing the whole file.
void GetRecord(const uint8_t* p, int index, CAnimRecord& r) {
    std::memcpy(r.Name, p, CAnimRecord::kNameSize);
    // Testing the last byte is enough: with a terminator there, string functions stop inside the
    // array even when the name fills it.
    if (r.Name[CAnimRecord::kNameSize - 1] != '\0') {
        r.Name[CAnimRecord::kNameSize - 1] = '\0';
        Log("%s: the name of animation %d lacks its end; cut to 31 characters", kAnimsFile, index);
    }
    for (int i = 0; i < CAnimRecord::kMaxFrames; ++i) {
        const size_t at = 32 + kFrameBytes * size_t(i);
        // All 16 frame slots are present in the file, used or not, so the loop does not depend on
        // the count, which is checked only afterwards.
        r.Frames[i] = CAnimFrame{GetI32(p, at), GetI32(p, at + 4), GetI32(p, at + 8)};
    }
    r.FrameCount = GetI32(p, 224);
    if (r.FrameCount < 0 || r.FrameCount > CAnimRecord::kMaxFrames) {
        Log("%s: animation %d claims %d frames", kAnimsFile, index, r.FrameCount);
        // A count of -3 becomes 0 and one of 40 becomes 16, so a loop up to FrameCount stays
        // within Frames.
        r.FrameCount = r.FrameCount < 0 ? 0 : CAnimRecord::kMaxFrames;
    }
    r.Speed = GetF32(p, 228);
    // Turns away NaN and both infinities, which would stick in the running time that CAnimPlayer
    // adds the speed to.
    if (!std::isfinite(r.Speed)) {
        Log("%s: animation %d has no usable speed", kAnimsFile, index);
        r.Speed = 0.0f;
    }
    r.PlayMode = GetI32(p, 232);
}

// ---- The anchors the game draws with ---------------------------------------------

void SetAll(CAnchorRecord& r, int imageId, int column, qevPoint attach, qevPoint place) {
    r.ImageId = imageId;
    r.Column = column;
    for (int i = 0; i < CAnchorRecord::kRows; ++i) {
        r.AttachPoints[i] = attach;
        r.PlacePoints[i] = place;
    }
}

// Unlike SetAll this leaves the attach points alone, so those LoadAnchors took from the file
// outlive SetDrawnAnchors.
void SetHead(CAnchorRecord& r, int imageId, int column, qevPoint place) {
    r.ImageId = imageId;
    r.Column = column;
    for (qevPoint& p : r.PlacePoints) p = place;
}

// Sheet, column and points of side 0 of block b for a variant (0 male, 1 female).
void SetDrawnBody(CAnchorRecord& r, int b, int variant) {
    // The tests run upwards and each one returns, so a later line sees only the blocks above the
    // earlier bounds; their order matters. Blocks 0..31 use the bodies sheet, 32..46 the actions
    // sheet at column b - 32, 47..55 the seated sheet at column b - 47. Block 40 thus gives column
    // 8 with place point (45, 69), block 50 seated column 3.
    const bool f = variant == 1;
    const int bodies = f ? 577 : 581, actions = f ? 578 : 582, seated = f ? 579 : 583;
    const qevPoint neck{45, 19};
    if (b <= 31) return SetAll(r, bodies, b, neck, {45, 70});
    if (b == 32) return SetAll(r, actions, 0, neck, f ? qevPoint{52, 55} : qevPoint{51, 55});
    if (b == 33) return SetAll(r, actions, 1, neck, f ? qevPoint{62, 55} : qevPoint{62, 56});
    if (b <= 35) return SetAll(r, actions, b - 32, neck, f ? qevPoint{67, 51} : qevPoint{67, 52});
    if (b <= 39) return SetAll(r, actions, b - 32, neck, {45, 66});
    if (b <= 43) return SetAll(r, actions, b - 32, neck, {45, 69});
    if (b <= 45) return SetAll(r, actions, b - 32, neck, {45, 70});
    if (b == 46) return SetAll(r, actions, 14, neck, f ? qevPoint{47, 70} : qevPoint{45, 70});
    if (b <= 53) return SetAll(r, seated, b - 47, neck, {45, 47});
    // Columns 7 and 8 still follow b - 47; these two blocks stand apart only because their neck
    // and place points differ from the other seated ones.
    if (b == 54) return SetAll(r, seated, 7, {25, 19}, {47, 37});
    if (b == 55) return SetAll(r, seated, 8, {65, 19}, {41, 36});
    // With 57 blocks only block 56 gets here. Both variants share sheet 22, one column each.
    SetAll(r, 22, f ? 1 : 0, {82, 42}, {82, 143});
}

// Row picks the head record (0..14); Variant is the index into its PlacePoints (0..49), not the
// male/female variant. Dx and Dy are added to the common point.
struct CHeadShift {
    int Row, Variant, Dx, Dy;
};

// Female heads that sit higher on the neck than the common point.
const CHeadShift kFemaleShifts[] = {
    {11, 6, 0, -2},   {11, 11, 0, -2},  {11, 13, 0, -2},  {11, 16, 0, -2},  {11, 19, 0, -2},  {11, 25, 0, -2},
    {11, 38, 0, -2},  {11, 40, 0, -2},  {11, 48, 0, -2},

    {12, 1, 0, -9},   {12, 6, 0, -12},  {12, 11, 0, -12}, {12, 13, 0, -15}, {12, 16, 0, -15}, {12, 19, 0, -12},
    {12, 20, 0, -9},  {12, 25, 0, -15}, {12, 30, 0, -9},  {12, 36, 0, -9},  {12, 38, 0, -12}, {12, 40, 0, -15},
    {12, 48, 0, -12},

    {13, 1, 0, -11},  {13, 6, 0, -13},  {13, 10, 0, -4},  {13, 11, 0, -13}, {13, 13, 0, -14}, {13, 16, 0, -14},
    {13, 19, 0, -13}, {13, 20, 0, -11}, {13, 23, -1, 0},  {13, 25, 0, -14}, {13, 30, 0, -11}, {13, 36, 0, -11},
    {13, 38, 0, -12}, {13, 40, 0, -14}, {13, 43, 0, -4},  {13, 48, 0, -12},

    {14, 1, 0, -12},  {14, 6, 0, -14},  {14, 11, 0, -14}, {14, 13, 0, -14}, {14, 16, 0, -14}, {14, 19, 0, -14},
    {14, 20, 0, -12}, {14, 25, 0, -14}, {14, 30, 0, -12}, {14, 36, 0, -12}, {14, 38, 0, -14}, {14, 40, 0, -14},
    {14, 48, 0, -14},
};

// Whatever the file held, the game draws with these; side 1 keeps the file's values for
// the alignment editor.
void SetDrawnAnchors(CAnimDB& db) {
    for (int b = 0; b < eAnimFrame_NumberOf; ++b) {
        db.Blocks[b].Mark = 2;
        // Index 2 x variant is side 0, records 0 and 2; records 1 and 3 are side 1 and are not
        // touched.
        for (int variant = 0; variant < 2; ++variant) SetDrawnBody(db.Blocks[b].Records[2 * variant], b, variant);
    }
    for (int variant = 0; variant < 2; ++variant) {
        for (int row = 0; row < CAnimDB::kHeadRecords; ++row) {
            CAnchorRecord& r = db.HeadRecords[variant][row];
            if (row < 12) {
                // The twelve common heads have a sheet per variant, with the row as column. The
                // big heads of both share sheet 21: columns 0..2 male, 3..5 female, so female row
                // 13 is column 4.
                SetHead(r, variant ? 576 : 580, row, {28, 36});
            } else {
                SetHead(r, 21, variant ? row - 9 : row - 12, {50, 66});
            }
        }
    }
    // The shifts are relative, so they must follow the loop that has just reset the points; that
    // also keeps a second Load from adding them twice. Row 12, index 13 goes from (50, 66) to (50,
    // 51).
    for (const CHeadShift& s : kFemaleShifts) {
        qevPoint& p = db.HeadRecords[1][s.Row].PlacePoints[s.Variant];
        p.x += s.Dx;
        p.y += s.Dy;
    }
}

// The checks all come before the first write to the table, so a refused file leaves Records and
// Count as they were.
void LoadAnimations(CAnimDB& db) {
    std::vector<uint8_t> bytes;
    if (!ReadUpTo(AssetPath(kAnimsFile), kAnimsMaxBytes, bytes)) {
        Log("%s not found; the built-in animations stay", kAnimsFile);
        return;
    }
    if (bytes.size() < 8) {
        Log("%s holds only %zu bytes; the built-in animations stay", kAnimsFile, bytes.size());
        return;
    }
    const int32_t size = GetI32(bytes.data(), 0);
    const int32_t count = GetI32(bytes.data(), 4);
    // The size must match the count exactly: 29 animations need 6844 bytes. The product is formed
    // in 64 bits because a damaged count times 236 can exceed 32 bits.
    if (count < 0 || size < 0 || int64_t(size) != int64_t(count) * int64_t(kRecordBytes)) {
        Log("%s: size %d does not hold %d animations; the built-in animations stay", kAnimsFile, size, count);
        return;
    }
    if (count > CAnimDB::kMaxRecords) {
        Log("%s holds %d animations, more than the table's %d; the built-in animations stay", kAnimsFile, count,
            CAnimDB::kMaxRecords);
        return;
    }
    // The movement code starts the built-ins by index; the editor never removes them.
    if (count < eAnim_BuiltInCount) {
        Log("%s holds %d animations, fewer than the %d built-ins; the built-in animations stay", kAnimsFile, count,
            eAnim_BuiltInCount);
        return;
    }
    // The subtraction cannot wrap, as at least 8 bytes were required above. Bytes beyond the
    // claimed size are ignored.
    if (bytes.size() - 8 < size_t(size)) {
        Log("%s is shorter than it claims (%zu of %d bytes); the built-in animations stay", kAnimsFile,
            bytes.size() - 8, size);
        return;
    }
    for (int i = 0; i < count; ++i) GetRecord(bytes.data() + 8 + kRecordBytes * size_t(i), i, db.Records[i]);
    // Records from count upwards keep their old contents; Count is what puts them out of use.
    db.Count = count;
}

void LoadAnchors(CAnimDB& db) {
    std::vector<uint8_t> bytes;
    if (!ReadUpTo(AssetPath(kAnchorsFile), kAnchorsFileBytes, bytes)) {
        Log("%s not found; the editor's anchors stay empty", kAnchorsFile);
        return;
    }
    if (bytes.size() < 4) {
        Log("%s holds only %zu bytes", kAnchorsFile, bytes.size());
        return;
    }
    // The file is a size, the blocks, a second size and the head records; next tracks where the
    // second size is expected.
    const uint32_t size1 = GetU32(bytes.data(), 0);
    size_t next = 4;
    if (size1 > kBlocksBytes) {
        Log("%s: anchor blocks of %u bytes do not fit the %zu of the table; skipped", kAnchorsFile, size1,
            kBlocksBytes);
    } else if (bytes.size() - 4 < size1) {
        Log("%s is shorter than its anchor blocks claim (%zu of %u bytes); nothing taken", kAnchorsFile,
            bytes.size() - 4, size1);
        return;
    } else {
        // A shorter size fills only the first blocks, byte for byte.
        if (size1 < kBlocksBytes)
            Log("%s holds %u of the %zu bytes of anchor blocks; the rest stay", kAnchorsFile, size1, kBlocksBytes);
        // The present blocks are laid out as file bytes first and the file's bytes copied over
        // them, so whatever a short file does not reach decodes to the values already there. A
        // size of 3236 replaces block 0 and leaves the other 56.
        std::vector<uint8_t> blocks(kBlocksBytes);
        PutBlocks(blocks.data(), db.Blocks);
        std::memcpy(blocks.data(), bytes.data() + 4, size1);
        GetBlocks(blocks.data(), db.Blocks);
        next = 4 + size_t(size1);
    }
    if (bytes.size() - next < 4) {
        Log("%s ends before its head records", kAnchorsFile);
        return;
    }
    const uint32_t size2 = GetU32(bytes.data(), next);
    // Head records are taken whole or not at all; anchor blocks taken above stay either way.
    if (size2 != kHeadsBytes) {
        Log("%s: head records of %u bytes instead of %zu; skipped", kAnchorsFile, size2, kHeadsBytes);
        return;
    }
    if (bytes.size() - next - 4 < kHeadsBytes) {
        Log("%s is shorter than its head records claim (%zu of %zu bytes); skipped", kAnchorsFile,
            bytes.size() - next - 4, kHeadsBytes);
        return;
    }
    const uint8_t* heads = bytes.data() + next + 4;
    // The 15 male rows come first, then the 15 female ones: female row 2 is record 17, at byte
    // 13,736 of this part.
    for (int variant = 0; variant < 2; ++variant)
        for (int row = 0; row < CAnimDB::kHeadRecords; ++row)
            GetAnchor(heads + kAnchorBytes * size_t(variant * CAnimDB::kHeadRecords + row),
                      db.HeadRecords[variant][row]);
}

}  // namespace

void CAnimDB::Load() {
    m_sheetsLoaded = 0;
    m_sheetsQueued = false;
    LoadAnimations(*this);
    LoadAnchors(*this);
    // Has to come last, since LoadAnchors also fills side 0 and the place points of the heads. It
    // runs even when neither file could be read, so drawing does not depend on them.
    SetDrawnAnchors(*this);
}

bool CAnimDB::LoadSheets(int count) {
    // The seven sheets the anchors name, then the pets' grid.
    static const int kSheets[kSheetCount] = {581, 577, 582, 578, 583, 579, 22, 7};
    CImageTable* images = CImageTable::GetInstance();
    // Those left are read on the worker threads meanwhile; each is taken here in turn,
    // waited for when it is not read yet.
    if (!m_sheetsQueued)
        for (int i = m_sheetsLoaded; i < kSheetCount; ++i) images->Prefetch(kSheets[i]);
    // Keeps later calls from queueing the same sheets again; Load clears it together with the
    // progress counter.
    m_sheetsQueued = true;
    // The counter moves on even when GetFrames gives no grid, so a missing sheet cannot hold up
    // the loading for good. With count 1 the eighth call returns true; with count 0 the first call
    // only queues.
    for (; m_sheetsLoaded < kSheetCount && count > 0; --count)
        if (qevImageGrid* sheet = images->GetFrames(kSheets[m_sheetsLoaded++])) sheet->Resolve();
    return m_sheetsLoaded >= kSheetCount;
}

bool CAnimDB::Save() const {
    std::vector<uint8_t> anchors(kAnchorsFileBytes);
    PutU32(anchors.data(), 0, uint32_t(kBlocksBytes));
    PutBlocks(anchors.data() + 4, Blocks);
    // The second size stands at byte 184,456 and the head records start at 184,460, where
    // LoadAnchors looks for them after a full set of blocks.
    PutU32(anchors.data(), 4 + kBlocksBytes, uint32_t(kHeadsBytes));
    uint8_t* heads = anchors.data() + 8 + kBlocksBytes;
    for (int variant = 0; variant < 2; ++variant)
        for (int row = 0; row < kHeadRecords; ++row)
            PutAnchor(heads + kAnchorBytes * size_t(variant * kHeadRecords + row), HeadRecords[variant][row]);
    // The result is kept rather than returned at once, so the animations are still written when
    // the anchors fail.
    const bool anchorsWritten = WriteReplacing(kAnchorsFile, anchors);

    // Count is public, so it is brought into 0..129 before it sizes the buffer and indexes
    // Records.
    const int count = Count < 0 ? 0 : Count > kMaxRecords ? kMaxRecords : Count;
    std::vector<uint8_t> anims(8 + kRecordBytes * size_t(count));
    // Size and count must agree as LoadAnimations demands; only the records in use are written, so
    // 29 animations make a file of 6852 bytes.
    PutI32(anims.data(), 0, count * int(kRecordBytes));
    PutI32(anims.data(), 4, count);
    for (int i = 0; i < count; ++i) PutRecord(anims.data() + 8 + kRecordBytes * size_t(i), Records[i]);
    const bool animsWritten = WriteReplacing(kAnimsFile, anims);
    return anchorsWritten && animsWritten;
}

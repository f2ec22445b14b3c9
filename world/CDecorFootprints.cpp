// The decor catalogue's footprints: read from each picture's ".fmap" file on first use,
// with the mirrored forms made from them.
#include <array>
#include <string>

#include "core/CImageTable.h"
#include "engine/qevImage.h"
#include "world/CCollisionMap.h"
#include "world/CDecorCatalog.h"

namespace {

// One catalogue row's footprints. direction points into file and the two mirrored copies, so it is
// valid only as long as they are and must be cleared whenever they are replaced.
struct RowFootprints {
    bool tried = false;  // the file was looked for (a missing one is not read again)
    std::unique_ptr<CFootprintFile> file;
    std::unique_ptr<CFootprint> mirroredA, mirroredB;
    const CFootprint* direction[4] = {nullptr, nullptr, nullptr, nullptr};
};

std::array<RowFootprints, CDecorCatalog::kRowCount> g_footprints;

bool IsDecorId(int id) { return id >= CDecorCatalog::kFirstId && id <= CDecorCatalog::kLastId; }

// Finds the row's index from its distance to row 0 of the table; null or a row outside the range
// gives -1, which GetFootprint turns into no footprint.
int RowIndex(const CDecorCatalogRow* row) {
    if (!row) return -1;
    const CDecorCatalogRow* first = CDecorCatalog::Row(0);
    long at = row - first;
    return at >= 0 && at < CDecorCatalog::kRowCount ? int(at) : -1;
}

const CFootprint* Usable(const CFootprint& fp) { return fp.IsEmpty() ? nullptr : &fp; }

// Frame 0 of the picture and its number of frames (the directions it has).
void PictureFrames(int image, qevRect& frame, int& frames) {
    frame = qevRect{};
    frames = 0;
    qevImageGrid* grid = CImageTable::GetInstance()->GetFrames(image);
    if (!grid) return;
    grid->GetFrameRect(0, frame);
    frames = grid->GetFrameCount();
}

void Attach(RowFootprints& f, const CDecorCatalogRow* row, std::unique_ptr<CFootprintFile> file) {
    f.file = std::move(file);
    f.mirroredA.reset();
    f.mirroredB.reset();
    // Old pointers go before the early return, so a null file leaves no direction set.
    for (const CFootprint*& d : f.direction) d = nullptr;
    if (!f.file) return;
    qevRect frame;
    int frames = 0;
    PictureFrames(row->Image, frame, frames);
    f.direction[0] = Usable(f.file->A);
    // A null result here passes through MirrorFootprint as null, so direction 1 is then empty too.
    f.mirroredA = MirrorFootprint(frame, f.direction[0]);
    f.direction[1] = f.mirroredA.get();
    // B serves directions 2 and 3 only for a picture with exactly four frames; with two, both stay
    // null.
    if (frames == 4) {
        f.direction[2] = Usable(f.file->B);
        f.mirroredB = MirrorFootprint(frame, f.direction[2]);
        f.direction[3] = f.mirroredB.get();
    }
}

}  // namespace

const CFootprint* CDecorCatalog::GetFootprint(const CDecorCatalogRow* row, int direction) {
    int at = RowIndex(row);
    if (at < 0) return nullptr;
    if (direction < 0 || direction > 3) direction = 0;
    return g_footprints[size_t(at)].direction[direction];
}

void CDecorCatalog::LoadFootprints(int id, bool reload) {
    if (IsPetItem(id) || !IsDecorId(id)) return;
    CDecorCatalogRow* row = Lookup(id);
    RowFootprints& f = g_footprints[size_t(RowIndex(row))];
    if (reload) {
        Attach(f, row, nullptr);
        f.tried = false;
    }
    if (f.file || f.tried) return;
    // Set before the read, so a missing name or a failed load also counts as tried, and later
    // calls return early unless reload is set.
    f.tried = true;
    std::string name = FootprintFileName(id);
    if (name.empty()) return;
    Attach(f, row, LoadFootprint(name.c_str()));
}

const CFootprint* CDecorCatalog::GetObjectFootprint(int id, int direction) {
    if (IsPetItem(id) || !IsDecorId(id)) return nullptr;
    return GetFootprint(Lookup(id), direction);
}

void CDecorCatalog::ReleaseFootprints() {
    // Pointers returned by GetFootprint dangle after this. Clearing tried as well lets the next
    // LoadFootprints read the files again.
    for (RowFootprints& f : g_footprints) f = RowFootprints{};
}

void CDecorCatalog::InstallFootprintFile(int id, std::unique_ptr<CFootprintFile> file) {
    if (IsPetItem(id) || !IsDecorId(id)) return;
    CDecorCatalogRow* row = Lookup(id);
    RowFootprints& f = g_footprints[size_t(RowIndex(row))];
    Attach(f, row, std::move(file));
    // Keeps a later LoadFootprints without reload from replacing the installed file, even when
    // that file is null.
    f.tried = true;
}

// Drops the folders but keeps the extension: "art/chair.png" gives "chair.png.fmap". A picture
// without a file name gives an empty string.
std::string FootprintFileName(int id) {
    const char* file = CImageTable::GetInstance()->GetFileName(CDecorCatalog::Lookup(id)->Image);
    if (!file) return std::string();
    std::string name(file);
    size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    return name + ".fmap";
}

std::unique_ptr<CFootprint> MirrorFootprint(const qevRect& frame, const CFootprint* footprint) {
    if (!footprint || footprint->Width <= 0) return nullptr;
    const int shiftedRight = frame.right + footprint->OriginX;
    auto copy = std::make_unique<CFootprint>();
    // Mirrors the origin along with the cells, which are 8 units wide: Width 10, frame.right 60
    // and OriginX 5 give 80 - 65 = 15. Column 0 likewise lands in column 9.
    copy->OriginX = footprint->Width * 8 - shiftedRight;
    copy->OriginY = footprint->OriginY;
    copy->Resize(footprint->Width, footprint->Height);
    for (int row = 0; row < footprint->Height; ++row)
        for (int col = 0; col < footprint->Width; ++col)
            copy->Set(row, footprint->Width - 1 - col, footprint->At(row, col));
    return copy;
}

// STAND-IN for the engine's images: no pixels, every image reads as the 100 x 100
// blank a missing file gives. Delete when engine/qevImage.h is the real one.
#include <algorithm>
#include "engine/qevImage.h"
#include "stubs/StandIns.h"

namespace standin {
// A local static is built on first use, so even an image created during static initialisation
// finds the counts ready.
ImageCounts& Images() {
    static ImageCounts counts;
    return counts;
}
}  // namespace standin

qevImage::qevImage(const char* fileName) : m_width(100), m_height(100) {
    standin::Images().images++;
    standin::Images().files.push_back(fileName ? fileName : "");
}
// Blank images are not counted here, yet the destructor counts them, so destroyed can exceed the
// number of files loaded.
qevImage::qevImage(int width, int height, bool) : m_width(width), m_height(height) {}
qevImage::qevImage() {}
qevImage::~qevImage() { standin::Images().destroyed++; }
int32_t qevImage::GetWidth() const { return m_width; }
int32_t qevImage::GetHeight() const { return m_height; }
bool qevImage::HasAlpha() const { return m_width > 0; }

qevImageGrid::qevImageGrid(const char* fileName, int columns, int rows)
    : qevImage(fileName), m_columns(columns), m_rows(rows) {
    // The base constructor has already counted a plain image; taking it back leaves each object in
    // one count only.
    standin::Images().images--;
    standin::Images().grids++;
}
qevImageGrid::qevImageGrid(const char* baseName, const char*, int, int, int columns, int rows)
    : qevImage(baseName), m_columns(columns), m_rows(rows) {
    standin::Images().images--;
    standin::Images().tiledGrids++;
}
qevImageGrid::~qevImageGrid() {}
int32_t qevImageGrid::GetColumns() const { return m_columns; }
int32_t qevImageGrid::GetFrameCount() const { return m_columns * m_rows; }
// Frames run row by row. A 100 x 100 grid of 4 columns and 2 rows has frames of 25 x 50, so frame
// 5 is column 1, row 1: {25, 50, 50, 100}. Frame 9 would be row 2 and is held at the last row.
// Zero columns or rows give an empty size instead of a division by zero.
void qevImageGrid::GetFrameRect(int frame, qevRect& out) {
    int fw = m_columns > 0 ? m_width / m_columns : 0;
    int fh = m_rows > 0 ? m_height / m_rows : 0;
    int column = m_columns > 0 ? std::min(frame % m_columns, m_columns - 1) : 0;
    int row = m_columns > 0 ? std::min(frame / m_columns, m_rows - 1) : 0;
    out = qevRect{fw * column, fh * row, fw * column + fw, fh * row + fh};
}

qevImageStrip::qevImageStrip(const char* fileName, int frameCount) : qevImageGrid(fileName, frameCount, 1) {
    // The grid constructor ran first and moved the count from images to grids; this moves it on to
    // strips.
    standin::Images().grids--;
    standin::Images().strips++;
}

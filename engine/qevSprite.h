#pragma once
// A picture with per-pixel alpha held as runs of each row: clear pixels are not stored at
// all, opaque runs are copied when drawn and only the rest is blended. Most of a figure
// sheet is clear, so this form is both the fast one to draw and the small one to keep.
#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <vector>

class qevSprite {
public:
    struct Run {
        int32_t x;
        int32_t length;
        uint32_t offset;  // first pixel in pixels()
        uint32_t opaque;  // every pixel of the run has alpha 255
    };

    // Runs of an ARGB8888 surface; null for any other layout, and for a picture whose
    // clear pixels are not all the same value (the box shrink averages their colour).
    static qevSprite* FromSurface(SDL_Surface* surface);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Runs of row y, left to right.
    const Run* RowBegin(int y) const { return m_runs.data() + m_rowFirst[y]; }
    const Run* RowEnd(int y) const { return m_runs.data() + m_rowFirst[y + 1]; }
    const uint32_t* Pixels() const { return m_pixels.data(); }

    // The value every clear pixel had.
    uint32_t ClearValue() const { return m_clear; }
    // The ARGB8888 pixel at (x, y); the clear value outside the runs, 0 outside the picture.
    uint32_t PixelAt(int x, int y) const;
    // Pixels left..right - 1 of row y into out.
    void DecodeRow(int y, int left, int right, uint32_t* out) const;
    // A whole ARGB8888 surface of the picture (the caller owns it).
    SDL_Surface* ToSurface() const;
    size_t Bytes() const;

private:
    int m_width = 0, m_height = 0;
    uint32_t m_clear = 0;
    std::vector<uint32_t> m_rowFirst;  // height + 1 entries into m_runs
    std::vector<Run> m_runs;
    std::vector<uint32_t> m_pixels;
};

#pragma once
// A picture with per-pixel alpha held as runs of each row: clear pixels are not stored at
// all, opaque runs are copied when drawn and only the rest is blended. Most of a figure
// sheet is clear, so this form is both the fast one to draw and the small one to keep.
// A sheet is cut into bands one frame wide, each band's rows stored together, so that a
// cell's runs and pixels lie together in memory.
#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <vector>
#include "engine/qevTypes.h"

class qevSprite {
public:
    struct Run {
        int32_t x;
        int32_t length;
        uint32_t offset;  // first pixel in Pixels()
        uint32_t opaque;  // every pixel of the run has alpha 255
    };

    // Runs of an ARGB8888 surface in bands of bandWidth columns (0: one band); null for
    // any other layout, and for a picture whose clear pixels are not all the same value
    // (the box shrink averages their colour).
    static qevSprite* FromSurface(SDL_Surface* surface, int bandWidth = 0);
    // The same picture in bands of bandWidth columns.
    qevSprite* Rebanded(int bandWidth) const;

    // Makes the runs of a picture whose rows come one at a time, top to bottom, each row
    // whole and read once: the same runs FromSurface makes of the whole surface. The
    // buffers stay from picture to picture; a builder belongs to one thread.
    class Builder {
    public:
        void Begin(int width, int height, int bandWidth);
        // False from the first row with a clear pixel unlike the first clear one: the
        // picture will have no runs, and the rows after it need not come.
        bool AddRow(const uint32_t* row);
        // The picture, or null when its clear pixels were not all alike (as FromSurface).
        qevSprite* Finish();
        // Gives back the buffers kept for the next picture.
        void Release();

    private:
        struct Band {
            std::vector<uint32_t> rowFirst;  // one entry a row into runs
            std::vector<Run> runs;           // offsets into this band's pixels
            std::vector<uint32_t> pixels;
        };
        std::vector<Band> m_bands;
        int m_width = 0, m_height = 0, m_bandWidth = 1, m_bandCount = 0;
        uint32_t m_clear = 0;
        bool m_seenClear = false, m_sameClear = true;
    };

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int BandWidth() const { return m_bandWidth; }
    int BandOf(int x) const { return x / m_bandWidth; }
    // Runs of row y inside band b, left to right.
    const Run* RunsBegin(int b, int y) const { return m_runs.data() + m_rowFirst[Index(b, y)]; }
    const Run* RunsEnd(int b, int y) const { return m_runs.data() + m_rowFirst[Index(b, y) + 1]; }
    const uint32_t* Pixels() const { return m_pixels.data(); }

    // A number no other picture made in this run has: what is kept by a picture's address
    // knows it by this too, as another picture may take the address once it is gone.
    uint64_t Serial() const { return m_serial; }
    // The value every clear pixel had.
    uint32_t ClearValue() const { return m_clear; }
    // The ARGB8888 pixel at (x, y); the clear value outside the runs, 0 outside the picture.
    uint32_t PixelAt(int x, int y) const;
    // Whether every pixel of r (inside the picture) is opaque.
    bool IsOpaque(const qevRect& r) const;
    // Pixels left..right - 1 of row y into out.
    void DecodeRow(int y, int left, int right, uint32_t* out) const;
    // A whole ARGB8888 surface of the picture (the caller owns it).
    SDL_Surface* ToSurface() const;
    size_t Bytes() const;

    // A frame whose draws are made at its end holds the pictures it reads until then, and
    // a frame later (so that no new picture takes the address it compares): the owner
    // gives a picture up with Discard, and it goes when the last hold lets go of it.
    void Hold() const { ++m_holds; }
    static void Let(const qevSprite* sprite);
    static void Discard(qevSprite* sprite);

private:
    size_t Index(int b, int y) const { return static_cast<size_t>(b) * m_height + y; }
    // Builds from rows that row(y) hands out whole.
    template <class RowOf>
    static qevSprite* Build(int w, int h, int bandWidth, uint32_t clear, RowOf row);

    int m_width = 0, m_height = 0;
    int m_bandWidth = 1;
    uint32_t m_clear = 0;
    std::vector<uint32_t> m_rowFirst;  // bands x height + 1 entries into m_runs
    std::vector<Run> m_runs;
    std::vector<uint32_t> m_pixels;
    static uint64_t NextSerial();
    uint64_t m_serial = NextSerial();
    mutable int m_holds = 0;
    mutable int8_t m_allOpaque = -1;  // every pixel opaque: 1, not: 0, not yet asked: -1
    mutable bool m_discarded = false;
};

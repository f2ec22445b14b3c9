// A fixed house-view frame drawn headless with the game's own pictures: the map tiles
// under the view, the room overlays, figures of every size (sheet cells at natural size,
// children and pets shrunk, figures enlarged), tinted and faded figures, the HUD's
// pictures and text. Its reference is drawn afresh every run from the same picture
// files, as the picture it replaces was first taken: the plain draws (pictures and text
// at full strength and natural size) and the fill with SDL's own blit and fill, and the
// faded, scaled and tinted draws by plain loops of this test written from the blend
// arithmetic. Each colour byte may differ by at most 2 (what one of SDL's blits differs
// from our blend), or 4 where the reference stacked several of SDL's blends (its alpha
// byte, which each of them wears down, shows it).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/qevFont.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "TestGameState.h"

namespace {

const std::string kImages = std::string(HW_SOURCE_DIR) + "/assets/images/";
constexpr int kW = 1024, kH = 768;

uint8_t Byte(uint32_t p, int shift) { return static_cast<uint8_t>((p >> shift) & 0xFF); }

uint32_t& PixelOf(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
}

// A picture file as SDL reads it, in the back buffer's layout, blended by its alpha.
SDL_Surface* LoadSurface(const std::string& name) {
    SDL_Surface* loaded = IMG_Load((kImages + name).c_str());
    if (!loaded) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (s) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    return s;
}

SDL_Surface* NewSurface(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0);
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    return s;
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// One picture, as the game holds it and as the reference reads it.
struct Picture {
    explicit Picture(const char* name) : image(name), file(LoadSurface(name)) {}
    qevImage image;
    Surface file;
};

// A sheet of equal cells, from one file or from tiles named base + column + row + extension.
struct Sheet {
    Sheet(const char* name, int columnCount, int rowCount)
        : grid(name, columnCount, rowCount), columns(columnCount), rows(rowCount) {
        tiles.emplace_back(LoadSurface(name));
    }
    Sheet(const char* base, const char* ext, int count, int columnCount, int rowCount)
        : grid(base, ext, count, 1, columnCount, rowCount), columns(columnCount), rows(rowCount), across(count) {
        for (int c = 0; c < count; ++c) tiles.emplace_back(LoadSurface(base + std::to_string(c) + "0" + ext));
    }
    bool Loaded() const {
        for (const Surface& t : tiles)
            if (!t) return false;
        return true;
    }
    // The tile and rectangle of a cell (the tiles lie side by side, each a whole number of cells).
    SDL_Surface* Cell(int column, int row, SDL_Rect& out) const {
        const int sheetW = tiles[0]->w * across, sheetH = tiles[0]->h;
        const int fw = sheetW / columns, fh = sheetH / rows;
        const int perTile = tiles[0]->w / fw;
        const int tile = column / perTile;
        out = SDL_Rect{fw * (column % perTile), fh * row, fw, fh};
        return tiles[tile].get();
    }
    SDL_Surface* Frame(int frame, SDL_Rect& out) const { return Cell(frame % columns, frame / columns, out); }

    qevImageGrid grid;
    int columns, rows, across = 1;
    std::vector<Surface> tiles;
};

// The game's drawing, through the screen.
class GamePainter {
public:
    explicit GamePainter(qevScreen* screen) : m_screen(screen) {}
    void Clear() { SDL_FillRect(m_screen->Impl()->backBuffer, nullptr, 0xFF000000u); }
    void Image(Picture& p, int x, int y) { m_screen->DrawImage(&p.image, x, y); }
    void ImageAlpha(Picture& p, int x, int y, float alpha) { m_screen->DrawImageAlpha(&p.image, x, y, alpha); }
    void ImageScaled(Picture& p, int x, int y, int percent) {
        m_screen->DrawImageScaled(&p.image, x, y, percent, false);
    }
    void ImageTinted(Picture& p, int x, int y, qevColor tint, float alpha) {
        m_screen->DrawImageTinted(&p.image, x, y, tint, alpha, 1.0f);
    }
    void Frame(Sheet& s, int x, int y, int frame) { m_screen->DrawFrame(&s.grid, x, y, frame); }
    void Cell(Sheet& s, int x, int y, int row, int column) { m_screen->DrawCell(&s.grid, x, y, row, column); }
    void FrameAlpha(Sheet& s, int x, int y, int frame, float alpha) {
        m_screen->DrawFrameAlpha(&s.grid, x, y, frame, alpha);
    }
    void CellScaled(Sheet& s, int x, int y, int row, int column, int percent, bool centred) {
        m_screen->DrawCellScaled(&s.grid, x, y, row, column, percent, centred);
    }
    void FrameScaled(Sheet& s, int x, int y, int frame, float alpha, int percent, bool centred) {
        m_screen->DrawFrameAlphaScaled(&s.grid, x, y, frame, alpha, percent, centred);
    }
    void FrameScaledF(Sheet& s, int x, int y, int frame, float alpha, float factor, bool centred) {
        m_screen->DrawFrameAlphaScaledF(&s.grid, x, y, frame, alpha, factor, centred);
    }
    void FrameTinted(Sheet& s, int x, int y, int frame, qevColor tint, float alpha) {
        m_screen->DrawFrameTinted(&s.grid, x, y, frame, tint, alpha, 1.0f);
    }
    void Text(const char* text, int x, int y, qevColor color, qevFont& font, const Surface&) {
        m_screen->DrawText(text, x, y, color, &font);
    }

private:
    qevScreen* m_screen;
};

// The same frame into a surface of its own: SDL's blit and fill for the plain draws, the
// arithmetic written out for the rest.
class SdlPainter {
public:
    SdlPainter() : m_out(NewSurface(kW, kH)) {}
    SDL_Surface* Out() const { return m_out.get(); }
    void Clear() { SDL_FillRect(m_out.get(), nullptr, 0xFF000000u); }
    void Image(Picture& p, int x, int y) { Blit(p.file.get(), nullptr, x, y); }
    void ImageAlpha(Picture& p, int x, int y, float alpha) { Faded(p.file.get(), Whole(p), x, y, AlphaByte(alpha)); }
    void ImageScaled(Picture& p, int x, int y, int percent) {
        Scaled(p.file.get(), Whole(p), x, y, 1.0f, percent, percent / 100.0f, false);
    }
    void ImageTinted(Picture& p, int x, int y, qevColor tint, float alpha) {
        Tinted(p.file.get(), Whole(p), x, y, tint, alpha);
    }
    void Frame(Sheet& s, int x, int y, int frame) {
        SDL_Rect r;
        SDL_Surface* src = s.Frame(frame, r);
        Blit(src, &r, x, y);
    }
    void Cell(Sheet& s, int x, int y, int row, int column) {
        SDL_Rect r;
        SDL_Surface* src = s.Cell(column, row, r);
        Blit(src, &r, x, y);
    }
    void FrameAlpha(Sheet& s, int x, int y, int frame, float alpha) {
        SDL_Rect r;
        SDL_Surface* src = s.Frame(frame, r);
        Faded(src, r, x, y, AlphaByte(alpha));
    }
    void CellScaled(Sheet& s, int x, int y, int row, int column, int percent, bool centred) {
        SDL_Rect r;
        SDL_Surface* src = s.Cell(column, row, r);
        Scaled(src, r, x, y, 1.0f, percent, percent / 100.0f, centred);
    }
    void FrameScaled(Sheet& s, int x, int y, int frame, float alpha, int percent, bool centred) {
        SDL_Rect r;
        SDL_Surface* src = s.Frame(frame, r);
        Scaled(src, r, x, y, alpha, percent, percent / 100.0f, centred);
    }
    void FrameScaledF(Sheet& s, int x, int y, int frame, float alpha, float factor, bool centred) {
        SDL_Rect r;
        SDL_Surface* src = s.Frame(frame, r);
        Scaled(src, r, x, y, alpha, static_cast<int>(factor * 100.0f), factor, centred);
    }
    void FrameTinted(Sheet& s, int x, int y, int frame, qevColor tint, float alpha) {
        SDL_Rect r;
        SDL_Surface* src = s.Frame(frame, r);
        Tinted(src, r, x, y, tint, alpha);
    }
    // Glyph by glyph from the font picture in the text's colour (white where the colour's
    // alpha is 0): SDL's blit at full strength, else every pixel of the glyph faded.
    void Text(const char* text, int x, int y, qevColor color, qevFont& font, const Surface& fontFile) {
        if (color.a == 0) color = qevColor(255, 255, 255, 255);
        Surface tinted(SDL_ConvertSurfaceFormat(fontFile.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        SDL_SetSurfaceBlendMode(tinted.get(), SDL_BLENDMODE_BLEND);
        const uint32_t mask = 0xFF000000u | (uint32_t(color.r) << 16) | (uint32_t(color.g) << 8) | color.b;
        for (int j = 0; j < tinted->h; ++j)
            for (int i = 0; i < tinted->w; ++i) PixelOf(tinted.get(), i, j) &= mask;
        const int startX = x;
        for (const char* p = text; *p; ++p) {
            if (*p == '\n') {
                x = startX;
                y += font.Impl()->GetLineHeight();
                continue;
            }
            qevRect g;
            font.Impl()->GetGlyphRect(static_cast<unsigned char>(*p), g);
            if (g.Width() == 0) continue;
            const SDL_Rect r{g.left, g.top, g.Width(), g.Height()};
            if (color.a == 255)
                Blit(tinted.get(), &r, x, y);
            else
                Faded(tinted.get(), r, x, y, AlphaByte(color.a / 255.0f));
            x += g.Width() + font.Impl()->GetSpacing();
        }
    }

private:
    static int AlphaByte(float alpha) { return static_cast<int>(alpha * 255.0f + 0.5f); }
    static SDL_Rect Whole(const Picture& p) { return SDL_Rect{0, 0, p.file->w, p.file->h}; }

    // Colour bytes (s a + d (255 - a) + 127) >> 8, the destination's alpha byte kept.
    static uint32_t Mix(uint32_t s, uint32_t d, uint32_t a) {
        uint32_t out = d & 0xFF000000u;
        for (int k = 0; k < 24; k += 8) out |= ((Byte(s, k) * a + Byte(d, k) * (255 - a) + 127) >> 8) << k;
        return out;
    }

    void Blit(SDL_Surface* src, const SDL_Rect* r, int x, int y) {
        SDL_Rect d{x, y, 0, 0};
        SDL_BlitSurface(src, const_cast<SDL_Rect*>(r), m_out.get(), &d);
    }

    // pixel(i, j) -> new value from the old, for every pixel of a w x h box on the screen.
    template <class Pixel>
    void Lay(int x, int y, int w, int h, Pixel pixel) {
        for (int j = std::max(0, -y); j < h && y + j < kH; ++j)
            for (int i = std::max(0, -x); i < w && x + i < kW; ++i) {
                uint32_t& d = PixelOf(m_out.get(), x + i, y + j);
                d = pixel(i, j, d);
            }
    }

    // At a partial alpha A every pixel of the box blends at a' = (a x A + 127) >> 8.
    void Faded(SDL_Surface* src, const SDL_Rect& r, int x, int y, int A) {
        Lay(x, y, r.w, r.h, [&](int i, int j, uint32_t d) {
            const uint32_t s = PixelOf(src, r.x + i, r.y + j);
            return Mix(s, d, ((s >> 24) * static_cast<uint32_t>(A) + 127) >> 8);
        });
    }

    // A scaled cell, made at its drawn size by nearest neighbour (enlarging) or by box
    // averages (shrinking), then laid: clear values leave the destination, the rest blend
    // at their alpha (times A when faded). The frame's scaled draws start on the screen;
    // one runs past its right edge and is cut as the clip step and the blitter cut it.
    void Scaled(SDL_Surface* src, SDL_Rect r, int x, int y, float alpha, int percent, float scale, bool centred) {
        const float s = percent / 100.0f;
        if (percent != 100) {
            const int w = static_cast<int>(r.w * s + 0.5f), h = static_cast<int>(r.h * s + 0.5f);
            if (centred) {
                x -= (w - r.w) / 2;
                y -= (h - r.h) / 2;
            }
            if (x + w > kW) r.w -= static_cast<int>((x + w - kW) / s + 0.5f);
            if (y + h > kH) r.h -= static_cast<int>((y + h - kH) / s + 0.5f);
        }
        ASSERT_TRUE(x >= 0 && y >= 0) << "a scaled draw the reference cannot cut";
        int dw = static_cast<int>(r.w * scale), dh = static_cast<int>(r.h * scale);
        if (x + dw > kW) {
            const int cut = x + dw - kW;
            r.w -= static_cast<int>(cut / scale);
            dw -= cut;
        }
        if (y + dh > kH) {
            const int cut = y + dh - kH;
            r.h -= static_cast<int>(cut / scale);
            dh -= cut;
        }
        std::vector<uint32_t> made(static_cast<size_t>(dw) * dh, 0);
        const double stepX = static_cast<double>(r.w) / dw, stepY = static_cast<double>(r.h) / dh;
        if (scale > 1.0f) {
            double accY = r.y;
            for (int j = 0; j < dh; ++j, accY += stepY) {
                double accX = r.x;
                for (int i = 0; i < dw; ++i, accX += stepX)
                    made[size_t(j) * dw + i] = PixelOf(src, std::min(static_cast<int>(accX), r.x + r.w - 1),
                                                       std::min(static_cast<int>(accY), r.y + r.h - 1));
            }
        } else {
            // Each block from the previous one's end + 1 to the truncated product, in
            // picture coordinates; an empty block leaves its pixel.
            auto blocks = [](int first, int n, int d, double step) {
                std::vector<std::pair<int, int>> out;
                int start = first;
                for (int i = 0; i < d; ++i) {
                    const int end = std::min(static_cast<int>(first - step / 2 + (i + 1) * step) + 1, first + n - 1);
                    out.push_back({start, end});
                    start = end + 1;
                }
                return out;
            };
            const auto cols = blocks(r.x, r.w, dw, stepX), rows = blocks(r.y, r.h, dh, stepY);
            for (int j = 0; j < dh; ++j) {
                for (int i = 0; i < dw; ++i) {
                    uint32_t sum[4] = {0, 0, 0, 0}, n = 0;
                    for (int v = rows[j].first; v <= rows[j].second; ++v)
                        for (int u = cols[i].first; u <= cols[i].second; ++u, ++n)
                            for (int k = 0; k < 4; ++k) sum[k] += Byte(PixelOf(src, u, v), 8 * k);
                    made[size_t(j) * dw + i] =
                        n ? (sum[0] / n) | ((sum[1] / n) << 8) | ((sum[2] / n) << 16) | ((sum[3] / n) << 24) : 0;
                }
            }
        }
        const uint32_t A = static_cast<uint32_t>(AlphaByte(alpha));
        Lay(x, y, dw, dh, [&](int i, int j, uint32_t d) {
            const uint32_t p = made[size_t(j) * dw + i], a = p >> 24;
            if (a == 0) return d;
            return Mix(p, d, alpha == 1.0f ? a : (a * A + 127) >> 8);
        });
    }

    // The tint mixed into the colour bytes, c = ((s x (255 - tA)) >> 8) + ((tint x tA) >> 8),
    // the alpha scaled by the draw's truncated alpha, each colour byte of the destination
    // ((d x (255 - a)) >> 8) + ((c x a) >> 8). Without tint, a faded draw.
    void Tinted(SDL_Surface* src, const SDL_Rect& r, int x, int y, qevColor tint, float alpha) {
        if (tint.a == 0) {
            if (alpha == 1.0f)
                Blit(src, &r, x, y);
            else
                Faded(src, r, x, y, AlphaByte(alpha));
            return;
        }
        const uint32_t tA = tint.a, A = static_cast<uint32_t>(alpha * 255.0f);
        const uint32_t t[3] = {tint.b, tint.g, tint.r};
        Lay(x, y, r.w, r.h, [&](int i, int j, uint32_t d) {
            const uint32_t p = PixelOf(src, r.x + i, r.y + j);
            const uint32_t a = A == 255 ? p >> 24 : (p >> 24) * A / 255;
            uint32_t out = d & 0xFF000000u;
            for (int k = 0; k < 3; ++k) {
                const uint32_t c = ((Byte(p, 8 * k) * (255 - tA)) >> 8) + ((t[k] * tA) >> 8);
                out |= (((Byte(d, 8 * k) * (255 - a)) >> 8) + ((c * a) >> 8)) << (8 * k);
            }
            return out;
        });
    }

    Surface m_out;
};

struct Pictures {
    Picture tiles[4] = {Picture("MapX1Y1.jpg"), Picture("MapX2Y1.jpg"), Picture("MapX1Y2.jpg"), Picture("MapX2Y2.jpg")};
    Picture damage{"damage_livingroom.png"}, foundation{"foundation_kidsroom.png"}, fog{"map_fog.png"};
    Picture bar{"LoadSceneBarBG.png"}, button{"MenuButton.png"}, wide{"ultra_wide_button.png"};
    Sheet bodies{"male_bodies00.png", 32, 50}, female{"female_bodies00.png", 32, 50};
    Sheet heads{"male_heads", ".png", 2, 24, 50};
    Sheet pets{"pet_grid.png", 76, 14};
    Sheet home{"home_grid.png", 5, 11};
    Segoe24 font;
    Segoe24Bold bold;
    Surface fontFile{LoadSurface("Segoe24.png")}, boldFile{LoadSurface("Segoe24Bold.png")};

    bool Loaded() const {
        for (const Picture* p :
             {&tiles[0], &tiles[1], &tiles[2], &tiles[3], &damage, &foundation, &fog, &bar, &button, &wide})
            if (!p->file) return false;
        for (const Sheet* s : {&bodies, &female, &heads, &pets, &home})
            if (!s->Loaded()) return false;
        return fontFile && boldFile;
    }
};

template <class Painter>
void DrawHouseViewFrame(Painter& p, Pictures& pics) {
    p.Clear();
    // Map tiles, scrolled so that four of them meet inside the view.
    for (int t = 0; t < 4; ++t) {
        const int w = pics.tiles[t].file->w, h = pics.tiles[t].file->h;
        p.Image(pics.tiles[t], -300 + (t % 2) * w, -200 + (t / 2) * h);
    }
    // Room overlays and the fog, mostly clear pictures.
    p.Image(pics.damage, 40, 30);
    p.ImageAlpha(pics.foundation, 500, 260, 0.7f);
    p.ImageAlpha(pics.fog, -100, -50, 0.35f);

    // Figures: bodies and heads (a tiled sheet), at every scale the house view uses.
    for (int i = 0; i < 24; ++i) {
        const int x = 20 + (i % 8) * 120, y = 120 + (i / 8) * 190;
        Sheet& sheet = i % 3 == 1 ? pics.female : pics.bodies;
        const int frame = (i * 37) % (sheet.columns * sheet.rows);
        switch (i % 6) {
            case 0: p.Frame(sheet, x, y, frame); break;
            case 1: p.CellScaled(sheet, x, y, (i * 7) % 50, (i * 5) % 32, 60, true); break;
            case 2: p.FrameScaled(sheet, x, y, frame, 0.8f, 85, false); break;
            case 3: p.FrameAlpha(sheet, x, y, frame, 0.5f); break;
            case 4: p.FrameScaledF(sheet, x, y, frame, 1.0f, 0.73f, true); break;
            default: p.FrameTinted(sheet, x, y, frame, qevColor(40, 60, 200, 90), 1.0f); break;
        }
        p.Cell(pics.heads, x + 10, y - 40, (i * 3) % 50, (i * 11) % 24);
    }
    for (int i = 0; i < 10; ++i) {
        const int frame = (i * 101) % (pics.pets.columns * pics.pets.rows);
        if (i % 2)
            p.FrameScaled(pics.pets, 30 + i * 95, 640, frame, 1.0f, 70, false);
        else
            p.Frame(pics.pets, 30 + i * 95, 620, frame);
    }
    p.FrameScaled(pics.bodies, 800, 420, 5, 1.0f, 160, false);
    p.FrameScaled(pics.female, 820, 560, 44, 0.6f, 200, false);
    p.ImageTinted(pics.foundation, 700, 20, qevColor(255, 200, 0, 0), 0.6f);
    p.ImageTinted(pics.fog, 720, 300, qevColor(250, 240, 90, 120), 0.8f);

    // The HUD: its bar, buttons and text, plain and faded.
    p.Image(pics.bar, 0, 700);
    p.Image(pics.button, 860, 700);
    p.ImageAlpha(pics.wide, 620, 690, 0.6f);
    p.ImageScaled(pics.wide, 400, 720, 50);
    for (int i = 0; i < 5; ++i) p.Cell(pics.home, 20 + i * 70, 690, i % 11, i % 5);
    p.Text("The Hearth family, at home", 20, 10, qevColor(255, 255, 255, 255), pics.font, pics.fontFile);
    p.Text("Day 12 - 9:40", 700, 10, qevColor(250, 200, 40, 255), pics.bold, pics.boldFile);
    p.Text("A faded line of text", 20, 660, qevColor(200, 230, 255, 128), pics.font, pics.fontFile);
}

}  // namespace

TEST(GoldenFrame, HouseViewStaysWithinTwoPerChannelOfSdlsOwnBlits) {
    TestGameState state(kImages);
    qevScreen* screen = qevScreen::CreateForTest(kW, kH);
    ASSERT_NE(screen, nullptr);
    {
        Pictures pics;
        ASSERT_TRUE(pics.Loaded());
        GamePainter game(screen);
        DrawHouseViewFrame(game, pics);
        SdlPainter sdl;
        DrawHouseViewFrame(sdl, pics);
        ASSERT_FALSE(HasFatalFailure());

        SDL_Surface* back = screen->Impl()->backBuffer;
        SDL_Surface* want = sdl.Out();
        ASSERT_EQ(back->w, want->w);
        ASSERT_EQ(back->h, want->h);
        int worst = 0, worstX = 0, worstY = 0;
        long differing = 0, over = 0;
        for (int y = 0; y < back->h; ++y) {
            for (int x = 0; x < back->w; ++x) {
                const uint32_t a = PixelOf(back, x, y), b = PixelOf(want, x, y);
                int d = 0;
                for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int(Byte(a, shift)) - int(Byte(b, shift))));
                if (d > 0) ++differing;
                const int allowed = Byte(b, 24) >= 0xFC ? 2 : 4;
                if (d > allowed) ++over;
                if (d > worst) {
                    worst = d;
                    worstX = x;
                    worstY = y;
                }
            }
        }
        EXPECT_EQ(over, 0) << "worst " << worst << " at (" << worstX << ", " << worstY << "); " << differing
                           << " pixels differ";
        EXPECT_LE(worst, 4);
        // The reference is drawn, not blank: most of the frame differs from black.
        long lit = 0;
        for (int y = 0; y < want->h; ++y)
            for (int x = 0; x < want->w; ++x) lit += (PixelOf(want, x, y) & 0xFFFFFFu) != 0;
        EXPECT_GT(lit, long(kW) * kH / 2);
    }
    qevScreen::DestroyForTest();
}

/*
 * Loads a bitmap font, and measures and wraps text with it. Load opens the image, folds the glyph
 * table into rows and fills an index from byte code to record; GetGlyphRect, and through it
 * Advance, serve the text methods from these. FitLine cuts one line off a text, and WrapText and
 * GetWrappedHeight repeat it until the text ends. Tinted copies of the image are made on demand
 * and kept as long as the font's implementation object. Without a loaded font the text methods
 * give zero, null or an empty buffer.
 */
#include "engine/qevFont.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include "engine/qevFontTables.h"
#include "engine/qevGameState.h"
#include "engine/qevImage.h"
#include "engine/qevLog.h"

namespace {

void ExitProgram(int code) { std::exit(code); }

qevFontFatalHandler g_fatalHandler = ExitProgram;

constexpr int kMaxRecords = 256;
constexpr int kWrapLineChars = 200;

}  // namespace

void qevSetFontFatalHandler(qevFontFatalHandler handler) { g_fatalHandler = handler ? handler : ExitProgram; }

// ---- qevFontImpl ----

qevFontImpl::~qevFontImpl() {
    // The untinted surface is not in this list: it belongs to m_image.
    while (m_tinted) {
        Tinted* next = m_tinted->next;
        SDL_FreeSurface(m_tinted->surface);
        delete m_tinted;
        m_tinted = next;
    }
}

bool qevFontImpl::Load(const char* name, qevGlyphRecord* table, int spacing) {
    m_spacing = spacing;
    std::string file = name ? name : "";
    // A name without a dot gets the extension, so "Segoe24" becomes "Segoe24.png".
    if (file.find('.') == std::string::npos) file += ".png";
    if (!qevImage::Exists(file.c_str())) {
        qevGameState* state = qevGameState::Get();
        const char* path = state ? state->GetImagePath(file.c_str()) : file.c_str();
        qevLog::Get()->Printf("Font Image not found: %s\n", path);
        g_fatalHandler(3);
        return false;
    }
    m_image = std::make_unique<qevImage>(file.c_str());
    m_imageWidth = m_image->GetWidth();
    m_imageHeight = m_image->GetHeight();
    m_table = table;
    // Record 0 gives the line height and is the fallback glyph, so a font without it stays
    // unloaded.
    if (!table || table[0].character == 0) return false;
    m_lineHeight = table[0].y2 - table[0].y1;

    // Fold a table written as one long strip into rows of the image.
    int shiftX = 0, shiftY = 0;
    // With an image 100 wide and a line height of 20, a record at x 90..110, y 0..20 moves to x
    // 0..20, y 21..41. The shifts are then 90 and 21, so the next record at 111..120 lands at
    // 21..30 in the same row. The table is changed in place; records that already fit are left as
    // they are when it is loaded again.
    for (int i = 0; i < kMaxRecords && table[i].character != 0; ++i) {
        qevGlyphRecord& r = table[i];
        r.x1 -= shiftX;
        r.x2 -= shiftX;
        r.y1 += shiftY;
        r.y2 += shiftY;
        if (r.x2 > m_imageWidth) {
            shiftX += r.x1;
            shiftY += m_lineHeight + 1;
            r = qevGlyphRecord{r.character, 0, r.y1 + m_lineHeight + 1, r.x2 - r.x1, r.y2 + m_lineHeight + 1};
        }
    }

    // Characters are unsigned bytes; the first record with a code wins, "!" for the rest.
    for (int& index : m_index) index = 0;
    bool seen[256] = {};
    for (int i = 0; i < kMaxRecords && table[i].character != 0; ++i) {
        // A stored -28 becomes 228, the code of the unsigned byte.
        if (table[i].character < 0) table[i].character &= 0xFF;
        int code = table[i].character & 0xFF;
        if (!seen[code]) {
            seen[code] = true;
            m_index[code] = i;
        }
    }
    m_loaded = m_imageWidth > 0 && m_imageHeight > 0;
    return m_loaded;
}

bool qevFontImpl::IsLoaded() const { return m_loaded; }

void qevFontImpl::GetGlyphRect(int character, qevRect& out) const {
    if (!m_table) {
        out = qevRect{};
        return;
    }
    // The mask keeps the index inside m_index's 256 entries and lets a negative char find its
    // byte's record.
    const qevGlyphRecord& r = m_table[m_index[character & 0xFF]];
    out = qevRect{r.x1, r.y1, r.x2, r.y2};
}

SDL_Surface* qevFontImpl::GetTintedSurface(qevColor color) {
    qevImageImpl* image = m_image ? m_image->Impl() : nullptr;
    SDL_Surface* source = image ? image->SurfaceToRead() : nullptr;
    if (!source) return nullptr;
    // White would change nothing, so the image's own surface serves. The caller owns neither this
    // one nor a tinted copy.
    if (color.r == 255 && color.g == 255 && color.b == 255) return source;
    for (Tinted* t = m_tinted; t; t = t->next)
        if (t->color.r == color.r && t->color.g == color.g && t->color.b == color.b) return t->surface;
    SDL_Surface* tinted = SDL_CreateRGBSurfaceWithFormat(0, source->w, source->h, 32, source->format->format);
    if (!tinted) return nullptr;
    // Each pixel is ANDed with this: a channel of 255 becomes the tint's value, one of 0 stays 0,
    // and the 255 for alpha leaves the glyph's coverage unchanged.
    const uint32_t mask = SDL_MapRGBA(source->format, color.r, color.g, color.b, 255);
    if (SDL_LockSurface(source) == 0) {
        if (SDL_LockSurface(tinted) == 0) {
            for (int y = 0; y < source->h; ++y) {
                const uint32_t* s =
                    reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(source->pixels) + y * source->pitch);
                uint32_t* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(tinted->pixels) + y * tinted->pitch);
                for (int x = 0; x < source->w; ++x) d[x] = s[x] & mask;
            }
            SDL_UnlockSurface(tinted);
        }
        SDL_UnlockSurface(source);
    }
    m_tinted = new Tinted{color, tinted, m_tinted};
    return tinted;
}

uint32_t qevFontImpl::PixelsVersion() const {
    const qevImageImpl* image = m_image ? m_image->Impl() : nullptr;
    return image ? image->version : 0;
}

int qevFontImpl::CachedTintCount() const {
    int n = 0;
    for (Tinted* t = m_tinted; t; t = t->next) ++n;
    return n;
}

// ---- qevFont ----

qevFont::~qevFont() = default;

bool qevFont::Load(const char* imageName, qevGlyphRecord* table, int spacing) {
    // A fresh object drops the index and tints of an earlier load. It stays in place when loading
    // fails, so the text methods ask IsLoaded as well.
    m_impl = std::make_unique<qevFontImpl>();
    return m_impl->Load(imageName, table, spacing);
}

// Callers check first that the font is loaded. The fraction is cut off for each character: a glyph
// 11 wide without spacing at scale 0.5 advances 5, and three of them 15.
int qevFont::Advance(unsigned char c, float scale) const {
    qevRect r;
    m_impl->GetGlyphRect(c, r);
    return static_cast<int>((r.Width() + m_impl->GetSpacing()) * scale);
}

int qevFont::GetTextWidth(const char* text, float scale) const {
    if (!m_impl || !m_impl->IsLoaded() || !text || !*text) return 0;
    int widest = 0, width = 0;
    for (const char* p = text; *p; ++p) {
        if (*p == '\n') {
            width = 0;
            continue;
        }
        width += Advance(static_cast<unsigned char>(*p), scale);
        widest = std::max(widest, width);
    }
    // Each advance includes the spacing after the glyph; the one after the last glyph is taken
    // off.
    return widest - m_impl->GetSpacing();
}

int qevFont::GetTextHeight(const char* text) const {
    if (!m_impl || !m_impl->IsLoaded()) return 0;
    // A null or empty text counts as one line, and a newline at the end adds another.
    int lines = 1;
    if (text)
        for (const char* p = text; *p; ++p) lines += *p == '\n';
    return m_impl->GetLineHeight() * lines;
}

const char* qevFont::FitLine(const char* text, char* line, int maxChars, int maxWidth, bool& paragraphEnded,
                             bool joinNewlines, float scale) const {
    paragraphEnded = false;
    if (line) line[0] = 0;
    if (!m_impl || !m_impl->IsLoaded() || !line || !text) return nullptr;
    // With no room for a character the text comes back unmoved, so a caller that loops must pass
    // maxChars of at least 1.
    if (!*text || maxChars < 1) return text;
    const char* p = text;
    int len = 0, width = 0;
    bool afterNewline = false, full = false, overWidth = false;
    while (*p) {
        char c = *p;
        if (c == '\n') {
            // Two newlines in a row end the paragraph. A space between them resets the flag, so
            // they no longer count as a pair.
            if (afterNewline) {
                paragraphEnded = true;
                ++p;
                break;
            }
            afterNewline = true;
            // Spaces and newlines at the start of a line or after a space are dropped, so a line
            // does not begin with a space or hold two in a row.
            if (len == 0 || line[len - 1] == ' ') {
                ++p;
                continue;
            }
            if (!joinNewlines) {
                ++p;
                break;
            }
            c = ' ';
        } else {
            afterNewline = false;
            if (c == ' ' && (len == 0 || line[len - 1] == ' ')) {
                ++p;
                continue;
            }
        }
        line[len++] = c;
        ++p;
        width += Advance(static_cast<unsigned char>(c), scale);
        // The character that went over is already in the line and p is past it; the code after the
        // loop takes it back.
        if (width > maxWidth) {
            full = overWidth = true;
            break;
        }
        if (len >= maxChars) {
            full = true;
            break;
        }
    }
    line[len] = 0;
    if (full) {
        // Nothing was skipped after the line's last space, so line and text match one to one from
        // there. If "hello world" overflows at the "r", len is 9 and space is 5: p goes back 3 to
        // the "w" and the line is "hello".
        int space = len - 1;
        while (space >= 0 && line[space] != ' ') --space;
        if (space >= 0) {
            // Back to the word boundary: the next line starts with the cut word.
            p -= len - 1 - space;
            line[space] = 0;
        } else if (overWidth && len > 1) {
            // A word wider than the line is broken, so every walk makes progress.
            --p;
            // A single character wider than the line is kept, because taking it back would leave p
            // where it started. A word cut by maxChars alone also stays as it is.
            line[len - 1] = 0;
        }
    }
    return p;
}

void qevFont::WrapText(const char* text, char* buffer, size_t size, int width, bool joinNewlines, float scale) const {
    if (!buffer || size == 0) return;
    buffer[0] = 0;
    if (!m_impl || !m_impl->IsLoaded() || !text) return;
    size_t used = 0;
    auto append = [&](const char* s) {
        while (*s && used + 1 < size) buffer[used++] = *s++;
        buffer[used] = 0;
    };
    char line[kWrapLineChars + 1];
    const char* p = text;
    while (p && *p) {
        bool paragraph = false;
        // FitLine may return null, which the loop condition tests for; otherwise p has moved on,
        // as the text is not empty and there is room for 200 characters.
        p = FitLine(p, line, kWrapLineChars, width, paragraph, joinNewlines, scale);
        append(line);
        // The last line gets a newline too. Once the buffer is full, append drops the rest and
        // keeps the terminator.
        append("\n");
    }
}

int qevFont::GetWrappedHeight(const char* text, int width, float scale) const {
    if (!m_impl || !m_impl->IsLoaded() || !text) return 0;
    const int lineHeight = m_impl->GetLineHeight();
    char line[kWrapLineChars + 1];
    int height = 0;
    const char* p = text;
    while (p && *p) {
        bool paragraph = false;
        p = FitLine(p, line, kWrapLineChars, width, paragraph, true, scale);
        height += lineHeight;
        // A paragraph's end counts as one blank line: "a", two newlines and "b" at a line height
        // of 20 give 60.
        if (paragraph) height += lineHeight;
    }
    return height;
}

// ---- The game's fonts ----

Segoe24::Segoe24() { Load("Segoe24", g_Segoe24Glyphs, 0); }
Segoe24Bold::Segoe24Bold() { Load("Segoe24Bold", g_Segoe24BoldGlyphs, 0); }
Segoe32Bold::Segoe32Bold() { Load("Segoe32Bold", g_Segoe32BoldGlyphs, 0); }
Segoe36Bold::Segoe36Bold() { Load("Segoe36Bold", g_Segoe36BoldGlyphs, 0); }

#pragma once
// Bitmap fonts: one image holding every glyph and a glyph table of rectangles in it.
#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <memory>
#include "engine/qevTypes.h"

class qevImage;

// One glyph record; a table ends at the first record whose character is 0.
// Codes 128..255 are stored as the negative value of the signed byte.
struct qevGlyphRecord {
    int32_t character, x1, y1, x2, y2;
};

class qevFontBaseImpl {
public:
    virtual ~qevFontBaseImpl() = default;
    virtual bool IsLoaded() const = 0;
    virtual void GetGlyphRect(int character, qevRect& out) const = 0;
};

class qevFontImpl : public qevFontBaseImpl {
public:
    qevFontImpl() = default;
    ~qevFontImpl() override;
    qevFontImpl(const qevFontImpl&) = delete;
    qevFontImpl& operator=(const qevFontImpl&) = delete;

    bool Load(const char* name, qevGlyphRecord* table, int spacing);
    bool IsLoaded() const override;
    void GetGlyphRect(int character, qevRect& out) const override;
    // The font image tinted to a colour (alpha ignored), cached per colour.
    SDL_Surface* GetTintedSurface(qevColor color);
    // The version of the font image's pixels (see qevImageImpl).
    uint32_t PixelsVersion() const;

    int32_t GetLineHeight() const { return m_lineHeight; }
    int32_t GetSpacing() const { return m_spacing; }
    const qevImage* GetImage() const { return m_image.get(); }
    const qevGlyphRecord* GetTable() const { return m_table; }
    int CachedTintCount() const;

private:
    struct Tinted {
        qevColor color;
        SDL_Surface* surface;
        Tinted* next;
    };

    int32_t m_lineHeight = 0;
    int32_t m_spacing = 0;
    std::unique_ptr<qevImage> m_image;
    int32_t m_imageWidth = 0, m_imageHeight = 0;
    qevGlyphRecord* m_table = nullptr;  // the subclass's, not owned
    int32_t m_index[256] = {};
    Tinted* m_tinted = nullptr;  // owned, newest first
    bool m_loaded = false;
};

class qevFont {
public:
    virtual ~qevFont();
    virtual int Query() const { return 0; }

    qevFont(const qevFont&) = delete;
    qevFont& operator=(const qevFont&) = delete;

    int GetTextWidth(const char* text, float scale = 1.0f) const;
    int GetTextHeight(const char* text) const;
    // Copies as much of text as fits into line (room for maxChars + 1 bytes) and
    // returns where the next line starts; none without a loaded font.
    const char* FitLine(const char* text, char* line, int maxChars, int maxWidth, bool& paragraphEnded,
                        bool joinNewlines, float scale) const;
    void WrapText(const char* text, char* buffer, size_t size, int width, bool joinNewlines, float scale) const;
    int GetWrappedHeight(const char* text, int width, float scale) const;

    qevFontImpl* Impl() const { return m_impl.get(); }

protected:
    qevFont() = default;
    bool Load(const char* imageName, qevGlyphRecord* table, int spacing);

private:
    int Advance(unsigned char c, float scale) const;
    std::unique_ptr<qevFontImpl> m_impl;
};

// A missing font image ends the program with this code; tests replace the handler
// (a handler that returns leaves the font unloaded). None restores the default exit.
using qevFontFatalHandler = void (*)(int exitCode);
void qevSetFontFatalHandler(qevFontFatalHandler handler);

class Segoe24 : public qevFont {
public:
    Segoe24();
};

class Segoe24Bold : public qevFont {
public:
    Segoe24Bold();
};

class Segoe32Bold : public qevFont {
public:
    Segoe32Bold();
};

class Segoe36Bold : public qevFont {
public:
    Segoe36Bold();
};

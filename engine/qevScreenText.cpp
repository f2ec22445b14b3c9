// Bitmap-font text in the back buffer: spans, aligned lines and justified paragraphs.
#include <algorithm>
#include <climits>
#include <cstring>
#include "engine/qevDrawRecord.h"
#include "engine/qevFont.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenGlyph.h"
#include "engine/qevScreenImpl.h"

namespace {

// A given font wins over the screen's own; if it is not loaded the answer is null, with no falling
// back to the screen's.
qevFont* ResolveFont(qevScreenImpl* impl, qevFont* font) {
    qevFont* f = font ? font : impl->font;
    return f && f->Impl() && f->Impl()->IsLoaded() ? f : nullptr;
}

// Writes (or measures) up to limit characters; returns the advance of the line in progress.
int WriteChars(qevScreenImpl* impl, const char* text, int limit, int x, int y, bool measureOnly, qevColor color,
               qevFont* font) {
    qevFont* f = ResolveFont(impl, font);
    if (!f || !text) return 0;
    // Alpha 0 stands for opaque white, so no text comes out fully transparent.
    if (color.a == 0) color = qevColor(255, 255, 255, 255);
    qevFontImpl* fi = f->Impl();
    SDL_Surface* tinted = fi->GetTintedSurface(color);
    if (!tinted) return 0;
    const uint32_t version = fi->PixelsVersion();
    const int lineHeight = fi->GetLineHeight();
    const int spacing = fi->GetSpacing();
    const int startX = x;
    qevRect inked{x, y, x, y};
    bool anyInk = false;
    // The glyphs go to the blitter a batch at a time.
    constexpr int kBatch = 128;
    qevGlyphRun batch[kBatch];
    int batched = 0;
    int n = 0;
    for (; n < limit && text[n]; ++n) {
        const unsigned char c = static_cast<unsigned char>(text[n]);
        // A newline restarts the advance, so the value returned is the last line's, not the widest
        // one's.
        if (c == '\n') {
            x = startX;
            y += lineHeight;
            continue;
        }
        qevRect glyph;
        fi->GetGlyphRect(c, glyph);
        if (glyph.Width() == 0) continue;
        if (!measureOnly) {
            if (batched == kBatch) {
                qevScreenDrawGlyphs(impl, tinted, version, batch, batched, color.a);
                batched = 0;
            }
            batch[batched++] = qevGlyphRun{glyph.left, glyph.top, glyph.right, glyph.bottom, x, y};
            const qevRect ink = qevDrawRecord::IsOn() ? qevDrawRecord::Ink(tinted, glyph) : qevRect{};
            if (ink.right > ink.left) {
                const qevRect g{x + ink.left, y + ink.top, x + ink.right, y + ink.bottom};
                // The first inked glyph replaces the starting box, a bare point at x, y that would
                // otherwise stretch the union.
                if (!anyInk) inked = g;
                inked = {std::min(inked.left, g.left), std::min(inked.top, g.top), std::max(inked.right, g.right),
                         std::max(inked.bottom, g.bottom)};
                anyInk = true;
            }
        }
        // Spacing follows the last glyph too: widths 6 and 8 with spacing 1 return 7 + 9 = 16.
        x += glyph.Width() + spacing;
    }
    if (batched > 0) qevScreenDrawGlyphs(impl, tinted, version, batch, batched, color.a);
    if (anyInk && qevDrawRecord::IsOn()) qevDrawRecord::Text(text, n, inked, color, impl->clip);
    return x - startX;
}

// Ends a word without a space. Only the last dot of "..." closes, and a comma before a digit does
// not: "3,5" stays whole, while "a,b" becomes two words with a gap between them.
bool ClosesWord(char c, char next) {
    return (c == '.' && next != '.') || (c == ',' && !(next >= '0' && next <= '9')) || c == '?';
}

}  // namespace

int qevScreen::DrawTextSpan(const char* text, int length, int x, int y, bool measureOnly, qevColor color,
                            qevFont* font) {
    return WriteChars(m_impl, text, length, x, y, measureOnly, color, font);
}

void qevScreen::DrawText(const char* text, int x, int y, qevColor color, qevFont* font) {
    WriteChars(m_impl, text, INT_MAX, x, y, false, color, font);
}

void qevScreen::DrawTextRight(const char* text, int rightX, int y, qevColor color, qevFont* font) {
    qevFont* f = ResolveFont(m_impl, font);
    if (!f || !text) return;
    WriteChars(m_impl, text, INT_MAX, rightX - f->GetTextWidth(text, 1.0f), y, false, color, f);
}

void qevScreen::DrawTextCentred(const char* text, int centreX, int y, qevColor color, qevFont* font) {
    qevFont* f = ResolveFont(m_impl, font);
    if (!f || !text) return;
    // The halving rounds down: a width of 15 starts 7 pixels left of the centre.
    WriteChars(m_impl, text, INT_MAX, centreX - f->GetTextWidth(text, 1.0f) / 2, y, false, color, f);
}

// Fills each line with measured words until the next would not fit, then spreads or squeezes the
// gaps. Measuring breaks lines by the same code, so the height returned matches the drawn one.
int qevScreen::DrawJustifiedText(const char* text, int x, int y, int width, qevColor color, qevFont* font,
                                 bool measureOnly) {
    qevFont* f = ResolveFont(m_impl, font);
    if (!f || !text) return 0;
    const int sw = DrawTextSpan(" ", 1, 0, 0, true, color, f);
    const int maxGap = 5 * sw / 3;
    const int lineHeight = f->GetTextHeight(nullptr);
    const int W = width;
    int height = 0;
    bool paragraphStart = true;
    const char* p = text;

    struct Word {
        const char* start;
        int length;
        int width;
    };
    constexpr int kMaxWords = 100;
    Word words[kMaxWords];

    for (;;) {
        // Each newline met here adds a line's height: in "a\n\nb" on a wide line the first was
        // taken with "a", and the second leaves one blank line.
        while (*p == '\n') {
            height += lineHeight;
            paragraphStart = true;
            ++p;
        }
        if (!*p) return height;
        if (!paragraphStart) {
            while (*p == ' ') ++p;
            if (!*p) return height;
        }

        int n = 0, S = 0;
        bool keptOverflow = false, nextParagraph = false;
        for (;;) {
            // One space is dropped, as the gap stands for it; further ones count in the next
            // word's width. The first word keeps its own, which preserves a paragraph's indent.
            if (n > 0 && *p == ' ') ++p;
            const char* start = p;
            while (*p == ' ') ++p;
            while (*p && *p != ' ' && *p != '\n') {
                const char c = *p++;
                if (ClosesWord(c, *p)) break;
            }
            Word w{start, static_cast<int>(p - start), 0};
            w.width = DrawTextSpan(w.start, w.length, 0, 0, true, color, f);
            if (n > 0) S += sw;
            S += w.width;
            words[n++] = w;
            if (S > W) {
                if (n == 1 && w.length > 0) {
                    // A first word wider than the paragraph is broken where it stops fitting
                    // (at least one character), so every line makes progress.
                    int keep = 1;
                    while (keep < w.length && DrawTextSpan(w.start, keep + 1, 0, 0, true, color, f) <= W) ++keep;
                    words[0].length = keep;
                    words[0].width = DrawTextSpan(w.start, keep, 0, 0, true, color, f);
                    S = words[0].width;
                    p = w.start + keep;
                } else if (n > 1 && S - W >= n - 1) {
                    // The overflow is at least a pixel per gap, too much to squeeze out, so the
                    // word is read again for the next line.
                    --n;
                    S -= w.width;
                    p = start;
                } else {
                    // Too wide by less than a pixel per gap: with 5 words, W 200 and S 203, 4 gaps
                    // absorb the 3 pixels.
                    keptOverflow = true;
                    if (*p == '\n') ++p;
                }
                break;
            }
            // Stopping at kMaxWords keeps words[n++] inside the array; the text goes on in the
            // next line.
            if (!*p || S == W || n == kMaxWords) break;
            if (*p == '\n') {
                ++p;
                nextParagraph = true;
                break;
            }
        }
        paragraphStart = nextParagraph;
        const bool textEnded = !*p;

        if (measureOnly) {
            height += lineHeight;
            continue;
        }

        int gap = sw, remainder = 0;
        bool justified = n > 1;
        if (n > 1) {
            const int free = W - S + (n - 1) * sw;
            gap = free / (n - 1);
            remainder = free - gap * (n - 1);
            // Both must hold to leave a line ragged. With sw 6 (maxGap 10), W 200 and 3 words, S
            // 140 gives gap 36 at 0.7 full: ragged. S 160 gives gap 26 at 0.8 full: stretched.
            if (gap > maxGap && static_cast<float>(S) / static_cast<float>(W) < 0.75f) justified = false;
            if (textEnded && p > text && (p[-1] == '.' || p[-1] == '?')) justified = false;
        }
        if (!justified) {
            // A kept overflow still ends inside the width: 4 gaps a pixel narrower bring 203 down
            // to 199.
            gap = keptOverflow ? sw - 1 : sw;
            remainder = 0;
        }
        const int lineY = y + height;
        int cx = x;
        for (int k = 0; k < n; ++k) {
            // Placed from the right edge, so the line ends at x + W whatever the gaps added up to.
            if (justified && k == n - 1) cx = x + W - words[k].width;
            DrawTextSpan(words[k].start, words[k].length, cx, lineY, false, color, f);
            cx += words[k].width + gap;
            // The division's leftover pixels go to the rightmost gaps: 21 over 4 gaps is 5 each,
            // and the last gap takes the odd one.
            if (n - 1 - k <= remainder) ++cx;
        }
        height += lineHeight;
    }
}

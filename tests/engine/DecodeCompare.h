/*
 * Compares two decoded pictures and reports the first difference as a googletest assertion result
 * with a message. SamePicture first checks that both results have the same shape, then hands
 * run-based pictures to SameRuns or compares kept surfaces itself. Both functions go from cheap
 * checks to costly ones, and the later loops rely on the earlier checks having passed.
 */
#pragma once
// Pictures read two ways compared part by part: size, bands, the clear value, every run
// of every band's rows with its pixels, the bytes held, or the whole surface kept.
#include <gtest/gtest.h>

#include <SDL.h>
#include <string>

#include "engine/qevImageDecode.h"
#include "engine/qevSprite.h"

namespace hwtest {

// Run offsets must match as well as the pixels they lead to, so two sprites that draw alike but
// store their pixels in a different order count as different.
inline ::testing::AssertionResult SameRuns(const qevSprite& a, const qevSprite& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.BandWidth() != b.BandWidth())
        return ::testing::AssertionFailure()
               << "size or bands differ: " << a.Width() << "x" << a.Height() << "/" << a.BandWidth() << " against "
               << b.Width() << "x" << b.Height() << "/" << b.BandWidth();
    if (a.ClearValue() != b.ClearValue()) return ::testing::AssertionFailure() << "clear values differ";
    if (a.Bytes() != b.Bytes())
        return ::testing::AssertionFailure() << "bytes held differ: " << a.Bytes() << " against " << b.Bytes();
    // Rounds up so that a partly filled last band is included: width 130 with bands of 64 gives
    // (130 + 63) / 64 = 3. A zero width gives no bands and skips the division.
    const int bands = a.Width() > 0 ? (a.Width() + a.BandWidth() - 1) / a.BandWidth() : 0;
    for (int band = 0; band < bands; ++band) {
        for (int y = 0; y < a.Height(); ++y) {
            const qevSprite::Run *ra = a.RunsBegin(band, y), *ea = a.RunsEnd(band, y);
            const qevSprite::Run *rb = b.RunsBegin(band, y), *eb = b.RunsEnd(band, y);
            // Equal counts let the loop below step both lists together while testing only the end
            // of the first.
            if (ea - ra != eb - rb)
                return ::testing::AssertionFailure() << "run counts differ in band " << band << " row " << y;
            for (; ra != ea; ++ra, ++rb) {
                if (ra->x != rb->x || ra->length != rb->length || ra->offset != rb->offset || ra->opaque != rb->opaque)
                    return ::testing::AssertionFailure() << "runs differ in band " << band << " row " << y;
                for (int i = 0; i < ra->length; ++i)
                    if (a.Pixels()[ra->offset + i] != b.Pixels()[rb->offset + i])
                        return ::testing::AssertionFailure()
                               << "pixels differ at " << ra->x + i << "," << y << ": " << std::hex
                               << a.Pixels()[ra->offset + i] << " against " << b.Pixels()[rb->offset + i];
            }
        }
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SamePicture(const qevDecodedPicture& a, const qevDecodedPicture& b) {
    if (a.missing != b.missing) return ::testing::AssertionFailure() << "one is missing";
    // The ! turns each pointer into a bool, so this compares presence and not addresses. After it,
    // testing one side for null is enough for both.
    if (!a.sprite != !b.sprite || !a.surface != !b.surface)
        return ::testing::AssertionFailure() << "one has runs or a surface the other has not";
    // Runs take precedence: when a sprite is present, the surfaces are not looked at.
    if (a.sprite) return SameRuns(*a.sprite, *b.sprite);
    if (!a.surface) return ::testing::AssertionSuccess();
    SDL_Surface *s = a.surface, *t = b.surface;
    if (s->format->format != t->format->format || s->w != t->w || s->h != t->h)
        return ::testing::AssertionFailure() << "surfaces differ in layout or size";
    SDL_BlendMode ms, mt;
    SDL_GetSurfaceBlendMode(s, &ms);
    SDL_GetSurfaceBlendMode(t, &mt);
    if (ms != mt) return ::testing::AssertionFailure() << "blend modes differ";
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Rows are found through each surface's own pitch, because two surfaces of equal width
            // may pad their rows differently. The read takes four bytes a pixel and so expects a
            // 32-bit layout.
            const uint32_t p =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
            const uint32_t q =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(t->pixels) + y * t->pitch)[x];
            if (p != q) return ::testing::AssertionFailure() << "surface pixels differ at " << x << "," << y;
        }
    return ::testing::AssertionSuccess();
}

}  // namespace hwtest

#pragma once
// Glyph drawing shared by the drawing and text sources of the screen.
#include <SDL.h>
#include <cstdint>
#include "engine/qevTypes.h"

class qevScreenImpl;

// One glyph of a string: its rectangle in the font picture and where it lands (plain
// fields: a string's worth lives on the stack uninitialised).
struct qevGlyphRun {
    int32_t left, top, right, bottom;
    int32_t x, y;
};

// Draws a string's glyphs in order, each clipped as a picture is: at alpha byte 255 by
// their own alpha, else every pixel of each rectangle at alphaByte / 255. The font
// picture and the back buffer are made ready once for the whole string. version: the
// picture's version (qevImageImpl), for a kept frame to see its pixels change.
void qevScreenDrawGlyphs(qevScreenImpl* impl, SDL_Surface* surface, uint32_t version, const qevGlyphRun* glyphs,
                         int count, int alphaByte);

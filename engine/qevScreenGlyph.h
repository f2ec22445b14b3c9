#pragma once
// Glyph drawing shared by the drawing and text sources of the screen.
#include <SDL.h>
#include "engine/qevTypes.h"

class qevScreenImpl;

// Clips the glyph rectangle and draws it: SDL's blit at alpha byte 255, else the
// general blitter at alphaByte / 255.
void qevScreenDrawGlyph(qevScreenImpl* impl, SDL_Surface* surface, qevRect rect, int x, int y, int alphaByte);

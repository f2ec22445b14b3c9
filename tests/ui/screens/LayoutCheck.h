#pragma once
// The layout check of one screen picture: from the record of what its frame drew, every
// text inside the screen and inside its dialog, no two controls (nor a text and another
// thing) on top of each other, and a tip's text in good contrast with what the screen
// composes under it.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/qevDrawRecord.h"

namespace layout {

// Two things a screen lays over each other on purpose: each is matched by a part of its
// name (see Name); an empty part matches anything.
struct Allowed {
    std::string first, second;
};

// The name of a drawn thing as the findings give it.
std::string Name(const qevDrawn& item, const std::vector<qevDrawnScene>& scenes);

// Pictures kept as runs of pixels are drawn without a record of their pixels: this gives
// every loaded picture its surface, so that the next frame records all it draws.
void KeepSurfaces();

// The part of a drawn picture that shows (alpha at least half), in screen pixels.
qevRect Solid(const qevDrawn& item);

// Every fault of the frame's front screen (the last scene drawn and the tips over it);
// the pictures' sources are read while the record holds them.
std::vector<std::string> Check(const std::vector<qevDrawn>& items, const std::vector<qevDrawnScene>& scenes,
                               int screenWidth, int screenHeight, const std::vector<Allowed>& allowed);

// The contrast ratio of two colours (1 to 21).
double Contrast(uint8_t r1, uint8_t g1, uint8_t b1, uint8_t r2, uint8_t g2, uint8_t b2);

}  // namespace layout

#pragma once
// The screen pictures on one contact sheet: a quarter-size copy of each, in order, with its
// name under it.
#include <SDL.h>

#include <string>
#include <vector>

namespace screens {

struct Shot {
    std::string name;
    SDL_Surface* image;  // owned by the caller
};

// Writes the sheet as a PNG; false when it cannot.
bool WriteSheet(const std::vector<Shot>& shots, const std::string& path);

}  // namespace screens

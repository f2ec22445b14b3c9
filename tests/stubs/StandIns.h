#pragma once
// STAND-IN probes: what the test stand-ins of the engine's image, sound and screen
// classes recorded. These go away with the stand-ins.
#include <string>
#include <vector>

namespace standin {

struct ImageCounts {
    int images = 0, grids = 0, tiledGrids = 0, strips = 0, destroyed = 0;
    std::vector<std::string> files;  // every file name loaded, in order
};
ImageCounts& Images();

struct SoundCall {
    std::string file;
    std::string op;  // "play", "stop", "volume"
    float value = 0.0f;
};
struct SoundLog {
    int effectsCreated = 0, effectsDestroyed = 0, tracksCreated = 0, tracksDestroyed = 0;
    std::vector<SoundCall> calls;
};
SoundLog& Sounds();
// Makes every track and effect of that file report playing (or not).
void SetPlaying(const std::string& file, bool playing);

struct DrawCall {
    std::string op;
    const void* object = nullptr;
    int x = 0, y = 0, frame = -1, percent = 100;
    float alpha = 1.0f;
    bool centred = false;
};
std::vector<DrawCall>& Draws();
// The screen stand-in exists after this (qevScreen::Get is null before).
void CreateScreen();

void ResetAll();

}  // namespace standin

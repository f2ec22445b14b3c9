// STAND-IN for the screen's image blitters: records each draw. Delete with the
// other stand-ins once the real screen is in.
#include "engine/qevScreen.h"
#include "stubs/StandIns.h"

namespace {
// Set by the first Create and cleared by Destroy, so Get returns null before the one and after the
// other.
qevScreen* g_screen = nullptr;
qevFont* g_font = nullptr;
void Add(const char* op, const void* object, int x, int y, int frame, float alpha, int percent, bool centred) {
    // Percent goes before alpha here, the reverse of the parameter order; the braces fill DrawCall
    // by position.
    standin::Draws().push_back({op, object, x, y, frame, percent, alpha, centred});
}
}  // namespace

namespace standin {
std::vector<DrawCall>& Draws() {
    // A local static is built on first use, so a draw can be recorded whatever order the program's
    // globals start up in.
    static std::vector<DrawCall> draws;
    return draws;
}
void CreateScreen() { qevScreen::Create(1024, 768, "test", true, 32); }
void ResetAll() {
    // The logs are emptied in place, so references to them stay valid; the screen and the font are
    // left as they are.
    Images() = ImageCounts();
    Sounds() = SoundLog();
    Draws().clear();
}
}  // namespace standin

// The size and the other arguments are ignored, and a second call before Destroy hands back the
// same screen.
qevScreen* qevScreen::Create(int, int, const char*, bool, int) {
    if (!g_screen) g_screen = new qevScreen();
    return g_screen;
}
qevScreen* qevScreen::Get() { return g_screen; }
void qevScreen::Destroy() {
    delete g_screen;
    g_screen = nullptr;
}
void qevScreen::SetFont(qevFont* font) { g_font = font; }
qevFont* qevScreen::GetFont() const { return g_font; }
void qevScreen::DrawImage(const qevImage* image, int x, int y) { Add("image", image, x, y, -1, 1.0f, 100, false); }
void qevScreen::DrawImageAlpha(const qevImage* image, int x, int y, float alpha) {
    Add("imageAlpha", image, x, y, -1, alpha, 100, false);
}
void qevScreen::DrawImageAlphaScaled(const qevImage* image, int x, int y, float alpha, int percent, bool centred) {
    Add("imageAlphaScaled", image, x, y, -1, alpha, percent, centred);
}
void qevScreen::DrawFrame(const qevImageGrid* grid, int x, int y, int frame) {
    Add("frame", grid, x, y, frame, 1.0f, 100, false);
}
void qevScreen::DrawFrameAlpha(const qevImageGrid* grid, int x, int y, int frame, float alpha) {
    Add("frameAlpha", grid, x, y, frame, alpha, 100, false);
}
void qevScreen::DrawFrameAlphaScaled(const qevImageGrid* grid, int x, int y, int frame, float alpha, int percent,
                                     bool centred) {
    Add("frameAlphaScaled", grid, x, y, frame, alpha, percent, centred);
}

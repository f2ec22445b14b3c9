// PLACEHOLDER: empty drawing and text members so this branch links on its own.
// The real ones live in qevScreenDraw.cpp and qevScreenText.cpp; delete this
// file when those arrive.
#include "engine/qevScreen.h"

// Lets callers of the screen's drawing and text members compile and link while nothing is drawn:
// each body ignores its arguments, touches no screen state and returns at once. The members don't
// depend on each other, so they can be called in any order. Once the real definitions are linked
// in, these must go, or the linker meets two of each.
void qevScreen::FillRect(qevRect&, qevColor) {}
// The rectangle is taken by non-const reference, but it comes back unchanged here.
void qevScreen::FillRectRGBA(qevRect&, float, float, float, float) {}
void qevScreen::DrawLine(int, int, int, int, qevColor) {}
void qevScreen::DrawLineRGBA(int, int, int, int, float, float, float, float) {}
void qevScreen::DrawFadingLine(int, int, int, int, qevColor, float, float) {}
void qevScreen::DrawRect(const qevRect&, qevColor) {}
void qevScreen::CopyPixels(int, int, int, int, int, const void*, int) {}
// Nothing is written to the image, so a caller that reads it afterwards finds the pixels it held
// before.
void qevScreen::CopyToImage(qevImage*, const qevRect&, int, int) {}

// From here on the image and grid pointers are never dereferenced, so even null passes without
// effect.
void qevScreen::DrawImage(const qevImage*, int, int) {}
void qevScreen::DrawImageAlpha(const qevImage*, int, int, float) {}
void qevScreen::DrawImageRectAlpha(const qevImage*, int, int, const qevRect&, float) {}
void qevScreen::DrawCell(const qevImageGrid*, int, int, int, int) {}
void qevScreen::DrawFrame(const qevImageGrid*, int, int, int) {}
void qevScreen::DrawFrameAlpha(const qevImageGrid*, int, int, int, float) {}
void qevScreen::DrawImageScaled(const qevImage*, int, int, int, bool) {}
void qevScreen::DrawImageAlphaScaled(const qevImage*, int, int, float, int, bool) {}
void qevScreen::DrawCellScaled(const qevImageGrid*, int, int, int, int, int, bool) {}
void qevScreen::DrawCellAlphaScaled(const qevImageGrid*, int, int, int, int, float, int, bool) {}
void qevScreen::DrawFrameScaled(const qevImageGrid*, int, int, int, int, bool) {}
void qevScreen::DrawFrameAlphaScaled(const qevImageGrid*, int, int, int, float, int, bool) {}
void qevScreen::DrawFrameAlphaScaledF(const qevImageGrid*, int, int, int, float, float, bool) {}
void qevScreen::DrawImageTinted(const qevImage*, int, int, qevColor, float, float) {}
void qevScreen::DrawFrameTinted(const qevImageGrid*, int, int, int, qevColor, float, float) {}

// The result is 0 whatever the text: "abc" and "" give the same.
int qevScreen::DrawTextSpan(const char*, int, int, int, bool, qevColor, qevFont*) { return 0; }
void qevScreen::DrawText(const char*, int, int, qevColor, qevFont*) {}
void qevScreen::DrawTextRight(const char*, int, int, qevColor, qevFont*) {}
void qevScreen::DrawTextCentred(const char*, int, int, qevColor, qevFont*) {}
// Also 0 for every input, whatever the width or flag passed.
int qevScreen::DrawJustifiedText(const char*, int, int, int, qevColor, qevFont*, bool) { return 0; }

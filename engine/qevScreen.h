#pragma once
#include <cstdint>
#include "engine/qevTypes.h"

class qevImage;
class qevImageGrid;
class qevFont;
class qevScreenImpl;

// One row of qevScreen::BlendColourRows: an alpha for each of the columns [left, right)
// (alpha[0] is column left); the rest of the row, or all of it without alphas, takes the
// even alpha.
struct qevAlphaRow {
    const uint8_t* alpha = nullptr;
    int left = 0, right = 0;
};

// The single screen: window, back buffer, frame tick and all drawing.
// Screen and window handling live in qevScreen.cpp, the drawing primitives in
// qevScreenDraw.cpp, the text operations in qevScreenText.cpp.
class qevScreen {
public:
    static qevScreen* Create(int width, int height, const char* title, bool windowed, int bitsPerPixel);
    static qevScreen* Get();
    static void Destroy();

    // Test aid: a screen with only a back buffer (no window, not the one Get returns).
    static qevScreen* CreateForTest(int width, int height);
    static void DestroyForTest();

    // A frame's draws, from BeginFrame to its end (EndFrame, which the frame tick calls),
    // are kept and made at the end, only in the tiles of the back buffer where they differ
    // from the last frame's: the same pixels as drawing them all. Anything that writes the
    // back buffer other than through the screen calls ForgetLastFrame before it writes;
    // reading it back (CopyToImage) draws what is kept first.
    void BeginFrame();
    void EndFrame();
    bool IsFrameOpen() const;
    void ForgetLastFrame();

    void SetFrameRate(int framesPerSecond);
    int GetFrameRate() const;
    void FrameTick();
    void PumpEvents();
    void RequestQuit();
    bool IsQuitRequested() const;

    // Test aid: with pacing off the frame tick never sleeps (the deadline is
    // still kept). On by default.
    void SetPacing(bool enabled);
    bool IsPacing() const;

    int GetWidth() const;
    int GetHeight() const;
    bool IsWindowed() const;
    bool IsFullscreen() const;
    void EnterFullscreen();
    void LeaveFullscreen();

    void SetCursorImage(qevImage* image, int hotX, int hotY);
    void ShowCustomCursor(bool show);
    static qevPoint& GetMousePosition(qevPoint& out);

    void SetFont(qevFont* font);
    qevFont* GetFont() const;
    void SetClipRect(int left, int top, int right, int bottom);
    void ResetClipRect();
    qevRect GetClipRect() const;
    bool UseFastFades() const { return true; }

    // Drawing primitives.
    void FillRect(qevRect& rect, qevColor color);
    void FillRectRGBA(qevRect& rect, float red, float green, float blue, float alpha);
    void DrawLine(int x1, int y1, int x2, int y2, qevColor color);
    void DrawLineRGBA(int x1, int y1, int x2, int y2, float red, float green, float blue, float alpha);
    void DrawFadingLine(int x1, int y1, int x2, int y2, qevColor color, float startAlpha, float endAlpha);
    void DrawRect(const qevRect& rect, qevColor color);
    void CopyPixels(int x, int y, int width, int height, int format, const void* pixels, int pitch);
    void CopyToImage(qevImage* image, const qevRect& source, int x, int y);
    // The colour over the area (within the clip), each pixel by its alpha a: colour bytes
    // become (c x a + d x (255 - a) + 127) >> 8, alpha bytes stay. rows: one per row of
    // the area, from its top. A caller that keeps its rows gives a key that changes
    // whenever their alphas do, and leaves them as they are until the frame ends; without
    // one (0) an open frame copies them and draws them again every frame.
    void BlendColourRows(const qevRect& area, qevColor colour, uint8_t evenAlpha, const qevAlphaRow* rows,
                         uint64_t contentKey = 0);

    // Image drawing.
    void DrawImage(const qevImage* image, int x, int y);
    void DrawImageAlpha(const qevImage* image, int x, int y, float alpha);
    void DrawImageRectAlpha(const qevImage* image, int x, int y, const qevRect& source, float alpha);
    void DrawCell(const qevImageGrid* grid, int x, int y, int row, int column);
    void DrawFrame(const qevImageGrid* grid, int x, int y, int frame);
    void DrawFrameAlpha(const qevImageGrid* grid, int x, int y, int frame, float alpha);
    void DrawImageScaled(const qevImage* image, int x, int y, int percent, bool centred);
    void DrawImageAlphaScaled(const qevImage* image, int x, int y, float alpha, int percent, bool centred);
    void DrawCellScaled(const qevImageGrid* grid, int x, int y, int row, int column, int percent, bool centred);
    void DrawCellAlphaScaled(const qevImageGrid* grid, int x, int y, int row, int column, float alpha, int percent,
                             bool centred);
    void DrawFrameScaled(const qevImageGrid* grid, int x, int y, int frame, int percent, bool centred);
    void DrawFrameAlphaScaled(const qevImageGrid* grid, int x, int y, int frame, float alpha, int percent,
                              bool centred);
    void DrawFrameAlphaScaledF(const qevImageGrid* grid, int x, int y, int frame, float alpha, float scale,
                               bool centred);
    void DrawImageTinted(const qevImage* image, int x, int y, qevColor tint, float alpha, float scale);
    void DrawFrameTinted(const qevImageGrid* grid, int x, int y, int frame, qevColor tint, float alpha, float scale);

    // Text.
    int DrawTextSpan(const char* text, int length, int x, int y, bool measureOnly, qevColor color, qevFont* font);
    void DrawText(const char* text, int x, int y, qevColor color = qevColor(), qevFont* font = nullptr);
    void DrawTextRight(const char* text, int rightX, int y, qevColor color = qevColor(), qevFont* font = nullptr);
    void DrawTextCentred(const char* text, int centreX, int y, qevColor color = qevColor(), qevFont* font = nullptr);
    int DrawJustifiedText(const char* text, int x, int y, int width, qevColor color, qevFont* font, bool measureOnly);

    qevScreenImpl* Impl() const { return m_impl; }

private:
    qevScreen() = default;
    ~qevScreen() = default;
    qevScreenImpl* m_impl = nullptr;
};

// Free function form of qevScreen::GetMousePosition.
qevPoint& qevGetMousePosition(qevPoint& out);

#pragma once
// The splash movie's player. The movie was drawn by a browser-plugin control that this
// platform does not have, so no control is ever made: Open fails, and every other
// operation is that of a closed player (nothing done, no frames). The splash then shows
// its pictures.
#include <cstdint>

class IFlashPlayer {
public:
    virtual ~IFlashPlayer() = default;
    virtual bool Open(const char* name, int width, int height) = 0;
    virtual void Close() = 0;
    virtual bool NextFrame(const uint32_t** pixels) = 0;
    virtual void Play() = 0;
    virtual void StopPlay() = 0;
    virtual void Unload() = 0;
    virtual void GotoFrame(int frame) = 0;
    virtual bool HasFrames() = 0;
};

class CFlashPlayer : public IFlashPlayer {
public:
    CFlashPlayer() = default;
    ~CFlashPlayer() override;

    bool Open(const char* name, int width, int height) override;
    void Close() override;
    // The next frame's pixels (32 bits, top-down rows of width pixels), or false.
    bool NextFrame(const uint32_t** pixels) override;
    void Play() override {}
    void StopPlay() override;
    void Unload() override;
    void GotoFrame(int frame) override;
    bool HasFrames() override;

    bool HasControl() const { return m_control != nullptr; }
    int GetFrameCounter() const { return m_frame; }
    // The movie file Open would load: "name.swf" for a path, else in the current folder.
    static bool MoviePath(const char* name, char* out, int size);

private:
    // The control, where the platform has one; none here.
    void* CreateControl();

    void* m_hostWindow = nullptr;
    int32_t m_width = 0, m_height = 0;
    void* m_module = nullptr;
    void* m_control = nullptr;     // the control's object
    void* m_flash = nullptr;       // its movie interface
    void* m_view = nullptr;        // its drawing interface
    uint32_t* m_pixels = nullptr;  // the frame buffer, width x height
    int32_t m_frame = -1;
};

#pragma once
#include <cstdint>
#include <memory>
#include "engine/qevScene.h"

class qevImageGrid;

// A scene with its own nested loop: DoModal runs update, draw and the frame
// tick until the dialog is done, the window closes or the parent goes away.
class qevDialog : public qevScene {
public:
    qevDialog();
    ~qevDialog() override;  // deletes every child control

    int32_t DoModal(qevScene* parent, bool modeless);

    void Update() override;
    void Draw() override;

    virtual bool IsDone() = 0;
    virtual int32_t GetResult() = 0;

    void CentreOnScreen(int width, int height);
    void MoveTo(int x, int y);

    qevScene* GetParent() const { return m_parent; }
    // Test aid: the innermost dialog whose loop is running, or none.
    static qevDialog* Running() { return s_running; }
    // Whether a modal loop runs, so that its dialog covers the scene.
    static bool ModalRunning() { return s_modalLoops > 0; }
    bool IsModeless() const { return m_modeless; }

private:
    static qevDialog* s_running;
    static int s_modalLoops;
    qevScene* m_parent = nullptr;
    bool m_modeless = false;
    qevScreen* m_screen = nullptr;
};

// A resizable background.
class qevBackground {
public:
    virtual void SetSize(int width, int height) = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual void Draw(int x, int y, float alpha) = 0;
    virtual ~qevBackground() = default;
};

// A frame drawn in nine pieces from a grid of at least nine frames.
class qevTiledBackground : public qevBackground {
public:
    qevTiledBackground(qevImageGrid* grid, int width, int height);

    void SetSize(int width, int height) override;
    int GetWidth() const override;
    int GetHeight() const override;
    void Draw(int x, int y, float alpha) override;

    int GetTilesAcross() const { return m_tilesAcross; }
    int GetTilesDown() const { return m_tilesDown; }

    // How far the frame images reach beyond the reported size (their shadow).
    static int s_overlapX;
    static int s_overlapY;

private:
    int32_t m_tileWidth = 0, m_tileHeight = 0;
    int32_t m_tilesAcross = 2, m_tilesDown = 2;
    qevImageGrid* m_grid;  // not owned
    qevScreen* m_screen;
};

// A dialog with a tiled frame that can fade in and out.
class qevTiledDialog : public qevDialog {
public:
    explicit qevTiledDialog(bool animate);
    ~qevTiledDialog() override;

    bool IsDone() override { return m_done; }

    void CreateFrame(qevImageGrid* grid, int width, int height);
    void Close();
    void MoveTo(int x, int y);

    float GetAlpha() const { return m_alpha; }
    qevTiledBackground* GetFrame() const { return m_frame.get(); }

protected:
    void OnDraw() override;
    void OnUpdate() override;
    void OnActivate(bool active) override;
    virtual void DrawContents() = 0;
    // The frame's opacity this frame: the fade's, a modeless dialog's at 70%.
    virtual float FrameAlpha() const;

private:
    bool SceneChanged();

    int32_t m_frameX = 0, m_frameY = 0;
    int32_t m_sceneAtStart = 0;
    std::unique_ptr<qevTiledBackground> m_frame;
    bool m_animate;
    bool m_fadingIn = false, m_fadingOut = false;
    float m_alpha = 1.0f;
    bool m_done = false;
};

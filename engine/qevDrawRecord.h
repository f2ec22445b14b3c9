#pragma once
// A record of what one frame draws, kept only while someone asks for it: every
// picture, fill and text with the box it covers on the screen and the scene and
// control that drew it. The screen pictures tool and the layout check read it.
#include <SDL.h>
#include <cstdint>
#include <string>
#include <vector>
#include "engine/qevTypes.h"

class qevScene;

struct qevDrawn {
    enum Kind { Picture, Fill, Text, Frame };
    Kind kind = Picture;
    qevRect box{};                    // screen pixels covered, before the clip
    qevRect shown{};                  // the part inside the clip
    qevRect clip{};                   // the clip rectangle it was drawn under
    const qevScene* scene = nullptr;  // none: drawn outside any scene's drawing
    const void* control = nullptr;    // the control drawing it; none for the scene's own drawing
    int32_t controlId = 0;
    bool overlay = false;  // drawn in the overlay pass (hints, drag pictures)
    float alpha = 1.0f;
    bool tile = false;  // one tile of a dialog's frame (the Frame item holds the whole)
    std::string text;   // a text's characters
    qevColor color{};   // a text's or a fill's colour
    // A picture's source, held for the frame's lifetime (a counted reference).
    SDL_Surface* surface = nullptr;
    qevRect source{};
    float scale = 1.0f;
    int32_t order = 0;
};

struct qevDrawnScene {
    const qevScene* scene = nullptr;
    qevRect rect{};
    bool dialog = false;
    bool modeless = false;
    std::string name;  // the scene's class name
};

class qevDrawRecord {
public:
    // Starts (or restarts) recording; Stop frees the record.
    static void Start();
    static void Stop();
    static bool IsOn() { return s_on; }
    static void Clear();

    static const std::vector<qevDrawn>& Items();
    static const std::vector<qevDrawnScene>& Scenes();

    // Called by the drawing code.
    static void Picture(SDL_Surface* surface, const qevRect& source, int x, int y, float scale, float alpha,
                        const qevRect& clip);
    static void Fill(const qevRect& box, qevColor color, float alpha, const qevRect& clip);
    static void Text(const char* text, int length, const qevRect& box, qevColor color, const qevRect& clip);
    static void Frame(const qevRect& box);
    // The inked part of a glyph cell of a font picture, in the cell's own pixels.
    static qevRect Ink(SDL_Surface* surface, const qevRect& cell);

    // Who is drawing; the scope puts the previous owner back.
    class Owner {
    public:
        Owner(const qevScene* scene, const void* control, int32_t controlId, bool overlay);
        ~Owner();

    private:
        const qevScene* m_scene;
        const void* m_control;
        int32_t m_controlId;
        bool m_overlay;
    };
    static void NoteScene(const qevScene* scene, const qevRect& rect, bool dialog, bool modeless, const char* name);

    // While a tiled frame draws, its pictures are marked as its tiles.
    class Tiles {
    public:
        Tiles();
        ~Tiles();
    };

private:
    static bool s_on;
};

/*
 * Collects drawing operations and scenes in one shared state, so that a frame can be examined
 * after it is drawn. The recording calls do nothing until Start switches recording on. Owner and
 * Tiles scopes keep the current scene, control and tile depth in that state, and Add stamps them
 * on each new item. Clear drops both lists and gives back the surfaces that the pictures hold.
 */
#include "engine/qevDrawRecord.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace {

struct RecordState {
    int tiles = 0;
    const qevScene* scene = nullptr;
    const void* control = nullptr;
    int32_t controlId = 0;
    bool overlay = false;
    std::vector<qevDrawn> items;
    std::vector<qevDrawnScene> scenes;
};

RecordState& State() {
    static RecordState state;
    return state;
}

bool Recording() { return qevDrawRecord::IsOn(); }

qevRect Intersect(const qevRect& a, const qevRect& b) {
    qevRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

// The returned reference points into the item list, so it holds only until the next Add, which may
// move the list.
qevDrawn& Add(qevDrawn::Kind kind, const qevRect& box) {
    RecordState& s = State();
    qevDrawn d;
    d.kind = kind;
    d.box = box;
    d.shown = box;
    d.scene = s.scene;
    d.control = s.control;
    d.controlId = s.controlId;
    d.overlay = s.overlay;
    // The tile count is a depth, so nested scopes keep marking until the outermost one ends.
    d.tile = s.tiles > 0;
    d.order = static_cast<int32_t>(s.items.size());
    s.items.push_back(d);
    return s.items.back();
}

}  // namespace

bool qevDrawRecord::s_on = false;

void qevDrawRecord::Start() {
    Clear();
    s_on = true;
}

void qevDrawRecord::Stop() {
    Clear();
    s_on = false;
}

// The items don't free their surfaces themselves, so this must happen before the list is emptied.
// The owner and tile depth stay, because scopes still open will restore or lower them.
void qevDrawRecord::Clear() {
    RecordState& s = State();
    for (qevDrawn& d : s.items)
        if (d.surface) SDL_FreeSurface(d.surface);
    s.items.clear();
    s.scenes.clear();
}

const std::vector<qevDrawn>& qevDrawRecord::Items() { return State().items; }

const std::vector<qevDrawnScene>& qevDrawRecord::Scenes() { return State().scenes; }

void qevDrawRecord::Picture(SDL_Surface* surface, const qevRect& source, int x, int y, float scale, float alpha,
                            const qevRect& clip) {
    if (!Recording() || !surface) return;
    // Adding 0.5 before the cast rounds to the nearest pixel: a width of 15 at scale 0.5 gives 7.5
    // and is recorded as 8.
    const int w = static_cast<int>(source.Width() * scale + 0.5f);
    const int h = static_cast<int>(source.Height() * scale + 0.5f);
    qevDrawn& d = Add(qevDrawn::Picture, qevRect{x, y, x + w, y + h});
    d.shown = Intersect(d.box, clip);
    d.clip = clip;
    d.alpha = alpha;
    d.surface = surface;
    // SDL_FreeSurface in Clear takes this count off again. Without it, a surface released by its
    // owner would leave the item with a dead pointer.
    ++surface->refcount;
    d.source = source;
    d.scale = scale;
}

void qevDrawRecord::Fill(const qevRect& box, qevColor color, float alpha, const qevRect& clip) {
    if (!Recording()) return;
    qevDrawn& d = Add(qevDrawn::Fill, box);
    d.clip = clip;
    d.color = color;
    d.alpha = alpha;
}

void qevDrawRecord::Text(const char* text, int length, const qevRect& box, qevColor color, const qevRect& clip) {
    if (!Recording() || !text) return;
    qevDrawn& d = Add(qevDrawn::Text, box);
    d.shown = Intersect(box, clip);
    d.clip = clip;
    d.text.assign(text, static_cast<size_t>(std::max(length, 0)));
    d.color = color;
    d.alpha = color.a / 255.0f;
}

void qevDrawRecord::Frame(const qevRect& box) {
    if (!Recording()) return;
    Add(qevDrawn::Frame, box);
}

qevRect qevDrawRecord::Ink(SDL_Surface* surface, const qevRect& cell) {
    static std::map<std::tuple<const SDL_Surface*, int, int>, qevRect> known;
    const auto key = std::make_tuple(static_cast<const SDL_Surface*>(surface), cell.left, cell.top);
    auto it = known.find(key);
    if (it != known.end()) return it->second;
    qevRect ink{0, 0, 0, 0};
    if (surface && surface->format->BytesPerPixel == 4 && surface->format->Amask) {
        // The edges start inverted, so the first inked pixel sets all four. Right and bottom lie
        // one past the last inked pixel: ink in rows 2 to 7 gives top 2 and bottom 8. Without ink,
        // bottom stays 0 and the result is empty.
        int top = cell.Height(), bottom = 0, left = cell.Width(), right = 0;
        SDL_LockSurface(surface);
        for (int y = std::max(cell.top, 0); y < std::min(cell.bottom, surface->h); ++y) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
            for (int x = std::max(cell.left, 0); x < std::min(cell.right, surface->w); ++x)
                if (((row[x] & surface->format->Amask) >> surface->format->Ashift) >= 64) {
                    top = std::min(top, y - cell.top);
                    bottom = std::max(bottom, y - cell.top + 1);
                    left = std::min(left, x - cell.left);
                    right = std::max(right, x - cell.left + 1);
                }
        }
        SDL_UnlockSurface(surface);
        if (bottom > top) ink = {left, top, right, bottom};
    } else {
        // Without an alpha mask there is nothing to tell ink from background, so the whole cell
        // counts.
        ink = {0, 0, cell.Width(), cell.Height()};
    }
    known[key] = ink;
    return ink;
}

// The old owner is read in the initialisers, before the body replaces it. Scopes must end in
// reverse order, as locals do.
qevDrawRecord::Owner::Owner(const qevScene* scene, const void* control, int32_t controlId, bool overlay)
    : m_scene(State().scene), m_control(State().control), m_controlId(State().controlId), m_overlay(State().overlay) {
    State().scene = scene;
    State().control = control;
    State().controlId = controlId;
    State().overlay = overlay;
}

qevDrawRecord::Owner::~Owner() {
    State().scene = m_scene;
    State().control = m_control;
    State().controlId = m_controlId;
    State().overlay = m_overlay;
}

void qevDrawRecord::NoteScene(const qevScene* scene, const qevRect& rect, bool dialog, bool modeless,
                              const char* name) {
    RecordState& s = State();
    if (!s_on) return;
    // A scene noted again only has its rectangle updated; the flags and name of the first call
    // stay.
    for (qevDrawnScene& n : s.scenes)
        if (n.scene == scene) {
            n.rect = rect;
            return;
        }
    s.scenes.push_back({scene, rect, dialog, modeless, name ? name : ""});
}

qevDrawRecord::Tiles::Tiles() { ++State().tiles; }

qevDrawRecord::Tiles::~Tiles() { --State().tiles; }

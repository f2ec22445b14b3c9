#include "LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <map>

#include "core/CImageTable.h"
#include "engine/qevImage.h"

namespace layout {

namespace {

// The tips' texts are large and bold: the contrast asked of large text.
constexpr double kLeastContrast = 3.0;

bool Empty(const qevRect& r) { return r.right <= r.left || r.bottom <= r.top; }

// Boxes that share more than a pixel's edge (a line's end touching a label does not count).
bool Meet(const qevRect& a, const qevRect& b) {
    return !Empty(a) && !Empty(b) && a.left + 1 < b.right && b.left + 1 < a.right && a.top + 1 < b.bottom &&
           b.top + 1 < a.bottom;
}

bool Holds(const qevRect& outer, const qevRect& inner) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

qevRect Union(const qevRect& a, const qevRect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

qevRect Meeting(const qevRect& a, const qevRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

std::string Box(const qevRect& r) {
    char s[64];
    std::snprintf(s, sizeof s, "(%d,%d)-(%d,%d)", r.left, r.top, r.right, r.bottom);
    return s;
}

uint32_t SourcePixel(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
}

bool HasAlpha(SDL_Surface* s) { return s->format->Amask != 0; }

int AlphaOf(SDL_Surface* s, uint32_t p) {
    uint8_t r, g, b, a;
    SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
    return a;
}

// The part of a picture that shows (alpha at least half), in screen pixels.
qevRect SolidBox(const qevDrawn& d) {
    if (d.kind == qevDrawn::Fill) return d.alpha >= 0.3f ? d.shown : qevRect{};
    if (d.kind != qevDrawn::Picture || !d.surface) return {};
    if (d.alpha < 0.5f) return {};
    SDL_Surface* s = d.surface;
    if (!HasAlpha(s) || s->format->BytesPerPixel != 4) return d.shown;
    const qevRect src = Meeting(d.source, qevRect{0, 0, s->w, s->h});
    int left = src.right, right = src.left, top = src.bottom, bottom = src.top;
    SDL_LockSurface(s);
    for (int y = src.top; y < src.bottom; ++y)
        for (int x = src.left; x < src.right; ++x)
            if (AlphaOf(s, SourcePixel(s, x, y)) >= 128) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
    SDL_UnlockSurface(s);
    if (right <= left) return {};
    const float k = d.scale;
    qevRect r{d.box.left + static_cast<int>((left - d.source.left) * k),
              d.box.top + static_cast<int>((top - d.source.top) * k),
              d.box.left + static_cast<int>(std::ceil((right - d.source.left) * k)),
              d.box.top + static_cast<int>(std::ceil((bottom - d.source.top) * k))};
    return Meeting(r, d.shown);
}

const std::map<const SDL_Surface*, std::string>& PictureNames() {
    static std::map<const SDL_Surface*, std::string> names;
    names.clear();
    for (const CImageRow& row : g_ImageRows) {
        if (!row.file) continue;
        for (const qevImage* image : {static_cast<const qevImage*>(row.image), static_cast<const qevImage*>(row.strip),
                                      static_cast<const qevImage*>(row.grid)})
            if (image && image->GetSurface()) names[image->GetSurface()] = row.file;
    }
    return names;
}

std::string SceneName(const qevScene* scene, const std::vector<qevDrawnScene>& scenes) {
    for (const qevDrawnScene& s : scenes)
        if (s.scene == scene) {
            std::string n = s.name;
            // The mangled class name: its letters after the leading length.
            size_t i = 0;
            while (i < n.size() && n[i] >= '0' && n[i] <= '9') ++i;
            return n.substr(i);
        }
    return "?";
}

std::string ItemName(const qevDrawn& d, const std::map<const SDL_Surface*, std::string>& pictures) {
    switch (d.kind) {
        case qevDrawn::Text: return "text \"" + (d.text.size() > 40 ? d.text.substr(0, 40) + "..." : d.text) + "\"";
        case qevDrawn::Fill: return "fill " + Box(d.box);
        case qevDrawn::Frame: return "frame " + Box(d.box);
        case qevDrawn::Picture: {
            auto it = pictures.find(d.surface);
            return "picture " + (it != pictures.end() ? it->second : std::string("(own)")) + " " + Box(d.box);
        }
    }
    return "?";
}

// A control and what it drew, or one thing the scene drew itself.
struct Element {
    const qevScene* scene = nullptr;
    const void* control = nullptr;
    int32_t controlId = 0;
    std::string name;
    qevRect solid{};
    int first = 0, last = 0;  // draw order
    std::vector<const qevDrawn*> texts;
    bool isText = false;
    bool backdrop = false;   // a scene's background: what lies on it may lie anywhere on it
    bool scrolling = false;  // drawn in a list's window (a clip narrower than the screen)
};

// A picture the size of a background (or a piece of the house map) that the screen lays
// its texts and controls on.
bool Backdrop(const qevDrawn& d, const std::map<const SDL_Surface*, std::string>& pictures) {
    const long area = long(d.box.Width()) * d.box.Height();
    if (d.kind == qevDrawn::Fill) return area >= 200000;
    const bool named = pictures.count(d.surface) != 0;
    return area >= (named ? 200000 : 60000);
}

// The same words twice, at most two pixels apart: a shadow, or a label with a caption
// laid on it. Further apart they read as a smudge.
bool SameWords(const Element& a, const Element& b) {
    for (const qevDrawn* x : a.texts)
        for (const qevDrawn* y : b.texts)
            if (x->text == y->text && std::abs(x->box.left - y->box.left) <= 2 &&
                std::abs(x->box.top - y->box.top) <= 2)
                return true;
    return false;
}

bool IsAllowed(const std::vector<Allowed>& allowed, const std::string& a, const std::string& b) {
    for (const Allowed& x : allowed) {
        const bool ab = a.find(x.first) != std::string::npos && b.find(x.second) != std::string::npos;
        const bool ba = b.find(x.first) != std::string::npos && a.find(x.second) != std::string::npos;
        if (ab || ba) return true;
    }
    return false;
}

double Luminance(uint8_t r, uint8_t g, uint8_t b) {
    auto lin = [](uint8_t c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

// The colours the screen composes under a text before the text is drawn: every picture
// and fill drawn earlier, blended in their order over black as the screen blends them
// (texts drawn earlier are left out: they are thin and seldom under a bubble's words).
// The least contrast of the text's colour against any of those pixels.
double LeastContrastUnder(const std::vector<qevDrawn>& items, const qevDrawn& text) {
    const qevRect box = text.shown;
    std::vector<const qevDrawn*> under;
    for (const qevDrawn& d : items) {
        if (d.order >= text.order) break;
        if (d.kind == qevDrawn::Picture && d.surface && d.surface->format->BytesPerPixel == 4 &&
            !Empty(Meeting(d.shown, box)))
            under.push_back(&d);
        else if (d.kind == qevDrawn::Fill && !Empty(Meeting(Empty(d.clip) ? d.box : Meeting(d.box, d.clip), box)))
            under.push_back(&d);
    }
    for (const qevDrawn* d : under)
        if (d->surface) SDL_LockSurface(d->surface);
    double least = 21.0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            double rgb[3] = {0, 0, 0};
            for (const qevDrawn* d : under) {
                double a = std::min(std::max(d->alpha, 0.0f), 1.0f);
                uint8_t r, g, b, pa;
                if (d->kind == qevDrawn::Fill) {
                    const qevRect area = Empty(d->clip) ? d->box : Meeting(d->box, d->clip);
                    if (x < area.left || x >= area.right || y < area.top || y >= area.bottom) continue;
                    r = d->color.r;
                    g = d->color.g;
                    b = d->color.b;
                } else {
                    if (x < d->shown.left || x >= d->shown.right || y < d->shown.top || y >= d->shown.bottom) continue;
                    SDL_Surface* s = d->surface;
                    const int sx = d->source.left + static_cast<int>((x - d->box.left) / d->scale);
                    const int sy = d->source.top + static_cast<int>((y - d->box.top) / d->scale);
                    if (sx < d->source.left || sy < d->source.top || sx >= std::min(s->w, d->source.right) ||
                        sy >= std::min(s->h, d->source.bottom))
                        continue;
                    SDL_GetRGBA(SourcePixel(s, sx, sy), s->format, &r, &g, &b, &pa);
                    if (HasAlpha(s)) a *= pa / 255.0;
                }
                rgb[0] += (r - rgb[0]) * a;
                rgb[1] += (g - rgb[1]) * a;
                rgb[2] += (b - rgb[2]) * a;
            }
            least = std::min(least, Contrast(text.color.r, text.color.g, text.color.b, static_cast<uint8_t>(rgb[0]),
                                             static_cast<uint8_t>(rgb[1]), static_cast<uint8_t>(rgb[2])));
        }
    for (const qevDrawn* d : under)
        if (d->surface) SDL_UnlockSurface(d->surface);
    return least;
}

}  // namespace

double Contrast(uint8_t r1, uint8_t g1, uint8_t b1, uint8_t r2, uint8_t g2, uint8_t b2) {
    const double a = Luminance(r1, g1, b1), b = Luminance(r2, g2, b2);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

qevRect Solid(const qevDrawn& item) { return SolidBox(item); }

void KeepSurfaces() { PictureNames(); }

std::string Name(const qevDrawn& item, const std::vector<qevDrawnScene>& scenes) {
    return SceneName(item.scene, scenes) + " " + ItemName(item, PictureNames());
}

std::vector<std::string> Check(const std::vector<qevDrawn>& items, const std::vector<qevDrawnScene>& scenes,
                               int screenWidth, int screenHeight, const std::vector<Allowed>& allowed) {
    std::vector<std::string> faults;
    const auto& pictures = PictureNames();
    const qevRect screen{0, 0, screenWidth, screenHeight};

    // The screen checked is the front one: the last scene or dialog drawn, and the tips
    // over it (what lies under a dialog is checked in its own picture).
    std::vector<const qevScene*> checked;
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
        checked.push_back(it->scene);
        if (!it->modeless) break;
    }
    auto isChecked = [&](const qevScene* scene) {
        return std::find(checked.begin(), checked.end(), scene) != checked.end();
    };

    // The dialogs' frames.
    std::map<const qevScene*, qevRect> frames;
    for (const qevDrawn& d : items)
        if (d.kind == qevDrawn::Frame && d.scene) frames[d.scene] = Union(frames[d.scene], d.box);

    // Elements: each control whole, each thing a scene drew itself apart.
    std::vector<Element> elements;
    std::map<std::pair<const qevScene*, const void*>, size_t> byControl;
    for (const qevDrawn& d : items) {
        if (!d.scene || d.tile || d.kind == qevDrawn::Frame || !isChecked(d.scene)) continue;
        const qevRect solid = d.kind == qevDrawn::Text ? d.shown : SolidBox(d);
        const bool scrolling = !(d.clip == screen) && !Empty(d.clip);
        if (d.control) {
            auto key = std::make_pair(d.scene, d.control);
            auto it = byControl.find(key);
            if (it == byControl.end()) {
                Element e;
                e.scene = d.scene;
                e.control = d.control;
                e.controlId = d.controlId;
                e.name = SceneName(d.scene, scenes) + " control " + std::to_string(d.controlId);
                e.first = d.order;
                it = byControl.emplace(key, elements.size()).first;
                elements.push_back(e);
            }
            Element& e = elements[it->second];
            e.solid = Union(e.solid, solid);
            e.scrolling = e.scrolling || scrolling;
            e.last = d.order;
            if (d.kind == qevDrawn::Text) {
                e.texts.push_back(&d);
                if (e.texts.size() == 1) e.name += " " + ItemName(d, pictures);
            }
        } else {
            Element e;
            e.scene = d.scene;
            e.name = SceneName(d.scene, scenes) + " " + ItemName(d, pictures);
            e.solid = solid;
            e.scrolling = scrolling;
            e.first = e.last = d.order;
            e.isText = d.kind == qevDrawn::Text;
            e.backdrop = !e.isText && Backdrop(d, pictures);
            if (e.isText) e.texts.push_back(&d);
            elements.push_back(e);
        }
    }

    // Every text inside the screen and inside its dialog.
    for (const Element& e : elements)
        for (const qevDrawn* t : e.texts) {
            const std::string n = e.isText ? e.name : e.name + " (" + ItemName(*t, pictures) + ")";
            if (e.scrolling) {
                // A list's rows are cut by its window as they scroll; the window stays on the screen.
                if (!Holds(screen, t->clip))
                    faults.push_back(n + " scrolls in a window off the screen " + Box(t->clip));
            } else if (!Holds(screen, t->box)) {
                faults.push_back(n + " runs off the screen at " + Box(t->box));
            } else if (!(t->shown == t->box)) {
                faults.push_back(n + " is cut by the clip at " + Box(t->box));
            }
            auto f = frames.find(e.scene);
            if (f != frames.end() && !Holds(f->second, t->box))
                faults.push_back(n + " runs out of its dialog " + Box(f->second) + " at " + Box(t->box));
        }

    // Overlaps, within one scene: a dialog lies over its parent on purpose.
    for (size_t i = 0; i < elements.size(); ++i)
        for (size_t j = i + 1; j < elements.size(); ++j) {
            const Element& a = elements[i];
            const Element& b = elements[j];
            if (a.scene != b.scene || !Meet(a.solid, b.solid)) continue;
            if (IsAllowed(allowed, a.name, b.name)) continue;
            // A list scrolls under the screen's fixed parts.
            if (a.scrolling != b.scrolling) continue;
            // The same words twice: a shadow, or a label under a caption that says it again.
            if (SameWords(a, b)) continue;
            const bool aControl = a.control != nullptr, bControl = b.control != nullptr;
            std::string fault;
            if (aControl && bControl) {
                fault = "overlap";
            } else if (a.isText && b.isText) {
                fault = "overlap";
            } else if (a.isText || b.isText || aControl || bControl) {
                // One is a text or a control, the other a picture or fill the scene drew: fine
                // when the earlier one holds the later wholly (a plate under it).
                const Element& early = a.first <= b.first ? a : b;
                const Element& late = a.first <= b.first ? b : a;
                const bool lateIsPlain = !late.isText && !late.control;
                if (early.backdrop && !lateIsPlain)
                    fault.clear();
                else if (lateIsPlain)
                    fault = "covered";
                else if (!Holds(early.solid, late.solid))
                    fault = "straddles";
            }
            if (fault.empty()) continue;
            faults.push_back(a.name + " and " + b.name + ": " + fault + " at " + Box(Meeting(a.solid, b.solid)));
        }

    // A tip's text, drawn on its bubble over the scene: in good contrast with the pixels
    // the screen composes under it.
    for (const qevDrawnScene& s : scenes) {
        if (!s.modeless) continue;
        for (const Element& e : elements) {
            if (e.scene != s.scene || !e.isText) continue;
            const double c = LeastContrastUnder(items, *e.texts[0]);
            if (c < kLeastContrast) {
                char m[32];
                std::snprintf(m, sizeof m, "%.1f", c);
                faults.push_back(e.name + " has a contrast of only " + m + " against what lies under it");
            }
        }
    }
    return faults;
}

}  // namespace layout

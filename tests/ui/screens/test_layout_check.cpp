// The layout check on made-up records: what it calls a fault and what it lets be.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutCheck.h"
#include "engine/qevDrawRecord.h"

namespace {

// Two scenes: a screen and a modeless bubble over it.
class LayoutCheckTest : public ::testing::Test {
protected:
    // The name has the form of a mangled class name; the check strips the leading digits, so
    // findings say "Screen".
    void SetUp() override { scenes.push_back({Screen(), {0, 0, 1024, 768}, false, false, "6Screen"}); }
    void TearDown() override {
        // The records hold plain pointers, so clearing the items frees nothing. The fixture keeps
        // every surface until the test ends.
        for (SDL_Surface* s : surfaces) SDL_FreeSurface(s);
    }
    // Made-up addresses that serve as identities only: the check compares them and uses them as
    // keys. They must not be dereferenced.
    static const qevScene* Screen() { return reinterpret_cast<const qevScene*>(0x100); }
    static const qevScene* Bubble() { return reinterpret_cast<const qevScene*>(0x200); }

    SDL_Surface* Solid(int w, int h, uint32_t argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        surfaces.push_back(s);
        return s;
    }
    // The reference points into the items vector, and the next Put may move its storage. Finish
    // changing an item before adding another.
    qevDrawn& Put(qevDrawn::Kind kind, qevRect box, const qevScene* scene, const void* control = nullptr) {
        qevDrawn d;
        d.kind = kind;
        d.box = d.shown = box;
        // A clip equal to the screen marks the item as not scrolling.
        d.clip = {0, 0, 1024, 768};
        d.scene = scene;
        d.control = control;
        d.controlId = control ? *static_cast<const int*>(control) : 0;
        // The order rises with the index. The contrast check relies on this, as it stops at the
        // first item that is not earlier than the text.
        d.order = static_cast<int>(items.size());
        items.push_back(d);
        return items.back();
    }
    qevDrawn& Picture(qevRect box, const qevScene* scene, uint32_t argb = 0xFF808080u, const void* control = nullptr) {
        qevDrawn& d = Put(qevDrawn::Picture, box, scene, control);
        d.surface = Solid(box.Width(), box.Height(), argb);
        d.source = {0, 0, box.Width(), box.Height()};
        return d;
    }
    qevDrawn& Text(const char* s, qevRect box, const qevScene* scene, const void* control = nullptr) {
        qevDrawn& d = Put(qevDrawn::Text, box, scene, control);
        d.text = s;
        d.color = qevColor(255, 255, 255);
        return d;
    }
    std::vector<std::string> Faults(const std::vector<layout::Allowed>& allowed = {}) {
        return layout::Check(items, scenes, 1024, 768, allowed);
    }
    static bool Says(const std::vector<std::string>& faults, const std::string& part) {
        for (const std::string& f : faults)
            if (f.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<qevDrawn> items;
    std::vector<qevDrawnScene> scenes;
    std::vector<SDL_Surface*> surfaces;
    // The address tells the controls apart and the value is the id, which gives the names "control
    // 1" and "control 2".
    const int a = 1, b = 2;  // two controls
};

TEST_F(LayoutCheckTest, ControlsOnEachOtherAreAFaultUnlessListed) {
    // The buttons share the area from (200,120) to (260,140). The picture and the text of the
    // first merge into one element, so just one fault is expected.
    Picture({100, 100, 260, 140}, Screen(), 0xFF20A040u, &a);
    Text("Done", {140, 105, 200, 130}, Screen(), &a);
    Picture({200, 120, 360, 160}, Screen(), 0xFF20A040u, &b);
    const auto faults = Faults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(Says(faults, "overlap")) << faults[0];
    EXPECT_TRUE(Faults({{"control 1", "control 2"}}).empty());
}

TEST_F(LayoutCheckTest, ATextOnAPlateIsFineAcrossItsEdgeOrUnderAPictureItIsNot) {
    // Its area of 786432 is over the 60000 from which an unnamed picture counts as a backdrop, so
    // texts may lie anywhere on it. The plate below has only 8000 and must hold its text wholly.
    Picture({0, 0, 1024, 768}, Screen());  // the background
    Picture({100, 100, 300, 140}, Screen());
    Text("inside", {110, 105, 200, 130}, Screen());
    EXPECT_TRUE(Faults().empty());
    // The plate ends at x 300 and the text at 350.
    Text("across", {250, 105, 350, 130}, Screen());
    EXPECT_TRUE(Says(Faults(), "text \"across\": straddles"));
    items.pop_back();
    Picture({150, 110, 170, 120}, Screen());  // drawn after the text, on it
    EXPECT_TRUE(Says(Faults(), "covered"));
}

TEST_F(LayoutCheckTest, TheSameWordsTwiceAreAShadowOnlyWhenClose) {
    Text("Bank", {911, 700, 969, 720}, Screen());
    // Two pixels right and one up is within the two pixels allowed for a shadow. The move to 915
    // makes it four, and the pair is then judged like any other overlap.
    Text("Bank", {913, 699, 971, 719}, Screen(), &a);
    EXPECT_TRUE(Faults().empty());
    items.back().box = items.back().shown = {915, 699, 973, 719};
    EXPECT_TRUE(Says(Faults(), "straddles")) << "a black edge shows beside the letters";
}

TEST_F(LayoutCheckTest, PicturesThatDoNotShowDoNotCount) {
    Text("label", {110, 105, 200, 130}, Screen());
    // An alpha of 2 is below the 128 that counts as showing, so the solid box is empty. Otherwise
    // this later picture would be reported as covering the label.
    Picture({100, 100, 300, 140}, Screen(), 0x02FFFFFFu);  // a hit area, nearly clear
    EXPECT_TRUE(Faults().empty());
}

TEST_F(LayoutCheckTest, TextsStayOnTheScreenAndInTheirDialog) {
    Text("Click anywhere...", {811, 10, 1028, 39}, Screen());
    EXPECT_TRUE(Says(Faults(), "runs off the screen"));
    items.clear();
    // A scene that is not modeless ends the walk from the front, so only the dialog is checked
    // here. The text ends at 520, still on the screen but past the frame's 500.
    scenes.push_back({Bubble(), {200, 200, 500, 400}, true, false, "6Dialog"});
    Put(qevDrawn::Frame, {200, 200, 500, 400}, Bubble());
    Text("too long for it", {300, 250, 520, 270}, Bubble());
    EXPECT_TRUE(Says(Faults(), "runs out of its dialog"));
}

TEST_F(LayoutCheckTest, AListsRowsScrollUnderTheFixedButtonsAndMayBeCutByItsWindow) {
    qevDrawn& row = Picture({48, 655, 970, 769}, Screen());
    // A clip that starts at 85 differs from the screen, which marks the row as scrolling. Its name
    // may then be cut at 768, and the fixed button may overlap the row.
    row.clip = {0, 85, 1024, 768};
    row.shown = {48, 655, 970, 768};
    qevDrawn& name = Text("Outdoor Grill", {205, 740, 340, 775}, Screen());
    name.clip = {0, 85, 1024, 768};
    name.shown = {205, 740, 340, 768};
    Picture({16, 733, 176, 768}, Screen(), 0xFFE08020u, &a);
    EXPECT_TRUE(Faults().empty());
}

// A tip's words against what the screen composes under them: the bubble at its opacity
// over the scene below.
TEST_F(LayoutCheckTest, ATipsTextNeedsGoodContrastWithThePixelsUnderIt) {
    scenes.push_back({Bubble(), {0, 0, 600, 180}, true, true, "6Bubble"});
    struct Case {
        uint32_t scene, tile;
        float alpha;
        bool readable;
    } cases[] = {
        {0xFFFFFFFFu, 0xFFCD6419u, 1.0f, true},   // the orange, whole, over a white scene
        {0xFF203040u, 0xFFCD6419u, 0.7f, true},   // at 70 % over a dark scene
        {0xFFFFFFFFu, 0xFFCD6419u, 0.7f, false},  // at 70 % over a white one: too pale
        {0xFFFFFFFFu, 0xFFA5460Cu, 0.7f, true},   // a darker orange at 70 % over white
        {0xFFFFFFFFu, 0xB3CD6419u, 1.0f, false},  // a see-through picture over white
        {0xFF203040u, 0xFFF0E8C8u, 1.0f, false},  // white on paper
    };
    // White on the whole orange has a contrast of about 3.9, over the least of 3.0. At 70 % over
    // white the orange pales to about (220,146,94) and the contrast drops to about 2.5. The
    // picture with alpha 0xB3 gives nearly the same, as 179 / 255 is about 0.7.
    for (const Case& c : cases) {
        items.clear();
        Picture({0, 0, 1024, 768}, Screen(), c.scene);
        qevDrawn& tile = Picture({0, 0, 600, 180}, Bubble(), c.tile);
        // A tile is left out of the overlap check but still counts among the pixels under the
        // text.
        tile.tile = true;
        tile.alpha = c.alpha;
        Text("This is your family tree.", {40, 60, 400, 80}, Bubble());
        const auto faults = Faults();
        if (c.readable)
            EXPECT_TRUE(faults.empty()) << std::hex << c.scene << " " << c.tile << " " << c.alpha << ": "
                                        << (faults.empty() ? "" : faults[0]);
        else
            EXPECT_TRUE(Says(faults, "contrast")) << std::hex << c.scene << " " << c.tile << " " << c.alpha;
    }
}

}  // namespace

#pragma once
// Set-up for the outfit, workshop, memoir and children's script tests: the shared plan
// comparison, the furniture these scripts look for, and an expected plan written draw by draw.
#include <vector>

#include "../ScriptPlanFixture.h"

class OutfitsWorkshopTest : public ScriptPlanTest {
protected:
    // Store items of the furniture the scripts look for, and where each fits on free
    // floor of the generated house.
    static constexpr int kPlayStructure = 483;  // zones 94, 95, 97, 88
    static constexpr int kScale = 490;          // zone 30
    static constexpr int kTreadmill = 535;      // zone 4
    static constexpr int kKidsSofa = 466;       // zone 82
    static constexpr int kRadio = 500;          // zone 85
    static constexpr int kDresser = 458;        // zone 121
    static constexpr int kCouch = 445;          // seats: zone 90

    int PlacePlayStructure(int direction = 0) {
        return PlaceFurniture(kPlayStructure, "PlayStructureStd.png.fmap", 1500, 1790, direction);
    }
    int PlaceScale() { return PlaceFurniture(kScale, "ScaleBathroomStd.png.fmap", 1040, 920); }
    int PlaceTreadmill(int direction = 0) {
        return PlaceFurniture(kTreadmill, "TreadmillStd.png.fmap", 700, 1300, direction);
    }
    int PlaceKidsSofa() { return PlaceFurniture(kKidsSofa, "SofaChildrensGreyYellowStd.png.fmap", 700, 1300); }
    int PlaceRadio() { return PlaceFurniture(kRadio, "AntiqueRadioStd.png.fmap", 700, 1300); }
    int PlaceDresser() { return PlaceFurniture(kDresser, "DresserStd1.png.fmap", 700, 1300); }
    int PlaceCouch(int x = 768, int y = 1344) { return PlaceFurniture(kCouch, "CouchBrownStd.png.fmap", x, y); }

    // Each draw the script is to make, in order; the value is returned for the expected plan.
    int Draw(int value) {
        m_draws.push_back(value);
        return value;
    }
    // A duration or amount a + draw, drawn as the script does.
    uint32_t Range(int a, int draw) { return static_cast<uint32_t>(a + Draw(draw)); }
    // A walk to a point of a box: x then y drawn.
    void ExpectBox(int x1, int y1, int dx, int dy, int speed = 200) {
        const int x = x1 + Draw(dx);
        const int y = y1 + Draw(dy);
        Expect().AddWalkTo(x, y, speed, 0);
    }
    // A walk into a zone with the cell the draw gives.
    void ExpectZone(int zone, int draw = 0, int speed = 200) { ExpectSpot(zone, Draw(draw), speed); }
    // The search of the nearest piece with the zone, drawing its point.
    CObjectSpot ExpectFind(int zone, const CVillager& v, int draw = 0) { return SpotFor(zone, v, true, {Draw(draw)}); }
    void ExpectSound(int id, float volume = 1.0f) { Expect().AddSound(id, volume, 2); }
    void ExpectAnim(uint32_t seconds, const char* name, float speed = 0.0f) {
        Expect().AddAnimByName(seconds, name, false, speed);
    }
    // Runs the script with the draws written so far.
    template <class Script>
    void RunDrawn(CVillager& v, Script script, bool lead = true) {
        Run(v, m_draws, script, lead);
    }

    std::vector<int> m_draws;
};

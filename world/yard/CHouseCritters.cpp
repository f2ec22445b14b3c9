/*
 * Runs a lazily created swarm in which each critter is a small state machine of resting, heading
 * and roaming. Update moves them once per call and rolls dice to decide when UpdateOne may pick a
 * new waypoint or send a critter off, and when Wander may re-aim it. PickWaypoint and Leave set
 * only target and mode; Wander turns the target into a velocity, and Update adds that to the
 * position. Leave keeps the area, so a critter that has flown out later returns to a waypoint near
 * where it left.
 */
#include "world/yard/CHouseCritters.h"

#include <cstdlib>

#include "core/CImageTable.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "engine/qevUtil.h"
#include "world/CCamera.h"
#include "world/sky/CDaylight.h"
#include "world/sky/CWeather.h"

namespace {

CHouseCritters* g_instance = nullptr;

// Count tells how many of the five points are filled; the rest are zero and must not be picked,
// which is why AreaPoint checks the index against it.
struct Area {
    int Count;
    qevPoint Points[5];
};

// Along the map's edge; area 19 wraps round to area 0.
const Area kAreaTable[CHouseCritters::kAreas] = {
    {5, {{62, 1576}, {100, 1589}, {58, 1597}, {16, 1600}, {77, 1623}}},
    {4, {{52, 1689}, {64, 1702}, {41, 1707}, {57, 1719}}},
    {3, {{48, 1798}, {63, 1806}, {58, 1818}}},
    {3, {{208, 1917}, {204, 1935}, {187, 1927}}},
    {4, {{768, 1966}, {704, 1956}, {696, 1986}, {659, 1993}}},
    {4, {{1107, 1977}, {1146, 1968}, {1180, 1961}, {1148, 1939}}},
    {4, {{1227, 1956}, {1219, 1975}, {1239, 1977}, {1226, 1992}}},
    {3, {{1408, 1976}, {1424, 1966}, {1424, 1984}}},
    {3, {{1987, 1526}, {2008, 1495}, {2028, 1535}}},
    {4, {{2024, 1416}, {2018, 1396}, {2037, 1400}, {2027, 1378}}},
    {4, {{1976, 735}, {1958, 724}, {1982, 718}, {1969, 702}}},
    {4, {{1991, 608}, {2004, 590}, {1994, 571}, {1984, 589}}},
    {3, {{1952, 335}, {1945, 316}, {1964, 326}}},
    {4, {{1977, 229}, {1934, 226}, {1954, 191}, {2015, 196}}},
    {4, {{1825, 88}, {1801, 64}, {1806, 33}, {1761, 69}}},
    {3, {{1699, 60}, {1688, 81}, {1705, 94}}},
    {3, {{1673, 58}, {1653, 51}, {1660, 72}}},
    {3, {{1364, 30}, {1340, 25}, {1334, 41}}},
    {3, {{1243, 54}, {1226, 43}, {1240, 31}}},
    {3, {{885, 33}, {866, 27}, {874, 44}}},
};

int Clamp5(int v) { return v < -5 ? -5 : v > 5 ? 5 : v; }

bool FairDaytime() {
    const bool fair = g_Weather.Kind == eWeather_Clear || g_Weather.Kind == eWeather_Sunbeams;
    return fair && g_Daylight.IsDaytime();
}

}  // namespace

CHouseCritters* CHouseCritters::GetInstance() {
    if (!g_instance) g_instance = new CHouseCritters();
    return g_instance;
}

// Clearing the pointer makes HasInstance false and lets GetInstance build again.
void CHouseCritters::DestroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

bool CHouseCritters::HasInstance() { return g_instance != nullptr; }

CHouseCritters::CHouseCritters() {
    for (CHouseCritter& c : Critters) c = CHouseCritter();
    Spawn(kCritters);
}

int CHouseCritters::AreaPointCount(int area) { return area >= 0 && area < kAreas ? kAreaTable[area].Count : 0; }

void CHouseCritters::AreaPoint(int area, int index, int& x, int& y) {
    x = y = 0;
    if (area < 0 || area >= kAreas || index < 0 || index >= kAreaTable[area].Count) return;
    x = kAreaTable[area].Points[index].x;
    y = kAreaTable[area].Points[index].y;
}

// Each variant has four frames: two wing positions for each of two sides. Variant 3 with wing 1
// flying at vx -2 gives 12 + 1 + 0 = 13. A resting critter has no motion to take a side from, so
// even and odd indexes face different ways.
int CHouseCritters::FrameOf(int variant, int wing, bool resting, int vx, int index) {
    int side = 0;
    if (resting)
        side = index % 2 == 0 ? 2 : 0;
    else
        side = vx >= 0 ? 2 : 0;
    return variant * 4 + wing + side;
}

// PickWaypoint must run first because the start position is copied from its target; the mode it
// chose is then overwritten with resting. If there is no picture, the frame size is 0 and so are
// the offsets.
void CHouseCritters::Spawn(int count) {
    qevImageGrid* grid = CImageTable::GetInstance()->GetFrames(kImage);
    qevRect frame{0, 0, 0, 0};
    if (grid) grid->GetFrameRect(0, frame);
    const int w = frame.Width(), h = frame.Height();
    for (int i = 0; i < count && i < kCritters; ++i) {
        CHouseCritter& c = Critters[i];
        PickWaypoint(i);
        c.Live = 1;
        c.Vx = c.Vy = 0;
        c.X = c.TargetX;
        c.Y = c.TargetY;
        c.Mode = eCritter_Resting;
        c.Variant = qevRandom(5);
        c.Size = 30 + qevRandom(40);
        c.OffsetX = c.Size * w / 100;
        c.OffsetY = c.Size * h / 100;
    }
}

void CHouseCritters::PickWaypoint(int i) {
    CHouseCritter& c = Critters[i];
    // The first pick spreads the swarm over three stretches of the edge by index; later picks hop
    // from the current area.
    if (c.Area == -1) {
        if (i <= 3)
            c.Area = qevRandom(6);
        else if (i <= 6)
            c.Area = 6 + qevRandom(6);
        else
            c.Area = 13 + qevRandom(6);
    } else if (qevRandom(100) > 10) {
        const bool forward = qevRandom(2) != 0;
        const int steps = qevRandom(4);
        // Adding kAreas before the second remainder keeps the result in range when stepping back:
        // area 1 less 3 steps is -2, which becomes 18.
        c.Area = ((c.Area + (forward ? steps : -steps)) % kAreas + kAreas) % kAreas;
    }
    AreaPoint(c.Area, qevRandom(AreaPointCount(c.Area)), c.TargetX, c.TargetY);
    c.Mode = qevRandom(3) != 0 ? eCritter_Heading : eCritter_Roaming;
}

// Moves one target coordinate beyond the map edge the critter is near, testing y before x. A
// critter near no edge keeps its target and simply heads there.
void CHouseCritters::Leave(int i) {
    CHouseCritter& c = Critters[i];
    if (!c.Live || c.Area == -1) return;
    if (c.Y > 1900)
        c.TargetY = 2188;
    else if (c.Y < 100)
        c.TargetY = -140;
    else if (c.X > 1900)
        c.TargetX = 2188;
    else if (c.X < 100)
        c.TargetX = -140;
    c.Mode = eCritter_Heading;
}

void CHouseCritters::UpdateOne(int i) {
    if (!FairDaytime()) {
        Leave(i);
        return;
    }
    CHouseCritter& c = Critters[i];
    if (c.Mode == eCritter_Resting) {
        if (qevRandom(100) < 3) PickWaypoint(i);
    } else if (c.Mode == eCritter_Roaming) {
        // Update calls this for a flying critter on only about 3 frames in 100, so roaming lasts
        // far longer than the 5 percent suggests.
        if (qevRandom(100) < 5) PickWaypoint(i);
    }
}

void CHouseCritters::Wander(int i) {
    CHouseCritter& c = Critters[i];
    // The random shift keeps a critter moving close to its target. Without it, the division by 50
    // would give 0 at under 50 pixels, and a heading critter would stall before reaching the
    // 5-pixel arrival box below.
    const int aimX = c.TargetX + 120 - qevRandom(240);
    const int aimY = c.TargetY + 120 - qevRandom(240);
    int vx = (aimX - c.X) / 50, vy = (aimY - c.Y) / 50;
    if (c.Mode == eCritter_Roaming) {
        vx *= 1 + qevRandom(2);
        vy *= 1 + qevRandom(2);
    }
    c.Vx = Clamp5(vx);
    c.Vy = Clamp5(vy);
    if (c.Mode == eCritter_Heading && std::abs(c.X - c.TargetX) <= 5 && std::abs(c.Y - c.TargetY) <= 5) {
        c.Mode = eCritter_Resting;
        c.Vx = c.Vy = 0;
    }
}

void CHouseCritters::Update() {
    for (int i = 0; i < kCritters; ++i) {
        CHouseCritter& c = Critters[i];
        if (!c.Live) continue;
        // Resting critters are asked every frame, flying ones rarely, so when the weather turns
        // those in the air leave at scattered moments.
        if (c.Mode == eCritter_Resting || qevRandom(100) < 3) UpdateOne(i);
        c.X += c.Vx;
        c.Y += c.Vy;
        // Wings and steering change on every third frame in flight, but on every 41st at rest; the
        // position above still moves each frame.
        if (++c.Counter <= (c.Mode == eCritter_Resting ? 40 : 2)) continue;
        c.Counter = 0;
        c.Wing += qevRandom(3);
        if (c.Wing > 1) c.Wing = 0;
        if (c.Mode == eCritter_Roaming)
            Wander(i);
        else if (c.Mode == eCritter_Heading && qevRandom(100) < 50)
            Wander(i);
    }
}

void CHouseCritters::Scatter(int x, int y) {
    for (int i = 0; i < kCritters; ++i) {
        const CHouseCritter& c = Critters[i];
        // The reach is a square, not a circle. Leave is called directly, so this works in fair
        // weather too.
        if (c.Live && std::abs(x - c.X) < kScatterReach && std::abs(y - c.Y) < kScatterReach) Leave(i);
    }
}

void CHouseCritters::Draw() {
    // Only night hides them; in bad weather by day they are still drawn while flying off.
    if (!g_Daylight.IsDaytime()) return;
    qevScreen* screen = qevScreen::Get();
    qevImageGrid* grid = CImageTable::GetInstance()->GetFrames(kImage);
    if (!screen || !grid) return;
    for (int i = 0; i < kCritters; ++i) {
        const CHouseCritter& c = Critters[i];
        if (!c.Live) continue;
        const int frame = FrameOf(c.Variant, c.Wing, c.Mode == eCritter_Resting, c.Vx, i);
        screen->DrawFrameScaled(grid, c.X - c.OffsetX - g_Camera.ScrollX, c.Y - c.OffsetY - g_Camera.ScrollY, frame,
                                c.Size, true);
    }
}

#pragma once
// Nine butterflies that rest at and drift between points along the edges of the house
// map by day in fair weather, and head off the map at night, in other weather or when
// household members come near.
#include <cstdint>

enum eCritterMode : int32_t {
    eCritter_Heading = 1,
    eCritter_Resting = 2,
    eCritter_Roaming = 3,  // around the target
};

struct CHouseCritter {
    uint8_t Live = 0;
    int32_t X = 0, Y = 0;              // world pixels
    int32_t OffsetX = 0, OffsetY = 0;  // the scaled frame size
    int32_t Area = -1;                 // waypoint area 0..19
    int32_t TargetX = 0, TargetY = 0;
    int32_t Vx = 0, Vy = 0;
    int32_t Variant = 0;  // row of the picture
    int32_t Wing = 0;
    int32_t Counter = 0;
    int32_t Size = 100;  // percent
    int32_t Mode = eCritter_Resting;
};

class CHouseCritters {
public:
    static constexpr int kCritters = 9;
    static constexpr int kAreas = 20;
    static constexpr int kImage = 596;  // "butterflygreen.png"
    static constexpr int kScatterReach = 150;

    static CHouseCritters* GetInstance();
    // At shutdown; in tests, so that the next GetInstance makes a fresh swarm.
    static void DestroyInstance();
    static bool HasInstance();

    void Update();
    void Draw();
    void Scatter(int x, int y);

    void Spawn(int count);
    void PickWaypoint(int i);
    void Leave(int i);
    void UpdateOne(int i);
    void Wander(int i);

    // The waypoints of an area: count and points.
    static int AreaPointCount(int area);
    static void AreaPoint(int area, int index, int& x, int& y);
    // Frame of the picture: variant row, wing, and a side from the motion.
    static int FrameOf(int variant, int wing, bool resting, int vx, int index);

    CHouseCritter Critters[kCritters];

private:
    CHouseCritters();
};

#pragma once
// Set-up for the baby, idle, refusal, outdoor and mating script tests: the shared plan
// comparison and furniture of the rest tests, the tip queue and a one-cell zone object.
#include "../resthygiene/RestHygieneFixture.h"
#include "ui/CTipManager.h"

class BabyIdleTest : public RestHygieneTest {
protected:
    void SetUp() override {
        RestHygieneTest::SetUp();
        g_TipManager.Reset();
    }

    // The household villager of the slot with no likes or dislikes (Reset keeps them).
    static CVillager& Member(int slot, int gender, int nameIndex, int x = 788, int y = 1284) {
        CVillager& v = ScriptPlanTest::Member(slot, gender, nameIndex, x, y);
        v.Likes.Clear();
        v.Dislikes.Clear();
        return v;
    }

    // How often the tip waits in the tip manager's queue.
    static int QueuedTip(int tip) {
        int n = 0;
        for (int i = 0; i < CTipManager::kQueueSize; ++i)
            if (g_TipManager.GetRequest(i).Scene != -1 && g_TipManager.GetRequest(i).Tip == tip) ++n;
        return n;
    }

    // A one-cell object of the zone at the point (a television, a seat).
    int PlaceZoneObject(int item, int zone, int x, int y, int direction = 0) {
        const uint32_t word = Word(false, eTerrain_IndoorFloor, zone);
        GiveFootprint(item, Footprint(1, 1, word), Footprint(1, 1, word));
        return Place(item, x, y, direction);
    }
};

#define BABYIDLE_SKIP_WITHOUT_HOUSE() SKIP_WITHOUT_HOUSE()

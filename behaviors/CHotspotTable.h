#pragma once
// What a villager dropped on a hotspot does. Each hotspot id has a handler that looks at
// the villager and the house and starts the behaviour of that place (or a refusal), and a
// direction in which a drop point on blocked cells is pushed free.
#include <cstdint>
#include "behaviors/eHotspotId.h"

class CVillager;

class CHotspotTable {
public:
    // True: the drop is handled and the house view looks no further, also when the
    // handler started nothing.
    using Handler = bool (*)(CVillager& v);

    struct Entry {
        Handler Run = nullptr;
        int32_t PushDirection = -1;  // 4 up, 5 right, 6 down, 7 left, -1 toward the default point
    };

    // Every entry {none, -1}, then the registrations of every handled hotspot.
    CHotspotTable();

    void Register(int id, Handler handler, int pushDirection);
    // False for an id outside the table or without a handler, else the handler's answer.
    bool Run(CVillager& v, int id) const;
    // -1 for an id outside the table.
    int GetPushOutDirection(int id) const;

    Entry Entries[eHotspot_NumberOf];
};

extern CHotspotTable g_HotspotTable;

// Leaves the house view for another scene: the selected villager becomes the previously
// selected one and nobody stays selected.
void SwitchSceneKeepSelection(int scene);

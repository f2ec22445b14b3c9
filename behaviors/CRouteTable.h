#pragma once
// Scripted routes: a walking villager that steps onto a cell with a route id gets the
// route's walks put in front of its plan. Only route 1 exists.

class CVillager;

class CRouteTable {
public:
    using Script = void (*)(CVillager& v);
    static constexpr int kRoutes = 2;

    // Both entries none, then entry 1.
    CRouteTable();

    void Register(int index, Script script);
    // False for a route id outside the table or without a script; else runs it, true.
    bool Run(CVillager& v, int routeId) const;

    Script Scripts[kRoutes] = {};
};

extern CRouteTable g_RouteTable;

namespace Behavior {
// Route 1: four walks at the front of the plan, to (1510, 354), (1384, 323), (1190, 466)
// and (1157, 647) in this order, then the plan goes on.
void RouteOne(CVillager& v);
}  // namespace Behavior

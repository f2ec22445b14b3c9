#include "behaviors/CRouteTable.h"

#include "behaviors/ScriptSupport.h"
#include "villagers/CVillager.h"

namespace Behavior {

namespace {

// The route's points in walking order.
constexpr int kRouteOne[4][2] = {{1510, 354}, {1384, 323}, {1190, 466}, {1157, 647}};

bool IsRouteWalk(const CPlanStep& step, int point) {
    return step.Opcode == ePlanStep_WalkTo && step.Arg2 == kRouteOne[point][0] && step.Arg3 == kRouteOne[point][1];
}

// Whether the plan starts with what is left of the route's walks (a path being followed
// towards the first of them may come before), so the route is under way already.
bool RouteUnderWay(const CPlan& plan) {
    int i = plan.Steps[0].Opcode == ePlanStep_FollowPath ? 1 : 0;
    int point = 0;
    while (point < 4 && !IsRouteWalk(plan.Steps[i], point)) ++point;
    if (point == 4) return false;
    for (; point < 4; ++point, ++i)
        if (i >= CPlan::kMaxSteps || !IsRouteWalk(plan.Steps[i], point)) return false;
    return true;
}

}  // namespace

void RouteOne(CVillager& v) {
    // Each route cell it crosses would otherwise stack four more walks on the plan.
    if (RouteUnderWay(v.Plan)) return;
    // Each goes to the front, so the last inserted is walked first.
    for (int point = 3; point >= 0; --point) v.Plan.AddWalkTo(kRouteOne[point][0], kRouteOne[point][1], kWalkSpeed, 1);
    v.Plan.StartStep(v);
}

}  // namespace Behavior

CRouteTable::CRouteTable() {
    for (Script& script : Scripts) script = nullptr;
    Register(1, Behavior::RouteOne);
}

void CRouteTable::Register(int index, Script script) {
    if (index >= 0 && index < kRoutes) Scripts[index] = script;
}

bool CRouteTable::Run(CVillager& v, int routeId) const {
    if (routeId < 0 || routeId >= kRoutes || Scripts[routeId] == nullptr) return false;
    Scripts[routeId](v);
    return true;
}

CRouteTable g_RouteTable;

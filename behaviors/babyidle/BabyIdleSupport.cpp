/*
 * Turns random draws and collision checks into plan steps, and fills a number into caption text.
 * The box walk draws a point and hands it to the quiet walk, which queues it only for an unblocked
 * cell inside the world. Nothing here starts a plan: the calling script queues its steps and then
 * calls StartStep itself.
 */
#include "behaviors/babyidle/BabyIdleSupport.h"

#include <cstring>
#include <string>

#include "behaviors/ScriptSupport.h"
#include "engine/qevUtil.h"
#include "villagers/CVillager.h"
#include "villagers/ePoseKind.h"
#include "world/CCollisionMap.h"

namespace Behavior {
namespace BabyIdle {

int Plus(int a, int n) { return a + qevRandom(n); }

uint32_t Secs(int a, int n) { return static_cast<uint32_t>(Plus(a, n)); }

void WalkToBoxIfFree(CVillager& v, int x0, int w, int y0, int h, int speed) {
    // Two statements, because C++ leaves the order of draws inside one argument list open.
    const int x = Plus(x0, w);
    const int y = Plus(y0, h);
    WalkIfFreeQuietly(v, x, y, speed);
}

void WalkIfFreeQuietly(CVillager& v, int x, int y, int speed) {
    // The range is tested first, so the collision map is never asked here about a point outside
    // the world.
    const bool inWorld = x >= 0 && x < CCollisionMap::kWorldSize && y >= 0 && y < CCollisionMap::kWorldSize;
    if (inWorld && !g_CollisionMap.IsBlocked(x, y)) v.Plan.AddWalkTo(x, y, speed, 0);
}

void Look(CVillager& v, uint32_t seconds) { v.Plan.AddPoseWithHead(seconds, ePose_Wave1, 7); }

void StepAside(CVillager& v) {
    const qevPoint feet = v.GetFeetPosition();
    const int around[4][2] = {{0, 20}, {20, 0}, {-20, 0}, {0, -20}};
    for (const auto& d : around) {
        const int x = feet.x + d[0];
        const int y = feet.y + d[1];
        if (!g_CollisionMap.IsBlocked(x, y)) {
            v.Plan.AddWalkTo(x, y, kWalkSpeed, 0);
            return;
        }
    }
}

int32_t ArgumentWord(const void* argument, int index, int32_t fallback) {
    return argument ? static_cast<const int32_t*>(argument)[index] : fallback;
}

void SubstituteNumber(char* out, size_t size, const char* text, int number) {
    if (!out || size == 0) return;
    std::string result;
    bool done = false;
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p != '%') {
            result += *p;
            continue;
        }
        if (p[1] == '%') {
            result += '%';
            ++p;
            continue;
        }
        // The test of *q is needed because strchr also finds the terminating zero, which would
        // carry q past the end.
        const char* q = p + 1;
        while (*q && std::strchr("-+ #0", *q)) ++q;
        while (*q >= '0' && *q <= '9') ++q;
        // With 3, "%d of %d" becomes "3 of %d". Setting p to q leaves it on the letter, which the
        // loop then steps over.
        if (!done && (*q == 'd' || *q == 'i' || *q == 'u')) {
            result += std::to_string(number);
            done = true;
            p = q;
            continue;
        }
        result += *p;  // any other percent sign is plain text
    }
    qevStrCopyN(out, result.c_str(), size - 1);
}

}  // namespace BabyIdle
}  // namespace Behavior

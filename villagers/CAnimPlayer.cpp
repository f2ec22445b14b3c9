/*
 * Turns running time into whole frame numbers: Start resets the clock, Tick adds the speed and
 * calls g_AnimDB.ApplyFrame only when the number changes.
 */
#include "villagers/CAnimPlayer.h"

#include <cstdint>

#include "villagers/CAnimDB.h"

namespace {

// Time + 0.5 truncated toward zero; a time beyond int range (a damaged speed) is pinned
// rather than overflowing the conversion.
int FrameAt(float time) {
    const float t = time + 0.5f;
    if (!(t == t)) return 0;
    if (t >= 2147483648.0f) return INT32_MAX;
    if (t < -2147483648.0f) return INT32_MIN;
    return int(t);
}

}  // namespace

CAnimPlayer::CAnimPlayer() {}

void CAnimPlayer::Start(int index, bool reverse, float speed) {
    Index = g_AnimDB.GetFrameCount(index) != 0 ? index : -1;
    Time = 0.0f;
    // Differs from frame 0, so that frame counts as new.
    LastFrame = -1;
    if (speed == 0.0f) speed = g_AnimDB.GetSpeed(index);
    Speed = speed;
    Reverse = reverse ? 1 : 0;
    FirstFrame = 1;
}

void CAnimPlayer::StartByName(const char* name, bool reverse, float speed) {
    Start(g_AnimDB.FindByName(name), reverse, speed);
}

void CAnimPlayer::SetSpeed(float speed) {
    // The negated test turns NaN into 1.0 too.
    if (!(speed >= 0.0f)) speed = 1.0f;
    Speed = speed < MaxSpeed ? speed : MaxSpeed;
}

void CAnimPlayer::Stop() { Index = -1; }

void CAnimPlayer::Tick(int& bodyFrame, int& headDir, int& facing) {
    if (Index == -1) return;
    // At speed 0.25 the first tick gives frame 0 (0.75 truncated), the second frame 1 (1.0).
    Time = Time + Speed;
    const int frame = FrameAt(Time);
    if (frame == LastFrame) return;
    LastFrame = frame;
    g_AnimDB.ApplyFrame(Index, frame, FirstFrame != 0, Reverse != 0, bodyFrame, headDir, facing);
    FirstFrame = 0;
}

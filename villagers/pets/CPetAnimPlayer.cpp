/*
 * Plays one pet animation by adding Speed to a running time on each Tick and asking g_PetAnimSet
 * for a new body frame and facing only when the rounded position changes. Start leaves the player
 * stopped if the index has no frames.
 */
#include "villagers/pets/CPetAnimPlayer.h"

#include "villagers/pets/CPetAnimSet.h"

CPetAnimPlayer::CPetAnimPlayer() {
    MaxSpeed = kMaxSpeed;
    Index = -1;
}

void CPetAnimPlayer::Start(int index, bool reverse, float speed) {
    Index = g_PetAnimSet.GetFrameCount(index) != 0 ? index : -1;
    Time = 0.0f;
    LastPosition = -1;
    Speed = speed == 0.0f ? g_PetAnimSet.GetSpeed(index) : speed;
    Reverse = reverse ? 1 : 0;
    First = 1;
}

void CPetAnimPlayer::SetSpeed(float speed) {
    if (speed < 0.0f) speed = 1.0f;
    if (speed > MaxSpeed)
        speed = MaxSpeed;
    else if (speed < MinSpeed)
        speed = MinSpeed;
    Speed = speed;
}

void CPetAnimPlayer::Stop() { Index = -1; }

void CPetAnimPlayer::Tick(int& bodyFrame, int& facing) {
    if (Index == -1) return;
    Time += Speed;
    // At speed 0.25 successive ticks give positions 0, 1, 1, 1, 1, 2, so each later frame lasts
    // four ticks.
    const int p = int(Time + 0.5f);
    if (p == LastPosition) return;
    LastPosition = p;
    g_PetAnimSet.ApplyFrame(Index, p, First != 0, Reverse != 0, bodyFrame, facing);
    First = 0;
}

#include "core/CGameClock.h"

#include "core/hwBytes.h"
#include "core/theGameState.h"
#include "engine/qevLog.h"
#include "engine/qevUtil.h"

#include <cstdint>

int32_t CGameClock::Speed = 10;
int32_t CGameClock::PreviousSpeed = 10;
uint32_t CGameClock::Origin = 0;
uint32_t CGameClock::Base = 0;
uint32_t CGameClock::OfflineSeconds = 0;

static uint32_t PersistentNow() { return uint32_t(qevElapsedSeconds()); }

uint32_t CGameClock::Now() {
    float rate = float(Speed) / 10.0f;
    if (rate == 0.0f) return Base;
    uint32_t t = PersistentNow();
    uint32_t elapsed = 0;
    if (t > Origin) {
        elapsed = t - Origin;
    } else if (t < Origin) {
        // The persistent clock went back: rebase rather than run backwards.
        Origin = t;
    }
    // A slow rate can scale a long absence past what game time holds: it stops at the end.
    float scaled = float(elapsed) / rate;
    if (!(scaled > 0.0f)) return Base;
    uint32_t step = scaled >= 4294967296.0f ? UINT32_MAX : uint32_t(scaled);
    return step > UINT32_MAX - Base ? UINT32_MAX : Base + step;
}

float CGameClock::GetRate() { return float(Speed) / 10.0f; }

bool CGameClock::IsStopped() { return GetRate() == 0.0f; }

uint32_t CGameClock::StoppedSeconds() {
    if (!IsStopped()) return 0;
    uint32_t t = PersistentNow();
    return t > Origin ? t - Origin : 0;
}

void CGameClock::SetSpeed(int32_t speed) {
    if (speed == Speed) return;
    int32_t newSpeed = speed == 999 ? 0 : speed;
    Base = Now();
    Origin = PersistentNow();
    PreviousSpeed = Speed;
    Speed = newSpeed;
}

void CGameClock::Reset() {
    Speed = theGameState::HasInstance() ? theGameState::GetInstance()->TimeSpeed : 10;
    PreviousSpeed = 10;
    Origin = PersistentNow();
    Base = 0;
    OfflineSeconds = 0;
}

bool CGameClock::SaveTo(hwBlocks::GameClockBlock& block) {
    uint8_t* p = block.data();
    hwBytes::PutI32(p, 0, Speed);
    hwBytes::PutI32(p, 4, PreviousSpeed);
    hwBytes::PutU32(p, 8, Origin);
    hwBytes::PutU32(p, 12, Base);
    hwBytes::PutU32(p, 16, PersistentNow());
    return true;
}

namespace {
// Speeds the game makes: 0 (stopped) up to a stopped option's 999 + 998. Anything else
// is damage and runs in real time.
int32_t CheckedSpeed(int32_t speed, const char* what) {
    if (speed >= 0 && speed <= CGameClock::kMaxSpeed) return speed;
    qevLog::Get()->Printf("Game clock %s %d out of range; real time used", what, speed);
    return 10;
}
}  // namespace

bool CGameClock::LoadFrom(const hwBlocks::GameClockBlock& block) {
    const uint8_t* p = block.data();
    Speed = CheckedSpeed(hwBytes::GetI32(p, 0), "speed");
    PreviousSpeed = CheckedSpeed(hwBytes::GetI32(p, 4), "previous speed");
    Origin = hwBytes::GetU32(p, 8);
    Base = hwBytes::GetU32(p, 12);
    uint32_t savedAt = hwBytes::GetU32(p, 16);
    uint32_t now = PersistentNow();
    // An origin after now (the persistent clock restarted since): rebase there, as Now would.
    if (Origin > now) Origin = now;
    // A clock set back since the save would wrap into years of absence: count none.
    OfflineSeconds = now > savedAt ? now - savedAt : 0;
    uint32_t stopped = StoppedSeconds();
    OfflineSeconds = stopped >= OfflineSeconds ? 0 : OfflineSeconds - stopped;
    return true;
}

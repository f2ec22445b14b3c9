/*
 * Runs the table of timed house states and the small animations and sounds that go with them.
 * Activate starts a slot's effect, which also decides its duration, then stores the expiry on the
 * game clock; Deactivate runs the closing effect, and ExpireSlots clears slots whose time has
 * come. Update rolls dice for the ambient animations of active slots. Activate, ActivateGroceries
 * and Deactivate rebuild the house overlay after changing the table. They all share the static
 * Slots table, and groceries also use the records in theGameState.
 */
#include "world/CEnvironment.h"

#include "core/CGameClock.h"
#include "core/CInventory.h"
#include "core/CSoundManager.h"
#include "core/theGameState.h"
#include "engine/qevUtil.h"
#include "ui/CTipManager.h"
#include "world/CHouseObjects.h"
#include "world/effects/CEnvironmentalSound.h"
#include "world/effects/CFloatingAnim.h"
#include "world/yard/CHouseOverlay.h"

CHouseStateSlot CEnvironment::Slots[CEnvironment::kSlotCount];
// An out-of-class definition, needed before C++17 because RenovationSlotOf indexes the array at
// run time; from C++17 on it is redundant.
constexpr int CEnvironment::kRenovationItems[10];

namespace {

// Returned by RunActivationEffect for a slot that stays on; Activate stores it as expiry 0, which
// ExpireSlots skips.
constexpr int kNoDuration = -1;
constexpr int kMotionNone = -1, kMotionRise = 0, kMotionSink = 1;
constexpr int kKitchenGarbageRecord = 2;
constexpr int kGroceriesTip = 2130;

bool IsSlot(int slot) { return slot >= 0 && slot < CEnvironment::kSlotCount; }

void RebuildOverlay() { g_HouseOverlay.Rebuild(); }

void Spawn(int kind, int x, int y, int delay, int motion, int layer) {
    g_FloatingAnim.Spawn(kind, x, y, delay, false, motion, layer, false);
}
void SpawnLooping(int kind, int x, int y, int delay, int layer) {
    g_FloatingAnim.Spawn(kind, x, y, delay, true, kMotionNone, layer, false);
}
void SpawnSimple(int kind, int x, int y) { g_FloatingAnim.SpawnSimple(kind, x, y); }
void StopKind(int kind) { g_FloatingAnim.StopKind(kind); }

// Several slots share a sound, so a second tap opened while the first still sounds does not start
// it again.
void PlayOnceUnlessPlaying(int sound) {
    if (!g_SoundManager.IsPlaying(sound)) g_SoundManager.PlaySound(sound);
}

// The screen animation of a switched-on computer; a bought pro computer has its own.
void StartComputerScreen(int slot) {
    if (slot == eHouseStateSlot_ComputerLeft) {
        // Both possible screens are stopped first, so calling this again, or after the pro
        // computer was bought, leaves one animation rather than two.
        StopKind(40);
        StopKind(27);
        if (CInventory::Has(235))
            SpawnLooping(40, 1423, 970, 40, 5);
        else
            SpawnLooping(27, 1432, 985, 40, 5);
    } else {
        StopKind(39);
        StopKind(28);
        if (CInventory::Has(236))
            SpawnLooping(39, 1754, 880, 33, 5);
        else
            SpawnLooping(28, 1771, 896, 33, 5);
    }
}

// Runs the slot's activation effect; returns its duration in game seconds or kNoDuration.
int RunActivationEffect(int slot) {
    // The numbers are those of eHouseStateSlot, and each return value is a length of time, not a
    // clock time: slot 16 switched on at clock 1000 gets expiry 1015.
    switch (slot) {
        case 1:
        case 2:
        case 75:
        case 76: PlayOnceUnlessPlaying(eSound_Sink); return 20;
        case 3:
            if (!g_SoundManager.IsPlaying(eSound_DoorClose)) g_SoundManager.PlayAtVolume(eSound_DoorClose, 0.4f);
            return 5;
        case 5:
        case 8:
        case 11:
        case 13: return 20;
        case 6:
        case 9: return 60;
        case 7:
        case 10: return 30;
        case 16: PlayOnceUnlessPlaying(eSound_Sink); return 15;
        case 17: return 180;
        case 18: return 50;
        case 23: return 300;
        case 25: return 90;
        case 26:
        case 72:
        case 74: g_SoundManager.PlaySound(eSound_Sink); return 300;
        case 33: StopKind(19); return 300;
        case 36:
        // No duration, so the computer stays on until Deactivate or Reset. RestoreLoopingAnims
        // relies on the same helper to bring the screen back.
        case 37: StartComputerScreen(slot); return kNoDuration;
        case 38:
        case 42:
        case 43: PlayOnceUnlessPlaying(eSound_Boiling); return kNoDuration;
        case 40: PlayOnceUnlessPlaying(eSound_Frying); return 15;
        case 41:
        case 71:
            if (!g_SoundManager.IsPlaying(eSound_Shower)) g_SoundManager.Play(eSound_Shower, true, 0.4f);
            return 180;
        case 44: PlayOnceUnlessPlaying(eSound_Boiling); return 200;
        case 46: PlayOnceUnlessPlaying(eSound_Frying); return 200;
        case 59:
        case 60: g_SoundManager.PlaySound(eSound_DoorClose); return 50;
        case 61:
        case 62:
        case 63:
        case 65:
        case 66:
        case 67:
        case 68:
        case 69:
        case 70: return 900;
        case 77:
        case 78:
        case 79:
        case 80:
        case 81:
        case 82:
        case 83:
        case 84: return 240;
        default: return kNoDuration;  // stays active until switched off (renovation 64 among them)
    }
}

void RunDeactivationEffect(int slot) {
    switch (slot) {
        case 3: g_SoundManager.PlayAtVolume(eSound_FridgeClose, 0.4f); break;
        case 4: {
            int32_t* records = theGameState::GetInstance()->GroceryRecords;
            // Walks down from the last record and frees the last one in use, while
            // ActivateGroceries fills the first free one: {3, 7, -1, -1} becomes {3, -1, -1, -1}.
            // With none in use nothing changes.
            for (int i = CEnvironment::kGroceryRecords - 1; i >= 0; --i) {
                if (records[i] == -1) continue;
                records[i] = -1;
                break;
            }
            break;
        }
        case 33: StopKind(19); break;
        case 41:
        case 71: g_SoundManager.Stop(eSound_Shower); break;
        case 50:
            StopKind(25);
            StopKind(26);
            StopKind(41);
            break;
        case 61:
        case 62:
        case 63:
        case 64:
        case 65:
        case 66:
        case 68:
        case 69:
        case 70:
            // The second bathroom's renovation (67) announces nothing.
            if (CEnvironment::Slots[slot].Active)
                theGameState::GetInstance()->AddNotification(eLifeEvent_HomeRenovation, -1, -1);
            break;
        default: break;
    }
}

int R(int n) { return qevRandom(n); }

// A random point near a base: x is drawn before y.
struct Jitter {
    int x, y;
};
Jitter Near(int x, int rx, int y, int ry) {
    // Separate statements fix the order of the two draws; as arguments of one function call they
    // could be evaluated either way round.
    int dx = R(rx);
    int dy = R(ry);
    return {x + dx, y + dy};
}

// Three sparkles rising from a point, each a little narrower than the one before.
void ThreeSparkles(int x, int y) {
    static const int kWidths[3] = {10, 8, 6};
    for (int w : kWidths) {
        Jitter p = Near(x, w, y, 4);
        Spawn(3, p.x, p.y, 1, kMotionRise, 3);
    }
}

void ShowerWater(int x1, int y1, int x2, int y2, int steamX, int steamY) {
    // One roll covers both jets; the steam below has its own, so either can appear without the
    // other.
    if (R(100) < 80) {
        Jitter a = Near(x1, 14, y1, 22);
        Spawn(36, a.x, a.y, 2, kMotionNone, 8);
        Jitter b = Near(x2, 14, y2, 22);
        Spawn(36, b.x, b.y, 2, kMotionNone, 8);
    }
    if (R(100) < 30) {
        Jitter s = Near(steamX, 44, steamY, 42);
        Spawn(37, s.x, s.y, 5, kMotionNone, 8);
    }
}

void LaundryFireSmoke() {
    CObjectSpot spot{};
    // Radius 0 means no limit and nearest is false, so the zero coordinates do not matter: a
    // random placed object with zone 72 is taken, and without one nothing happens.
    if (!CHouseObjects::FindObjectForAction(72, 0, 0, spot, false, 0)) return;
    if (!CHouseObjects::IsObjectActive(spot.Serial))
        CHouseObjects::SetObjectActive(spot.Serial, true, 1);
    else
        StopKind(19);
}

// The ambient animation of one active slot; each row draws its own chance.
void Ambient(int slot) {
    // These chances apply only when Update's own roll of 50 in 1000 has passed: slot 1's 90
    // percent is about 4.5 percent per update. An active slot without a case shows nothing here.
    switch (slot) {
        case 1:
        case 2:
            if (R(100) < 90) {
                Jitter p = Near(784, 2, 1337, 2);
                Spawn(32, p.x, p.y, 1, kMotionNone, 3);
            }
            break;
        case 3:
            if (R(100) < 25) {
                int dy = R(12);
                Spawn(37, 1113, 1140 + dy, 2, kMotionSink, 3);
            }
            break;
        case 16:
            if (R(100) < 90) {
                Jitter p = Near(1166, 2, 1111, 2);
                Spawn(32, p.x, p.y, 1, kMotionNone, 3);
            }
            break;
        case 26:
            if (R(100) < 60) {
                Jitter p = Near(561, 12, 1411, 12);
                Spawn(11, p.x, p.y, 1, kMotionNone, 8);
            }
            break;
        case 27:
            if (R(100) < 60) {
                Jitter p = Near(871, 12, 1500, 12);
                Spawn(11, p.x, p.y, 1, kMotionNone, 8);
            }
            break;
        case 28:
            if (R(100) < 90) {
                Jitter p = Near(746, 10, 1300, 10);
                SpawnSimple(31, p.x, p.y);
            }
            break;
        case 29:
            if (R(100) < 70) {
                Jitter p = Near(746, 10, 1300, 10);
                SpawnSimple(31, p.x, p.y);
            }
            break;
        case 31:
            if (R(100) < 60) {
                Jitter p = Near(1135, 5, 1077, 6);
                SpawnSimple(31, p.x, p.y);
            }
            break;
        case 32:
            if (R(100) < 60) {
                Jitter p = Near(1050, 12, 1135, 12);
                SpawnSimple(19, p.x, p.y);
            }
            break;
        case 33:
            if (R(100) < 60) LaundryFireSmoke();
            break;
        case 34:
            // The outer roll gates all three plumes: the first appears in 75% of 20%, or 15% of
            // the calls, the second in 14%, and the third whenever the gate opens.
            if (R(100) < 20) {
                if (R(100) < 75) {
                    Jitter p = Near(1202, 14, 1168, 10);
                    Spawn(37, p.x, p.y, 5, kMotionRise, 8);
                }
                if (R(100) < 70) {
                    Jitter p = Near(1232, 14, 1190, 10);
                    Spawn(37, p.x, p.y, 5, kMotionRise, 6);
                }
                Jitter p = Near(1282, 14, 1170, 10);
                Spawn(37, p.x, p.y, 5, kMotionRise, 6);
            }
            break;
        case 38:
        case 40:
        case 43:
            if (R(100) < 20) {
                Jitter p = Near(1073, 12, 1120, 12);
                Spawn(37, p.x, p.y, 2, kMotionNone, 3);
            }
            break;
        case 41: ShowerWater(848, 1545, 848, 1546, 794, 1498); break;
        case 71: ShowerWater(1116, 219, 1114, 218, 1060, 150); break;
        case 72:
            if (R(100) < 60) {
                Jitter p = Near(1259, 12, 226, 12);
                Spawn(11, p.x, p.y, 1, kMotionNone, 8);
            }
            break;
        case 73:
            if (R(100) < 60) {
                Jitter p = Near(1099, 12, 210, 12);
                Spawn(11, p.x, p.y, 1, kMotionNone, 8);
            }
            break;
        case 74:
            if (R(100) < 70) {
                Jitter p = Near(936, 10, 260, 10);
                SpawnSimple(31, p.x, p.y);
            }
            break;
        case 75:
        case 76:
            if (R(100) < 90) {
                Jitter p = Near(971, 2, 293, 2);
                Spawn(32, p.x, p.y, 1, kMotionNone, 3);
            }
            break;
        case 77:
            if (R(100) < 95) {
                Jitter p = Near(1168, 4, 1183, 4);
                Spawn(59, p.x, p.y, 3, kMotionNone, 3);
            }
            break;
        case 78:
            if (R(100) < 80) {
                Jitter p = Near(1048, 4, 1227, 4);
                Spawn(60, p.x, p.y, 3, kMotionNone, 3);
            }
            break;
        case 79:
            if (R(100) < 80) {
                Jitter p = Near(1191, 4, 1134, 4);
                Spawn(61, p.x, p.y, 3, kMotionNone, 3);
            }
            break;
        case 80:
            if (R(100) < 30) ThreeSparkles(1472, 1884);
            break;
        case 83:
            if (R(100) < 30) ThreeSparkles(1123, 1552);
            break;
        default: break;
    }
}

}  // namespace

void CEnvironment::Reset() {
    // Only the table is cleared: running animations, sounds and the overlay are left as they are.
    // Position -1, -1 is also what GetSlotPosition gives for a slot outside the table.
    for (CHouseStateSlot& s : Slots) {
        s.Active = 0;
        s.Expiry = 0;
        s.X = -1;
        s.Y = -1;
    }
}

bool CEnvironment::IsActive(int slot) { return IsSlot(slot) && Slots[slot].Active != 0; }

void CEnvironment::Activate(int slot) {
    if (!IsSlot(slot)) return;
    // The effect comes first because it returns the duration. Activating a slot that is already on
    // runs it again and sets the expiry afresh.
    int duration = RunActivationEffect(slot);
    CHouseStateSlot& s = Slots[slot];
    s.Active = 1;
    s.Expiry = duration == kNoDuration ? 0 : CGameClock::Now() + uint32_t(duration);
    RebuildOverlay();
}

// Groceries bypass Activate: a bag keeps its frame in a record, and each new bag sets the 300
// seconds afresh. The first argument is ignored; the groceries slot is the one used.
void CEnvironment::ActivateGroceries(int, int bagFrame) {
    g_SoundManager.PlaySound(eSound_GroceriesDown);
    g_TipManager.RequestTip(kGroceriesTip, 0, false);
    int32_t* records = theGameState::GetInstance()->GroceryRecords;
    // The first free record takes the bag. With all four in use the bag is not recorded, but the
    // slot is still renewed.
    for (int i = 0; i < kGroceryRecords; ++i) {
        if (records[i] != -1) continue;
        records[i] = bagFrame;
        break;
    }
    CHouseStateSlot& s = Slots[eHouseStateSlot_Groceries];
    s.Active = 1;
    s.Expiry = CGameClock::Now() + 300;
    RebuildOverlay();
}

void CEnvironment::Deactivate(int slot) {
    if (!IsSlot(slot)) return;
    // Runs while Active still holds the old value: the renovation cases test it, so switching off
    // a renovation that was not on announces nothing.
    RunDeactivationEffect(slot);
    Slots[slot].Active = 0;
    RebuildOverlay();
}

void CEnvironment::SetSlotPosition(int slot, int x, int y) {
    if (!IsSlot(slot)) return;
    Slots[slot].X = x;
    Slots[slot].Y = y;
}

qevPoint CEnvironment::GetSlotPosition(int slot) {
    if (!IsSlot(slot)) return qevPoint{-1, -1};
    return qevPoint{Slots[slot].X, Slots[slot].Y};
}

void CEnvironment::ExpireSlots() {
    const uint32_t now = CGameClock::Now();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        CHouseStateSlot& s = Slots[slot];
        // 0 means no expiry, so it must be tested apart from the time. A slot ends as soon as now
        // equals its expiry.
        if (s.Expiry == 0 || s.Expiry > now) continue;
        s.Expiry = 0;
        s.Active = 0;
        // Expiry does not go through Deactivate, so the fridge's closing sound and the overlay
        // rebuild are done here.
        if (slot == eHouseStateSlot_FridgeOpen) {
            g_SoundManager.PlayAtVolume(eSound_FridgeClose, 0.4f);
            RebuildOverlay();
        }
    }
}

void CEnvironment::Update() {
    // Nothing ambient starts while the clock is stopped, but the environmental sounds below are
    // updated regardless.
    if (!CGameClock::IsStopped() && R(1000) < 50) {
        // Item 227 is the room of renovation slot 69; until it is owned, these two spots are
        // animated.
        if (!CInventory::Has(227)) {
            Jitter p = Near(311, 3, 1175, 3);
            Spawn(23, p.x, p.y, 1, kMotionNone, 6);
            if (R(100) < 25) Spawn(44, 557, 1309, 0, kMotionNone, 6);
        }
        // Ends at 83, the last slot with a case in Ambient.
        for (int slot = 1; slot <= 83; ++slot)
            if (Slots[slot].Active) Ambient(slot);
    }
    g_EnvironmentalSound.Update();
}

void CEnvironment::RefreshHouse(int) {
    RebuildOverlay();
    int garbage = theGameState::GetInstance()->GameFlags[kKitchenGarbageRecord].Value;
    // The chance grows with the count: 5 gives 10 in 40, a quarter of the calls, and 20 or more
    // always succeeds.
    if (garbage > 0 && R(40) < 2 * garbage) {
        Jitter p = Near(1042, 10, 1206, 10);
        Spawn(23, p.x, p.y, 1, kMotionNone, 8);
    }
}

void CEnvironment::RegisterAmbientSounds() {
    struct Ambience {
        int sound, x, y;
        float probability;
    };
    static const Ambience kSounds[6] = {
        {eSound_Bird2b, 20, 20, 0.8f}, {eSound_Bird3, 500, 20, 0.8f},        {eSound_Bird5b, 1200, 20, 0.8f},
        {eSound_Bird7, 700, 20, 0.8f}, {eSound_TinyChime, 1600, 1200, 0.1f}, {eSound_Chimes1, 1600, 300, 0.1f},
    };
    // The six differ only in sound, place and probability.
    for (const Ambience& a : kSounds) g_EnvironmentalSound.Add(a.sound, -1, 1, a.x, a.y, a.probability, 1.0f);
}

void CEnvironment::RestoreLoopingAnims() {
    // Calls the screen helper directly, without Activate, so the slot's fields and the overlay
    // stay untouched.
    if (Slots[eHouseStateSlot_ComputerLeft].Active) StartComputerScreen(eHouseStateSlot_ComputerLeft);
    if (Slots[eHouseStateSlot_ComputerRight].Active) StartComputerScreen(eHouseStateSlot_ComputerRight);
}

int CEnvironment::RenovationSlotOf(int item) {
    // The position in the array is the offset from slot 61: item 231 is at index 3 and gives 64.
    for (int i = 0; i < 10; ++i)
        if (kRenovationItems[i] == item) return eHouseStateSlot_RenovationDeck + i;
    return -1;
}

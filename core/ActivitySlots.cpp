/*
 * Scans the whole ActivitySlots array, so a villager holding several places loses them all in one
 * call.
 */
#include "core/ActivitySlots.h"

#include "core/theGameState.h"

void ReleaseActivitySlots(int villagerSlot) {
    for (int32_t& slot : theGameState::GetInstance()->ActivitySlots)
        if (slot == villagerSlot) slot = -1;
}

void ReleaseAllActivitySlots() {
    for (int32_t& slot : theGameState::GetInstance()->ActivitySlots) slot = -1;
}

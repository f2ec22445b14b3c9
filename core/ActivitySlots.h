#pragma once
// Places in the house (seats, sinks, computers, play spots) claimed by behaviours:
// each entry of theGameState::ActivitySlots holds the villager slot using it, -1 free.

// Frees every place held by this villager.
void ReleaseActivitySlots(int villagerSlot);
// Frees every place.
void ReleaseAllActivitySlots();

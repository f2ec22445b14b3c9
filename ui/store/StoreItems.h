#pragma once
// What the store knows about an item beyond the catalogue: its shown name and
// description, its kind, and the frame of its lock badge.
#include <string>

constexpr int kRollTheDice = 273;
constexpr int kTimeWarp = 274;
constexpr int kAdoptionServices = 275;
constexpr int kLottoTicket = 276;

inline bool IsDecorItem(int item) { return item >= 429 && item <= 680; }
inline bool IsGrocery(int item) { return item >= 4 && item <= 11; }
inline bool IsMedicine(int item) { return item >= 24 && item <= 33; }

// The text of a string id ("sm.xml" may have changed it); empty for 0 or an id with no text.
std::string StoreText(int id);
// The item's title: its short description.
std::string StoreItemTitle(int item);
// The item's long description; empty without one.
std::string StoreItemDescription(int item);
// The frame of "locked.png" (eight frames) for the generation an item needs.
int LockedBadgeFrame(int requiredGeneration);

/*
 * Defines the numbering of the house-state slots and the static interface that switches, queries
 * and ages them. A slot's number is its index in Slots, and each entry holds whether it is on,
 * when it ends and a position. Callers switch slots on and off by number, ExpireSlots must be run
 * for timed ones to end, and Update gives active ones their ambient animations. Reset puts the
 * whole table back to off.
 */
#pragma once
// House states: 85 numbered slots that say what is going on in the house and yard right
// now (a tap running, a toilet blocked, a room being renovated). Switching a slot may
// sound, start an animation and give it an expiry on the game clock. Not saved.
#include <cstdint>

#include "engine/qevTypes.h"

// The values are used as array indices and as bare numbers in the switches of CEnvironment.cpp, so
// inserting or renumbering a slot means changing those cases as well.
enum eHouseStateSlot : int {
    eHouseStateSlot_Reserved0 = 0,
    eHouseStateSlot_BathSinkA = 1,
    eHouseStateSlot_BathSinkB = 2,
    eHouseStateSlot_FridgeOpen = 3,
    eHouseStateSlot_Groceries = 4,
    eHouseStateSlot_LawnHoleASmall = 5,
    eHouseStateSlot_LawnHoleALarge = 6,
    eHouseStateSlot_LawnHoleAGopher = 7,
    eHouseStateSlot_LawnHoleBSmall = 8,
    eHouseStateSlot_LawnHoleBLarge = 9,
    eHouseStateSlot_LawnHoleBGopher = 10,
    eHouseStateSlot_DeepHoleSmall = 11,
    eHouseStateSlot_DeepHoleLarge = 12,
    eHouseStateSlot_RosePetals = 13,
    eHouseStateSlot_FoodPrepA = 14,
    eHouseStateSlot_FoodPrepB = 15,
    eHouseStateSlot_KitchenTap = 16,
    eHouseStateSlot_Recipe = 17,
    eHouseStateSlot_StudyBooks = 18,
    eHouseStateSlot_Reserved19 = 19,
    eHouseStateSlot_Reserved20 = 20,
    eHouseStateSlot_Reserved21 = 21,
    eHouseStateSlot_Reserved22 = 22,
    eHouseStateSlot_RouterFailure = 23,
    eHouseStateSlot_Reserved24 = 24,
    eHouseStateSlot_BoardGame = 25,
    eHouseStateSlot_ToiletBlocked = 26,
    eHouseStateSlot_ShowerBroken = 27,
    eHouseStateSlot_BathSinkALeak = 28,
    eHouseStateSlot_BathSinkBLeak = 29,
    eHouseStateSlot_Reserved30 = 30,
    eHouseStateSlot_KitchenSinkLeak = 31,
    eHouseStateSlot_StoveFire = 32,
    eHouseStateSlot_LaundryFire = 33,
    eHouseStateSlot_MealServed = 34,
    eHouseStateSlot_Reserved35 = 35,
    eHouseStateSlot_ComputerLeft = 36,
    eHouseStateSlot_ComputerRight = 37,
    eHouseStateSlot_StovePotA = 38,
    eHouseStateSlot_Patio = 39,
    eHouseStateSlot_StovePan = 40,
    eHouseStateSlot_Shower = 41,
    eHouseStateSlot_StovePotB = 42,
    eHouseStateSlot_StovePotC = 43,
    eHouseStateSlot_PotBoiling = 44,
    eHouseStateSlot_Reserved45 = 45,
    eHouseStateSlot_PanFrying = 46,
    eHouseStateSlot_DishesStacked = 47,
    eHouseStateSlot_DishesInSink = 48,
    eHouseStateSlot_Reserved49 = 49,
    eHouseStateSlot_TV = 50,
    eHouseStateSlot_WorkshopDocsA = 51,
    eHouseStateSlot_WorkshopPartsA = 52,
    eHouseStateSlot_WorkshopPartsB = 53,
    eHouseStateSlot_WorkshopDocsB = 54,
    eHouseStateSlot_Reserved55 = 55,
    eHouseStateSlot_Reserved56 = 56,
    eHouseStateSlot_Reserved57 = 57,
    eHouseStateSlot_Reserved58 = 58,
    eHouseStateSlot_BathroomDoor = 59,
    eHouseStateSlot_Bathroom2Door = 60,
    // The ten renovation slots 61 to 70 must stay consecutive and in the order of
    // kRenovationItems: RenovationSlotOf adds an item's index to this value.
    eHouseStateSlot_RenovationDeck = 61,
    eHouseStateSlot_RenovationLargeNorthRoom = 62,
    eHouseStateSlot_RenovationLargeCentralRoom = 63,
    eHouseStateSlot_RenovationSmallCentralRoom = 64,
    eHouseStateSlot_RenovationBedroom1 = 65,
    eHouseStateSlot_RenovationBedroom2 = 66,
    eHouseStateSlot_RenovationBathroom2 = 67,
    eHouseStateSlot_RenovationWestAuxRoom = 68,
    eHouseStateSlot_RenovationWestRoom = 69,
    eHouseStateSlot_RenovationRearDeck = 70,
    eHouseStateSlot_Shower2 = 71,
    eHouseStateSlot_Toilet2Blocked = 72,
    eHouseStateSlot_Shower2Broken = 73,
    eHouseStateSlot_Bath2SinkLeak = 74,
    eHouseStateSlot_Bath2SinkA = 75,
    eHouseStateSlot_Bath2SinkB = 76,
    eHouseStateSlot_AntsA = 77,
    eHouseStateSlot_AntsB = 78,
    eHouseStateSlot_AntsC = 79,
    eHouseStateSlot_AntClue = 80,
    eHouseStateSlot_AntsNeedCinnamon = 81,
    eHouseStateSlot_CinnamonMixing = 82,
    eHouseStateSlot_AntSprayReady = 83,
    eHouseStateSlot_AntSpraying = 84,
    // Sets the size of Slots, so it must stay one above the highest slot.
    eHouseStateSlot_NumberOf = 85,
};

// Active and Expiry are separate because a slot can be on without an end: Active 1 with Expiry 0
// lasts until Deactivate or Reset.
struct CHouseStateSlot {
    uint8_t Active = 0;
    uint32_t Expiry = 0;  // game-clock seconds, 0 none
    // Independent of Active: switching a slot on or off leaves the position alone, and Reset sets
    // both to -1.
    int32_t X = 0, Y = 0;
};

class CEnvironment {
public:
    static constexpr int kSlotCount = eHouseStateSlot_NumberOf;
    static constexpr int kGroceryRecords = 4;
    // The room each renovation slot 61..70 builds, in slot order (store items).
    static constexpr int kRenovationItems[10] = {225, 233, 232, 231, 228, 229, 230, 226, 227, 234};

    static void Reset();
    // False for a number outside the table, so callers need not check the range.
    static bool IsActive(int slot);
    static void Activate(int slot);
    // Use this rather than Activate for a bag of groceries: Activate would set slot 4 without a
    // record, tip or expiry.
    static void ActivateGroceries(int slot, int bagFrame);
    static void Deactivate(int slot);
    static void SetSlotPosition(int slot, int x, int y);
    static qevPoint GetSlotPosition(int slot);
    static void ExpireSlots();
    static void Update();
    static void RefreshHouse(int unused);
    static void RegisterAmbientSounds();
    static void RestoreLoopingAnims();

    // Renovation slot of a room item 225..234, -1 for other items.
    static int RenovationSlotOf(int item);

    // Code that indexes this directly must keep within 0 to 84 itself; the methods that take a
    // slot check it.
    static CHouseStateSlot Slots[kSlotCount];
};

#pragma once
// Food in the kitchen, the food-delivery subscription and the four food groups.
#include <cstdint>
#include "core/hwBlocks.h"

class CPantry {
public:
    static void Reset(bool keep);
    static void AddFood(int32_t units);
    static void SetFoodGroupFlag(int group);
    static void StartDelivery();
    static bool IsDeliveryActive();
    static void DailyTick();
    static void DeliverDays(uint32_t days);
    static bool SaveTo(hwBlocks::PantryBlock& block);
    static bool LoadFrom(const hwBlocks::PantryBlock& block);

    static int32_t FoodUnits;
    static uint8_t Delivery;
    static uint32_t LastDelivery;  // game time of the last delivered day
    static uint8_t FoodGroups[4];
};

#pragma once
// The family's coins: a double balance kept within 0..4e9, with daily interest.
#include <cstddef>
#include <cstdint>
#include "core/hwBlocks.h"

class CBankAccount {
public:
    static constexpr double kMaxBalance = 4000000000.0;

    static void Reset();
    static void SetBalance(double value);
    static double GetBalance() { return Balance; }
    static void AddMoney(float amount, bool earned);
    static float GetDailyInterest();
    static void ApplyDailyInterest();
    static bool IsRateBelowTenth();
    static bool SaveTo(hwBlocks::BankBlock& block);
    static bool LoadFrom(const hwBlocks::BankBlock& block);

    static double Balance;
    static float Rate;            // daily fraction of the balance
    static uint32_t LastInterest; // game time of the last payment
};

// Amount as text: "%.2f" with the local decimal separator, or a whole number.
void FormatMoneyText(double value, char* output, size_t capacity, bool twoDecimals);

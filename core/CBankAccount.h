#pragma once
// The family's coins: a double balance kept within 0..4e9, with daily interest.
#include <cstddef>
#include <cstdint>
#include "core/hwBlocks.h"
#include "engine/qevTypes.h"

class qevFont;

class CBankAccount {
public:
    static constexpr double kMaxBalance = 4000000000.0;
    static constexpr float kMaxRate = 1.0f;  // a loaded rate above this is damage

    // DrawAmount flags.
    static constexpr uint32_t kAmountCoinIcon = 4;
    static constexpr uint32_t kAmountGivenValue = 8;  // draw the value, not the balance
    static constexpr uint32_t kAmountCentred = 16;    // x is the centre, not the right end

    static void Reset();
    static void SetBalance(double value);
    static double GetBalance() { return Balance; }
    static void AddMoney(float amount, bool earned);
    static float GetDailyInterest();
    static void ApplyDailyInterest();
    static bool IsRateBelowTenth();
    // One line "prefix amount" ending at x (or centred on it), with the coin icon on request;
    // no font means the screen's current one.
    static void DrawAmount(int x, int y, uint32_t flags, qevColor colour, qevFont* font, const char* prefix,
                           int32_t value);
    static bool SaveTo(hwBlocks::BankBlock& block);
    static bool LoadFrom(const hwBlocks::BankBlock& block);

    static double Balance;
    static float Rate;             // daily fraction of the balance
    static uint32_t LastInterest;  // game time of the last payment
};

// Amount as text: "%.2f" with the local decimal separator, or a whole number.
void FormatMoneyText(double value, char* output, size_t capacity, bool twoDecimals);

/*
 * Keeps the coin balance, pays interest on it by game days, draws it, and packs it into three
 * words of a save block. Income, spending and interest pass through AddMoney, which keeps the
 * balance in range, sounds the coin and feeds the earning goals. Interest is counted from
 * LastInterest, which Reset and LoadFrom set, so one of them has to run before ApplyDailyInterest.
 * Saved blocks come in two layouts, told apart by a tag in the rate word.
 */
#include "core/CBankAccount.h"
#include "engine/qevUtil.h"

#include <cstdio>
#include <cstring>

#include "core/CGameClock.h"
#include "core/CGoalTracker.h"
#include "core/CImageTable.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/hwBytes.h"
#include "core/theGameState.h"
#include "engine/qevFont.h"
#include "engine/qevImage.h"
#include "engine/qevLog.h"
#include "engine/qevScreen.h"

double CBankAccount::Balance = 0.0;
float CBankAccount::Rate = 0.1f;
uint32_t CBankAccount::LastInterest = 0;

namespace {
// The exponent bits of a float, all set only in infinities and NaNs, so a finite rate in the older
// layout can't pass for a tagged word.
constexpr uint32_t kRateTag = 0x7F800000u;
constexpr uint32_t kDay = 86400;
constexpr int kCoinImage = 9;
constexpr int kCoinRoom = 32;  // the icon takes the last 32 pixels of the line

// Truncated into a 32-bit word; outside it (or not a number) the nearest end.
uint32_t WholeWord(double value) {
    // Written as a negation so that NaN, which fails every comparison, also ends as 0.
    if (!(value > 0.0)) return 0;
    if (value >= 4294967295.0) return 0xFFFFFFFFu;
    return uint32_t(value);
}
}  // namespace

void CBankAccount::Reset() {
    Balance = 0.0;
    Rate = 0.1f;
    LastInterest = CGameClock::Now();
}

void CBankAccount::SetBalance(double value) { Balance = value > kMaxBalance ? kMaxBalance : value; }

void CBankAccount::AddMoney(float amount, bool earned) {
    Balance += amount;
    if (!(theGameState::HasInstance() && theGameState::GetInstance()->FastForward))
        g_SoundManager.PlaySound(eSound_Coin);
    // Goals count whole coins: 0.5 counts as 1, 12.9 as 12, and 0.4 or less as 0.
    if (earned && amount > 0.0f) {
        // Two days' interest on a full account is more than an int holds.
        int n = (amount > 0.4f && amount < 1.0f) ? 1 : (amount >= 2147483648.0f ? INT32_MAX : int(amount));
        for (int goal = 0; goal <= 3; ++goal) CGoalTracker::AddProgress(goal, n);
    }
    // A credit is cut at the cap and a debit stops at 0: spending 50 out of 30 leaves 0, with no
    // sign to the caller.
    if (amount > 0.0f) {
        if (Balance > kMaxBalance) Balance = kMaxBalance;
    } else if (Balance < 0.0) {
        Balance = 0.0;
    }
}

float CBankAccount::GetDailyInterest() {
    if (Balance >= kMaxBalance) return 0.0f;
    return float(Rate * Balance + 0.005);
}

void CBankAccount::ApplyDailyInterest() {
    uint32_t now = CGameClock::Now();
    // Also keeps the unsigned subtraction below from wrapping when the clock stands before the
    // last payment.
    if (now <= LastInterest) return;
    uint32_t days = (now - LastInterest) / kDay;
    if (days == 0) return;
    // Moves on by whole days and keeps the rest: after 2.5 days it advances 172800 seconds, and
    // the other 43200 count toward the next payment. It comes before the limit below, so days past
    // the second are dropped, not paid later.
    LastInterest += days * kDay;
    if (days > 2) days = 2;  // a long absence pays two days at most
    // Simple interest: 1000 at 0.1 for two days pays about 200, not 210.
    AddMoney(float(Rate * Balance * days + 0.005), true);
}

// The 0.001 of slack keeps a rate that is only a rounding error under 0.1 from counting as below
// it.
bool CBankAccount::IsRateBelowTenth() { return double(Rate) + 0.001 < double(0.1f); }

bool CBankAccount::SaveTo(hwBlocks::BankBlock& block) {
    uint8_t* p = block.data();
    hwBytes::PutU32(p, 0, WholeWord(Balance + 0.5));
    // The rate is kept in whole hundredths: 0.12 becomes 12.1 and is cut to 12. The added 0.001
    // stops a float slightly under its hundredth from falling to the one below, and the mask keeps
    // the number clear of the tag bits.
    hwBytes::PutU32(p, 4, (WholeWord((double(Rate) + 0.001) * 100) & 0xFFFFu) | kRateTag);
    hwBytes::PutU32(p, 8, LastInterest);
    return true;
}

bool CBankAccount::LoadFrom(const hwBlocks::BankBlock& block) {
    const uint8_t* p = block.data();
    uint32_t rateWord = hwBytes::GetU32(p, 4);
    if ((rateWord & kRateTag) == kRateTag) {
        Balance = double(hwBytes::GetU32(p, 0));
        if (Balance > kMaxBalance) Balance = kMaxBalance;
        Rate = float(rateWord & 0xFFFFu) / 100.0f;
        // The store raises the rate by 0.02 a purchase; a word beyond a whole balance a
        // day is damage.
        if (Rate > kMaxRate) {
            qevLog::Get()->Printf("Bank interest rate %.2f out of range; 0.1 used", double(Rate));
            Rate = 0.1f;
        }
    } else {
        // Older layout: balance and rate as two floats.
        float balance = hwBytes::GetF32(p, 0);
        float rate = hwBytes::GetF32(p, 4);
        Balance = balance > 0.0f ? double(balance) : 0.0;
        if (Balance > kMaxBalance) Balance = kMaxBalance;
        Rate = (rate > 0.0f && rate <= 0.1f) ? rate : 0.1f;
    }
    LastInterest = hwBytes::GetU32(p, 8);
    return true;
}

void CBankAccount::DrawAmount(int x, int y, uint32_t flags, qevColor colour, qevFont* font, const char* prefix,
                              int32_t value) {
    qevScreen* screen = qevScreen::Get();
    if (!screen) return;
    char amount[64];
    FormatMoneyText((flags & kAmountGivenValue) ? double(value) : Balance, amount, sizeof amount, false);
    char text[320];
    std::snprintf(text, sizeof text, "%s%s", prefix ? prefix : "", amount);

    qevFont* f = font ? font : screen->GetFont();
    const bool icon = (flags & kAmountCoinIcon) != 0;
    int lineEnd = x;
    // The text is drawn by its right end, so centring has to find that end: 80 pixels of text plus
    // the icon make 112, and the line ends at x + 56.
    if (flags & kAmountCentred) {
        int width = f ? f->GetTextWidth(text, 1.0f) : 0;
        lineEnd = x + (width + (icon ? kCoinRoom : 0)) / 2;
    }
    screen->DrawTextRight(text, icon ? lineEnd - kCoinRoom : lineEnd, y, colour, f);
    if (icon) {
        CImageTable* table = CImageTable::GetInstance();
        qevImage* coin = table->GetImage(kCoinImage);
        int lineHeight = f ? f->GetTextHeight(nullptr) : 0;
        int iconHeight = coin ? coin->GetHeight() : 0;
        table->Draw(kCoinImage, lineEnd - 28, y + (lineHeight - iconHeight) / 3, 1.0f, 100);
    }
}

void FormatMoneyText(double value, char* output, size_t capacity, bool twoDecimals) {
    // The capacity test also keeps capacity - 1 at the end from wrapping to a huge count.
    if (!output || capacity == 0) return;
    char text[128];
    if (twoDecimals) {
        std::snprintf(text, sizeof text, "%.2f", value + 0.005);
        const char* sep = CTextResources::GetInstance()->GetString(eString_Decimal);
        if (sep[0] != '\0' && sep[0] != '.') {
            for (int i = 0; i < 100 && text[i]; ++i) {
                if (text[i] == '.') {
                    text[i] = sep[0];
                    break;
                }
            }
        }
    } else {
        // Clamped first, because converting a double outside the range of unsigned is undefined.
        double whole = value < 0.0 ? 0.0 : (value > 4294967295.0 ? 4294967295.0 : value);
        std::snprintf(text, sizeof text, "%u", unsigned(whole));
    }
    qevStrCopyN(output, text, capacity - 1);
}

/*
 * Tracks progress toward a fixed table of goals, unlocks each one at its target and shows the
 * unlocked ones as cards, one at a time. AddProgress leads to Unlock, which queues a card and
 * moves the goals that count other goals. UpdatePopup, written for one call per 33 ms frame, works
 * through the queue in order and pays a reward when its card starts, not at the unlock. The queue
 * stays packed at the front with -1 in its empty places, so its first entry tells whether a card
 * is waiting.
 */
#include "core/CGoalTracker.h"

#include "core/CBankAccount.h"
#include "core/CGameClock.h"
#include "core/CImageTable.h"
#include "core/CSoundManager.h"
#include "core/CTextResources.h"
#include "core/hwBytes.h"
#include "world/effects/CFloatingAnim.h"
#include "core/theGameState.h"
#include "engine/qevDialog.h"
#include "engine/qevScreen.h"
#include "engine/qevUtil.h"

#include <cstdio>

CGoalState CGoalTracker::Entries[CGoalTracker::kEntryCount];
int32_t CGoalTracker::PopupQueue[CGoalTracker::kGoalCount] = {};
// Milliseconds the current card has been up, counted in steps of kFrameMs.
int32_t CGoalTracker::PopupTimer = 0;
// 0 means that no card has started, so the next UpdatePopup with a goal in the queue starts one
// and pays for it.
int32_t CGoalTracker::PopupDurationMs = 0;
uint8_t CGoalTracker::PopupVisible = 0;
// Owned here: made when the first card is drawn and kept until ReleasePopupBackground.
qevTiledBackground* CGoalTracker::PopupBackground = nullptr;

namespace {

// Id, target, reward, title and description string ids.
// clang-format off
const CGoalRow kGoals[CGoalTracker::kGoalCount] = {
    {0, 100, 25, 654, 655},
    {1, 1000, 50, 656, 657},
    {2, 10000, 100, 658, 659},
    {3, 100000, 1000, 660, 661},
    {4, 10, 25, 662, 663},
    {5, 50, 100, 664, 665},
    {6, 1, 50, 666, 667},
    {7, 1, 50, 668, 669},
    {8, 1, 50, 670, 671},
    {9, 1, 25, 672, 673},
    {10, 1, 50, 674, 675},
    {11, 1, 100, 676, 677},
    {12, 4, 50, 678, 679},
    {13, 6, 100, 680, 681},
    {14, 1, 25, 682, 683},
    {15, 1, 25, 684, 685},
    {16, 1, 25, 686, 687},
    {17, 1, 25, 688, 689},
    {18, 1, 50, 690, 691},
    {19, 1, 25, 692, 693},
    {20, 1, 25, 694, 695},
    {21, 1, 25, 696, 697},
    {22, 1, 25, 698, 699},
    {23, 9, 25, 700, 701},
    {24, 100, 50, 702, 703},
    {25, 500, 25, 704, 705},
    {26, 1000, 100, 706, 707},
    {27, 5000, 250, 708, 709},
    {28, 1, 25, 710, 711},
    {29, 1, 25, 712, 713},
    {30, 1, 25, 714, 715},
    {31, 1, 50, 716, 717},
    {32, 1, 25, 718, 719},
    {33, 1, 25, 720, 721},
    {34, 1, 25, 722, 723},
    {35, 1, 25, 724, 725},
    {36, 1, 25, 726, 727},
    {37, 1, 25, 728, 729},
    {38, 1, 25, 730, 731},
    {39, 1, 25, 732, 733},
    {40, 1, 25, 734, 735},
    {41, 1, 25, 736, 737},
    {42, 1, 25, 738, 739},
    {43, 10, 25, 740, 741},
    {44, 10, 25, 742, 743},
    {45, 1, 25, 744, 745},
    {46, 1, 25, 746, 747},
    {47, 1, 25, 748, 749},
    {48, 3, 100, 750, 751},
    {49, 1, 25, 752, 753},
    {50, 1, 25, 754, 755},
    {51, 1, 25, 756, 757},
    {52, 1, 25, 758, 759},
    {53, 1, 25, 760, 761},
    {54, 10, 25, 762, 763},
    {55, 10, 25, 764, 765},
    {56, 10, 25, 766, 767},
    {57, 1, 25, 768, 769},
    {58, 10, 25, 770, 771},
    {59, 10, 25, 772, 773},
    {60, 50, 25, 774, 775},
    {61, 100, 25, 776, 777},
    {62, 10, 25, 778, 779},
    {63, 50, 25, 780, 781},
    {64, 100, 25, 782, 783},
    {65, 10, 25, 784, 785},
    {66, 50, 25, 786, 787},
    {67, 100, 25, 788, 789},
    {68, 10, 25, 790, 791},
    {69, 50, 25, 792, 793},
    {70, 100, 25, 794, 795},
    {71, 1, 25, 796, 797},
    {72, 1, 25, 798, 799},
    {73, 1, 25, 800, 801},
    {74, 12, 25, 802, 803},
    {75, 12, 25, 804, 805},
    {76, 12, 25, 806, 807},
    {77, 5, 25, 812, 813},
    {78, 5, 25, 814, 815},
    {79, 15, 25, 816, 817},
    {80, 5, 25, 818, 819},
    {81, 15, 25, 820, 821},
    {82, 5, 25, 822, 823},
    {83, 15, 25, 824, 825},
    {84, 12, 25, 826, 827},
    {85, 1, 25, 828, 829},
    {86, 1, 25, 830, 831},
    {87, 1, 25, 832, 833},
    {88, 1, 25, 834, 835},
    {89, 1, 25, 836, 837},
    {90, 10, 25, 838, 839},
    {91, 25, 25, 840, 841},
    {92, 50, 25, 842, 843},
    {93, 12, 25, 808, 809},
    {94, 12, 25, 810, 811},
};
// clang-format on

constexpr int kFrameMs = 33;
// Unlocking any of these adds 1 to goal 84, whose target of 12 is the length of this list, so a
// change here needs the same change there.
constexpr int kCollectionGoals[12] = {74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 93, 94};

// The queue starts empty, before any reset.
struct PopupQueueInit {
    // Zeros would read as goal 0 waiting in every place. The queue is defined earlier in the same
    // file, so it is ready when this runs.
    PopupQueueInit() { CGoalTracker::ClearPopups(); }
} g_popupQueueInit;

bool IsGoal(int goal) { return goal >= 0 && goal < CGoalTracker::kGoalCount; }

bool IsCollectionGoal(int goal) {
    for (int g : kCollectionGoals)
        if (g == goal) return true;
    return false;
}

}  // namespace

// An id out of range gets row 0, so the reference is valid for any argument.
const CGoalRow& CGoalTracker::Row(int goal) { return kGoals[IsGoal(goal) ? goal : 0]; }

int CGoalTracker::RewardOf(int goal) {
    int reward = Row(goal).Reward;
    return reward == 0 ? 25 : reward;
}

void CGoalTracker::AddProgress(int goal, int amount) {
    // Progress stays at the value that unlocked the goal; later amounts are ignored.
    if (!IsGoal(goal) || Entries[goal].Unlocked) return;
    // Loaded progress can be anything: the sum stops at the ends of its word.
    int64_t sum = int64_t(Entries[goal].Progress) + amount;
    Entries[goal].Progress = int32_t(sum > INT32_MAX ? INT32_MAX : (sum < INT32_MIN ? INT32_MIN : sum));
    if (Entries[goal].Progress >= kGoals[goal].Target) Unlock(goal);
}

void CGoalTracker::Unlock(int goal) {
    if (!IsGoal(goal) || Entries[goal].Unlocked) return;
    // Queued before the calls below, so this goal's card comes ahead of those it sets off.
    QueuePopup(goal);
    // Set before the AddProgress calls, which can come back into Unlock for goals 90, 91, 92 and
    // 84. The test at the top lets each goal through once, so the recursion ends.
    Entries[goal].Unlocked = 1;
    Entries[goal].UnlockTime = CGameClock::Now();
    // These count unlocked goals, themselves included. The tenth unlock brings goal 90 to its
    // target of 10, and the unlock of 90 adds its own 1, so goals 91 and 92 move by 2.
    AddProgress(90, 1);
    AddProgress(91, 1);
    AddProgress(92, 1);
    if (IsCollectionGoal(goal)) AddProgress(84, 1);
}

bool CGoalTracker::IsUnlocked(int goal) { return IsGoal(goal) && Entries[goal].Unlocked != 0; }

int CGoalTracker::GetPercent(int goal) {
    if (!IsGoal(goal)) return 0;
    if (Entries[goal].Unlocked) return 100;
    if (Entries[goal].Progress < 1) return 0;
    // The product is formed in 64 bits because large progress times 100 can pass an int. The
    // division cuts down: 7 of 12 gives 58.
    return int(int64_t(Entries[goal].Progress) * 100 / kGoals[goal].Target);
}

// For goals whose progress is a fresh count each time, as in CCareerRooms::CountUpgrades: reset,
// then add the whole count. An unlocked goal keeps its progress.
void CGoalTracker::ResetProgress(int goal) {
    if (IsGoal(goal) && !Entries[goal].Unlocked) Entries[goal].Progress = 0;
}

void CGoalTracker::Reset() {
    PopupVisible = 0;
    for (CGoalState& e : Entries) {
        e.Unlocked = 0;
        e.Progress = 0;
    }
    ClearPopups();
}

bool CGoalTracker::SaveTo(hwBlocks::GoalsBlock& block) {
    uint8_t* p = block.data();
    for (int i = 0; i < kEntryCount; ++i) {
        // A record takes 12 bytes: the flag at 0, three zero bytes, progress at 4 and unlock time
        // at 8. Entry 2 starts at byte 24. LoadFrom reads the same offsets.
        size_t at = size_t(i) * 12;
        hwBytes::PutU8(p, at, Entries[i].Unlocked);
        hwBytes::PutU8(p, at + 1, 0);
        hwBytes::PutU8(p, at + 2, 0);
        hwBytes::PutU8(p, at + 3, 0);
        hwBytes::PutI32(p, at + 4, Entries[i].Progress);
        hwBytes::PutU32(p, at + 8, Entries[i].UnlockTime);
    }
    return true;
}

bool CGoalTracker::LoadFrom(const hwBlocks::GoalsBlock& block) {
    // A card left from before the load would still pay its reward into the loaded game.
    ClearPopups();
    const uint8_t* p = block.data();
    for (int i = 0; i < kEntryCount; ++i) {
        size_t at = size_t(i) * 12;
        Entries[i].Unlocked = hwBytes::GetU8(p, at);
        Entries[i].Progress = hwBytes::GetI32(p, at + 4);
        Entries[i].UnlockTime = hwBytes::GetU32(p, at + 8);
    }
    bool reservedUsed = false;
    // Entries past the goal table belong to no goal, and AddProgress and Unlock refuse their ids.
    // Data found there marks the block's tail as not matching this table, so everything from 93 up
    // is dropped, goals 93 and 94 included, while 0 to 92 stay.
    for (int i = kGoalCount; i < kEntryCount; ++i)
        if (Entries[i].Unlocked || Entries[i].Progress) reservedUsed = true;
    if (reservedUsed) {
        for (int i = 93; i < kEntryCount; ++i) {
            Entries[i].Unlocked = 0;
            Entries[i].Progress = 0;
        }
    }
    return true;
}

// Takes the first free place. There is one place per goal, and Unlock queues a goal once between
// clears, so it can't run out of room.
void CGoalTracker::QueuePopup(int goal) {
    for (int32_t& place : PopupQueue) {
        if (place == -1) {
            place = goal;
            return;
        }
    }
}

void CGoalTracker::PopPopup() {
    if (PopupQueue[0] == -1) return;
    // Shifting everything down keeps the order of unlocking and leaves no gap, which the tests of
    // the first place rely on.
    for (int i = 0; i + 1 < kGoalCount; ++i) PopupQueue[i] = PopupQueue[i + 1];
    PopupQueue[kGoalCount - 1] = -1;
}

// Rewards of cards that haven't started are dropped with them, since payment happens in
// UpdatePopup.
void CGoalTracker::ClearPopups() {
    for (int32_t& place : PopupQueue) place = -1;
    PopupDurationMs = 0;
}

void CGoalTracker::UpdatePopup() {
    if (PopupQueue[0] == -1) {
        PopupDurationMs = 0;
        PopupVisible = 0;
        return;
    }
    PopupVisible = 1;
    PopupTimer += kFrameMs;
    if (PopupDurationMs != 0) {
        if (PopupTimer <= PopupDurationMs) return;
        // The finished card leaves the queue and the popup hides for this call; a waiting card
        // starts on the next one, with its own sound and payment.
        PopPopup();
        PopupDurationMs = 0;
        PopupVisible = 0;
        return;
    }
    // First frame of the next card: it pays its reward now.
    PopupDurationMs = kPopupDuration;
    // With the duration now set, later calls take the branch above, so the sound, payment and
    // sparkles happen once per card.
    PopupTimer = 0;
    g_SoundManager.PlaySound(eSound_Gong);
    // Passed as not earned, so a reward doesn't advance the coin goals 0 to 3.
    CBankAccount::AddMoney(float(RewardOf(PopupQueue[0])), false);
    theGameState* gs = theGameState::GetInstance();
    int shift = gs->WideScreen ? gs->GetWideScreenOffset() : 0;
    static const int kColumns[3] = {75, 373, 671};
    // The columns lie 298 apart, the same as the random span, so each round puts one sparkle in
    // each of three adjoining strips.
    for (int round = 0; round < 3; ++round) {
        for (int column : kColumns) {
            int x = column + qevRandom(298);
            int y = 492 + qevRandom(60);
            g_FloatingAnim.Spawn(eFloatingAnim_YellowSparkle, x + shift, y, 0, false, eFloatMotion_None, 10, false);
        }
    }
}

float CGoalTracker::PopupAlpha() {
    int left = PopupDurationMs - PopupTimer;
    // Opaque until the last second, then fading with the time left: 250 ms gives 0.25.
    if (left < 1000) return left > 0 ? float(left) / 1000.0f : 0.0f;
    return 1.0f;
}

void CGoalTracker::DrawPopup() {
    // ClearPopups empties the queue but leaves PopupVisible set until the next UpdatePopup, so
    // both are tested.
    if (!PopupVisible || PopupQueue[0] == -1) return;
    theGameState* gs = theGameState::GetInstance();
    int shift = gs->WideScreen ? gs->GetWideScreenOffset() : 0;
    DrawRow(75 + shift, 522, PopupQueue[0], true, PopupAlpha());
}

// Draws a goal either as a fading card with its reward or as a list row with its state. Alpha
// affects only the card.
void CGoalTracker::DrawRow(int x, int y, int goal, bool popup, float alpha) {
    qevScreen* screen = qevScreen::Get();
    if (!screen) return;
    CImageTable* images = CImageTable::GetInstance();
    const bool unlocked = IsUnlocked(goal);
    qevColor colour;  // the default colour
    if (popup) {
        if (!PopupBackground) PopupBackground = new qevTiledBackground(images->GetFrames(351), 899, 60);
        PopupBackground->Draw(x, y - 24, 0.7f * alpha);
        // An alpha of 0 would mean the default colour: the faintest card text keeps 1.
        int a = int(alpha * 255.0f);
        if (a < 1) a = 1;
        if (a > 255) a = 255;
        colour = qevColor(5, 76, 128, uint8_t(a));
    } else {
        images->Draw(unlocked ? 626 : 625, x + 8, y, 1.0f, 100);
    }
    // Has to come before the table is indexed; a bad id leaves just the background or row picture.
    if (!IsGoal(goal)) return;

    CTextResources* text = CTextResources::GetInstance();
    qevFont* small = text->GetFont(eFont_Segoe24Bold);
    const CGoalRow& row = kGoals[goal];
    screen->DrawTextCentred(text->GetString(row.TitleString), x + 367, y + 4, colour, nullptr);
    screen->DrawTextCentred(text->GetString(row.DescriptionString), x + 367, y + 33, colour, small);
    char line[256];
    if (popup) {
        // The text resource is itself the format, so it must hold exactly one int specifier; the
        // progress text below needs two, progress first and target second.
        std::snprintf(line, sizeof line, text->GetString(eString_AwardedCoins), RewardOf(goal));
        screen->DrawTextCentred(line, x + 367, y + 55, colour, small);
    }
    if (unlocked) {
        screen->DrawTextCentred(text->GetString(eString_Completed), x + 791, y + 18, colour, nullptr);
        return;
    }
    // A goal reached in one step has no partial progress to show, so it gets no bar.
    if (row.Target < 2) return;
    images->Draw(627, x + 680, y + 14, 1.0f, 100);
    int percent = GetPercent(goal);
    if (percent > 0) {
        // A full bar is 222 pixels wide, so 50 percent fills 111.
        qevRect bar{x + 682, y + 16, x + 682 + percent * 222 / 100, y + 41};
        screen->FillRect(bar, qevColor(216, 120, 10, 255));
    }
    std::snprintf(line, sizeof line, text->GetString(eString_ProgressOf), Entries[goal].Progress, row.Target);
    screen->DrawTextCentred(line, x + 793, y + 18, qevColor(255, 255, 255, 255), small);
}

void CGoalTracker::ReleasePopupBackground() {
    // Deleting null does nothing, so a second call is harmless, and the null set below lets
    // DrawRow make a new background later.
    delete PopupBackground;
    PopupBackground = nullptr;
}

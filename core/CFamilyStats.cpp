#include "core/CFamilyStats.h"

#include "core/hwBytes.h"
#include "engine/qevLog.h"

namespace {
constexpr int32_t kMaxCount = 1000000;
constexpr int32_t kMaxYears = 100;  // the oldest a loaded villager can be
}  // namespace

int32_t CFamilyStats::Words[2][CFamilyStats::eWord_Count] = {};

static_assert(hwBlocks::kFamilyStatsSize == CFamilyStats::eWord_Count * 4, "family stats block");

void CFamilyStats::Reset() {
    for (auto& record : Words)
        for (int32_t& w : record) w = 0;
    Words[0][eWord_Marker] = 99;
}

bool CFamilyStats::SaveTo(hwBlocks::FamilyStatsBlock& block) {
    for (int i = 0; i < eWord_Count; ++i) hwBytes::PutI32(block.data(), size_t(i) * 4, Words[0][i]);
    return true;
}

bool CFamilyStats::LoadFrom(const hwBlocks::FamilyStatsBlock& block) {
    for (int i = 0; i < eWord_Count; ++i) Words[0][i] = hwBytes::GetI32(block.data(), size_t(i) * 4);
    // The counters the game adds to or scales: never negative, never near the end of their
    // word (ageing multiplies the oldest age by 20, a conception adds up to 3 babies).
    struct Bound {
        int Word;
        int32_t Max;
    };
    static constexpr Bound kBounds[] = {
        {eWord_BabiesConceived, kMaxCount}, {eWord_LargestPopulation, kMaxCount}, {eWord_OldestAgeYears, kMaxYears}};
    int fixes = 0;
    for (const Bound& b : kBounds) {
        int32_t& w = Words[0][b.Word];
        if (w >= 0 && w <= b.Max) continue;
        w = w < 0 ? 0 : b.Max;
        ++fixes;
    }
    if (fixes > 0) qevLog::Get()->Printf("Saved family statistics: %d damaged values brought into range", fixes);
    return true;
}

#include "core/CFamilyStats.h"

#include "core/hwBytes.h"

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
    return true;
}

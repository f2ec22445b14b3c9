#pragma once
// Up to three traits a villager likes, or dislikes. Saved as the three ids.
#include <cstdint>
#include "villagers/eTrait.h"

struct CTraitSet {
    static constexpr int kSize = 3;
    static constexpr int kTextBufferSize = 1024;

    int32_t Traits[kSize];  // trait ids 0..120, -1 empty (the field name is ours)

    CTraitSet();
    void Clear();
    bool Contains(int trait) const;
    bool Add(int trait);     // false when present already or full
    bool Remove(int trait);  // false when absent
    int AddRandom();         // the trait added, -1 when full
    // None, one or two random traits (two 25 % rolls).
    void Randomize();
    // As Randomize, never taking a trait this set or the other holds.
    void RandomizeAvoiding(const CTraitSet& other);
    // Trait names joined by commas; each call overwrites the text of the last one.
    const char* LikesText() const;
    const char* DislikesText() const;
};

static_assert(sizeof(CTraitSet) == 12, "trait set is three ids");

/*
 * Holds up to three trait ids in fixed slots, fills them by hand or by chance, and turns them into
 * text. Add takes the first slot that holds -1 and Remove puts -1 back, so empty slots may lie
 * between ids. The random fills rely on Contains to avoid a second copy of an id. The text methods
 * use each id as a position in a comma-separated list from the text resources.
 */
#include "villagers/CTraitSet.h"

#include <cstddef>

#include "core/CTextResources.h"
#include "engine/qevUtil.h"

namespace {

constexpr int kTraitCount = 121;  // ids 0..120

// Draws how many traits a fresh set gets: two 25 % rolls.
int RollTraitCount() {
    // None comes up in 56.25 % of cases, one in 37.5 % and two in 6.25 %.
    int count = 0;
    if (qevRandom(100) < 25) ++count;
    if (qevRandom(100) < 25) ++count;
    return count;
}

// The names of the set's traits out of a comma-separated list, joined by commas.
const char* TraitText(const CTraitSet& set, const char* list, char (&buffer)[CTraitSet::kTextBufferSize]) {
    constexpr size_t kLimit = CTraitSet::kTextBufferSize - 1;
    size_t length = 0;
    buffer[0] = '\0';
    for (int trait : set.Traits) {
        if (trait < 0) continue;
        const char* p = list;
        // Id 2 in the list "a,b,c" skips two commas and stops at c.
        for (int commas = 0; commas < trait && *p; ++p)
            if (*p == ',') ++commas;
        if (*p == '\0') continue;  // past the list's end: nothing to add
        while (*p && *p != ',' && length < kLimit) buffer[length++] = *p++;
        if (length < kLimit) buffer[length++] = ',';
    }
    if (length > 0 && buffer[length - 1] == ',') --length;
    buffer[length] = '\0';
    return buffer;
}

}  // namespace

CTraitSet::CTraitSet() : Traits{-1, -1, -1} {}

void CTraitSet::Clear() {
    for (int32_t& t : Traits) t = -1;
}

bool CTraitSet::Contains(int trait) const {
    for (int32_t t : Traits)
        if (t == trait) return true;
    return false;
}

bool CTraitSet::Add(int trait) {
    if (Contains(trait)) return false;
    for (int32_t& t : Traits) {
        if (t == -1) {
            t = trait;
            return true;
        }
    }
    return false;
}

bool CTraitSet::Remove(int trait) {
    for (int32_t& t : Traits) {
        if (t == trait) {
            t = -1;
            return true;
        }
    }
    return false;
}

int CTraitSet::AddRandom() {
    int trait = qevRandom(kTraitCount);
    while (Contains(trait)) trait = qevRandom(kTraitCount);
    // A full set still draws an id, but Add refuses it and -1 comes back.
    return Add(trait) ? trait : -1;
}

void CTraitSet::Randomize() {
    Clear();
    int count = RollTraitCount();
    for (int i = 0; i < count; ++i) AddRandom();
}

void CTraitSet::RandomizeAvoiding(const CTraitSet& other) {
    Clear();
    int count = RollTraitCount();
    for (int added = 0; added < count;) {
        int trait = qevRandom(kTraitCount);
        if (Contains(trait) || other.Contains(trait)) continue;
        if (Add(trait)) ++added;
    }
}

const char* CTraitSet::LikesText() const {
    // Likes and dislikes have separate buffers, so one text does not overwrite the other.
    static char buffer[kTextBufferSize];
    return TraitText(*this, CTextResources::GetInstance()->GetString(eSayLikesList), buffer);
}

const char* CTraitSet::DislikesText() const {
    static char buffer[kTextBufferSize];
    return TraitText(*this, CTextResources::GetInstance()->GetString(eSayDislikesList), buffer);
}

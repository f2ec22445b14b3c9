#pragma once
// Who a villager is: age, gender, first name, voice, looks, its parents, and what it
// noted at conception. Saved byte for byte inside the villager record, so its layout
// is a file format.
#include <cstddef>
#include <cstdint>
#include "villagers/eGender.h"

struct CIdentity {
    static constexpr int kNameSize = 28;
    static constexpr int kParentNameSize = 26;   // at most 25 characters
    static constexpr int kPartnerNameSize = 28;  // at most 24 characters are written
    static constexpr int kMaxNameLength = 25;
    static constexpr int kMaxPartnerNameLength = 24;

    int32_t Age = 0;        // age units, 20 a year
    int32_t Gender = 0;     // eGender
    int32_t NameIndex = 0;  // 1..157 once named; scripts use it as a stable number
    int32_t VoiceSeed = 0;
    char Name[kNameSize] = {};
    int32_t HeadVariant = 0;  // head row 0..49
    int32_t Outfit = 0;       // body row 0..49
    char ParentAName[kParentNameSize] = {};
    char ParentBName[kParentNameSize] = {};  // the mother's for a born baby
    int32_t ParentAHead = 0;
    int32_t ParentAOutfit = 0;
    int32_t ParentBHead = 0;
    int32_t ParentBOutfit = 0;
    int32_t ConceivedFlag = 0;
    char PartnerName[kPartnerNameSize] = {};
    int32_t PartnerOutfit = 0;  // the father's looks, noted at conception
    int32_t PartnerHead = 0;

    // A fresh identity with random looks, voice and name number, no name yet.
    void Init();
    // A first name from the lists or made up; -1 draws a new voice seed too.
    void GenerateName(int voiceSeed);
    void CopyFrom(const CIdentity& other);
    bool IsElder() const;
    bool IsNotElder() const;
    void AddAge(int units);
};

static_assert(sizeof(CIdentity) == 160, "identity record");
static_assert(offsetof(CIdentity, Name) == 16 && offsetof(CIdentity, HeadVariant) == 44 &&
                  offsetof(CIdentity, Outfit) == 48 && offsetof(CIdentity, ParentAName) == 52 &&
                  offsetof(CIdentity, ParentBName) == 78 && offsetof(CIdentity, ParentAHead) == 104 &&
                  offsetof(CIdentity, ParentBOutfit) == 116 && offsetof(CIdentity, ConceivedFlag) == 120 &&
                  offsetof(CIdentity, PartnerName) == 124 && offsetof(CIdentity, PartnerOutfit) == 152 &&
                  offsetof(CIdentity, PartnerHead) == 156,
              "identity field offsets");

// Outfit tiers: common 0..31, uncommon 32..43, rare 44..49.
int RandomCommonOutfit();
int RandomUncommonOutfit();
int RandomRareOutfit();

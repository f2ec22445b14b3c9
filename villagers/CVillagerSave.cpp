// The saved form of a villager and the checks a loaded one goes through: a save may be
// damaged, so every value that picks a row of some table is brought into range, and a
// record that cannot be trusted is loaded as a free slot.
#include <cstring>

#include "engine/qevLog.h"
#include "villagers/CSavedVillager.h"
#include "villagers/CVillager.h"
#include "villagers/eLifeStage.h"

namespace {

constexpr int kMaxLoadedAge = 2000;  // a hundred years: nobody lives that long
constexpr int kRows = 50;            // head and outfit rows of the sheets
constexpr int kTraits = 121;
constexpr int kMaxNameIndex = 157;
constexpr int kMaxJumpHeight = 100;  // px; every villager hops 30
// A master keeps what its last promotion left over 3,000 until its next work cycle.
constexpr int kMaxProgress = CCareer::kPromotionProgress + 476;

qevLog* LogOf(const CVillager& v) { return v.Log ? v.Log : qevLog::Get(); }

uint16_t U16At(const uint8_t* bytes, size_t at) { return uint16_t(bytes[at] | bytes[at + 1] << 8); }

// Clamps a value into low..high; tells whether it had to.
bool Fix(int32_t& value, int low, int high) {
    if (value < low) {
        value = low;
        return true;
    }
    if (value > high) {
        value = high;
        return true;
    }
    return false;
}

// A name that lost its terminator ends at the last byte of its field.
template <size_t N>
bool FixName(char (&name)[N]) {
    if (std::memchr(name, '\0', N)) return false;
    name[N - 1] = '\0';
    return true;
}

// Brings a loaded record into the ranges the game relies on. False: the record is not
// a person the game can go on with.
bool MakeSound(CVillager& v, int& repairs) {
    CIdentity& id = v.Identity;
    if (id.Age < 0 || id.Age > kMaxLoadedAge || (id.Gender != eGender_Male && id.Gender != eGender_Female))
        return false;

    CVillagerStats& st = v.Stats;
    CCareer& c = v.Career;
    int n = 0;
    for (int32_t* look : {&id.HeadVariant, &id.Outfit, &id.ParentAHead, &id.ParentAOutfit, &id.ParentBHead,
                          &id.ParentBOutfit, &id.PartnerHead, &id.PartnerOutfit})
        n += Fix(*look, 0, kRows - 1);
    if (id.NameIndex < 0 || id.NameIndex > kMaxNameIndex) n += Fix(id.NameIndex, 1, kMaxNameIndex);
    n += Fix(id.VoiceSeed, 0, INT32_MAX);
    n += FixName(id.Name) + FixName(id.ParentAName) + FixName(id.ParentBName) + FixName(id.PartnerName);

    if (c.CareerId == eCareer_None) {
        // No job: the work done still counts, but there is no level or pay.
        n += Fix(c.Level, eCareerLevel_None, eCareerLevel_None);
        n += Fix(c.Salary, 0, 0);
        n += Fix(c.Progress, 0, CCareer::kPromotionProgress);
    } else if (c.CareerId < 0 || c.CareerId >= eCareer_NumberOf) {
        c.Clear();
        ++n;
    } else {
        n += Fix(c.Level, eCareerLevel_Beginner, eCareerLevel_Master);
        n += Fix(c.Progress, 0, kMaxProgress);
        int32_t salary = c.Salary;
        c.UpdateSalary();
        n += salary != c.Salary;
    }

    for (CTraitSet* set : {&v.Likes, &v.Dislikes})
        for (int32_t& t : set->Traits)
            if (t < -1 || t >= kTraits) {
                t = -1;
                ++n;
            }

    n += Fix(st.Health, 0, 100);
    if (st.DeathCause < eDeathCause_None || st.DeathCause > eDeathCause_OldAge) {
        st.DeathCause = st.Health == 0 ? eDeathCause_Illness : eDeathCause_None;
        ++n;
    }
    for (int32_t* need : {&st.Energy, &st.Happiness, &st.Hunger, &st.Grime, &st.Bladder, &st.Fertility})
        n += Fix(*need, 1, 100);
    n += Fix(st.WantsKids, 1, 99);
    n += Fix(st.Mood, -500, 500);
    n += Fix(st.JumpHeight, 0, kMaxJumpHeight);
    n += Fix(st.ProcessedAge, 0, id.Age);
    n += Fix(st.PregnancyStart, 0, id.Age);
    if (st.PregnancyStart != 0) {
        n += Fix(st.BabyCount, 1, 3);
    } else if (st.BabyCount != 0) {
        st.BabyCount = 0;
        ++n;
    }
    if (st.LastPraised < 0 || st.LastPraised >= eBehavior_NumberOf) {
        st.LastPraised = 0;
        ++n;
    }
    repairs = n;
    return true;
}

}  // namespace

void CVillager::Save(CSavedVillager& saved) const {
    saved = CSavedVillager{};
    std::memcpy(&saved.Identity, &Identity, sizeof Identity);
    std::memcpy(&saved.Stats, &Stats, sizeof Stats);
    std::memcpy(&saved.Career, &Career, sizeof Career);
    for (int i = 0; i < CTraitSet::kSize; ++i) {
        saved.Likes[i] = Likes.Traits[i];
        saved.Dislikes[i] = Dislikes.Traits[i];
    }
    // A departing spirit is not a person to come back.
    saved.InUse = IsSpiritCopy ? 0 : InUse;
    saved.MovedOut = MovedOut;
    saved.MovedOutTime = MovedOutTime;
    SaveBehaviorWeights(saved);
}

void CVillager::SaveBehaviorWeights(CSavedVillager& saved) const {
    for (int i = 0; i < CSavedVillager::kWeights; ++i) {
        int32_t w = BehaviorParams[i].Weight;
        if (w > BehaviorParams[i].MaxWeight) w = BehaviorParams[i].MaxWeight;
        saved.Weights[i] = uint16_t(w < 0 ? 0 : (w > 0xFFFF ? 0xFFFF : w));
    }
    saved.WeightCount = CSavedVillager::kWeights;
}

void CVillager::Load(const CSavedVillager& saved) {
    std::memcpy(&Identity, &saved.Identity, sizeof Identity);
    std::memcpy(&Stats, &saved.Stats, sizeof Stats);
    std::memcpy(&Career, &saved.Career, sizeof Career);
    for (int i = 0; i < CTraitSet::kSize; ++i) {
        Likes.Traits[i] = saved.Likes[i];
        Dislikes.Traits[i] = saved.Dislikes[i];
    }
    InUse = saved.InUse ? 1 : 0;
    MovedOut = saved.MovedOut ? 1 : 0;
    MovedOutTime = saved.MovedOutTime;

    // Records not in use are checked too: a hidden baby's comes to life at its birth. The
    // behaviour weights are worked out from the record, so it is made sound first.
    int repairs = 0;
    if (!MakeSound(*this, repairs)) {
        LogOf(*this)->Printf("Saved villager %d dropped: age %d, gender %d", SlotIndex, Identity.Age, Identity.Gender);
        Reset();
        InitBehaviorParams();
        return;
    }
    if (repairs > 0)
        LogOf(*this)->Printf("Saved villager %d: %d damaged values brought into range", SlotIndex, repairs);
    LoadBehaviorWeights(saved);
}

void CVillager::LoadBehaviorWeights(const CSavedVillager& saved) {
    InitBehaviorParams();
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&saved);
    constexpr size_t at = CSavedVillager::kWeightsAt;
    if (U16At(bytes, at + 2) == 0 && U16At(bytes, at + 6) == 0 && U16At(bytes, at + 10) == 0) {
        // The older form: four bytes a weight, of which the low half counts.
        for (int i = 0; i < CSavedVillager::kOldWeights; ++i) BehaviorParams[i].Weight = U16At(bytes, at + 4 * i);
        return;
    }
    int count = saved.WeightCount;
    if (count < CSavedVillager::kOldWeights || count > CSavedVillager::kWeights) count = CSavedVillager::kOldWeights;
    for (int i = 0; i < count; ++i) BehaviorParams[i].Weight = saved.Weights[i];
}

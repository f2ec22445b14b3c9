// Behaviour parameters: the rows every villager starts from, the per-villager variation
// of the weights with its two draws per id, the household rule of id 283, and that a
// loaded villager keeps its learned weights under the table's gates.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "villagers/BehaviorFixture.h"
#include "villagers/CSavedVillager.h"
#include "villagers/CVillagerManager.h"

namespace {

using P = CBehaviorParams;

// The fields of a and b that differ, Id aside.
std::string Diff(const P& a, const P& b) {
    // The result lists each differing field as its name and the two values, a's first, and is
    // empty for a match, so callers compare it with an empty string and a failure names the field.
    // Only fields listed here are compared: a field added to CBehaviorParams needs an HW_FIELD
    // entry, or a wrong value in it goes unnoticed. The int casts print byte-sized fields as
    // numbers instead of characters.
    std::ostringstream out;
    // clang-format off
#define HW_FIELD(f) \
    if (a.f != b.f) out << " " #f " " << int(a.f) << "/" << int(b.f);
    HW_FIELD(DayOnly) HW_FIELD(NightOnly) HW_FIELD(MorningOnly) HW_FIELD(EveningOnly) HW_FIELD(MiddayOnly)
    HW_FIELD(LateNightOnly) HW_FIELD(Weight) HW_FIELD(MinWeight) HW_FIELD(MaxWeight) HW_FIELD(HealthMin)
    HW_FIELD(HealthMax) HW_FIELD(HappinessMin) HW_FIELD(HappinessMax) HW_FIELD(HungerMin) HW_FIELD(HungerMax)
    HW_FIELD(EnergyMin) HW_FIELD(EnergyMax) HW_FIELD(GrimeMax) HW_FIELD(GrimeMin) HW_FIELD(BladderMax)
    HW_FIELD(BladderMin) HW_FIELD(AgeMax) HW_FIELD(AgeMin) HW_FIELD(CareerCategory) HW_FIELD(NotCareerCategory)
    HW_FIELD(UrgentHealthAbove) HW_FIELD(UrgentHealthBelow) HW_FIELD(UrgentEnergyAbove)
    HW_FIELD(UrgentEnergyBelow) HW_FIELD(UrgentHungerAbove) HW_FIELD(UrgentHungerBelow)
    HW_FIELD(UrgentHappinessAbove) HW_FIELD(UrgentHappinessBelow) HW_FIELD(UrgentGrimeAbove)
    HW_FIELD(UrgentGrimeBelow) HW_FIELD(UrgentBladderAbove) HW_FIELD(UrgentBladderBelow)
    HW_FIELD(NotWhileDoing) HW_FIELD(NeedsItem) HW_FIELD(NeedsStateOn) HW_FIELD(NeedsStateOff)
    HW_FIELD(NotWhenSick) HW_FIELD(OnlyWhenSick) HW_FIELD(NeedsInfection) HW_FIELD(NeedsSevereInfection)
    HW_FIELD(NeedsPregnancy) HW_FIELD(NeedsNoPregnancy) HW_FIELD(NeedsDependants) HW_FIELD(NeedsPregnantAdult)
    HW_FIELD(Weather) HW_FIELD(NotWeather) HW_FIELD(LikedTrait) HW_FIELD(DislikedTrait) HW_FIELD(FreeGroup)
    HW_FIELD(BusyGroup) HW_FIELD(FreeSlot) HW_FIELD(NeedsZone) HW_FIELD(NeedsItem2)
    HW_FIELD(NoCareerOrNoBedZone) HW_FIELD(Choosable)
#undef HW_FIELD
        // clang-format on
        for (int k = 0; k < eSymptom_NumberOf; ++k) if (a.NeedsSymptom[k] != b.NeedsSymptom[k]) out
        << " NeedsSymptom[" << k << "]";
    return out.str();
}

// Compared as a whole set, so making a row choosable or not in the table must be matched here; the
// same ids then also have to pass the range checks on weights, bounds and ages.
const std::set<int> kChoosable = {
    2,   3,   4,   6,   11,  13,  17,  18,  19,  20,  21,  23,  24,  25,  26,  32,  33,  34,  37,  43,  44,
    50,  51,  52,  53,  55,  57,  58,  59,  60,  61,  62,  71,  73,  74,  75,  76,  80,  81,  82,  83,  84,
    85,  86,  87,  89,  90,  94,  95,  96,  97,  98,  101, 102, 103, 104, 105, 106, 108, 109, 110, 111, 112,
    113, 114, 115, 117, 118, 120, 121, 130, 131, 132, 133, 134, 135, 136, 139, 141, 142, 143, 144, 145, 146,
    148, 151, 152, 153, 155, 156, 157, 158, 159, 160, 161, 164, 169, 170, 171, 172, 173, 174, 175, 176, 181,
    182, 183, 188, 191, 192, 193, 195, 196, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213,
    214, 215, 216, 217, 218, 219, 221, 224, 225, 226, 227, 228, 236, 238, 239, 246, 247, 248, 249, 250, 251,
    252, 253, 254, 255, 256, 258, 259, 260, 262, 263, 265, 266, 267, 268, 274, 275, 276, 278, 279, 281, 283,
    285, 287, 288, 289, 290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 315, 316, 317, 318, 319, 320, 321,
    322, 323, 324, 325, 347, 348, 349, 350, 351, 352, 353, 354, 390, 400, 403, 404, 405, 406, 407, 408, 409};

class BehaviorParamsTest : public BehaviorTest {
protected:
    // The table as it stands: every variation draw 0, so r = 0 and no weight moves.
    void InitUnvaried() {
        // Each id takes one draw for the amount and one for the sign. An amount of 0 makes the
        // sign irrelevant, so the weights stay exactly as tabled and can be compared with
        // literals.
        Script(std::vector<int>(2 * eBehavior_NumberOf, 0));
        v.InitBehaviorParams();
        EXPECT_EQ(Left(), 0u) << "two draws per id";
    }
    static P Expected(int id, const std::function<void(P&)>& set) {
        // Starting from a default record means a row spells out only what departs from the
        // defaults. Those are not all zero: an untouched MaxWeight is 45000 and an untouched
        // Weight 1500.
        P p;
        p.Id = id;
        p.Choosable = 1;
        set(p);
        return p;
    }
};

}  // namespace

TEST_F(BehaviorParamsTest, EveryIdGetsItsRecordAndOnlyTheTabledIdsAreChoosable) {
    InitUnvaried();
    std::set<int> choosable;
    for (int id = 0; id < CBehaviorParams::kRecords; ++id) {
        const P& p = v.BehaviorParams[id];
        EXPECT_EQ(p.Id, id);
        EXPECT_EQ(p.MaxWeight, 45000) << id;
        if (p.Choosable) {
            choosable.insert(id);
        } else {
            EXPECT_EQ(Diff(p, P{}), "") << id << " keeps the defaults";
        }
    }
    EXPECT_EQ(choosable, kChoosable);
    // Our own rows stay in the ranges of the given ones.
    for (int id : kChoosable) {
        const P& p = v.BehaviorParams[id];
        // The household rule leaves this id at weight 0 in the fixture, below the range the other
        // rows keep.
        if (id != eBehavior_BuyingDiapers) {
            EXPECT_TRUE(p.Weight >= 100 && p.Weight <= 12000) << id;
        }
        for (int bound : {p.HealthMin, p.HappinessMin, p.HappinessMax, p.HungerMin, p.HungerMax, p.EnergyMin,
                          p.EnergyMax, p.GrimeMin, p.GrimeMax, p.BladderMin})
            EXPECT_TRUE(bound >= 0 && bound <= 85) << id;
        for (int age : {p.AgeMin, p.AgeMax}) {
            EXPECT_TRUE(age == 0 || age == 280 || age == 360 || age == 1100) << id;
        }
    }
}

TEST_F(BehaviorParamsTest, TellingRowsHoldTheirValues) {
    InitUnvaried();
    // clang-format off
    const std::vector<P> rows = {
        Expected(2, [](P& p) {
            p.DayOnly = 1, p.Weight = 10000, p.HappinessMin = 15, p.HungerMax = 75, p.EnergyMin = 30, p.AgeMin = 280;
            p.NeedsNoPregnancy = 1, p.NeedsStateOn = 12, p.DislikedTrait = 111;
        }),
        Expected(21, [](P& p) {
            p.EveningOnly = 1, p.Weight = 3300, p.HappinessMin = 20, p.HungerMax = 30, p.EnergyMin = 20;
            p.GrimeMin = 20, p.UrgentGrimeAbove = 40, p.NeedsItem2 = 494, p.LikedTrait = 70;
        }),
        Expected(24, [](P& p) {
            // The base is a default record and not a zeroed one, so zeros that matter are written
            // out: NotWhenSick has to be off here, as it would contradict OnlyWhenSick.
            p.Weight = 10000, p.UrgentEnergyAbove = 2, p.NotWhenSick = 0, p.OnlyWhenSick = 1, p.NeedsInfection = 1;
        }),
        Expected(25, [](P& p) {
            p.Weight = 4000, p.MinWeight = 150, p.HungerMin = 20, p.UrgentHealthBelow = 15, p.UrgentHungerAbove = 70;
            p.NotWhenSick = 0;
        }),
        Expected(50, [](P& p) {
            p.DayOnly = 1, p.Weight = 3000, p.MinWeight = 100, p.HealthMin = 10, p.HappinessMin = 15;
            p.HungerMin = 40, p.AgeMin = 280, p.UrgentEnergyAbove = 50, p.UrgentHungerAbove = 60;
            p.UrgentHappinessAbove = 70, p.NeedsNoPregnancy = 1, p.NotWhileDoing = 50, p.NeedsStateOff = 4;
            p.LikedTrait = 39;
        }),
        Expected(55, [](P& p) {
            p.NightOnly = 1, p.Weight = 4500, p.MinWeight = 100, p.EnergyMax = 65, p.UrgentEnergyBelow = 25;
            p.NotWhenSick = 0, p.NoCareerOrNoBedZone = 1;
        }),
        Expected(106, [](P& p) {
            p.DayOnly = 1, p.Weight = 4500, p.HealthMin = 25, p.HappinessMin = 15, p.HungerMax = 75;
            p.EnergyMin = 35, p.EnergyMax = 50, p.AgeMin = 280, p.UrgentEnergyBelow = 45, p.NeedsNoPregnancy = 1;
            p.CareerCategory = 2, p.LikedTrait = 57;
        }),
        Expected(120, [](P& p) {
            p.MorningOnly = 1, p.MiddayOnly = 1, p.Weight = 700, p.HappinessMin = 35, p.HungerMax = 75;
            p.EnergyMin = 35, p.EnergyMax = 65, p.Weather = 0, p.LikedTrait = 58;
        }),
        Expected(146, [](P& p) {
            p.DayOnly = 1, p.Weight = 1500, p.HealthMin = 30, p.HappinessMin = 40, p.HungerMin = 20;
            p.HungerMax = 75, p.EnergyMin = 25, p.AgeMax = 280, p.NeedsNoPregnancy = 1, p.NeedsItem2 = 484;
            p.NeedsZone = 7, p.LikedTrait = 56;
        }),
        Expected(158, [](P& p) {
            p.Weight = 12000, p.MinWeight = 800, p.UrgentEnergyAbove = 2, p.NotWhenSick = 0;
            p.NeedsSymptom[eSymptom_Headache] = 1;
        }),
        Expected(202, [](P& p) {
            p.DayOnly = 1, p.Weight = 1000, p.HungerMax = 75, p.EnergyMin = 20, p.AgeMin = 360;
            p.NeedsNoPregnancy = 1, p.CareerCategory = 1, p.LikedTrait = 39;
        }),
        Expected(248, [](P& p) {
            p.EveningOnly = 1, p.Weight = 1500, p.HappinessMin = 50, p.HungerMax = 75, p.EnergyMin = 40;
            p.UrgentHappinessAbove = 70, p.BusyGroup = 14, p.DislikedTrait = 45;
        }),
        Expected(252, [](P& p) {
            p.Weight = 1500, p.HappinessMax = 75, p.AgeMax = 280, p.UrgentHappinessBelow = 35;
            p.NeedsPregnantAdult = 1, p.DislikedTrait = 114;
        }),
        Expected(322, [](P& p) {
            p.Weight = 100, p.MinWeight = 10, p.HealthMin = 20, p.HappinessMin = 20, p.HungerMax = 60;
            p.EnergyMin = 40, p.AgeMin = 280, p.NeedsNoPregnancy = 1, p.NeedsStateOn = 72, p.NeedsItem2 = 230;
            p.LikedTrait = 106;
        }),
        Expected(323, [](P& p) {
            // Apart from its requirements this row equals 322. The 72 is a zone here, while in row
            // 322 it is a state, so the equal numbers belong to different fields.
            p.Weight = 100, p.MinWeight = 10, p.HealthMin = 20, p.HappinessMin = 20, p.HungerMax = 60;
            p.EnergyMin = 40, p.AgeMin = 280, p.NeedsNoPregnancy = 1, p.NeedsStateOn = 33, p.NeedsZone = 72;
            p.LikedTrait = 106;
        }),
        Expected(390, [](P& p) {
            p.DayOnly = 1, p.Weight = 500, p.HealthMin = 25, p.HappinessMin = 15, p.HappinessMax = 55;
            p.HungerMax = 70, p.EnergyMin = 25, p.EnergyMax = 55, p.AgeMax = 280;
        }),
    };
    // clang-format on
    for (const P& expected : rows) EXPECT_EQ(Diff(v.BehaviorParams[expected.Id], expected), "") << "id " << expected.Id;

    // Rows that carry another row's values.
    const std::vector<std::pair<int, int>> copies = {
        {109, 18},  {89, 19},   {105, 19},  {94, 20},   {236, 23},  {213, 37},  {224, 73},  {191, 86},  {192, 86},
        {193, 86},  {195, 86},  {196, 86},  {96, 95},   {130, 111}, {121, 120}, {144, 143}, {215, 146}, {173, 169},
        {207, 206}, {208, 206}, {210, 206}, {212, 206}, {217, 211}, {219, 218}, {226, 225}, {227, 225}, {275, 266},
        {278, 268}, {279, 268}, {289, 288}, {348, 347}, {350, 347}, {351, 347}, {353, 347}, {354, 347}};
    // Both sides are read from the live table, so a pair says only that the two rows agree, Id
    // aside. Retuning a model such as 86 has to be repeated in 191, 192, 193, 195 and 196, or the
    // pairs here have to change. Models that are also literal rows above, such as 120 and 146, tie
    // their copies to fixed numbers as well.
    for (auto [id, model] : copies) EXPECT_EQ(Diff(v.BehaviorParams[id], v.BehaviorParams[model]), "") << id;
    // Rows that follow one with a single value changed.
    for (int id = 156; id <= 160; ++id) {
        // Row 155 asks for symptom 0, and the ids after it move that single flag: 158 clears index
        // 0 and sets 158 - 155 = 3. The clearing is needed because expected begins as a copy of
        // row 155.
        P expected = v.BehaviorParams[155];
        expected.NeedsSymptom[0] = 0;
        expected.NeedsSymptom[id - 155] = 1;
        EXPECT_EQ(Diff(v.BehaviorParams[id], expected), "") << id;
    }
    const std::vector<std::pair<int, int>> repairs = {{316, 31}, {317, 28}, {318, 29}, {319, 27}, {321, 26}, {324, 23}};
    for (auto [id, state] : repairs) {
        // Each pair holds an id and the state it requires; the rest is row 315, so id 316 differs
        // from it only in NeedsStateOn = 31.
        P expected = v.BehaviorParams[315];
        expected.NeedsStateOn = state;
        EXPECT_EQ(Diff(v.BehaviorParams[id], expected), "") << id;
    }
}

TEST_F(BehaviorParamsTest, PraiseAndScoldingLimits) {
    InitUnvaried();
    // Ids missing from this map are held to the minimum of 50. The runs added below agree with the
    // literal rows of the previous test, which give 800 for 158 and 10 for 322 and 323.
    std::map<int, int> minimums = {{25, 150}, {26, 300}, {50, 100}, {53, 100}, {55, 100}, {98, 1000}, {214, 300}};
    for (int id = 155; id <= 161; ++id) minimums[id] = 800;
    for (int id = 315; id <= 324; ++id) minimums[id] = 10;
    for (int id = 0; id < CBehaviorParams::kRecords; ++id) {
        const P& p = v.BehaviorParams[id];
        const auto it = minimums.find(id);
        EXPECT_EQ(p.MinWeight, it == minimums.end() ? 50 : it->second) << id;
        EXPECT_EQ(p.MaxWeight, 45000) << id;
        if (p.Choosable && id != eBehavior_BuyingDiapers) {
            EXPECT_GE(p.Weight, p.MinWeight) << id;
        }
    }
    // The save keeps no more than the maximum.
    v.BehaviorParams[eBehavior_DoingAerobics].Weight = 60000;
    auto saved = std::make_unique<CSavedVillager>();
    v.SaveBehaviorWeights(*saved);
    auto loaded = std::make_unique<CVillager>();
    // The check is made after a full round trip, so it holds whether the limit is applied on
    // saving or on loading.
    loaded->LoadBehaviorWeights(*saved);
    EXPECT_EQ(loaded->BehaviorParams[eBehavior_DoingAerobics].Weight, 45000);
}

TEST_F(BehaviorParamsTest, WeightsVaryByLessThanAFifthWithTwoDrawsPerIdInOrder) {
    // Draw 2 * id gives the amount and 2 * id + 1 the sign, so the position in the script decides
    // which id a roll reaches. The amount is taken modulo a fifth of the tabled weight, and a sign
    // roll whose remainder by 100 is below 50 makes it negative.
    std::vector<int> draws(2 * eBehavior_NumberOf, 0);
    draws[2 * 3] = 299;       // id 3 (1500): r = 299 of qevRandom(300)
    draws[2 * 3 + 1] = 49;    // below 50: r is negated
    draws[2 * 4] = 119;       // id 4 (600): r = 119 of qevRandom(120)
    draws[2 * 4 + 1] = 50;    // kept
    draws[2 * 98] = 1000;     // id 98 (4000): qevRandom(800) gives 200
    draws[2 * 98 + 1] = 150;  // 50 after modulo 100: kept
    Script(draws);
    v.InitBehaviorParams();
    EXPECT_EQ(Left(), 0u);
    // 1500 - 299 = 1201, 600 + 119 = 719 and 4000 + 1000 % 800 = 4200. Since the amount stops one
    // short of a fifth, a weight of 1500 never reaches 1200 or 1800.
    EXPECT_EQ(v.BehaviorParams[3].Weight, 1201);
    EXPECT_EQ(v.BehaviorParams[4].Weight, 719);
    EXPECT_EQ(v.BehaviorParams[98].Weight, 4200);
    EXPECT_EQ(v.BehaviorParams[2].Weight, 10000);
    EXPECT_EQ(v.BehaviorParams[0].Weight, 1500);  // not choosable, still varied: here by 0

    // A weight below 5 does not move, though its two draws are made.
    v.BehaviorParams[eBehavior_BuyingDiapers].Weight = 0;
    // A fifth of a weight under 5 is 0 in integer arithmetic, which leaves no range to draw from.
    // The two rolls are still consumed, so the ids that follow keep their places in the sequence.
    Script(std::vector<int>(2 * eBehavior_NumberOf, 32767));
    v.InitBehaviorParams();
    EXPECT_EQ(Left(), 0u);
    EXPECT_EQ(v.BehaviorParams[eBehavior_BuyingDiapers].Weight, 0);  // a household of under three
}

TEST_F(BehaviorParamsTest, TwoVillagersGetDifferentWeights) {
    // The fixed seed makes the run repeatable. It is set once, before both villagers: the second
    // one continues the sequence, and seeding again in between would give both the same weights.
    platform::RandSeed(12345);
    auto other = std::make_unique<CVillager>();
    v.InitBehaviorParams();
    other->InitBehaviorParams();
    int differ = 0;
    for (int id = 0; id < eBehavior_NumberOf; ++id)
        if (v.BehaviorParams[id].Weight != other->BehaviorParams[id].Weight) ++differ;
    EXPECT_GT(differ, 300);
    // Rows of 1500 lie within a fifth of it.
    for (const CVillager* who : {&v, other.get()})
        for (int id : {0, 3, 19, 20, 95}) {
            const int w = who->BehaviorParams[id].Weight;
            // The amount runs from 0 to 299, so the ends are 1500 - 299 and 1500 + 299. Id 0 is
            // not choosable but is varied like the others.
            EXPECT_TRUE(w >= 1201 && w <= 1799) << id << " " << w;
        }
}

TEST_F(BehaviorParamsTest, ALoadedVillagerKeepsItsLearnedWeightUnderTheTablesGates) {
    InitUnvaried();
    // 20000 cannot come from the table: the largest row, 12000, reaches at most 12000 + 2399 =
    // 14399 by variation. Finding it after the load proves that it travelled through the save.
    v.BehaviorParams[eBehavior_SittingDownToMeal].Weight = 20000;
    v.BehaviorParams[eBehavior_SittingDownToMeal].HungerMin = 99;  // not saved
    auto saved = std::make_unique<CSavedVillager>();
    v.SaveBehaviorWeights(*saved);
    auto loaded = std::make_unique<CVillager>();
    // This test never calls InitBehaviorParams on loaded, so its limits and conditions have to be
    // in place by the time the load returns.
    loaded->LoadBehaviorWeights(*saved);
    const P& p = loaded->BehaviorParams[eBehavior_SittingDownToMeal];
    EXPECT_EQ(p.Weight, 20000);
    // The table's 30 and not the 99 set above: this condition is not carried over, so a change to
    // it in the table also reaches villagers saved earlier.
    EXPECT_EQ(p.HungerMin, 30);
    EXPECT_EQ(p.MinWeight, 300);
    EXPECT_EQ(p.MaxWeight, 45000);
    EXPECT_EQ(p.NeedsStateOn, 34);
}

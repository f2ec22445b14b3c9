// Every script of the group over many draws in the generated house, with the furniture and
// toys they look for placed: every animation they name is in the animation database, every
// box they walk into has a free cell (nothing is logged as missing), every walk heads for
// a free cell of the world, and every place claimed is released again.
#include <fstream>
#include <iterator>

#include "YardScriptFixture.h"

#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"
#include "villagers/CVillagerManager.h"

namespace {

// The behaviours of the group.
const int kIds[] = {1,   2,   4,   6,   11,  13,  17,  18,  19,  20,  23,  24,  34,  77,  78,  79,
                    92,  314, 315, 316, 317, 318, 319, 320, 321, 322, 323, 324, 325, 326, 327, 328,
                    329, 330, 331, 332, 333, 334, 335, 402, 403, 404, 405, 406, 407, 408, 409, 410};

// The spot scripts the choosers call directly.
void (*const kSpots[])(CVillager&) = {Behavior::PlayingCookSpot10,    Behavior::PlayingCookSpot11,
                                      Behavior::PlayingCookSpot12,    Behavior::PlayingWorkmanSpot42,
                                      Behavior::PlayingWorkmanSpot43, Behavior::PlayingWorkmanSpot44};

class YardChoresContentTest : public YardScriptTest {
protected:
    // Furniture on free floor near the middle of the house: laundry places, washer,
    // dryer, beds with a seat, seats, the toys.
    void Furnish() {
        struct Piece {
            int item, zone, second, x, y, direction;
        };
        const Piece pieces[] = {
            {495, 80, 0, 768, 1406, 1},  {479, 71, 0, 888, 1414, 0},  {459, 72, 0, 768, 1446, 1},
            {433, 18, 19, 888, 1446, 0}, {445, 96, 0, 800, 1486, 1},  {446, 90, 0, 680, 1462, 0},
            {511, 58, 0, 920, 1470, 0},  {566, 128, 0, 648, 1406, 0}, {569, 129, 0, 648, 1438, 0},
            {554, 130, 0, 736, 1398, 1}, {570, 131, 0, 856, 1398, 0}, {565, 132, 0, 696, 1494, 0},
            {551, 133, 0, 816, 1494, 0}, {555, 134, 0, 936, 1494, 2},
        };
        for (const Piece& p : pieces) {
            CFootprint fp = Footprint(p.second ? 2 : 1, 1, Word(false, 7, p.zone));
            if (p.second) fp.Set(0, 1, Word(false, 7, p.second));
            GiveFootprint(p.item, fp, fp);
            ASSERT_GE(Place(p.item, p.x, p.y, p.direction), 0) << p.item;
        }
    }

    // Checks one run; the failures name the behaviour and the draw seed.
    void Check(const std::string& who, const CVillager& v) {
        bool releases = false;
        for (const CPlanStep& s : ScriptSteps(v)) {
            if (s.Opcode == ePlanStep_ReleaseSlots) releases = true;
            if (s.Opcode != ePlanStep_WalkTo) continue;
            EXPECT_FALSE(s.Arg2 == 0 && s.Arg3 == 0) << who;
            EXPECT_TRUE(s.Arg2 > 0 && s.Arg2 < CCollisionMap::kWorldSize && s.Arg3 > 0 &&
                        s.Arg3 < CCollisionMap::kWorldSize)
                << who;
            EXPECT_FALSE(g_CollisionMap.IsBlocked(s.Arg2, s.Arg3)) << who << " (" << s.Arg2 << ", " << s.Arg3 << ")";
        }
        for (int slot = 0; slot < 51; ++slot)
            if (Holder(slot) == v.SlotIndex) {
                EXPECT_TRUE(releases) << who << " holds slot " << slot;
            }
    }

    std::string Log() const {
        std::ifstream in(m_scratch.path + "/log.txt");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

}  // namespace

TEST_F(YardChoresContentTest, EveryScriptFindsWhatItNamesOverManyDraws) {
    REQUIRE_HOUSE();
    Furnish();
    CVillager& inManager = g_VillagerManager.Villagers[2];
    inManager.InUse = 1;
    inManager.SlotIndex = 2;
    inManager.PosX = 800;
    inManager.PosY = 1400;
    for (const bool upgrades : {false, true}) {
        CInventory::Reset();
        if (upgrades)
            for (int item : {227, 230, 262, 264, 265}) OwnItem(item);
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            for (const int age : {150, 400}) {
                const auto run = [&](const std::string& name, const std::function<void(CVillager&)>& script) {
                    ReleaseAllActivitySlots();
                    auto v = MakeVillager(age, seed % 2 ? eGender_Female : eGender_Male, int(seed), 2);
                    v->Plan.AddPose(999, kPlaceholderPose, kPlaceholderFacing, kPlaceholderHead);
                    platform::RandSeed(seed * 7919);
                    script(*v);
                    Check(name + ", seed " + std::to_string(seed) + ", age " + std::to_string(age), *v);
                };
                for (const int id : kIds) {
                    ASSERT_NE(g_BehaviorTable.Table[id].Script, nullptr) << id;
                    run("behaviour " + std::to_string(id), [&](CVillager& v) { g_BehaviorTable.Run(v, id, nullptr); });
                }
                int spot = 0;
                for (auto script : kSpots) run("spot script " + std::to_string(spot++), script);
            }
        }
    }
    inManager.InUse = 0;
    // Every place a script names is in the house: nothing was logged as missing.
    std::istringstream lines(Log());
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(line.find("Behaviour script:"), std::string::npos) << line;
}

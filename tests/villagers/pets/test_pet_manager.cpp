// The pet manager: adoption, the saved pets in the family file, damaged records, hit
// tests, the draw list, the weather and a new game.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PetFixture.h"
#include "core/hwBlocks.h"
#include "world/CDrawList.h"

namespace {

constexpr size_t kHeader = 24;  // the save file's header before the family record

class PetManagerTest : public PetTest {
protected:
    static size_t PetAt(int slot) { return kHeader + hwBlocks::kPetsOffset + 24 * size_t(slot); }
    static uint32_t U32At(const std::vector<uint8_t>& f, size_t at) { return U32(f, at); }
    static uint16_t U16At(const std::vector<uint8_t>& f, size_t at) { return uint16_t(f[at] | f[at + 1] << 8); }
    static void PutU16(std::vector<uint8_t>& f, size_t at, uint16_t v) {
        f[at] = uint8_t(v);
        f[at + 1] = uint8_t(v >> 8);
    }
    static void PutF32(std::vector<uint8_t>& f, size_t at, float v) {
        uint32_t w;
        std::memcpy(&w, &v, 4);
        for (int i = 0; i < 4; ++i) f[at + size_t(i)] = uint8_t(w >> (8 * i));
    }
    // A saved family with a cat, a turtle and a hamster in slots 0..2.
    std::vector<uint8_t> SaveThreePets() {
        gs->NewGame();
        gs->FamilyTreeData[4] = 1;  // founded: no welcome on load
        EXPECT_EQ(g_PetManager.Adopt(573, 0, 0), 0);
        EXPECT_EQ(g_PetManager.Adopt(581, 0, 0), 1);
        EXPECT_EQ(g_PetManager.Adopt(583, 0, 0), 2);
        EXPECT_TRUE(gs->Save(1));
        return ReadSlot(1);
    }
};

TEST_F(PetManagerTest, AdoptionFillsTheFirstFreeSlotUpToThirty) {
    EXPECT_EQ(g_PetManager.CountPets(), 0);
    EXPECT_EQ(g_PetManager.FindFreeSlot(), 0);
    // Not pet items: species numbers, the store's pets, neighbouring decor.
    for (int id : {0, 1, 5, 70, 71, 72, 570, 585, -571}) EXPECT_EQ(g_PetManager.Adopt(id, 500, 500), -1) << id;
    EXPECT_EQ(g_PetManager.CountPets(), 0);

    struct Case {
        int item, species;
    };
    const Case cases[] = {{571, 0}, {575, 0}, {576, 1}, {580, 1}, {581, 2}, {582, 3}, {583, 5}, {584, 4}};
    int slot = 0;
    for (const Case& c : cases) {
        ASSERT_EQ(g_PetManager.Adopt(c.item, 500, 500), slot);
        EXPECT_EQ(g_PetManager.GetPet(slot).Species, c.species) << c.item;
        EXPECT_EQ(g_PetManager.GetPet(slot).GetLook(), c.item - 571);
        EXPECT_TRUE(g_PetManager.IsActive(slot));
        ++slot;
    }
    g_PetManager.GetPet(3).IsActive = 0;  // turned back into its item
    EXPECT_EQ(g_PetManager.Adopt(577, 500, 500), 3);
    while (g_PetManager.CountPets() < 30) g_PetManager.Adopt(571, 0, 0);
    EXPECT_EQ(g_PetManager.FindFreeSlot(), -1);
    EXPECT_EQ(g_PetManager.Adopt(571, 500, 500), -1);  // the 31st

    // Any other slot is the scratch pet, never active.
    for (int bad : {-1, 30, 1000}) {
        EXPECT_EQ(&g_PetManager.GetPet(bad), &g_PetManager.Scratch) << bad;
        EXPECT_FALSE(g_PetManager.IsActive(bad));
    }
    EXPECT_EQ(g_PetManager.GetPet(29).SlotIndex, 29);
}

TEST_F(PetManagerTest, SavedPetsRoundTripTheirBytesAtTheirOffsets) {
    const std::vector<uint8_t> file = SaveThreePets();
    const size_t turtle = PetAt(1);
    EXPECT_EQ(file[turtle + 0], 1);
    EXPECT_EQ(file[turtle + 1], 0);
    EXPECT_EQ(U16At(file, turtle + 2), 2);
    EXPECT_EQ(U16At(file, turtle + 4), 581);
    EXPECT_EQ(U16At(file, turtle + 6), 0);
    EXPECT_FLOAT_EQ(F32(file, turtle + 8), 0.12f);
    EXPECT_EQ(U32At(file, turtle + 12), 0u);
    EXPECT_EQ(U32At(file, turtle + 16), Now());
    EXPECT_EQ(U32At(file, turtle + 20), 0u);
    EXPECT_EQ(U16At(file, PetAt(0) + 4), 573);
    EXPECT_EQ(U16At(file, PetAt(2) + 2), 5);
    EXPECT_EQ(file[PetAt(3)], 0);  // an empty slot

    // A new game has no pets.
    gs->NewGame();
    EXPECT_EQ(g_PetManager.CountPets(), 0);
    EXPECT_FALSE(g_PetManager.IsActive(1));

    AdvanceSeconds(50);
    ASSERT_TRUE(gs->Load(1));
    EXPECT_EQ(g_PetManager.CountPets(), 3);
    const CPet& t = g_PetManager.GetPet(1);
    EXPECT_EQ(t.Species, ePetSpecies_Turtle);
    EXPECT_EQ(t.ItemId, 581);
    EXPECT_FLOAT_EQ(t.SpeedFactor, 0.12f);
    EXPECT_FLOAT_EQ(t.AnimPlayer.MinSpeed, 0.12f);
    EXPECT_EQ(t.Timer.StartSecond, Now() - 50);  // the saved timer, not the reset's
    for (int slot = 0; slot < 3; ++slot) {
        const CPet& p = g_PetManager.GetPet(slot);
        EXPECT_GE(p.PosX, 234);
        EXPECT_LE(p.PosX, 333);
        EXPECT_GE(p.PosY, 1700);
        EXPECT_LE(p.PosY, 1849);
        EXPECT_EQ(QueueLength(p), 0);
        EXPECT_EQ(p.PoseKind, 2);
        EXPECT_EQ(p.SlotIndex, slot);
    }
    // Saved again, the same bytes.
    ASSERT_TRUE(gs->Save(1));
    const std::vector<uint8_t> again = ReadSlot(1);
    for (size_t at = PetAt(0); at < PetAt(30); ++at) ASSERT_EQ(again[at], file[at]) << at - PetAt(0);

    // Each loaded pet chooses a behaviour about a second after its first update.
    CPet& cat = g_PetManager.GetPet(0);
    cat.CurrentBehavior = 0;
    g_PetManager.Update();
    EXPECT_EQ(cat.CurrentBehavior, 0);
    AdvanceSeconds(1);
    g_PetManager.Update();
    EXPECT_NE(cat.CurrentBehavior, 0);
}

TEST_F(PetManagerTest, DamagedSavedPetsAreDroppedAndLogged) {
    std::vector<uint8_t> file = SaveThreePets();
    file[PetAt(3)] = 1;
    PutU16(file, PetAt(3) + 2, 9);  // no such species
    PutU16(file, PetAt(3) + 4, 576);
    file[PetAt(4)] = 1;
    PutU16(file, PetAt(4) + 4, 600);  // not a pet item
    file[PetAt(5)] = 1;               // active with item 0
    PutU16(file, PetAt(5) + 4, 0);
    PutU16(file, PetAt(6) + 4, 12345);  // an empty slot with a bad item
    file[PetAt(7)] = 7;                 // any non-zero byte is active
    PutU16(file, PetAt(7) + 2, 1);
    PutU16(file, PetAt(7) + 4, 578);
    PutF32(file, PetAt(7) + 8, std::numeric_limits<float>::quiet_NaN());
    PutF32(file, PetAt(0) + 8, -3.0f);
    WriteSlot(1, file);
    gs->NewGame();
    ASSERT_TRUE(gs->Load(1));

    EXPECT_TRUE(g_PetManager.IsActive(1));
    EXPECT_TRUE(g_PetManager.IsActive(2));
    for (int slot : {3, 4, 5, 6}) EXPECT_FALSE(g_PetManager.IsActive(slot)) << slot;
    const CPet& lab = g_PetManager.GetPet(7);
    EXPECT_EQ(lab.IsActive, 1);
    EXPECT_EQ(lab.ItemId, 578);
    EXPECT_FLOAT_EQ(lab.SpeedFactor, 1.0f);
    EXPECT_FLOAT_EQ(g_PetManager.GetPet(0).SpeedFactor, 1.0f);
    EXPECT_EQ(g_PetManager.CountPets(), 4);
    const std::string log = LogText();
    EXPECT_NE(log.find("Saved pet 3 has a bad species (species 9, item 576)"), std::string::npos) << log;
    EXPECT_NE(log.find("Saved pet 4 has a bad item id"), std::string::npos) << log;
    EXPECT_NE(log.find("Saved pet 5 has a bad item id"), std::string::npos) << log;
    EXPECT_NE(log.find("Saved pet 6 has a bad item id"), std::string::npos) << log;
    EXPECT_NE(log.find("Saved pet 7 has an unusable speed"), std::string::npos) << log;
    EXPECT_NE(log.find("Saved pet 0 has an unusable speed"), std::string::npos) << log;
    EXPECT_EQ(log.find("Saved pet 8"), std::string::npos) << log;  // simply empty
}

TEST_F(PetManagerTest, HitTestsFindTheFrontPetEvenHiddenOrHeld) {
    g_Camera.SetPosition(100, 200);
    CPet& a = g_PetManager.GetPet(g_PetManager.Adopt(571, 0, 0));
    CPet& b = g_PetManager.GetPet(g_PetManager.Adopt(576, 0, 0));
    a.PosX = 400;
    a.PosY = 500;
    b.PosX = 420;
    b.PosY = 510;  // overlapping, its feet lower
    EXPECT_EQ(g_PetManager.HitTest(330, 320), b.SlotIndex);
    EXPECT_EQ(g_PetManager.HitTest(300, 286), a.SlotIndex);  // 14 px above a's box
    EXPECT_EQ(g_PetManager.HitTest(300, 285), -1);
    EXPECT_EQ(g_PetManager.HitTest(376, 370), b.SlotIndex);  // b's bottom-right corner
    EXPECT_EQ(g_PetManager.HitTest(377, 370), -1);
    b.PosY = 500;  // equal feet: the higher slot
    EXPECT_EQ(g_PetManager.HitTest(330, 320), b.SlotIndex);
    b.PoseKind = 4;  // hidden pets can still be picked up where they stand
    b.IsHeld = 1;
    EXPECT_EQ(g_PetManager.HitTest(370, 320), b.SlotIndex);
    b.IsActive = 0;
    EXPECT_EQ(g_PetManager.HitTest(370, 320), -1);

    // PetAt: a world point within 10 px of a box, the excluded slot skipped.
    EXPECT_EQ(g_PetManager.PetAt(390, 490, -1), &a);
    EXPECT_EQ(g_PetManager.PetAt(466, 570, -1), &a);
    EXPECT_EQ(g_PetManager.PetAt(467, 570, -1), nullptr);
    EXPECT_EQ(g_PetManager.PetAt(420, 520, a.SlotIndex), nullptr);
}

TEST_F(PetManagerTest, OnlyPetsInViewGoOnTheDrawList) {
    g_Camera.SetPosition(0, 0);
    g_DrawList.Begin(0, 0, 1.0f);
    CPet& seen = g_PetManager.GetPet(g_PetManager.Adopt(571, 0, 0));
    CPet& corner = g_PetManager.GetPet(g_PetManager.Adopt(571, 0, 0));
    CPet& hidden = g_PetManager.GetPet(g_PetManager.Adopt(571, 0, 0));
    CPet& away = g_PetManager.GetPet(g_PetManager.Adopt(571, 0, 0));
    const qevRect view = g_ViewRect;
    seen.PosX = view.left + 100;
    seen.PosY = view.top + 100;
    corner.PosX = view.left - 40;  // only its bottom-right corner is in view
    corner.PosY = view.top + 50;
    hidden.PosX = view.left + 200;
    hidden.PosY = view.top + 100;
    hidden.PoseKind = 4;
    away.PosX = 1900;
    away.PosY = 1900;
    g_PetManager.SubmitDraw();
    ASSERT_EQ(g_DrawList.GetCount(), 2);
    EXPECT_EQ(g_DrawList.GetEntry(0).Kind, eDrawList_Pet);
    EXPECT_EQ(g_DrawList.GetEntry(0).Index, seen.SlotIndex);
    EXPECT_EQ(g_DrawList.GetEntry(0).Key, 6 * 65536 + seen.GetFeetPosition().y);
    EXPECT_EQ(g_DrawList.GetEntry(1).Index, corner.SlotIndex);
    EXPECT_NE(g_DrawList.GetOwner(eDrawList_Pet), nullptr);
    // Zoomed out, every pet that is not hidden.
    g_DrawList.Begin(0, 0, 0.5f);
    g_PetManager.SubmitDraw();
    EXPECT_EQ(g_DrawList.GetCount(), 3);
}

TEST_F(PetManagerTest, RainClearsTheCatsAndHamstersOnly) {
    CPet& cat = g_PetManager.GetPet(g_PetManager.Adopt(571, 0, 0));
    CPet& dog = g_PetManager.GetPet(g_PetManager.Adopt(576, 0, 0));
    CPet& hamster = g_PetManager.GetPet(g_PetManager.Adopt(583, 0, 0));
    for (CPet* p : {&cat, &dog, &hamster}) {
        p->Plan.Clear();
        p->Plan.AddPose(60, 9);
        p->Plan.StartAction();
    }
    g_PetManager.OnWeatherChange();
    EXPECT_EQ(QueueLength(cat), 0);
    EXPECT_EQ(QueueLength(hamster), 0);
    EXPECT_EQ(QueueLength(dog), 1);
    // The cleared cat chooses anew a second later and, in the rain, never roams far.
    g_Weather.Kind = eWeather_Rain;
    g_PetManager.Update();
    AdvanceSeconds(1);
    platform::RandScript({0});
    g_PetManager.Update();
    EXPECT_EQ(cat.CurrentBehavior, ePetBehavior_RoamB);
}

}  // namespace

// The villagers in the house view's draw list, and their drawing on a real back buffer.
#include "engine/qevEventManager.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "villagers/HouseholdFixture.h"
#include "world/CDrawList.h"
#include "world/WorldProbes.h"

// Places villagers at known positions, lets the manager submit them to the global draw list, then
// either reads the entries back or flushes them onto a real back buffer and counts painted pixels.
// The camera sits at 0, 0 and the list starts at zoom 1, so house coordinates equal buffer pixels.
// Pixel tests must call OpenScreen before drawing. Begin empties the list, so a second frame
// within one test needs its own Begin.
class VillagerDrawingTest : public HouseholdTest {
protected:
    void SetUp() override {
        HouseholdTest::SetUp();
        g_Camera.RecomputeView(true);
        g_Camera.SetPosition(0, 0);
        g_DrawList.Begin(0, 0, 1.0f);
    }
    void TearDown() override {
        g_DrawList.Begin(0, 0, 1.0f);
        // Tests that never called OpenScreen have no screen to destroy.
        if (m_screen) {
            qevScreen::Destroy();
            qevEventManager::Destroy();
        }
        HouseholdTest::TearDown();
    }
    // The draw-list key of each villager entry, by slot.
    static std::vector<std::pair<int, int>> Entries() {
        std::vector<std::pair<int, int>> out;
        for (int i = 0; i < g_DrawList.GetCount(); ++i) {
            const CDrawList::Entry& e = g_DrawList.GetEntry(i);
            if (e.Kind == eDrawList_Villager) out.emplace_back(e.Index, e.Key);
        }
        return out;
    }
    // The layer sits above the low 16 bits, so it decides before y does: Key(9, 0) is 589824 and
    // beats Key(6, 381), which is 393597.
    static int Key(int layer, int y) { return layer * 65536 + y; }

    void OpenScreen() {
        ASSERT_NE(qevScreen::Create(1024, 768, "test", true, 32), nullptr);
        m_screen = true;
        SDL_Surface* back = qevScreen::Get()->Impl()->backBuffer;
        SDL_FillRect(back, nullptr, 0xFF000000u);
        g_VillagerManager.LoadImages();
    }
    // Pixels of the back buffer that are no longer black inside the rectangle.
    static int Painted(int left, int top, int right, int bottom) {
        // Nothing clips the rectangle, so it must lie within the 1024 by 768 buffer; right and
        // bottom are exclusive.
        SDL_Surface* back = qevScreen::Get()->Impl()->backBuffer;
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                // The pitch counts bytes, so the row is found on a byte pointer before the cast to
                // 32-bit pixels.
                const uint32_t p =
                    reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(back->pixels) + y * back->pitch)[x];
                if ((p & 0xFFFFFFu) != 0) ++n;
            }
        return n;
    }

    bool m_screen = false;
};

TEST_F(VillagerDrawingTest, PresentVillagersInViewGoIntoTheListByTheirFeet) {
    CVillager& standing = Person(0, eGender_Male, 400);
    standing.PosX = 300;
    standing.PosY = 300;
    CVillager& held = Person(1, eGender_Female, 400);
    held.PosX = 400;
    held.PosY = 300;
    held.IsHeld = 1;
    CVillager& hidden = Person(2, eGender_Male, 400);
    hidden.PosX = 500;
    hidden.PoseKind = 4;  // out of sight
    CVillager& away = Person(3, eGender_Male, 400);
    away.PosX = 500;
    away.MovedOut = 1;
    CVillager& far = Person(4, eGender_Male, 400);
    far.PosX = 1500;
    far.PosY = 1500;
    CVillager& swimmer = Person(5, eGender_Male, 400);
    swimmer.PosX = 600;
    swimmer.PosY = 200;
    const qevPoint feet = swimmer.GetFeetPosition();
    // Cells are 8 pixels square and take the row before the column. Water under the feet moves
    // slot 5 from layer 6 to layer 2.
    g_CollisionMap.EncodeCell(feet.y / 8, feet.x / 8, false, eTerrain_Water, 0, 0, 0);
    CVillager& gardener = Person(36, eGender_Male, 400);
    gardener.PosX = 700;
    gardener.PosY = 300;
    // Half in view: the bottom-right corner is enough.
    CVillager& corner = Person(6, eGender_Female, 400);
    corner.PosX = 20;
    corner.PosY = 300;

    g_VillagerManager.SubmitDrawItems();
    // Walkers at PosY 300 get y 381 on layer 6, and the swimmer at 200 gets 218. The held one gets
    // layer 9 with y 0, wherever her feet are. Slots 2, 3 and 4 are left out, while slot 36, a
    // visitor, is listed like the family.
    const std::vector<std::pair<int, int>> expected = {
        {0, Key(6, 381)}, {1, Key(9, 0)}, {5, Key(2, 218)}, {6, Key(6, 381)}, {36, Key(6, 381)}};
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(g_DrawList.GetOwner(eDrawList_Villager) != nullptr, true);

    // Zoomed out, the one far away is drawn as well.
    g_DrawList.Begin(0, 0, 0.5f);
    g_VillagerManager.SubmitDrawItems();
    EXPECT_EQ(Entries().size(), expected.size() + 1);
}

TEST_F(VillagerDrawingTest, AVillagerIsDrawnAndAGoneSpiritIsNot) {
    OpenScreen();
    CVillager& v = Person(0, eGender_Female, 400);
    v.PosX = 300;
    v.PosY = 300;
    v.IsSelected = 1;
    v.Stats.PregnancyStart = 390;
    v.Stats.BabyCount = 3;
    v.Prop = 82;
    g_VillagerManager.SubmitDrawItems();
    g_DrawList.Flush();
    EXPECT_GT(Painted(270, 260, 370, 400), 200);

    // Painted counts whatever is on the buffer, so the first frame has to be wiped before the
    // second is judged.
    SDL_FillRect(qevScreen::Get()->Impl()->backBuffer, nullptr, 0xFF000000u);
    v.IsSpiritCopy = 1;
    // At animation time 30 a spirit copy paints nothing, even while selected.
    v.AnimPlayer.Time = 30.0f;
    v.Stats.PregnancyStart = 0;
    v.Prop = -1;
    g_DrawList.Begin(0, 0, 1.0f);
    g_VillagerManager.SubmitDrawItems();
    g_DrawList.Flush();
    EXPECT_EQ(Painted(270, 260, 370, 400), 0);
}

TEST_F(VillagerDrawingTest, ASwimmerIsARippleAndAHead) {
    OpenScreen();
    CVillager& v = Person(0, eGender_Male, 400);
    v.PosX = 300;
    v.PosY = 300;
    const qevPoint feet = v.GetFeetPosition();
    // Offsets of -8, 0 and 8 put water in the feet's cell and its eight neighbours.
    for (int dy = -8; dy <= 8; dy += 8)
        for (int dx = -8; dx <= 8; dx += 8)
            g_CollisionMap.EncodeCell((feet.y + dy) / 8, (feet.x + dx) / 8, false, eTerrain_Water, 0, 0, 0);
    gs->TimeSpeed = 10;
    platform::RandScript({4, 7, 7});  // this frame starts bubbles at the ripple
    g_VillagerManager.DrawVillager(0, 1.0f);
    // Kind 0 (waves) as a simple animation: delay 1, no loop, no motion, layer 7.
    EXPECT_EQ(worldprobe::CountAnims(0, feet.x - 32, feet.y - 32, 1, false, -1, 7, false), 1);
    EXPECT_GT(Painted(feet.x - 32, feet.y - 32, feet.x + 32, feet.y), 0);  // the ripple
}

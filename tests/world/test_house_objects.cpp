// House objects: buying, the saved block, stamping in order, effects and timers, and
// the queries by which behaviours find objects and seats.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "core/CGoalTracker.h"
#include "core/hwBytes.h"
#include "platform/Random.h"
#include "villagers/CBehaviorTable.h"
#include "villagers/CVillagerManager.h"
#include "world/HouseFixture.h"
#include "world/WorldProbes.h"
#include "FamilyTreeAid.h"
#include "TipQueue.h"

namespace {

// The fixture adds villagers to the house set up by HouseTest. The villager slots are global, so
// both SetUp and TearDown empty them; otherwise a villager left by one test could hold a seat or
// come to watch in the next.
class HouseObjectsTest : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        for (CVillager& v : g_VillagerManager.Villagers) v.InUse = 0;
    }
    void TearDown() override {
        for (CVillager& v : g_VillagerManager.Villagers) v.InUse = 0;
        HouseTest::TearDown();
    }
    static CHouseObject& Obj(int i) { return CHouseObjects::Objects[i]; }

    // A couch of the given seat zones (one row of cells per zone), and zone 90 in front.
    static CFootprint Couch(std::initializer_list<int> seats) {
        // For the zones {19, 20, 83, 84} this gives two columns and five rows: rows 0 to 3 are
        // blocked seat cells and row 4 is open floor with zone 90. The anchor is 0, so row r of an
        // object at Y 800 has its centre at 800 + 8r + 4.
        CFootprint fp = Footprint(2, int(seats.size()) + 1, Word(true, 7), 0, 0);
        int row = 0;
        for (int z : seats) {
            fp.Set(row, 0, Word(true, 7, z));
            fp.Set(row, 1, Word(true, 7, z));
            ++row;
        }
        fp.Set(row, 0, Word(false, 7, 90));
        fp.Set(row, 1, Word(false, 7, 90));
        return fp;
    }
    // A living adult of the household in the slot, its feet at (x, y).
    static CVillager& Villager(int slot, int x, int y, int nameIndex, int starts = 0) {
        // The slot is written directly, without starting a behaviour. Calling this again for the
        // same slot moves the villager and also sets its behaviour to 0 and its start count to the
        // given number, which the seat tests use to make an old claim stale.
        CVillager& v = g_VillagerManager.Villagers[slot];
        v.InUse = 1;
        v.MovedOut = 0;
        v.Identity.Age = 400;
        v.Stats.Health = 50;
        // The name index decides which seat the villager tries first: index 5 on a couch of four
        // seats begins at seat 1.
        v.Identity.NameIndex = nameIndex;
        v.BehaviorStarts = starts;
        v.CurrentBehavior = 0;
        v.SetFeetPosition(x, y);
        return v;
    }
};

TEST_F(HouseObjectsTest, NewFamilyHasOneStoredCouch) {
    gs->NewGame();
    ASSERT_EQ(CHouseObjects::Count, 1);
    EXPECT_EQ(Obj(0).Item, 450);
    EXPECT_EQ(Obj(0).Serial, 1);
    EXPECT_EQ(Obj(0).Flags, 0u);
    EXPECT_EQ(Obj(0).EffectHandle, -1);
    EXPECT_EQ(CHouseObjects::NextSerial, 2);
    // The couch exists but lacks the placed flag, so owning it in storage must not count as having
    // it in the house.
    EXPECT_FALSE(CHouseObjects::OwnsPlacedItem(450));

    ASSERT_TRUE(gs->Save(2));
    std::vector<uint8_t> f = ReadSlot(2);
    // The block's offset is counted from byte 24 of the slot file. Inside the block a four-byte
    // count comes first, then records of 64 bytes.
    const size_t at = 24 + hwBlocks::kHouseObjectsOffset;
    EXPECT_EQ(U32(f, at), 1u);
    // These are the sixteen 32-bit words of one record. Words 3 to 6 hold flags, direction, X and
    // Y, the places the damaged-block test writes at bytes 12, 16, 20 and 24. 0xFFFFFFFF is -1 as
    // a signed number, meaning no effect or nobody seated.
    const uint32_t record[16] = {450,        1,          0xFFFFFFFF, 0,          0, 0, 0, 0,
                                 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0, 0, 0};
    for (int k = 0; k < 16; ++k) EXPECT_EQ(U32(f, at + 4 + 4 * size_t(k)), record[k]) << k;
    // What follows the one used record must be zero, so no leftover memory reaches the file.
    for (size_t b = at + 4 + 64; b < at + hwBlocks::kHouseObjectsSize; ++b) ASSERT_EQ(f[b], 0) << b;
}

TEST_F(HouseObjectsTest, BuyingAddsStoredObjectsUpToTheLimit) {
    // Nine objects give a scroll range of 1060 - 954 = 106. Buying also starts the automatic
    // scroll with velocity 10.
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(CHouseObjects::AddObject(433));
    EXPECT_EQ(CHouseObjects::MaxScroll, 10 * 106 - 9 * 106);
    EXPECT_EQ(CHouseObjects::AutoScroll, 1);
    EXPECT_FLOAT_EQ(CHouseObjects::ScrollVelocity, 10.0f);
    ASSERT_TRUE(CHouseObjects::AddObject(571));
    EXPECT_EQ(Obj(9).Serial, 10);
    EXPECT_EQ(Obj(9).Direction, 64);  // a pet shows its picture's frame
    // An unknown item is refused and takes no entry, so the loop below can still fill the list to
    // exactly 512.
    EXPECT_FALSE(CHouseObjects::AddObject(900));
    while (CHouseObjects::Count < CHouseObjects::kMaxObjects) ASSERT_TRUE(CHouseObjects::AddObject(500));
    EXPECT_FALSE(CHouseObjects::AddObject(500));
    EXPECT_EQ(CHouseObjects::Count, 512);
}

TEST_F(HouseObjectsTest, LiftingRestoresTheGridUnderObjectsStampedLater) {
    // The pattern changes from cell to cell, so a cell restored with its neighbour's contents
    // would show up when the grids are compared.
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 40; ++c) g_CollisionMap.EncodeCell(r, c, false, 7, (r + c) % 3, 0, 0);
    const std::vector<uint32_t> bare = Grid();
    // The anchors move the stamps: A at 116 - 16 = 100 starts in cell 12, B at 120 - 8 = 112 in
    // cell 14. They share cells 14 and 15 both ways, and that overlap is what makes the order of
    // stamping matter.
    GiveFootprint(433, Footprint(4, 4, Word(true, 0, 18), 16, 16));
    GiveFootprint(445, Footprint(4, 3, Word(true, 6, 19, 5), 8, 8));
    const int a = Place(433, 116, 116);  // cells 12..15
    const std::vector<uint32_t> underB = Grid();
    const int b = Place(445, 120, 120);  // cells 14..17 x 14..16, over A
    ASSERT_EQ(a, 0);
    ASSERT_EQ(b, 1);
    const std::vector<uint32_t> withBoth = Grid();
    EXPECT_NE(withBoth, underB);

    // A lies under B, so B must stay on the grid while A goes. The ground B had saved in the
    // shared cells was A's, and putting that back later would bring A's cells back to life; it has
    // to become the bare ground instead.
    CHouseObjects::UnstampObject(a, true);
    const std::vector<uint32_t> lifted = Grid();
    // As if only B had been stamped on the bare grid.
    g_CollisionMap.Clear();
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 40; ++c) g_CollisionMap.EncodeCell(r, c, false, 7, (r + c) % 3, 0, 0);
    // The comparison grid is stamped by hand at 120 - 8 = 112, without going through the object
    // list, so it doesn't depend on the lifting being checked.
    g_CollisionMap.StampFootprintSaving(CHouseObjects::FootprintOf(b), 112, 112, false);
    EXPECT_EQ(lifted, Grid());
    CHouseObjects::UnstampAll();
    EXPECT_EQ(Grid(), bare);
    // A was lifted but is still a placed object, so restamping brings it back, and beneath B, as
    // in the order of placing.
    CHouseObjects::RestampAll();
    EXPECT_EQ(Grid(), withBoth);
    // A stamped object is not stamped twice.
    CHouseObjects::StampObject(a);
    CHouseObjects::UnstampAll();
    EXPECT_EQ(Grid(), bare);
}

TEST_F(HouseObjectsTest, LoadSwitchesOffRenumbersAndRestamps) {
    GiveFootprint(498, Footprint(2, 2, Word(true, 7, 13)));
    CHouseObjects::AddObject(450);
    CHouseObjects::AddObject(450);
    const int tv = Place(498, 400, 60);
    CHouseObjects::SetObjectActive(Obj(tv).Serial, true, 35);
    Obj(tv).Occupants[1] = 4;
    Obj(tv).Claims[1] = 7;
    // The serials are now 1, 40 and 3. Loading numbers the objects 1, 2, 3 by position and makes 4
    // the next serial, so a serial remembered from before a load may name another object.
    CHouseObjects::Objects[1] = CHouseObject{};  // a hole in the serials
    Obj(1).Item = 571;
    Obj(1).Serial = 40;
    Obj(1).Direction = 64;
    Obj(1).Occupants[0] = 3;
    EXPECT_TRUE(CHouseObjects::IsObjectActive(Obj(tv).Serial));

    hwBlocks::HouseObjectsBlock block;
    ASSERT_TRUE(CHouseObjects::SaveTo(block));
    CHouseObjects::Reset();
    // With the grid emptied here, the blocked cell and the zone checked at the end can only come
    // from the load's own stamping.
    g_CollisionMap.Clear();
    ASSERT_TRUE(CHouseObjects::LoadFrom(block));
    ASSERT_EQ(CHouseObjects::Count, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Obj(i).Serial, i + 1);
    EXPECT_EQ(CHouseObjects::NextSerial, 4);
    EXPECT_FALSE(Obj(2).IsOn());
    EXPECT_EQ(Obj(2).EffectHandle, -1);
    // The saved Y was 60 and is raised to 116. The stamp has to use the raised value: the 2 x 2
    // footprint covers columns 50 and 51 and rows 14 and 15, so (408, 124) falls in its last cell.
    EXPECT_EQ(Obj(2).Y, 116);  // no placed object stands above the top rooms
    // The seat is emptied but the claim number beside it stays 7. With no occupant the number
    // means nothing, so an occupant of -1 is the mark of a free seat.
    EXPECT_EQ(Obj(2).Occupants[1], -1);
    EXPECT_EQ(Obj(2).Claims[1], 7);
    EXPECT_EQ(Obj(1).Occupants[0], 3);  // a pet item keeps its pet
    EXPECT_TRUE(g_CollisionMap.IsBlocked(400, 116));
    EXPECT_EQ(g_CollisionMap.GetCellInfoAt(408, 124).Zone, 13);
}

TEST_F(HouseObjectsTest, DamagedBlocksLoseOnlyWhatIsWrong) {
    hwBlocks::HouseObjectsBlock block{};
    uint8_t* p = block.data();
    hwBytes::PutU32(p, 0, 4000);  // more records than the block holds
    const int32_t items[4] = {450, 12, 900, 680};
    // Records 1 and 2 get items that can't be house objects, the remaining ones are valid. The
    // count of 4000 is cut to 512, and dropping those two leaves 510.
    for (int r = 0; r < 512; ++r) hwBytes::PutI32(p, 4 + size_t(r) * 64, r < 4 ? items[r] : 433);
    hwBytes::PutI32(p, 4 + 3 * 64 + 16, 9);  // a direction the picture has not
    hwBytes::PutU32(p, 4 + 3 * 64 + 12, 1);  // placed
    hwBytes::PutI32(p, 4 + 3 * 64 + 20, -500);
    hwBytes::PutI32(p, 4 + 3 * 64 + 24, 99999);
    ASSERT_TRUE(CHouseObjects::LoadFrom(block));
    EXPECT_EQ(CHouseObjects::Count, 510);
    EXPECT_EQ(Obj(0).Item, 450);
    // The survivors close up: record 3 becomes object 1, and its bad fields are repaired one by
    // one instead of costing the whole object. Direction 9 becomes 0, X -500 becomes 0 and Y 99999
    // becomes 2047.
    EXPECT_EQ(Obj(1).Item, 680);
    EXPECT_EQ(Obj(1).Direction, 0);
    EXPECT_EQ(Obj(1).X, 0);
    EXPECT_EQ(Obj(1).Y, 2047);
    // The block held no serials at all, yet they run from 1 to 510 after the load.
    EXPECT_EQ(Obj(509).Serial, 510);
}

TEST_F(HouseObjectsTest, FamilyLoadReopensRoomsBeforeStamping) {
    gs->NewGame();  // a family in play, without its couch
    CHouseObjects::Reset();
    // A closed room (terrain 16, the deck) with a bought bed standing on it.
    for (int r = 10; r < 20; ++r)
        for (int c = 10; c < 20; ++c) g_CollisionMap.EncodeCell(r, c, true, 16, 51, 61, 0);
    GiveFootprint(433, Footprint(2, 2, Word(true, 0, 18)));
    // Owned has no entries for the stock items, so the index of item 225 is 225 less their count.
    CInventory::Owned[225 - CInventory::kStockCount] = 1;
    Place(433, 96, 120);
    gs->FamilyName[0] = 'A';
    SetPresentGenerations(1);
    ASSERT_TRUE(gs->Save(1));

    g_CollisionMap.Clear();
    // The room is closed again by hand, as on a fresh map, so the load must open it before it
    // stamps the bed.
    for (int r = 10; r < 20; ++r)
        for (int c = 10; c < 20; ++c) g_CollisionMap.EncodeCell(r, c, true, 16, 51, 61, 0);
    CHouseObjects::Reset();
    ASSERT_TRUE(gs->Load(1));
    ASSERT_EQ(CHouseObjects::Count, 1);
    // The footprint's terrain 0 leaves the ground's terrain in place, so the cell reads 6, the
    // terrain of the opened room, with the bed's zone 18. Cell (14, 14) lies beside the bed and
    // shows the opened floor alone.
    EXPECT_EQ(g_CollisionMap.LookupCell(15, 12), Word(true, 6, 18));
    EXPECT_EQ(g_CollisionMap.LookupCell(14, 14), Word(false, 6, 0));
    // This is where the order shows. Had the bed been stamped first, it would have saved the
    // closed terrain 16, and lifting it would close those cells again.
    CHouseObjects::UnstampAll();
    EXPECT_EQ(g_CollisionMap.LookupCell(15, 12), Word(false, 6, 0));
}

TEST_F(HouseObjectsTest, EffectsStartAtTheAlignedPositionAndSound) {
    CFootprint fp = Footprint(2, 2, Word(true, 7, 13), 21, 13);  // aligns by (-3, -3)
    GiveFootprint(498, fp);
    const int tv = Place(498, 500, 600);
    const int serial = Obj(tv).Serial;
    CHouseObjects::SetObjectActive(serial, true, 35);
    // The effect's place is counted from the aligned position: 500 - 3 + 36 = 533 and 600 - 3 + 40
    // = 637.
    EXPECT_EQ(worldprobe::CountAnims(41, 533, 637, 35, true, -1, 5, false), 1);
    EXPECT_EQ(Obj(tv).EffectHandle, 0);
    CHouseObjects::SetObjectActive(serial, true, 35);  // on already: nothing
    EXPECT_EQ(worldprobe::CountAllAnims(), 1);
    CHouseObjects::SetObjectActive(serial, false, 0);
    // Handle 0 is a real effect, the first entry of the animation list; -1 stands for none. Code
    // that takes 0 as no effect would leave this one running.
    EXPECT_FALSE(g_FloatingAnim.Entry(0).IsLive());
    EXPECT_FALSE(CHouseObjects::IsObjectActive(serial));
    EXPECT_EQ(Obj(tv).EffectHandle, -1);

    // Stored objects do not switch on; the bubble maker blows bubbles instead.
    CHouseObjects::AddObject(498);
    CHouseObjects::SetObjectActive(Obj(1).Serial, true, 35);
    EXPECT_FALSE(Obj(1).IsOn());
    const int bubbles = Place(480, 300, 300);
    CHouseObjects::SetObjectActive(Obj(bubbles).Serial, true, 1);
    EXPECT_TRUE(g_BubbleEmitter.IsOn());
    // The emitter stands 66 pixels right of the bubble maker's position and 120 below it.
    EXPECT_EQ(g_BubbleEmitter.X, 366);
    EXPECT_EQ(g_BubbleEmitter.Y, 420);
    CHouseObjects::SetObjectActive(Obj(bubbles).Serial, false, 0);
    EXPECT_FALSE(g_BubbleEmitter.IsOn());

    // After a load the house view restarts what scripts switched on, silently.
    Obj(tv).Flags |= CHouseObject::kSwitchedOn;
    g_FloatingAnim.Reset();
    CHouseObjects::RestartEffects();
    EXPECT_EQ(worldprobe::CountAnims(41, 533, 637, 35, true, -1, 5, false), 1);
}

TEST_F(HouseObjectsTest, SwitchOffTimersRunOnTheGameClock) {
    GiveFootprint(621, Footprint(1, 1, Word(true, 7, 70)));
    const int bowls = Place(621, 200, 200);
    const int serial = Obj(bowls).Serial;
    CHouseObjects::SetObjectActive(serial, true, 1);
    CHouseObjects::ScheduleSwitchOff(serial, 300);
    EXPECT_EQ(CHouseObjects::TimerCount, 1);
    // The timer is due when 300 has passed, not after it: at 299 the object is still on, one step
    // later it is off and its timer is gone.
    Advance(299);
    CHouseObjects::RunSwitchOffTimers();
    EXPECT_TRUE(CHouseObjects::IsObjectActive(serial));
    Advance(1);
    CHouseObjects::RunSwitchOffTimers();
    EXPECT_FALSE(CHouseObjects::IsObjectActive(serial));
    EXPECT_EQ(CHouseObjects::TimerCount, 0);
    // Requests for the same serial aren't merged, so each takes a timer until the 512 places are
    // full; the rest are dropped.
    for (int i = 0; i < 600; ++i) CHouseObjects::ScheduleSwitchOff(serial, 5);
    EXPECT_EQ(CHouseObjects::TimerCount, 512);
}

TEST_F(HouseObjectsTest, FindObjectForActionPicksNearestOrAtRandom) {
    CObjectSpot spot{};
    spot.Zone = 5;
    // A failed search sets the zone to 0 even though the spot came in with 5, so a caller can tell
    // from the spot alone that nothing was found.
    EXPECT_FALSE(CHouseObjects::FindObjectForAction(13, 0, 0, spot, true, 0));
    EXPECT_EQ(spot.Zone, 0);

    CFootprint fp = Footprint(3, 2, Word(true, 7), 8, 16);
    // Only the cell in row 1, column 2 has zone 13. Its centre less the anchor (8, 16) gives the
    // spot: X is 300 + 20 - 8 = 312 and Y is 300 + 12 - 16 = 296.
    fp.Set(1, 2, Word(false, 7, 13));
    GiveFootprint(498, fp);
    const int far = Place(498, 1500, 1500);
    const int near = Place(498, 300, 300);
    CHouseObjects::AddObject(498);  // stored: not a candidate
    Obj(near).EffectHandle = 77;

    ASSERT_TRUE(CHouseObjects::FindObjectForAction(13, 320, 310, spot, true, 0));
    EXPECT_EQ(spot.Serial, Obj(near).Serial);
    EXPECT_EQ(spot.X, 300 + 2 * 8 + 4 - 8);
    EXPECT_EQ(spot.Y, 300 + 1 * 8 + 4 - 16);
    EXPECT_EQ(spot.Zone, 13);
    EXPECT_EQ(spot.EffectHandle, 77);
    EXPECT_EQ(spot.Dragging, 0);

    // Nobody within 1000 pixels: a random candidate, drawn from both.
    platform::RandScript({1});
    ASSERT_TRUE(CHouseObjects::FindObjectForAction(13, 2047, 0, spot, true, 0));
    EXPECT_EQ(spot.Serial, Obj(near).Serial);
    platform::RandScript({0});
    ASSERT_TRUE(CHouseObjects::FindObjectForAction(13, 320, 310, spot, false, 0));
    EXPECT_EQ(spot.Serial, Obj(far).Serial);
    // A radius leaves the far one out.
    ASSERT_TRUE(CHouseObjects::FindObjectForAction(13, 320, 310, spot, false, 100));
    EXPECT_EQ(spot.Serial, Obj(near).Serial);
    EXPECT_FALSE(CHouseObjects::FindObjectForAction(13, 1000, 1000, spot, false, 100));
    EXPECT_FALSE(CHouseObjects::FindObjectForAction(14, 320, 310, spot, false, 0));
    EXPECT_TRUE(CHouseObjects::ObjectHasZone(near, 13));
    // Object 2 has the same footprint, but it is stored, so it offers no zone.
    EXPECT_FALSE(CHouseObjects::ObjectHasZone(2, 13));
    platform::RandClearScript();
}

TEST_F(HouseObjectsTest, SeatsAreClaimedUntilTheSitterMovesOn) {
    GiveFootprint(445, Couch({19, 20, 83, 84}));
    const int couch = Place(445, 800, 800);
    for (int v = 0; v < 5; ++v) Villager(v, 820, 830, v + 1, 10 * v);
    CObjectSpot spot{};
    std::vector<int> seats;
    for (int v = 0; v < 4; ++v) {
        spot = CObjectSpot{};
        platform::RandScript({0});
        ASSERT_TRUE(CHouseObjects::FindObjectForVillager(90, v, spot, true, 0, false)) << v;
        // The spot keeps the zone asked for, while its position is that of the seat taken.
        EXPECT_EQ(spot.Zone, 90);
        EXPECT_EQ(spot.Serial, Obj(couch).Serial);
        for (int s = 0; s < 4; ++s)
            if (Obj(couch).Occupants[s] == v) seats.push_back(s);
    }
    // Name index 1 tries seat 1 first, 2 seat 2, 3 seat 3, 4 seat 0.
    EXPECT_EQ(seats, (std::vector<int>{1, 2, 3, 0}));
    // Seat 2 holds villager 1, whose start count was 10. A claim remembers that count and holds as
    // long as the villager's own count still equals it.
    EXPECT_EQ(Obj(couch).Claims[2], 10);
    EXPECT_EQ(spot.Y, 800 + 0 * 8 + 4);  // the seat's zone (84 is row 3): villager 3 sat in seat 0

    spot = CObjectSpot{};
    platform::RandScript({0});
    // A full couch is not the same as no couch: the call fails, but the spot still names the couch
    // and the floor in front of it, at 800 + 32 + 4 = 836. The villager can go there without a
    // seat.
    EXPECT_FALSE(CHouseObjects::FindObjectForVillager(90, 4, spot, true, 0, false));
    EXPECT_EQ(spot.Serial, Obj(couch).Serial);
    EXPECT_EQ(spot.Zone, 90);
    EXPECT_EQ(spot.Y, 800 + 4 * 8 + 4);
    EXPECT_EQ(CHouseObjects::RateObjectForVillager(couch, 4), -1);
    // A sitter that started another behaviour gives its seat up; so does one that left.
    Villager(2, 820, 830, 3, 21);
    // Villager 4 tries seat 1, then 2, then 3. The first two claims still hold; seat 3 was claimed
    // at count 20 and its sitter is now at 21. Rating clears such a stale seat but doesn't claim
    // it for the asker, so the occupant reads -1.
    EXPECT_EQ(CHouseObjects::RateObjectForVillager(couch, 4), 3);
    EXPECT_EQ(Obj(couch).Occupants[3], -1);
    g_VillagerManager.Villagers[0].InUse = 0;
    EXPECT_EQ(CHouseObjects::RateObjectForVillager(couch, 1), 2);  // its own seat
    EXPECT_EQ(CHouseObjects::RateObjectForVillager(couch, 4), 1);  // villager 0 is gone
    EXPECT_EQ(Obj(couch).Occupants[1], -1);

    // No object of the zone: false and zone 0.
    spot.Zone = 4;
    EXPECT_FALSE(CHouseObjects::FindObjectForVillager(91, 4, spot, true, 0, false));
    EXPECT_EQ(spot.Zone, 0);
    platform::RandClearScript();
}

TEST_F(HouseObjectsTest, SeatSearchByRadiusAndSide) {
    GiveFootprint(445, Couch({19}));
    const int left = Place(445, 400, 400, 0);
    const int right = Place(445, 600, 400, 1);
    const int plain = Place(445, 2000, 2000, 0);
    CFootprint noSeat = Footprint(2, 1, Word(false, 7, 90));
    GiveFootprint(433, noSeat);
    const int bed = Place(433, 500, 600);
    Villager(5, 500, 450, 7);
    CObjectSpot spot{};
    // Standing right of and below the first, left of and below the second.
    ASSERT_TRUE(CHouseObjects::FindObjectForVillager(90, 5, spot, true, 300, true));
    EXPECT_EQ(spot.Serial, Obj(left).Serial);
    // The successful search took the couch's single seat, so it is freed by hand before the next
    // one.
    Obj(left).Occupants[0] = -1;
    Villager(5, 300, 450, 7);
    ASSERT_TRUE(CHouseObjects::FindObjectForVillager(90, 5, spot, true, 350, true));
    EXPECT_EQ(spot.Serial, Obj(right).Serial);
    EXPECT_EQ(spot.Direction, 1);
    Obj(right).Occupants[0] = -1;
    // Standing above both: neither faces the villager; the side rule needs a radius.
    Villager(5, 500, 300, 7);
    EXPECT_FALSE(CHouseObjects::FindObjectForVillager(90, 5, spot, true, 400, true));
    ASSERT_TRUE(CHouseObjects::FindObjectForVillager(90, 5, spot, true, 0, true));
    EXPECT_EQ(spot.Serial, Obj(left).Serial);
    // An object without seats is never a candidate.
    EXPECT_EQ(CHouseObjects::RateObjectForVillager(bed, 5), -1);
    EXPECT_EQ(CHouseObjects::RateObjectForVillager(plain, 5), 0);
}

namespace {
// The admiring script's argument as the last watcher passed it.
int32_t g_admiredArea[5];
// This stands in for the behaviour's script. The argument must point to at least five 32-bit
// numbers, and with several watchers the last call overwrites the earlier ones.
void RecordAdmiring(CVillager&, void* argument) { std::memcpy(g_admiredArea, argument, sizeof g_admiredArea); }
}  // namespace

TEST_F(HouseObjectsTest, PlacingTheFirstCouchAsksForItsTipAndIsWatched) {
    // The behaviour table is global, so the row is kept here and put back at the end.
    const CBehaviorRow savedRow = g_BehaviorTable.Table[eBehavior_AdmiringStuff];
    g_BehaviorTable.RegisterWithArg(eBehavior_AdmiringStuff, RecordAdmiring);
    // The couch's picture: four frames of 25 x 100 (not the committed one, whose size may change).
    WritePicture(450, 25, 100);
    for (int v : {0, 1}) Villager(v, 100, 100, v + 1);
    Villager(2, 100, 100, 3).CurrentBehavior = 20;
    Villager(3, 100, 100, 4).MovedOut = 1;      // away: does not come
    Villager(4, 100, 100, 5).Stats.Health = 0;  // nor do the dead
    // Each has something queued, which a watcher drops when it comes to look.
    for (int v = 0; v < 5; ++v) g_VillagerManager.Villagers[v].Plan.AddStand(100);
    const int couch = Place(450, 600, 700, 1);
    // The flag does two things here: it lets the tip be asked for, and it calls villager 2 away
    // from behaviour 20.
    Obj(couch).Flags |= CHouseObject::kNewlyPlaced;
    g_TipManager.Reset();
    g_TipManager.MarkShown(2141);                   // its instruction was shown
    platform::RandScript(std::vector<int>(8, 99));  // no house emergency takes the start's place
    CHouseObjects::OnObjectPlaced(couch);
    EXPECT_EQ(QueuedTip(2142, 0), 1);
    // With a picture 25 wide, half of it is 12, so the area is 587, 766, 667, 866, followed by a
    // 0.
    const int l = 600 + 12 - 25, t = 700 + 66;
    const int32_t expected[5] = {l, t, l + 80, t + 100, 0};
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), std::begin(g_admiredArea)));
    for (int v = 0; v < 5; ++v) {
        const CVillager& who = g_VillagerManager.Villagers[v];
        EXPECT_EQ(who.BehaviorStarts, v < 3 ? 1 : 0) << v;
        if (v < 3) {
            EXPECT_EQ(who.CurrentBehavior, eBehavior_AdmiringStuff) << v;
        }
    }
    for (int v = 0; v < 5; ++v)
        EXPECT_EQ(g_VillagerManager.Villagers[v].Plan.Steps[0].Opcode, v < 3 ? ePlanStep_None : ePlanStep_Stand) << v;
    // Moved again, only idle watchers come.
    for (int v : {0, 1}) g_VillagerManager.Villagers[v].CurrentBehavior = 0;
    Obj(couch).Flags &= ~CHouseObject::kNewlyPlaced;
    g_TipManager.Reset();
    g_TipManager.MarkShown(2141);
    platform::RandScript(std::vector<int>(8, 99));
    CHouseObjects::OnObjectPlaced(couch);
    EXPECT_EQ(QueuedTips(), 0);
    for (int v = 0; v < 3; ++v) EXPECT_EQ(g_VillagerManager.Villagers[v].BehaviorStarts, v < 2 ? 2 : 1) << v;
    platform::RandClearScript();
    g_BehaviorTable.Table[eBehavior_AdmiringStuff] = savedRow;
}

TEST_F(HouseObjectsTest, PlacementGoals) {
    CGoalTracker::Reset();
    struct Case {
        int item, goal;
    };
    for (Case c : {Case{432, 42}, Case{485, 39}, Case{519, 41}, Case{514, 36}, Case{523, 40}, Case{540, 38}}) {
        // Progress is compared with its value just before, so each item must add exactly one to
        // its goal. Item 450 then has to leave the sum over the goals unchanged.
        const int before = CGoalTracker::Entries[c.goal].Progress;
        AwardPlacementGoals(c.item);
        EXPECT_EQ(CGoalTracker::Entries[c.goal].Progress, before + 1) << c.item;
    }
    int total = 0;
    for (const CGoalState& g : CGoalTracker::Entries) total += g.Progress;
    AwardPlacementGoals(450);
    int after = 0;
    for (const CGoalState& g : CGoalTracker::Entries) after += g.Progress;
    EXPECT_EQ(after, total);
}

}  // namespace

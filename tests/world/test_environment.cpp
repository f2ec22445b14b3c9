// House states: durations on the game clock, expiry, the sounds and animations of
// switching, groceries, renovation notices and the ambient animations.
#include "core/CInventory.h"
#include "world/CCamera.h"
#include "world/HouseFixture.h"
#include "world/WorldProbes.h"
#include "TipQueue.h"

namespace {

using worldprobe::CountAllAnims;
using worldprobe::CountAnims;

// Drives the house state slots through activation, expiry and deactivation, and checks what each
// step leaves in the slot table, overlay, sounds, notices and floating animations. Tests set the
// game clock, switch a slot, advance time and then call ExpireSlots or Update themselves, since
// the checks depend on when those calls happen. Random effects are made exact by scripting the
// draws, so the order in which Update draws is part of what is tested. The helpers here pin the
// clock and count renovation notices.
class EnvironmentTest : public HouseTest {
protected:
    // The game clock reads t.
    void SetGameTime(uint32_t t) {
        // The persistent time is pinned before the reset and Base is written after it, so the
        // clock starts from t whatever an earlier step left behind.
        SetPersistent(1000);
        CGameClock::Reset();
        CGameClock::Base = t;
    }
    // Counts renovation notices over the whole list, so notices of other kinds do not disturb the
    // totals.
    int Notifications() {
        int n = 0;
        for (const CNotification& note : gs->Notifications) n += note.Kind == eLifeEvent_HomeRenovation ? 1 : 0;
        return n;
    }
};

TEST_F(EnvironmentTest, ActivationSetsTheExpiryOfTheSlot) {
    // Duration in game seconds, 0 for slots that stay until switched off.
    struct Case {
        int slot;
        uint32_t duration;
    };
    const Case cases[] = {
        {1, 20},   {3, 5},    {4, 0},    {5, 20},   {6, 60},  {7, 30},   {12, 0},   {13, 20},  {16, 15},  {17, 180},
        {18, 50},  {23, 300}, {25, 90},  {26, 300}, {27, 0},  {31, 0},   {32, 0},   {33, 300}, {36, 0},   {38, 0},
        {40, 15},  {41, 180}, {44, 200}, {46, 200}, {50, 0},  {59, 50},  {61, 900}, {64, 0},   {65, 900}, {70, 900},
        {71, 180}, {72, 300}, {73, 0},   {74, 300}, {76, 20}, {77, 240}, {84, 240}, {0, 0},    {55, 0},
    };
    // Time stands still during the loop, so each expiry is 1000 plus the duration: slot 1 gets
    // 1020, slot 17 gets 1180.
    SetGameTime(1000);
    for (const Case& c : cases) {
        // Each switch rebuilds the overlay: the unbuilt rooms are back in it.
        g_HouseOverlay.Clear();
        CEnvironment::Activate(c.slot);
        EXPECT_TRUE(CEnvironment::IsActive(c.slot)) << c.slot;
        // An expiry of 0 means the slot has no end time, not that it ended at time 0.
        EXPECT_EQ(CEnvironment::Slots[c.slot].Expiry, c.duration ? 1000 + c.duration : 0u) << c.slot;
        EXPECT_GE(g_HouseOverlay.Count(), 10) << c.slot;
    }
}

TEST_F(EnvironmentTest, SlotsExpireOnTheGameClock) {
    SetGameTime(1000);
    CEnvironment::Activate(eHouseStateSlot_PotBoiling);
    CEnvironment::Activate(eHouseStateSlot_ShowerBroken);
    // 1000 + 200 seconds for the boiling pot.
    EXPECT_EQ(CEnvironment::Slots[44].Expiry, 1200u);
    Advance(199);
    // At 1199 the slot still holds. One second later, at exactly 1200, it goes, so the expiry time
    // itself counts as expired.
    CEnvironment::ExpireSlots();
    EXPECT_TRUE(CEnvironment::IsActive(44));
    Advance(1);
    CEnvironment::ExpireSlots();
    EXPECT_FALSE(CEnvironment::IsActive(44));
    EXPECT_EQ(CEnvironment::Slots[44].Expiry, 0u);
    // The broken shower has no duration, so the pass that ended the pot leaves it alone.
    EXPECT_TRUE(CEnvironment::IsActive(27));

    // A stopped clock holds every expiry.
    CEnvironment::Activate(eHouseStateSlot_RouterFailure);
    // Speed 999 stops the clock, so even 10000, far more than the slot's 300, does not bring it to
    // its end.
    CGameClock::SetSpeed(999);
    Advance(10000);
    CEnvironment::ExpireSlots();
    EXPECT_TRUE(CEnvironment::IsActive(23));
    CGameClock::SetSpeed(10);
    // The slot was started at 1200, so another 300 on the running clock brings it to its expiry of
    // 1500.
    Advance(300);
    CEnvironment::ExpireSlots();
    EXPECT_FALSE(CEnvironment::IsActive(23));

    // A repeated activation restarts the expiry.
    SetGameTime(5000);
    CEnvironment::Activate(eHouseStateSlot_BoardGame);
    Advance(80);
    CEnvironment::Activate(eHouseStateSlot_BoardGame);
    // The second activation came at 5080, so the expiry is 5080 + 90 = 5170. The 10 seconds left
    // over from the first one are not added.
    EXPECT_EQ(CEnvironment::Slots[25].Expiry, 5170u);
}

TEST_F(EnvironmentTest, RenovationNoticesOnlyWhenBuiltWhileActive) {
    SetGameTime(1000);
    CEnvironment::Activate(eHouseStateSlot_RenovationBathroom2);
    CEnvironment::Deactivate(eHouseStateSlot_RenovationBathroom2);
    // This slot gives no notice even when it is switched off while active.
    EXPECT_EQ(Notifications(), 0);
    CEnvironment::Activate(eHouseStateSlot_RenovationWestAuxRoom);
    CEnvironment::Deactivate(eHouseStateSlot_RenovationWestAuxRoom);
    EXPECT_EQ(Notifications(), 1);
    // The slot is already off, so a second deactivation must not announce the same room again.
    CEnvironment::Deactivate(eHouseStateSlot_RenovationWestAuxRoom);
    EXPECT_EQ(Notifications(), 1);
    // A renovation that runs out announces nothing; deactivation keeps the expiry.
    CEnvironment::Activate(eHouseStateSlot_RenovationBedroom1);
    Advance(900);
    CEnvironment::ExpireSlots();
    EXPECT_FALSE(CEnvironment::IsActive(65));
    EXPECT_EQ(Notifications(), 1);
    CEnvironment::Activate(eHouseStateSlot_RenovationDeck);
    CEnvironment::Deactivate(eHouseStateSlot_RenovationDeck);
    // Expiring a slot zeroes its expiry, but deactivating it only clears the active state, so code
    // must not take a nonzero expiry as proof that a slot is on.
    EXPECT_EQ(CEnvironment::Slots[61].Expiry, CGameClock::Now() + 900);
    EXPECT_EQ(Notifications(), 2);

    // Maps item ids to renovation slots. An id that is no renovation, such as 235, gives -1.
    EXPECT_EQ(CEnvironment::RenovationSlotOf(225), 61);
    EXPECT_EQ(CEnvironment::RenovationSlotOf(231), 64);
    EXPECT_EQ(CEnvironment::RenovationSlotOf(234), 70);
    EXPECT_EQ(CEnvironment::RenovationSlotOf(235), -1);
}

// Switching the slot off takes away one bag: the record with the highest index that is not -1. In
// {-1, 4, -1, 6} that is index 3, and the gaps stay where they are. With no bag left nothing
// changes.
TEST_F(EnvironmentTest, GroceryRecords) {
    struct Case {
        int before[4], after[4];
    };
    const Case cases[] = {
        {{5, 7, -1, -1}, {5, -1, -1, -1}},
        {{5, 7, 9, 11}, {5, 7, 9, -1}},
        {{-1, -1, -1, -1}, {-1, -1, -1, -1}},
        {{-1, 4, -1, 6}, {-1, 4, -1, -1}},
    };
    for (const Case& c : cases) {
        // The records are set directly, so this half tests removal without depending on how bags
        // are added.
        for (int i = 0; i < 4; ++i) gs->GroceryRecords[i] = c.before[i];
        CEnvironment::Activate(eHouseStateSlot_Groceries);
        CEnvironment::Deactivate(eHouseStateSlot_Groceries);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(gs->GroceryRecords[i], c.after[i]) << i;
        // The slot goes off even when bags remain in the records.
        EXPECT_FALSE(CEnvironment::IsActive(4));
    }

    SetGameTime(2000);
    for (int i = 0; i < 4; ++i) gs->GroceryRecords[i] = -1;
    // Clears earlier tip state, so the count below comes from these calls alone.
    g_TipManager.Reset();
    g_TipManager.MarkShown(2129);  // the food instruction was shown
    // Each call puts its frame into the first free record. Frame 0 is a valid bag, which is why an
    // empty record is -1.
    for (int frame : {3, 1, 2, 0}) CEnvironment::ActivateGroceries(4, frame);
    CEnvironment::ActivateGroceries(4, 5);  // a fifth bag finds no record
    const int kept[4] = {3, 1, 2, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(gs->GroceryRecords[i], kept[i]);
    EXPECT_TRUE(CEnvironment::IsActive(4));
    // ActivateGroceries gives the slot 300 seconds (2000 + 300), unlike a plain Activate of slot
    // 4, which sets no expiry.
    EXPECT_EQ(CEnvironment::Slots[4].Expiry, 2300u);
    EXPECT_EQ(QueuedTip(2130, 0), 1);  // asked five times, queued once
    // The records outlive the slot's expiry.
    Advance(300);
    CEnvironment::ExpireSlots();
    EXPECT_FALSE(CEnvironment::IsActive(4));
    EXPECT_EQ(gs->GroceryRecords[3], 0);
}

TEST_F(EnvironmentTest, SoundsOfSwitching) {
    // ChannelsPlaying can only be compared exactly if the sounds under test are loaded.
    LoadSounds({"running_sink.ogg", "wood_door_close.ogg", "fridge_close.ogg", "shower_loop.ogg", "groceries.ogg"});
    SetGameTime(100);
    CEnvironment::Activate(eHouseStateSlot_BathSinkA);
    EXPECT_EQ(ChannelsPlaying(), 1);
    CEnvironment::Activate(eHouseStateSlot_BathSinkB);  // already running: no second copy
    EXPECT_EQ(ChannelsPlaying(), 1);
    CEnvironment::Activate(eHouseStateSlot_ToiletBlocked);  // plays always
    EXPECT_EQ(ChannelsPlaying(), 2);

    // The fridge: the door sound once, the closing sound when it runs out.
    g_SoundManager.PlayAtVolume(eSound_DoorClose, 1.0f);
    const int before = ChannelsPlaying();
    CEnvironment::Activate(eHouseStateSlot_FridgeOpen);
    EXPECT_EQ(ChannelsPlaying(), before);
    EXPECT_EQ(CEnvironment::Slots[3].Expiry, 105u);
    // The closing sound belongs to the expiry, so it must not be heard while the fridge is being
    // opened.
    EXPECT_FALSE(g_SoundManager.IsPlaying(eSound_FridgeClose));
    EXPECT_NE(g_HouseOverlay.Find(282), -1);  // the open fridge
    Advance(5);
    CEnvironment::ExpireSlots();
    EXPECT_TRUE(g_SoundManager.IsPlaying(eSound_FridgeClose));
    EXPECT_FLOAT_EQ(g_SoundManager.GetSlot(eSound_FridgeClose).volume, 0.4f);
    EXPECT_EQ(g_HouseOverlay.Find(282), -1);  // closed again: rebuilt

    // The shower loops at 0.4 until it is switched off; running out does not stop it.
    CEnvironment::Activate(eHouseStateSlot_Shower);
    EXPECT_TRUE(g_SoundManager.IsPlaying(eSound_Shower));
    EXPECT_TRUE(g_SoundManager.GetSlot(eSound_Shower).loop);
    EXPECT_FLOAT_EQ(g_SoundManager.GetSlot(eSound_Shower).volume, 0.4f);
    Advance(180);
    CEnvironment::ExpireSlots();
    EXPECT_TRUE(g_SoundManager.IsPlaying(eSound_Shower));
    // Both showers share one looping sound: switching the second off silences the loop that the
    // first one started.
    CEnvironment::Activate(eHouseStateSlot_Shower2);
    CEnvironment::Deactivate(eHouseStateSlot_Shower2);
    EXPECT_FALSE(g_SoundManager.IsPlaying(eSound_Shower));

    CEnvironment::ActivateGroceries(4, 1);
    EXPECT_TRUE(g_SoundManager.IsPlaying(eSound_GroceriesDown));
}

TEST_F(EnvironmentTest, ScreenAnimationsOfComputersAndTelevision) {
    CEnvironment::Activate(eHouseStateSlot_ComputerLeft);
    CEnvironment::Activate(eHouseStateSlot_ComputerRight);
    EXPECT_EQ(CountAnims(27, 1432, 985, 40, true, -1, 5, false), 1);
    EXPECT_EQ(CountAnims(28, 1771, 896, 33, true, -1, 5, false), 1);
    // Owned is indexed by item id less kStockCount, so ids 235 and 236 have to be shifted before
    // use.
    CInventory::Owned[235 - CInventory::kStockCount] = 1;
    CInventory::Owned[236 - CInventory::kStockCount] = 1;
    // Restoring replaces the running screens instead of adding to them: with the two items owned,
    // kinds 27 and 28 give way to 40 and 39.
    CEnvironment::RestoreLoopingAnims();
    EXPECT_EQ(g_FloatingAnim.CountKind(27), 0);
    EXPECT_EQ(g_FloatingAnim.CountKind(28), 0);
    EXPECT_EQ(g_FloatingAnim.CountKind(40), 1);
    EXPECT_EQ(CountAnims(39, 1754, 880, 33, true, -1, 5, false), 1);
    EXPECT_EQ(CEnvironment::Slots[36].Expiry, 0u);
    CEnvironment::Deactivate(eHouseStateSlot_ComputerRight);
    // Emptied first, so what is counted next was spawned by the restore alone: the left computer's
    // screen and nothing for the right one.
    g_FloatingAnim.Reset();
    CEnvironment::RestoreLoopingAnims();
    EXPECT_EQ(CountAllAnims(), 1);
    EXPECT_EQ(g_FloatingAnim.CountKind(40), 1);

    // One animation of each kind is placed at 0, 0, showing that switching the television off
    // removes them by kind and not by position.
    for (int kind : {25, 26, 41}) g_FloatingAnim.Spawn(kind, 0, 0, 1, true, -1, 5, false);
    CEnvironment::Activate(eHouseStateSlot_TV);
    CEnvironment::Deactivate(eHouseStateSlot_TV);
    for (int kind : {25, 26, 41}) EXPECT_EQ(g_FloatingAnim.CountKind(kind), 0) << kind;
}

TEST_F(EnvironmentTest, ResetClearsEverySlot) {
    CEnvironment::Activate(eHouseStateSlot_StoveFire);
    CEnvironment::SetSlotPosition(eHouseStateSlot_RosePetals, 300, 400);
    EXPECT_EQ(CEnvironment::GetSlotPosition(13).x, 300);
    EXPECT_EQ(CEnvironment::GetSlotPosition(13).y, 400);
    // A new game must clear the active state, the expiry and the stored position. The position
    // goes back to -1, not 0.
    gs->NewGame();
    for (int s = 0; s < CEnvironment::kSlotCount; ++s) {
        EXPECT_FALSE(CEnvironment::IsActive(s));
        EXPECT_EQ(CEnvironment::Slots[s].Expiry, 0u);
        EXPECT_EQ(CEnvironment::GetSlotPosition(s).x, -1);
    }
    // Slots outside the table are ignored.
    CEnvironment::Activate(85);
    CEnvironment::Deactivate(-1);
    EXPECT_FALSE(CEnvironment::IsActive(85));
}

TEST_F(EnvironmentTest, AmbientSoundsRegisterOnce) {
    CEnvironment::RegisterAmbientSounds();
    CEnvironment::RegisterAmbientSounds();
    // Two calls leave six entries, not twelve. The checks on slots 0 and 5 also fix the order of
    // registration.
    EXPECT_EQ(g_EnvironmentalSound.CountUsed(), 6);
    const CEnvironmentalSoundSlot& birds = g_EnvironmentalSound.Slot(0);
    EXPECT_EQ(birds.Sound, eSound_Bird2b);
    EXPECT_EQ(birds.Owner, -1);
    EXPECT_EQ(birds.Mode, eSoundMode_RandomOneShot);
    EXPECT_FLOAT_EQ(birds.Probability, 0.8f);
    const CEnvironmentalSoundSlot& chimes = g_EnvironmentalSound.Slot(5);
    EXPECT_EQ(chimes.Sound, eSound_Chimes1);
    EXPECT_EQ(chimes.X, 1600);
    EXPECT_EQ(chimes.Y, 300);
    EXPECT_FLOAT_EQ(chimes.Probability, 0.1f);
}

TEST_F(EnvironmentTest, UpdateSpawnsAmbientAnimations) {
    CEnvironment::Activate(eHouseStateSlot_BathSinkA);
    CEnvironment::Activate(eHouseStateSlot_Shower);
    CEnvironment::Activate(eHouseStateSlot_AntClue);
    // Switching slots on can spawn animations too, so these are removed and the counts below cover
    // Update alone.
    g_FloatingAnim.Reset();
    // A sound played once where the view is: the positional sounds' update frees it.
    auto soundProbe = [] {
        const qevPoint c = g_Camera.GetViewCentre();
        return g_EnvironmentalSound.Add(eSound_Ding, -1, eSoundMode_PlayOnce, c.x, c.y, 0.0f, 1.0f);
    };

    // The gate fails: only the positional sounds.
    ASSERT_EQ(soundProbe(), 0);
    platform::RandScript({60});
    CEnvironment::Update();
    EXPECT_EQ(CountAllAnims(), 0);
    EXPECT_EQ(g_EnvironmentalSound.CountUsed(), 0);

    // Draws in order: gate, bees (x, y, first frame), roach, sink chance, x, y, shower
    // chance, 2 x (x, y), steam chance, then the clue's chance and three sparkles.
    platform::RandScript({0, 1, 2, 5, 10, 89, 1, 0, 79, 3, 4, 5, 6, 30, 29, 9, 0, 7, 1, 5, 2});
    CEnvironment::Update();
    // Every scripted draw was used. One draw more or less in Update would shift all later values,
    // so a new random effect means a new script here.
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    EXPECT_EQ(CountAnims(23, 312, 1177, 1, false, -1, 6, false), 1);
    EXPECT_EQ(CountAnims(44, 557, 1309, 0, false, -1, 6, false), 1);
    EXPECT_EQ(CountAnims(32, 785, 1337, 1, false, -1, 3, false), 1);
    EXPECT_EQ(CountAnims(36, 851, 1549, 2, false, -1, 8, false), 1);
    EXPECT_EQ(CountAnims(36, 853, 1552, 2, false, -1, 8, false), 1);
    EXPECT_EQ(g_FloatingAnim.CountKind(37), 0);
    EXPECT_EQ(CountAnims(3, 1481, 1884, 1, false, 0, 3, false), 1);
    EXPECT_EQ(CountAnims(3, 1479, 1885, 1, false, 0, 3, false), 1);
    EXPECT_EQ(CountAnims(3, 1477, 1886, 1, false, 0, 3, false), 1);
    // One swarm, one roach, one sink, two shower and three sparkle animations make 8, so nothing
    // else was spawned.
    EXPECT_EQ(CountAllAnims(), 8);

    // The West Room bought: no bees there; a stopped clock spawns nothing at all.
    CInventory::Owned[227 - CInventory::kStockCount] = 1;
    CEnvironment::Deactivate(eHouseStateSlot_BathSinkA);
    CEnvironment::Deactivate(eHouseStateSlot_Shower);
    CEnvironment::Deactivate(eHouseStateSlot_AntClue);
    g_FloatingAnim.Reset();
    platform::RandScript({0});
    CEnvironment::Update();
    EXPECT_EQ(CountAllAnims(), 0);
    CGameClock::SetSpeed(999);
    ASSERT_EQ(soundProbe(), 0);
    platform::RandScript({0});
    CEnvironment::Update();
    // With the clock stopped even the gate is not drawn, so its value is still waiting. The sound
    // probe is freed all the same, as positional sounds do not depend on the game clock.
    EXPECT_EQ(platform::RandScriptRemaining(), 1u);
    EXPECT_EQ(g_EnvironmentalSound.CountUsed(), 0);
    // The unused draw would otherwise be handed to whatever asks for a random number next.
    platform::RandClearScript();
}

TEST_F(EnvironmentTest, GarbageBringsBees) {
    gs->GameFlags[2].Value = 0;
    CEnvironment::RefreshHouse(0);
    EXPECT_GE(g_HouseOverlay.Count(), 10);
    EXPECT_EQ(CountAllAnims(), 0);
    // The amount in flag 2 decides: with 0 the refresh above spawned nothing, with 3 it brings the
    // bees.
    gs->GameFlags[2].Value = 3;
    platform::RandScript({6, 5, 2, 3});
    CEnvironment::RefreshHouse(0);
    // The second refresh must find the bees already there and leave a single animation.
    CEnvironment::RefreshHouse(0);
    EXPECT_EQ(CountAnims(23, 1044, 1209, 1, false, -1, 8, false), 1);
    EXPECT_EQ(CountAllAnims(), 1);
    platform::RandClearScript();
}

TEST_F(EnvironmentTest, LaundryFireLightsTheDryer) {
    // All four cells carry zone 72, so whichever cell is drawn for the fire lies on the dryer.
    CFootprint fp = Footprint(2, 2, Word(true, 7, 72));
    GiveFootprint(459, fp);
    const int dryer = Place(459, 400, 400);
    ASSERT_EQ(dryer, 0);
    g_FloatingAnim.Spawn(19, 10, 10, 1, true, -1, 5, false);  // smoke from before
    CEnvironment::Activate(eHouseStateSlot_LaundryFire);
    // Activation clears old smoke first, so the smoke counted after Update is the new one.
    EXPECT_EQ(g_FloatingAnim.CountKind(19), 0);
    // gate, bees x, y, first frame, roach, fire chance, the dryer among one, its spot
    // among four cells.
    platform::RandScript({0, 1, 1, 5, 99, 10, 0, 1});
    // The roach chance of 99 fails and the fire chance of 10 passes. Draw 0 then picks the only
    // dryer and 1 the second of its four cells.
    CEnvironment::Update();
    EXPECT_TRUE(CHouseObjects::IsObjectActive(CHouseObjects::Objects[dryer].Serial));
    EXPECT_EQ(g_FloatingAnim.CountKind(19), 1);
    platform::RandScript({0, 1, 1, 5, 99, 10, 0, 1});
    // The same draws again switch the dryer back off and take its smoke away, so the fire toggles
    // it and does not pile up smoke.
    CEnvironment::Update();
    EXPECT_EQ(g_FloatingAnim.CountKind(19), 0);
    // The last update left no smoke, so one is placed by hand to give the deactivation something
    // to remove.
    g_FloatingAnim.Spawn(19, 10, 10, 1, true, -1, 5, false);
    CEnvironment::Deactivate(eHouseStateSlot_LaundryFire);
    EXPECT_EQ(g_FloatingAnim.CountKind(19), 0);
    platform::RandClearScript();
}

}  // namespace

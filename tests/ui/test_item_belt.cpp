// The item belt: its slots and counts, the hand (press, carry, release), the hover
// hints, the save block inside the family record, and a new game.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "core/hwBlocks.h"
#include "core/hwBytes.h"
#include "engine/qevControls.h"
#include "engine/qevScene.h"
#include "ui/CItemBelt.h"
#include "world/CCamera.h"
#include "world/yard/CBallToy.h"

namespace {

// Bytes in front of the family record in a save file. Offsets of blocks inside the record are
// counted from after them.
constexpr size_t kFileHeader = 24;

// Screen points on the belt: the middle of slot i, and a point well outside the belt.
int SlotY(int slot) { return 73 * slot + 36; }
// Half of the belt's width of 73 pixels, so a test press differs from another only in its slot.
constexpr int kBeltX = 36;
constexpr int kOutX = 500, kOutY = 400;

// The least a scene needs to be created. It serves as the parent the hint controls ask for and
// draws nothing.
class NoScene : public qevScene {
protected:
    void OnDraw() override {}
};

// The belt is one global object, so each test starts from a reset belt and leaves a reset one
// behind.
class ItemBeltTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The log goes into the scratch folder, so a test can read back what loading a damaged
        // block reported.
        m_log = m_scratch.path + "/belt-log.txt";
        qevLog::Get()->SetFileName(m_log.c_str());
        gs->NewGame();
        g_ItemBelt.Reset();
    }
    void TearDown() override {
        // The hints are deleted here and their pointers dropped before the reset. The order
        // matters: Reset also changes the hint texts and would otherwise reach into deleted
        // controls.
        for (qevHintControl* h : g_ItemBelt.Hints) delete h;
        g_ItemBelt.ForgetHints();
        g_ItemBelt.Reset();
        CoreTest::TearDown();
    }
    static CItemBelt& belt() { return g_ItemBelt; }
    static int Item(int slot) { return g_ItemBelt.Slots[slot].ItemId; }
    static int Count(int slot) { return g_ItemBelt.Slots[slot].Count; }
    // Fills slots 3.. with items 12, 13, ... (slot 2 holds the first groceries).
    static void Fill(int upToSlot) {
        // Slot s receives item 9 + s, two of each: 12 in slot 3, up to 17 in slot 8. This relies
        // on slots 3 and up being free, as they are after a reset, because AddItem picks the slot
        // itself.
        for (int s = 3; s <= upToSlot; ++s) ASSERT_TRUE(g_ItemBelt.AddItem(9 + s, 2));
    }
    // The result tells whether the belt took the press. A false leaves it to whatever lies under
    // the belt.
    static bool Press(int x, int y) { return g_ItemBelt.OnMouseDown(x, y); }
    static bool Release(int x, int y) { return g_ItemBelt.OnMouseUp(x, y); }
    // Gives an empty string both for a slot without a hint and for a hint without text, so the
    // result can be compared as text without a null check.
    static const char* HintText(int slot) {
        qevHintControl* h = g_ItemBelt.Hints[slot];
        return h && h->GetHint()->text ? h->GetHint()->text : "";
    }
    std::string LogText() {
        std::ifstream in(m_log);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::string m_log;
};

TEST_F(ItemBeltTest, ResetHoldsTheGlovesAndOneBagOfGrains) {
    // The belt is first put out of order in every respect the reset must undo: an extra item, a
    // selection, and both hand flags.
    belt().AddItem(30, 3);
    belt().Selected = 3;
    belt().Holding = belt().InUse = true;
    belt().Reset();
    EXPECT_EQ(Item(0), 1);
    // A count of -1 marks an item that is not used up, which is how the gloves differ from the
    // single bag in slot 2.
    EXPECT_EQ(Count(0), -1);
    EXPECT_EQ(Item(1), 2);
    EXPECT_EQ(Count(1), -1);
    EXPECT_EQ(Item(2), 4);
    EXPECT_EQ(Count(2), 1);
    for (int s = 3; s < 9; ++s) EXPECT_EQ(Item(s), 0) << s;
    EXPECT_EQ(belt().GetSelectedSlot(), -1);
    EXPECT_FALSE(belt().IsHolding());
    EXPECT_FALSE(belt().IsInUse());
    EXPECT_EQ(belt().FindFreeSlot(), 3);
}

TEST_F(ItemBeltTest, AFullBeltRefusesAndNothingChanges) {
    Fill(8);
    EXPECT_FALSE(belt().HasFreeSlot());
    CItemBeltSlot before[CItemBelt::kSlots];
    // The slots are compared as raw bytes, so a refused add that altered only a count would be
    // noticed too.
    std::memcpy(before, belt().Slots, sizeof before);
    EXPECT_FALSE(belt().AddItem(30, 1));
    // -1 says that no slot was found. The hand must stay empty as well, or the player would hold
    // an item that is in no slot.
    EXPECT_EQ(belt().AddAndHold(CItemBelt::kBall), -1);
    EXPECT_EQ(std::memcmp(before, belt().Slots, sizeof before), 0);
    EXPECT_EQ(belt().GetSelectedSlot(), -1);
    EXPECT_FALSE(belt().IsHolding());
}

TEST_F(ItemBeltTest, FreedSlotsAreFilledFirstFromSlotTwo) {
    Fill(6);
    // The selection is set directly, because DiscardHeld works on the selected slot and needs no
    // item in the hand.
    belt().Selected = 4;
    belt().DiscardHeld();
    belt().Selected = 2;
    belt().DiscardHeld();
    // Slot 4 was freed before slot 2, so the search goes by position and not by the order of
    // freeing. The ball then takes slot 2 and the next item slot 4, since 3, 5 and 6 are still
    // filled.
    EXPECT_EQ(belt().FindFreeSlot(), 2);
    EXPECT_EQ(belt().AddAndHold(CItemBelt::kBall), 2);
    EXPECT_EQ(belt().GetHeldItem(), CItemBelt::kBall);
    EXPECT_EQ(Count(2), 1);
    EXPECT_TRUE(belt().AddItem(40, 5));
    EXPECT_EQ(Item(4), 40);
}

TEST_F(ItemBeltTest, OutfitsBoughtInTheStoreAreFoundAsTheBeltsOutfits) {
    EXPECT_FALSE(belt().HasItem(19));
    belt().AddItem(CItemBelt::kMaleOutfit, 1);
    // One outfit item on the belt, stored as 73, answers for the ids 18 to 20 as well as for its
    // own. The group 21 to 23 with 74 is separate and must stay unfound.
    for (int id : {18, 19, 20, 73}) EXPECT_TRUE(belt().HasItem(id)) << id;
    for (int id : {21, 22, 23, 74}) EXPECT_FALSE(belt().HasItem(id)) << id;
    // Ordinary items are matched by their own id; this one is the bag of groceries the reset put
    // there.
    EXPECT_TRUE(belt().HasItem(4));
}

TEST_F(ItemBeltTest, GeometryCoversNineSlotsEdgesIncluded) {
    EXPECT_TRUE(belt().Contains(0, 0));
    // Nine slots of 73 pixels reach down to 657, and both far edges still count as belt.
    EXPECT_TRUE(belt().Contains(73, 657));
    EXPECT_FALSE(belt().Contains(74, 10));
    EXPECT_FALSE(belt().Contains(10, 658));
    EXPECT_FALSE(belt().Contains(-1, 10));
    EXPECT_EQ(belt().SlotAt(10, 0), 0);
    EXPECT_EQ(belt().SlotAt(10, 72), 0);
    EXPECT_EQ(belt().SlotAt(10, 73), 1);
    EXPECT_EQ(belt().SlotAt(10, 656), 8);
    // The last pixel row lies on the belt but in no slot: 657 / 73 is 9, one past the last index.
    // Callers must therefore check for -1 even after Contains said yes.
    EXPECT_EQ(belt().SlotAt(10, 657), -1);
    // Dividing -20 by 73 gives 0 in C++, which would name the first slot, so points above the belt
    // need a check of their own.
    EXPECT_EQ(belt().SlotAt(10, -20), -1);
}

// Click a slot, let go on it: the item stays in the hand; a press outside applies it,
// the release puts it back into the hand; a press on the belt puts it back in its slot.
TEST_F(ItemBeltTest, ClickTakesAnItemIntoTheHandAndTheBeltPutsItBack) {
    Fill(3);  // item 12 in slot 3
    EXPECT_TRUE(Press(kBeltX, SlotY(3)));
    EXPECT_TRUE(belt().IsHolding());
    EXPECT_EQ(belt().GetHeldItem(), 12);
    // Holding and using are separate states. The item is in the hand, but until a press outside
    // the belt there is nothing in use.
    EXPECT_EQ(belt().GetItemInUse(), 0);
    EXPECT_TRUE(Release(kBeltX, SlotY(3)));
    EXPECT_EQ(belt().GetHeldItem(), 12);

    EXPECT_TRUE(Press(kOutX, kOutY));
    EXPECT_TRUE(belt().IsInUse());
    EXPECT_EQ(belt().GetItemInUse(), 12);
    // The release ends only the use. The item stays held, so the next press outside applies it
    // again without a return to the belt.
    EXPECT_TRUE(Release(kOutX, kOutY));
    EXPECT_FALSE(belt().IsInUse());
    EXPECT_EQ(belt().GetHeldItem(), 12);

    // With the item still in the hand, a press on its own slot is the way to put it back. The
    // release after it finds an empty hand and is not taken.
    EXPECT_TRUE(Press(kBeltX, SlotY(3)));
    EXPECT_FALSE(belt().IsHolding());
    EXPECT_EQ(belt().GetSelectedSlot(), -1);
    EXPECT_EQ(Item(3), 12);
    EXPECT_FALSE(Release(kBeltX, SlotY(3)));
}

TEST_F(ItemBeltTest, PressesTheBeltDoesNotTake) {
    EXPECT_FALSE(Press(kBeltX, SlotY(5)));  // an empty slot
    EXPECT_EQ(belt().GetSelectedSlot(), -1);
    EXPECT_FALSE(Press(kOutX, kOutY));  // outside with an empty hand
    // This point is inside the belt's edges but belongs to no slot, so it is refused like an empty
    // one.
    EXPECT_FALSE(Press(kBeltX, 657));   // the bottom edge: no slot
    EXPECT_FALSE(Release(kOutX, kOutY));
    EXPECT_FALSE(belt().IsHolding());
}

TEST_F(ItemBeltTest, DraggingRearrangesSlotsButNeverMovesTheGloves) {
    Fill(4);  // 12 in 3, 13 in 4
    struct Case {
        int from, to;
        int expectFrom, expectTo;
    };
    // The cases build on one another. After the first, 12 sits in slot 6 and slot 3 is empty; the
    // second exchanges it with 13, leaving 13 in slot 6 and 12 in slot 4. The last two involve a
    // glove and change nothing.
    const Case cases[] = {
        {3, 6, 0, 12},   // onto an empty slot
        {6, 4, 13, 12},  // onto a filled slot: exchanged
        {4, 0, 12, 1},   // onto a glove: back where it was
        {0, 5, 1, 0},    // a glove dragged out: stays
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Press(kBeltX, SlotY(c.from))) << c.from;
        // The release is taken even when a glove blocks the move, and the hand is empty afterwards
        // either way.
        EXPECT_TRUE(Release(kBeltX, SlotY(c.to))) << c.from << "->" << c.to;
        EXPECT_EQ(Item(c.from), c.expectFrom) << c.from << "->" << c.to;
        EXPECT_EQ(Item(c.to), c.expectTo) << c.from << "->" << c.to;
        EXPECT_FALSE(belt().IsHolding());
        EXPECT_EQ(belt().GetSelectedSlot(), -1);
    }
    EXPECT_EQ(Count(6), 2);  // counts travel with their items
}

TEST_F(ItemBeltTest, APressOnAnotherSlotWhileHoldingSwapsThem) {
    Fill(4);
    ASSERT_TRUE(Press(kBeltX, SlotY(3)));
    // The release on the item's own slot keeps it in the hand, which makes the next press a second
    // click and not a drag.
    ASSERT_TRUE(Release(kBeltX, SlotY(3)));
    // The exchange happens on the press itself, and the hand is already empty before any release.
    EXPECT_TRUE(Press(kBeltX, SlotY(4)));
    EXPECT_EQ(Item(3), 13);
    EXPECT_EQ(Item(4), 12);
    EXPECT_FALSE(belt().IsHolding());
}

TEST_F(ItemBeltTest, TheBallGoesBackOnItsSlotAndIsThrownOutsideTheBelt) {
    const int slot = belt().AddAndHold(CItemBelt::kBall);
    ASSERT_EQ(slot, 3);
    // The slot keeps the ball when the hold is cancelled, so the press below starts with an empty
    // hand.
    belt().CancelHold();
    ASSERT_TRUE(Press(kBeltX, SlotY(3)));
    // Unlike other items, the ball does not stay in the hand after a click on its slot: letting go
    // there puts it straight back.
    EXPECT_TRUE(Release(kBeltX, SlotY(3)));
    EXPECT_FALSE(belt().IsHolding());
    EXPECT_EQ(Item(3), CItemBelt::kBall);

    ASSERT_TRUE(Press(kBeltX, SlotY(3)));
    // The camera is set moving so that the check of its target at the end can show that the throw
    // stopped it.
    g_Camera.SetScrollVelocity(5, 5);
    // Letting go outside turns the ball from an item into the toy in the world, so its slot is
    // emptied. If both remained, there would be two balls.
    EXPECT_TRUE(Release(kOutX, kOutY));
    EXPECT_TRUE(g_BallToy.IsOut());
    EXPECT_EQ(Item(3), 0);
    EXPECT_FALSE(belt().IsHolding());
    EXPECT_EQ(belt().GetSelectedSlot(), -1);
    EXPECT_EQ(g_Camera.TargetX, 0);  // the camera stopped
}

TEST_F(ItemBeltTest, AnItemOtherThanTheBallLetGoOutsideStaysInTheHand) {
    Fill(3);
    ASSERT_TRUE(Press(kBeltX, SlotY(3)));
    // The release is not taken, so the player can carry the item across the view and apply it with
    // a later press.
    EXPECT_FALSE(Release(kOutX, kOutY));
    EXPECT_EQ(belt().GetHeldItem(), 12);
    EXPECT_FALSE(g_BallToy.IsOut());
}

TEST_F(ItemBeltTest, UsingTheLastUnitEmptiesTheSlotAndTheGlovesLastForever) {
    Fill(3);  // item 12, two of them
    ASSERT_TRUE(Press(kBeltX, SlotY(3)));
    // Using up a unit takes an item in use, not merely one in the hand, so the count stays at 2.
    belt().ConsumeOne();  // not in use yet: nothing
    EXPECT_EQ(Count(3), 2);
    ASSERT_TRUE(Press(kOutX, kOutY));
    belt().ConsumeOne();
    EXPECT_EQ(Count(3), 1);
    EXPECT_EQ(belt().GetItemInUse(), 12);
    g_Camera.SetScrollVelocity(5, 5);
    // The count goes from 1 to 0, and with it everything tied to the item: the slot, the hand, the
    // use and the selection. The camera is stopped too, and the release that follows finds nothing
    // to end.
    belt().ConsumeOne();
    EXPECT_EQ(Item(3), 0);
    EXPECT_FALSE(belt().IsHolding());
    EXPECT_FALSE(belt().IsInUse());
    EXPECT_EQ(belt().GetSelectedSlot(), -1);
    EXPECT_EQ(g_Camera.TargetX, 0);
    EXPECT_FALSE(Release(kOutX, kOutY));

    for (int glove : {0, 1}) {
        ASSERT_TRUE(Press(kBeltX, SlotY(glove)));
        ASSERT_TRUE(Press(kOutX, kOutY));
        for (int i = 0; i < 3; ++i) belt().ConsumeOne();
        // The gloves are items 1 and 2 in slots 0 and 1, hence the glove's slot plus one.
        EXPECT_EQ(belt().GetItemInUse(), glove + 1);
        EXPECT_EQ(Count(glove), -1);
        ASSERT_TRUE(Release(kOutX, kOutY));
        // Puts the glove back in its slot. Left in the hand, it would turn the next pass's press
        // on the other slot into an attempt to exchange the two.
        ASSERT_TRUE(Press(kBeltX, SlotY(glove)));
    }
}

TEST_F(ItemBeltTest, CancelKeepsTheSlotAndDiscardEmptiesIt) {
    Fill(4);
    ASSERT_TRUE(Press(kBeltX, SlotY(4)));
    ASSERT_TRUE(Press(kOutX, kOutY));
    // Cancelling clears both the hold and the use but keeps slot 4 selected. That selection is
    // what lets DiscardHeld find the slot to empty afterwards.
    belt().CancelHold();
    EXPECT_FALSE(belt().IsHolding());
    EXPECT_FALSE(belt().IsInUse());
    EXPECT_EQ(belt().GetSelectedSlot(), 4);
    EXPECT_EQ(Item(4), 13);
    belt().DiscardHeld();
    EXPECT_EQ(Item(4), 0);
    EXPECT_EQ(belt().GetSelectedSlot(), -1);
    belt().DiscardHeld();  // nothing selected: nothing happens
    EXPECT_EQ(Item(3), 12);
}

TEST_F(ItemBeltTest, APressOnTheBeltPutsMissingGlovesBack) {
    // Both glove slots are spoiled, one with a wrong item and one left empty. The press lands on
    // empty slot 6, so the repair does not depend on which slot was hit or on an item being picked
    // up.
    belt().Slots[0] = {7, 3};
    belt().Slots[1] = {0, 0};
    Press(kBeltX, SlotY(6));
    EXPECT_EQ(Item(0), 1);
    EXPECT_EQ(Count(0), -1);
    EXPECT_EQ(Item(1), 2);
    EXPECT_EQ(Count(1), -1);
}

TEST_F(ItemBeltTest, HintsNameTheItemAndGoQuietWhileItIsInTheHand) {
    NoScene scene;
    qevHintControl* first = belt().CreateHints(2, &scene);
    ASSERT_NE(first, nullptr);
    // Asking again returns the same control, so a scene may ask for it more than once without
    // adding a second hint to the slot.
    EXPECT_EQ(belt().CreateHints(2, &scene), first);  // made once
    EXPECT_EQ(belt().CreateHints(9, &scene), nullptr);
    EXPECT_EQ(belt().CreateHints(-1, &scene), nullptr);
    for (int s = 0; s < CItemBelt::kSlots; ++s) belt().CreateHints(s, &scene);
    EXPECT_EQ(first->GetId(), CItemBelt::kHintControlId);
    qevRect area;
    belt().Hints[4]->GetRect(area);
    // Slot 4 begins at 4 * 73 = 292 and ends at 365, the full width of the belt.
    EXPECT_EQ(area, (qevRect{0, 292, 73, 365}));
    EXPECT_EQ(first->GetHint()->delay, 0);
    // Creating hints also sets the default delay, which all hint controls share. The test sets it
    // to 500 at the end so that the 0 does not carry over into other tests.
    EXPECT_EQ(qevHintControlImpl::s_defaultDelay, 0);

    EXPECT_STREQ(HintText(0), "Praising Glove");
    EXPECT_STREQ(HintText(2), "Groceries: Grains");
    EXPECT_STREQ(HintText(3), "");
    belt().AddItem(30, 1);
    EXPECT_STREQ(HintText(3), "Penicillin");
    ASSERT_TRUE(Press(kBeltX, SlotY(3)));
    // The text is taken away while the item is in the hand, so no hint covers the view during a
    // drag.
    EXPECT_STREQ(HintText(3), "");
    ASSERT_TRUE(Release(kBeltX, SlotY(5)));  // moved to slot 5
    EXPECT_STREQ(HintText(3), "");
    // The text follows the item to its new slot. Slot 3 stays silent because it is empty now, not
    // because something is held.
    EXPECT_STREQ(HintText(5), "Penicillin");
    belt().Reset();
    EXPECT_STREQ(HintText(5), "");
    qevHintControl::SetDefaultHintDelay(500);
}

TEST_F(ItemBeltTest, SaveBlockIsNineLittleEndianPairs) {
    belt().AddItem(30, 3);
    belt().AddItem(CItemBelt::kMaleOutfit, 1);
    hwBlocks::ItemBeltBlock block;
    // The block starts out filled with a value no slot holds, so the zeros of the empty slots
    // count only if SaveTo really wrote them.
    block.fill(0xEE);
    ASSERT_TRUE(belt().SaveTo(block));
    // Each slot is an id followed by its count, eight bytes in all. The pairs run in slot order:
    // the two gloves, the grains, three of item 30, the outfit under its own id 73, and four empty
    // slots.
    const int32_t expected[18] = {1, -1, 2, -1, 4, 1, 30, 3, 73, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 18; ++i) EXPECT_EQ(hwBytes::GetI32(block.data(), size_t(4 * i)), expected[i]) << i;
}

TEST_F(ItemBeltTest, DamagedIdsLoadAsEmptySlotsWithTheirCounts) {
    hwBlocks::ItemBeltBlock block{};
    // Read in pairs, slots 0 and 1 lack their gloves, slots 3, 4 and 7 have ids out of range, and
    // slots 5 and 6 have valid ones. 224 beside 225 marks the upper end of the range.
    const int32_t words[18] = {0, 0, 9, 9, 4, 2, 225, 5, -3, 6, 224, 1, 74, 1, 1000000, -1, 0, 0};
    for (int i = 0; i < 18; ++i) hwBytes::PutI32(block.data(), size_t(4 * i), words[i]);
    ASSERT_TRUE(belt().LoadFrom(block));
    EXPECT_EQ(Item(0), 1);
    EXPECT_EQ(Count(0), -1);
    EXPECT_EQ(Item(1), 2);
    EXPECT_EQ(Count(1), -1);
    EXPECT_EQ(Item(2), 4);
    EXPECT_EQ(Count(2), 2);
    EXPECT_EQ(Item(3), 0);
    // Only the id is cleared and the count of 5 stays, so a slot counts as empty by its id alone.
    // FindFreeSlot below returns this very slot.
    EXPECT_EQ(Count(3), 5);
    EXPECT_EQ(Item(4), 0);
    EXPECT_EQ(Item(5), 224);
    EXPECT_EQ(Item(6), 74);
    EXPECT_EQ(Item(7), 0);
    EXPECT_EQ(belt().FindFreeSlot(), 3);
    EXPECT_EQ(belt().GetSelectedSlot(), -1);
    const std::string log = LogText();
    // The log names the slot and the id it refused, and the replaced gloves are mentioned as well.
    EXPECT_NE(log.find("Item belt slot 3: item 225"), std::string::npos) << log;
    EXPECT_NE(log.find("gloves"), std::string::npos) << log;
}

TEST_F(ItemBeltTest, TheFamilySaveCarriesTheBeltAndANewGameEmptiesIt) {
    belt().AddItem(30, 3);
    belt().AddItem(61, 1);
    ASSERT_TRUE(gs->Save(1));
    std::vector<uint8_t> file = ReadSlot(1);
    const size_t at = kFileHeader + hwBlocks::kItemBeltOffset;
    // The block's place in the record is fixed. If a change elsewhere shifted it, families saved
    // before would load their belt from the wrong bytes, so the number itself is checked.
    ASSERT_EQ(hwBlocks::kItemBeltOffset, 92356u);
    EXPECT_EQ(int32_t(U32(file, at)), 1);
    EXPECT_EQ(int32_t(U32(file, at + 4)), -1);
    // Slots are eight bytes apart, so slot 3 starts at 24, with its count at 28, and slot 4 at 32.
    EXPECT_EQ(int32_t(U32(file, at + 24)), 30);
    EXPECT_EQ(int32_t(U32(file, at + 28)), 3);
    EXPECT_EQ(int32_t(U32(file, at + 32)), 61);

    // The new game clears the belt first, so the items found after loading must come from the file
    // and not from memory.
    gs->NewGame();
    EXPECT_EQ(Item(3), 0);
    EXPECT_EQ(Item(2), 4);
    ASSERT_TRUE(gs->Load(1));
    EXPECT_EQ(Item(3), 30);
    EXPECT_EQ(Count(3), 3);
    EXPECT_EQ(Item(4), 61);
}

}  // namespace

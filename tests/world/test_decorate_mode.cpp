// Decorate mode: the tray's slide and scroll, picking objects up, selling, pets, the
// search for a free place, turning, confirming, storing, and clicks outside the mode.
#include "core/CBankAccount.h"
#include "core/CNoticeLine.h"
#include "villagers/CVillagerManager.h"
#include "villagers/pets/CPetManager.h"
#include "world/CCamera.h"
#include "world/HouseFixture.h"
#include "world/WorldProbes.h"

namespace {

class DecorateTest : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        g_Camera.RecomputeView(true);
        g_Camera.SetPosition(0, 0);
        for (int r = 0; r < CCollisionMap::kGridSize; ++r)
            for (int c = 0; c < CCollisionMap::kGridSize; ++c) g_CollisionMap.EncodeCell(r, c, false, 7, 0, 0, 0);
    }
    static CHouseObject& Obj(int i) { return CHouseObjects::Objects[i]; }
    static void OpenTray() {
        CHouseObjects::ShowTray(true);
        for (int i = 0; i < 30; ++i) CHouseObjects::DrawEditMode();
    }
    // Hovers the placed object under a screen point and starts dragging it.
    static void PickUp(int x, int y) {
        ASSERT_TRUE(CHouseObjects::OnMouseMove(x, y, -1));
        CHouseObjects::BeginDrag();
    }
};

TEST_F(DecorateTest, TraySlidesInAndOut) {
    CHouseObjects::ShowTray(true);
    EXPECT_EQ(CHouseObjects::TrayY, -112);
    for (int i = 0; i < 18; ++i) CHouseObjects::DrawEditMode();
    EXPECT_EQ(CHouseObjects::TrayY, -4);
    CHouseObjects::DrawEditMode();
    EXPECT_EQ(CHouseObjects::TrayY, 0);
    EXPECT_EQ(CHouseObjects::TraySlide, 0);
    CHouseObjects::ShowTray(false);
    for (int i = 0; i < 18; ++i) CHouseObjects::DrawEditMode();
    EXPECT_EQ(CHouseObjects::TrayOpen, 1);
    CHouseObjects::DrawEditMode();
    EXPECT_EQ(CHouseObjects::TrayOpen, 0);
    OpenTray();
    CHouseObjects::HideTray();
    EXPECT_EQ(CHouseObjects::TrayOpen, 0);
    EXPECT_EQ(CHouseObjects::TrayY, -112);
    // The tab toggles it.
    OpenTray();
    EXPECT_TRUE(CHouseObjects::OnMousePress(72 + 300, 120));
    EXPECT_EQ(CHouseObjects::TraySlide, -6);
}

TEST_F(DecorateTest, TrayScrollsByDragAndToTheEnd) {
    for (int i = 0; i < 20; ++i) CHouseObjects::AddObject(433);
    EXPECT_EQ(CHouseObjects::MaxScroll, 21 * 106 - 9 * 106);
    // A purchase scrolls to the end at 10 pixels a frame.
    for (int i = 0; i < 127; ++i) CHouseObjects::UpdateTray();
    EXPECT_EQ(CHouseObjects::TrayScroll, 1270);
    EXPECT_EQ(CHouseObjects::AutoScroll, 1);
    CHouseObjects::UpdateTray();
    EXPECT_EQ(CHouseObjects::TrayScroll, 1272);
    EXPECT_EQ(CHouseObjects::AutoScroll, 0);
    EXPECT_EQ(CHouseObjects::ScrollVelocity, 0.0f);

    OpenTray();
    // The last slot shown is empty: a press there drags the tray.
    ASSERT_TRUE(CHouseObjects::OnMousePress(72 + 8 * 106 + 50, 50));
    EXPECT_EQ(CHouseObjects::TrayDragging, 1);
    EXPECT_EQ(CHouseObjects::Dragging, 0);
    const int x0 = 72 + 8 * 106 + 50;
    EXPECT_TRUE(CHouseObjects::DragTray(x0 - 2));
    EXPECT_EQ(CHouseObjects::ScrollVelocity, 0.0f);
    EXPECT_EQ(CHouseObjects::TrayScroll, 1272);
    EXPECT_TRUE(CHouseObjects::DragTray(x0 + 198));
    EXPECT_EQ(CHouseObjects::ScrollVelocity, -120.0f);
    EXPECT_EQ(CHouseObjects::TrayScroll, 1072);
    EXPECT_FALSE(CHouseObjects::OnMouseRelease(x0, 50));
    EXPECT_FALSE(CHouseObjects::DragTray(x0));
    CHouseObjects::UpdateTray();
    EXPECT_EQ(CHouseObjects::TrayScroll, 952);
    EXPECT_FLOAT_EQ(CHouseObjects::ScrollVelocity, -114.0f);
    for (int i = 0; i < 200; ++i) CHouseObjects::UpdateTray();
    EXPECT_EQ(CHouseObjects::TrayScroll, 0);
    EXPECT_EQ(CHouseObjects::ScrollVelocity, 0.0f);

    // Fewer stored objects than the tray was scrolled for: it scrolls back.
    CHouseObjects::TrayScroll = 1272;
    CHouseObjects::Count = 5;
    CHouseObjects::LayoutTray(false);
    EXPECT_EQ(CHouseObjects::MaxScroll, 0);
    EXPECT_FLOAT_EQ(CHouseObjects::ScrollVelocity, -10.0f);
    for (int i = 0; i < 200 && CHouseObjects::AutoScroll; ++i) CHouseObjects::UpdateTray();
    EXPECT_EQ(CHouseObjects::TrayScroll, 0);
}

TEST_F(DecorateTest, SellingPaysFortyPercent) {
    WritePicture(433, 60, 40);
    CBankAccount::SetBalance(100);
    Place(433, 400, 400);
    OpenTray();
    PickUp(400 + 10, 400 + 10);  // no footprint: drawn 8 up and left of its position
    CHouseObjects::MoveSelectedBy(1400, 1500);
    EXPECT_EQ(CHouseObjects::OverSellArea, 1);
    EXPECT_EQ(CHouseObjects::PlacementValid, 1);
    CHouseObjects::DropSelected();
    EXPECT_EQ(CBankAccount::GetBalance(), 100 + 850 * 40 / 100);
    EXPECT_EQ(CHouseObjects::Count, 0);
    EXPECT_EQ(CHouseObjects::SoldItem, 433);
    EXPECT_EQ(CHouseObjects::SoldPosition.y, 1900);
    EXPECT_EQ(CHouseObjects::Dragging, 0);
    EXPECT_EQ(CHouseObjects::Hovered, -1);
    // It falls until it leaves the world.
    for (int i = 0; i < 19 && CHouseObjects::SoldItem != -1; ++i) CHouseObjects::DrawObject(-1);
    EXPECT_EQ(CHouseObjects::SoldItem, -1);
    EXPECT_STREQ(CNoticeLine::Text, "You sold some furniture!");
}

TEST_F(DecorateTest, LiftingAnObjectSendsItsSittersAway) {
    WritePicture(433, 60, 40);
    const int bed = Place(433, 400, 400);
    CVillager& sitter = g_VillagerManager.Villagers[2];
    CVillager& gone = g_VillagerManager.Villagers[3];
    for (CVillager* v : {&sitter, &gone}) {
        v->InUse = 1;
        v->Stats.Health = 50;
        v->BehaviorStarts = 7;
    }
    Obj(bed).Occupants[0] = 2;
    Obj(bed).Claims[0] = 7;
    Obj(bed).Occupants[1] = 3;
    Obj(bed).Claims[1] = 6;  // it has started something else since
    for (CVillager* v : {&sitter, &gone}) v->Plan.AddStand(100);
    OpenTray();
    PickUp(400 + 10, 400 + 10);
    EXPECT_EQ(sitter.Plan.Steps[0].Opcode, ePlanStep_None);  // sent away
    EXPECT_EQ(gone.Plan.Steps[0].Opcode, ePlanStep_Stand);   // busy elsewhere: left alone
    EXPECT_EQ(Obj(bed).Occupants[0], -1);
    EXPECT_EQ(Obj(bed).Occupants[1], -1);
    for (CVillager* v : {&sitter, &gone}) v->InUse = 0;
}

TEST_F(DecorateTest, PetItemsAdoptUnlessTheHouseIsFull) {
    CHouseObjects::AddObject(573);
    OpenTray();
    for (int i = 0; i < CPetManager::kSlots; ++i) ASSERT_EQ(g_PetManager.Adopt(571, 500, 500), i);
    ASSERT_TRUE(CHouseObjects::OnMousePress(72 + 50, 50));
    EXPECT_EQ(CHouseObjects::TrayPick, 1);
    EXPECT_EQ(CHouseObjects::PlacementValid, 0);
    const qevPoint start{Obj(0).X, Obj(0).Y};
    CHouseObjects::MoveSelectedBy(300, 500);
    CHouseObjects::DropSelected();
    EXPECT_EQ(Obj(0).X, start.x);
    EXPECT_EQ(Obj(0).Y, start.y);
    EXPECT_FALSE(Obj(0).IsPlaced());
    EXPECT_EQ(CHouseObjects::Dragging, 0);
    EXPECT_EQ(g_PetManager.CountPets(), 30);

    g_PetManager.Reset();
    for (int i = 0; i < 3; ++i) g_PetManager.Adopt(576, 500, 500);
    ASSERT_TRUE(CHouseObjects::OnMousePress(72 + 50, 50));
    CHouseObjects::MoveSelectedBy(300, 500);
    CHouseObjects::DropSelected();
    EXPECT_TRUE(Obj(0).IsPlaced());
    EXPECT_EQ(Obj(0).Occupants[0], 3);  // the first free slot holds the new tabby
    EXPECT_EQ(g_PetManager.CountPets(), 4);
    EXPECT_EQ(g_PetManager.GetPet(3).ItemId, 573);
    EXPECT_EQ(CHouseObjects::HoverButtons, 0);  // pets get no rotate buttons

    // Hovering the living pet turns it back into its item where it stands.
    CPet& pet = g_PetManager.GetPet(3);
    pet.PosX = 777;
    pet.PosY = 888;
    EXPECT_TRUE(CHouseObjects::OnMouseMove(0, 0, 3));
    EXPECT_EQ(pet.IsActive, 0);
    EXPECT_EQ(Obj(CHouseObjects::Hovered).Occupants[0], -1);
    EXPECT_EQ(Obj(CHouseObjects::Hovered).X, 777);
    EXPECT_EQ(Obj(CHouseObjects::Hovered).Y, 888);
    EXPECT_EQ(g_PetManager.CountPets(), 3);
}

TEST_F(DecorateTest, AnInvalidDropFindsTheNearestFreePlace) {
    WritePicture(445, 80, 60);
    GiveFootprint(445, Footprint(2, 2, Word(true, 7)));
    for (int r = 20; r < 30; ++r)
        for (int c = 20; c < 30; ++c) g_CollisionMap.EncodeCell(r, c, false, 5, 0, 0, 0);  // a pond
    CHouseObjects::AddObject(445);
    OpenTray();
    ASSERT_TRUE(CHouseObjects::OnMousePress(72 + 50, 50));
    CHouseObjects::MoveSelectedBy(200 - Obj(0).X + 3, 200 - Obj(0).Y + 5);
    EXPECT_EQ(CHouseObjects::PlacementValid, 0);
    CHouseObjects::DropSelected();  // the end of the drag: placed, not stamped
    const CHouseObject& o = Obj(0);
    EXPECT_TRUE(o.IsPlaced());
    EXPECT_EQ(o.X % 8, 0);
    EXPECT_EQ(o.Y % 8, 0);
    EXPECT_TRUE(CanPlaceFootprint(o.X, o.Y, CHouseObjects::FootprintOf(0)));
    const int dc = o.X / 8 - 25, dr = o.Y / 8 - 25;
    EXPECT_LE(std::max(std::abs(dc), std::abs(dr)), 7);
    EXPECT_EQ(CHouseObjects::HoverButtons, 1);
    EXPECT_EQ(o.Kept, nullptr);
    EXPECT_FALSE(g_CollisionMap.IsBlocked(o.X, o.Y));
    EXPECT_EQ(g_Camera.Moving, 0);  // it is in view

    // Confirming with a press elsewhere stamps it and runs the placement events.
    EXPECT_FALSE(CHouseObjects::OnMousePress(900, 600));
    EXPECT_TRUE(g_CollisionMap.IsBlocked(o.X, o.Y));
    EXPECT_EQ(o.Flags & CHouseObject::kNewlyPlaced, 0u);
    EXPECT_EQ(CHouseObjects::Hovered, -1);
}

TEST_F(DecorateTest, NoFreePlaceReturnsToTheDragStartAndFarPlacesGlide) {
    WritePicture(445, 80, 60);
    GiveFootprint(445, Footprint(2, 2, Word(true, 7)));
    Place(445, 1600, 1600);
    OpenTray();
    g_Camera.SetPosition(1000, 1000);
    PickUp(1600 - 1000 + 10, 1600 - 1000 + 10);
    EXPECT_FALSE(g_CollisionMap.IsBlocked(1600, 1600));
    // Water everywhere: nowhere to stand.
    for (int r = 0; r < CCollisionMap::kGridSize; ++r)
        for (int c = 0; c < CCollisionMap::kGridSize; ++c) g_CollisionMap.EncodeCell(r, c, false, 5, 0, 0, 0);
    CHouseObjects::MoveSelectedBy(-1003, -1001);
    EXPECT_EQ(CHouseObjects::PlacementValid, 0);
    CHouseObjects::DropSelected();
    EXPECT_EQ(Obj(0).X, 1600);
    EXPECT_EQ(Obj(0).Y, 1600);
    EXPECT_EQ(g_Camera.Moving, 0);

    // Confirmed out of view, the view glides from where it is to centre it.
    g_Camera.SetPosition(0, 0);
    g_Camera.CentreOn(1592 + 40, 1592 + 30, false);
    const int toX = g_Camera.ScrollX, toY = g_Camera.ScrollY;
    g_Camera.SetPosition(0, 0);
    CHouseObjects::DropSelected();
    EXPECT_EQ(g_Camera.Moving, 1);
    EXPECT_EQ(g_Camera.TargetX, toX);
    EXPECT_EQ(g_Camera.TargetY, toY);
    EXPECT_EQ(g_Camera.ScrollX, 0);
    EXPECT_TRUE(g_CollisionMap.IsBlocked(1600, 1600));
}

TEST_F(DecorateTest, TurningLiftsAndTheConfirmingPressStamps) {
    WritePicture(445, 80, 60);  // four frames
    const CFootprint fp = Footprint(2, 2, Word(true, 7));
    GiveFootprint(445, fp, fp);
    const int couch = Place(445, 400, 400);
    ASSERT_TRUE(g_CollisionMap.IsBlocked(400, 400));
    OpenTray();
    ASSERT_TRUE(CHouseObjects::OnMouseMove(400 + 10, 400 + 10, -1));
    const qevRect left = CHouseObjects::RotateLeft;
    EXPECT_EQ(left.left, 392 + 40 - 47);
    EXPECT_EQ(left.top, 392 + 40);
    ASSERT_TRUE(CHouseObjects::OnMousePress(left.left + 5, left.top + 5));
    EXPECT_EQ(Obj(couch).Direction, 1);
    EXPECT_EQ(CHouseObjects::Selected, -1);
    EXPECT_EQ(CHouseObjects::Dragging, 1);
    EXPECT_FALSE(g_CollisionMap.IsBlocked(400, 400));
    CHouseObjects::MoveSelectedBy(100, 100);  // nothing selected: nothing moves
    EXPECT_EQ(Obj(couch).X, 400);
    CHouseObjects::DropSelected();  // the release ending the press
    EXPECT_EQ(CHouseObjects::Hovered, couch);
    EXPECT_EQ(CHouseObjects::HoverButtons, 1);
    EXPECT_FALSE(g_CollisionMap.IsBlocked(400, 400));
    // Right turns back past 0 to the last frame.
    const qevRect right = CHouseObjects::RotateRight;
    ASSERT_TRUE(CHouseObjects::OnMousePress(right.left + 5, right.top + 5));
    CHouseObjects::DropSelected();
    ASSERT_TRUE(CHouseObjects::OnMousePress(right.left + 5, right.top + 5));
    CHouseObjects::DropSelected();
    EXPECT_EQ(Obj(couch).Direction, 3);
    // Closing the tray confirms the hovered object.
    CHouseObjects::HideTray();
    CHouseObjects::UpdateTray();
    EXPECT_EQ(CHouseObjects::Hovered, -1);
    // Turned, the mirrored footprint lies at the far side of the picture.
    EXPECT_TRUE(g_CollisionMap.IsBlocked(400 + 64, 400));
    EXPECT_FALSE(g_CollisionMap.IsBlocked(400, 400));
}

TEST_F(DecorateTest, ReleasingOverTheTrayStores) {
    WritePicture(445, 80, 60);
    CHouseObjects::AddObject(433);
    CHouseObjects::AddObject(433);
    const int couch = Place(445, 600, 600);
    OpenTray();
    PickUp(600 + 10, 600 + 10);
    EXPECT_FALSE(CHouseObjects::IsSelectedOverTray());
    CHouseObjects::MoveSelectedBy(72 + 20 - 600, 40 - 600);
    EXPECT_TRUE(CHouseObjects::IsSelectedOverTray());
    ASSERT_TRUE(CHouseObjects::OnMouseRelease(0, 0));
    EXPECT_FALSE(Obj(0).IsPlaced());
    EXPECT_EQ(Obj(0).Item, 445);  // in the place of the first stored object shown
    EXPECT_EQ(Obj(1).Item, 433);
    EXPECT_EQ(CHouseObjects::Dragging, 0);
    EXPECT_EQ(CHouseObjects::Selected, -1);
    EXPECT_EQ(CHouseObjects::CountPlaced(), 0);
    (void)couch;
}

TEST_F(DecorateTest, ClicksOutsideTheModeSwitchObjects) {
    WritePicture(498, 40, 40);
    WritePicture(459, 40, 40);
    WritePicture(621, 40, 40);
    WritePicture(433, 40, 40);
    const int tv = Place(498, 200, 200);
    Place(459, 400, 200);
    const int bowls = Place(621, 600, 200);
    g_PetManager.Adopt(571, 900, 900);
    Place(433, 800, 200);
    EXPECT_TRUE(CHouseObjects::OnMousePress(200, 200));
    EXPECT_TRUE(Obj(tv).IsOn());
    EXPECT_EQ(worldprobe::CountAnims(41, 228, 232, 35, true, -1, 5, false), 1);
    EXPECT_TRUE(CHouseObjects::OnMousePress(200, 200));
    EXPECT_FALSE(Obj(tv).IsOn());
    EXPECT_TRUE(CHouseObjects::OnMousePress(400, 200));  // the dryer: taken, nothing changes
    EXPECT_FALSE(Obj(1).IsOn());
    EXPECT_TRUE(CHouseObjects::OnMousePress(600, 200));
    EXPECT_TRUE(Obj(bowls).IsOn());
    // Every pet is called to the bowls (no bowls offer a zone here, so they carry on).
    EXPECT_EQ(g_PetManager.GetPet(0).CurrentBehavior, ePetBehavior_EatAtPoint);
    EXPECT_EQ(CHouseObjects::TimerCount, 1);
    EXPECT_FALSE(CHouseObjects::OnMousePress(800, 200));  // a bed ignores clicks
    EXPECT_FALSE(CHouseObjects::OnMousePress(1000, 600));

    // A villager in front of the television takes the click; the selection stays.
    CVillager& v = g_VillagerManager.Villagers[4];
    v.InUse = 1;
    v.Identity.Age = 400;
    v.Stats.Health = 50;
    v.PosX = 180;
    v.PosY = 180;
    g_VillagerManager.SelectSlot(4);
    EXPECT_FALSE(CHouseObjects::OnMousePress(200, 200));
    EXPECT_FALSE(Obj(tv).IsOn());
    EXPECT_EQ(g_VillagerManager.GetSelected(), &v);
    v.InUse = 0;
    g_VillagerManager.DeselectAll();
}

}  // namespace

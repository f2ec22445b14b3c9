/*
 * Keeps a flat list of pictures that lie on the house map and paints them shifted by the camera
 * scroll. Rebuild empties the list and refills it from the inventory, the active environment
 * slots, the game flags and the pantry; Draw then walks it in the order it was filled, so a later
 * sprite covers an earlier one. A change in one of those sources shows only after the next
 * Rebuild. The tutorial arrow has its own fields beside the list, so clearing the list leaves the
 * arrow in place.
 */
#include "world/yard/CHouseOverlay.h"

#include "core/CGoalTracker.h"
#include "core/CImageTable.h"
#include "core/CInventory.h"
#include "core/CPantry.h"
#include "core/theGameState.h"
#include "engine/qevImage.h"
#include "engine/qevScreen.h"
#include "world/CCamera.h"
#include "world/CEnvironment.h"

CHouseOverlay g_HouseOverlay;

namespace {

// clang-format off
// Images, by the file the table gives each id.
enum : int {
    kSockPile = 461,          // "sockPileStrip.png"
    kPuddles = 575,           // "puddles.png"
    kNewMonitorNW = 542,      // "Upgrades/2ndMoitor_NW.png"
    kNewMonitorNE = 543,      // "Upgrades/2ndMoitor_NE.png"
    kOldComputerNW = 544,     // "Old_computer_NW.png"
    kOldComputerNE = 545,     // "Old_computer_NE.png"
    kGarbageFull = 574,       // "kitchenGarbageFull.png"
    kBreads = 288,            // "breads.png"
    kCans = 289,              // "cans.png"
    kProps = 478,             // "carrying.png"
    kFridge = 282,            // "fridgeStates.png"
    kInventoryItems = 608,    // "InventoryItems.png"
    kHoleSmall = 279,         // "holeSM1.png"
    kHoleLarge = 280,         // "holeLG1.png"
    kGopher = 281,            // "gopherInHole.png"
    kRosePetals = 292,        // "rosepetalsOnBed.png"
    kFoodWork = 275,          // "foodWork1.png"
    kRecipe = 276,            // "foodWorkRecipe.png"
    kRedLight = 284,          // "redLight.png"
    kMeal = 290,              // "meal.png"
    kCurtainSouth = 539,      // "curtain_closed_southb.png"
    kWorkDocs = 278,          // "workdocs.png"
    kWorkParts = 277,         // "workWork1.png"
    kBathroomDoor = 541,      // "closes_door_SE.png"
    kBathroom2Door = 540,     // "closed_door_SW.png"
    kCurtain = 538,           // "curtain_closed.png"
    kOrangePeel = 265,        // "antPuzzleOrangePeel.png"
    kCinnamonBowl = 266,      // "CinnamonBowl.png"
};
// clang-format on

struct Room {
    // Item is the inventory id that stands for owning the room, State the environment slot that is
    // active while the room is damaged. X and Y are world pixels.
    int Item, State, ImageId, X, Y;
};
// "damage_livingroom.png" 530, "damage_masterbedroom.png" 531, "damage_eastbedroom.png" 529,
// "damage_diningroom.png" 528, "damage_westbedroom.png" 532, "bathroom2Foundation.png" 537,
// "foundation_kidsroom.png" 533, "foundation_laundryroom.png" 534,
// "foundation_frontporch.png" 535, "foundation_backporch.png" 536.
const Room kRooms[] = {
    {233, 62, 530, 50, 596},    {231, 64, 531, 620, 406}, {228, 65, 529, 1067, 629}, {232, 63, 528, 654, 807},
    {227, 69, 532, 318, 1052},  {230, 67, 537, 805, 151}, {229, 66, 533, 1061, 261}, {226, 68, 534, 272, 1443},
    {225, 61, 535, 1427, 1243}, {234, 70, 536, 92, 549},
};

struct Upgrade {
    // An upgrade is drawn when Item is owned. One item may fill several rows, as 243 does to place
    // two speakers.
    int Item, ImageId, X, Y;
};
// The career-room upgrades bought in the store, in drawing order; images "Upgrades/...".
// clang-format off
const Upgrade kUpgrades[] = {
    {237, 546, 1853, 997},  // airPurifierOffice
    {238, 547, 1461, 960},  // BatteryBackup_NW
    {239, 548, 1811, 933},  // fax_upgrade
    {241, 550, 1846, 950},  // printer_upgrade
    {242, 551, 1369, 1016},  // Shredder_NE
    {240, 549, 1355, 1040},  // GarbageBin_NE
    {243, 552, 1732, 887},  // speaker_upgrade, left
    {243, 552, 1793, 924},  // speaker_upgrade, right
    {244, 553, 1507, 1088},  // SuperRouter_NE
    {245, 554, 1496, 878},  // WhiteBoard_NW
    {246, 561, 1294, 1033},  // Microwave_NW
    {247, 556, 1234, 1066},  // coffeeMachine_NW
    {250, 555, 1457, 1112},  // Blender_NW
    {254, 564, 1339, 1055},  // WaffleGrill_NE
    {249, 559, 1472, 1128},  // juicer_NE
    {251, 560, 1340, 1082},  // Knife_NE
    {248, 557, 1266, 1051},  // EspressoMachine_NW
    {252, 558, 1305, 0},     // FancySpiceRack_NE: its height depends on the microwave
    {253, 562, 1368, 1071},  // MortarAndPestle_NE
    {255, 563, 1110, 1126},  // superFridge_NW
    {256, 565, 1093, 1533},  // drillpress
    {257, 566, 1279, 1606},  // fan
    {258, 567, 1055, 1576},  // furnace
    {259, 568, 1123, 1535},  // grinder
    {260, 569, 1061, 1665},  // lathe
    {264, 573, 986, 1540},   // toolwall
    {262, 571, 928, 1602},   // red_toolbox
    {261, 570, 886, 1614},   // partsbox
    {263, 572, 1323, 1637},  // shopvac
    {265, 501, 1025, 1731},  // toolbox
};
// clang-format on

constexpr int kSpiceRackItem = 252, kMicrowaveItem = 246;
constexpr int kSuperFridgeItem = 255;
constexpr int kSecondBathroomItem = 230;
constexpr int kBackPorchItem = 234, kBackPorchState = 70;

bool Active(int slot) { return CEnvironment::IsActive(slot); }

}  // namespace

// Asks the table for each image up front and drops the results; Draw looks them up again by id.
// Rooms and upgrades are picked up from their tables, but a new id in the enum has to be added to
// this array by hand.
void CHouseOverlay::LoadImages() {
    CImageTable* table = CImageTable::GetInstance();
    const int ids[] = {kSockPile,      kPuddles,   kNewMonitorNW, kNewMonitorNE, kOldComputerNW, kOldComputerNE,
                       kGarbageFull,   kBreads,    kCans,         kProps,        kFridge,        kInventoryItems,
                       kHoleSmall,     kHoleLarge, kGopher,       kRosePetals,   kFoodWork,      kRecipe,
                       kRedLight,      kMeal,      kCurtainSouth, kWorkDocs,     kWorkParts,     kBathroomDoor,
                       kBathroom2Door, kCurtain,   kOrangePeel,   kCinnamonBowl};
    for (int id : ids) table->GetFrames(id);
    for (const Room& r : kRooms) table->GetFrames(r.ImageId);
    for (const Upgrade& u : kUpgrades) table->GetFrames(u.ImageId);
}

void CHouseOverlay::Init() {
    Clear();
    Rebuild();
}

// Resets the whole array, not just the used part, so entries past m_count read as unused through
// Sprite(). The tutorial arrow is left alone.
void CHouseOverlay::Clear() {
    for (COverlaySprite& s : m_sprites) s = COverlaySprite();
    m_count = 0;
}

void CHouseOverlay::AddSprite(int imageId, int x, int y, float alpha) { AddSpriteFrame(imageId, x, y, -1, alpha); }

// Entries are filled from the front without gaps, and the order of calls becomes the drawing
// order.
void CHouseOverlay::AddSpriteFrame(int imageId, int x, int y, int frame, float alpha) {
    // A full list drops the new sprite silently; nothing is overwritten and the caller is not
    // told.
    if (m_count >= kMaxSprites) return;
    m_sprites[m_count++] = COverlaySprite{1, x, y, imageId, frame, alpha};
}

// The wildcard is -2 because -1 is itself a stored frame: passing -1 finds only sprites added as a
// whole image.
int CHouseOverlay::Find(int imageId, int frame) const {
    for (int i = 0; i < m_count; ++i)
        if (m_sprites[i].ImageId == imageId && (frame == -2 || m_sprites[i].Frame == frame)) return i;
    return -1;
}

void CHouseOverlay::AddRooms() {
    int added = 0;
    for (const Room& r : kRooms) {
        // The picture shows the broken or unbuilt room, so it is left out only when the room is
        // owned and its damage state is off.
        if (CInventory::Has(r.Item) && !Active(r.State)) continue;
        AddSprite(r.ImageId, r.X, r.Y, 1.0f);
        ++added;
    }
    // added stays 0 only if each room in the table was skipped, that is, owned and undamaged. The
    // unlock is called again on each rebuild while the house stays whole.
    if (CInventory::Has(kBackPorchItem) && !Active(kBackPorchState) && added == 0)
        CGoalTracker::Unlock(kHouseRestoredGoal);
}

void CHouseOverlay::AddUpgrades() {
    // Each of the two desks gets exactly one machine: the new monitor if bought, otherwise the old
    // computer at a slightly different spot.
    if (CInventory::Has(235))
        AddSprite(kNewMonitorNW, 1418, 965, 1.0f);
    else
        AddSprite(kOldComputerNW, 1424, 963, 1.0f);
    if (CInventory::Has(236))
        AddSprite(kNewMonitorNE, 1753, 879, 1.0f);
    else
        AddSprite(kOldComputerNE, 1755, 878, 1.0f);
    for (const Upgrade& u : kUpgrades) {
        if (!CInventory::Has(u.Item)) continue;
        int y = u.Y;
        // The rack sits 28 pixels higher when the microwave is owned, at 1013 instead of 1041. The
        // 0 in the table is never drawn.
        if (u.Item == kSpiceRackItem) y = CInventory::Has(kMicrowaveItem) ? 1013 : 1041;
        AddSprite(u.ImageId, u.X, y, 1.0f);
    }
}

// The order of the steps is the layering: socks and puddles lie lowest, then rooms, upgrades,
// garbage and food, with the state props on top. Clear must come first, since the add methods only
// append.
void CHouseOverlay::Rebuild() {
    Clear();
    theGameState* gs = theGameState::GetInstance();

    const int socks = gs->GameFlags[20].Value;
    int pile = -1;
    // Thresholds are tested from the largest down, so the first match is the biggest pile reached:
    // 12 socks fail 30, 25 and 15, pass 10 and give frame 2.
    if (socks >= 30)
        pile = 5;
    else if (socks >= 25)
        pile = 4;
    else if (socks >= 15)
        pile = 3;
    else if (socks >= 10)
        pile = 2;
    else if (socks >= 5)
        pile = 1;
    else if (socks >= 1)
        pile = 0;
    // With no socks pile is still -1, which AddSpriteFrame would take as the whole image and Draw
    // would show as frame 0, so it must be kept out.
    if (pile != -1) AddSpriteFrame(kSockPile, 607, 1434, pile, 1.0f);

    // Two states share this puddle, so it is added once even when both are active.
    if (Active(28) || Active(29)) AddSpriteFrame(kPuddles, 748, 1428, 0, 1.0f);
    if (Active(31)) AddSpriteFrame(kPuddles, 1185, 1212, 1, 1.0f);
    if (Active(26)) AddSpriteFrame(kPuddles, 614, 1539, 1, 1.0f);
    if (Active(27)) AddSpriteFrame(kPuddles, 913, 1541, 1, 1.0f);
    if (Active(73)) AddSpriteFrame(kPuddles, 1118, 330, 1, 1.0f);
    if (Active(74)) AddSpriteFrame(kPuddles, 948, 372, 1, 1.0f);
    if (Active(72)) AddSpriteFrame(kPuddles, 1181, 358, 1, 1.0f);

    AddRooms();
    AddUpgrades();

    if (gs->GameFlags[2].Flag) AddSprite(kGarbageFull, 1048, 1231, 1.0f);
    // The two tests are independent: 1000 units or more show bread and cans, 500 to 999 only the
    // cans.
    if (CPantry::FoodUnits >= 1000) AddSprite(kBreads, 1239, 1090, 1.0f);
    if (CPantry::FoodUnits >= 500) AddSprite(kCans, 1126, 1117, 1.0f);

    AddRepairSprites();
}

// Appends the pictures for environment slots, in rising slot number, which is also their layering.
// It does not clear the list, so calling it outside Rebuild would add the same sprites a second
// time.
void CHouseOverlay::AddRepairSprites() {
    theGameState* gs = theGameState::GetInstance();
    const int food = CPantry::FoodUnits;
    // Three hole positions, shared by slots 5 to 12 in groups of three: small hole, large hole,
    // gopher. The third position has no gopher, since slot 13 is used for the rose petals.
    static const qevPoint kHoles[3] = {{326, 255}, {556, 260}, {1664, 193}};
    static const qevPoint kBags[CEnvironment::kGroceryRecords] = {
        {1260, 1208}, {1251, 1214}, {1244, 1220}, {1235, 1227}};

    for (int slot = 0; slot < CEnvironment::kSlotCount; ++slot) {
        // The closed doors show while their state is off.
        if (slot == 59) {
            if (!Active(59)) AddSprite(kBathroomDoor, 607, 1463, 1.0f);
            continue;
        }
        if (slot == 60) {
            // The second bathroom's door is shown only once that room is owned; before that the
            // foundation picture from AddRooms stands there.
            if (!Active(60) && CInventory::Has(kSecondBathroomItem)) AddSprite(kBathroom2Door, 1189, 281, 1.0f);
            continue;
        }
        // This test must stay below the two doors, which are drawn for inactive slots and would
        // otherwise never appear.
        if (!Active(slot)) continue;
        switch (slot) {
            case 3: {
                const bool big = CInventory::Has(kSuperFridgeItem);
                // Frames 0 to 2 are the ordinary fridge by food level and 3 to 5 the super fridge:
                // 100 units give 0 or 3, 500 give 1 or 4, 1000 give 2 or 5.
                int frame = food < 101 ? 0 : food >= 1000 ? 2 : 1;
                if (big) frame = food < 101 ? 3 : food >= 1000 ? 5 : 4;
                AddSpriteFrame(kFridge, 1129, 1129, frame, 1.0f);
                break;
            }
            case 4:
                for (int i = 0; i < CEnvironment::kGroceryRecords; ++i) {
                    // The record's value is used directly as the frame in the item strip, and -1
                    // marks an empty record. Each record keeps its own spot, so an empty one
                    // leaves a gap.
                    const int bag = gs->GroceryRecords[i];
                    if (bag != -1) AddSpriteFrame(kInventoryItems, kBags[i].x, kBags[i].y, bag, 1.0f);
                }
                break;
            case 5:
            case 8:
            // Turns the slot into a hole index: slot 8 gives (8 - 5) / 3 = 1, the hole at 556,
            // 260. The next two cases do the same from 6 and 7.
            case 11: AddSprite(kHoleSmall, kHoles[(slot - 5) / 3].x, kHoles[(slot - 5) / 3].y, 1.0f); break;
            case 6:
            case 9:
            case 12: AddSprite(kHoleLarge, kHoles[(slot - 6) / 3].x, kHoles[(slot - 6) / 3].y, 1.0f); break;
            case 7:
            case 10: AddSprite(kGopher, kHoles[(slot - 7) / 3].x, kHoles[(slot - 7) / 3].y, 1.0f); break;
            case 13: {
                // The position is read from the slot at rebuild time, so the petals stay where
                // they were until the next Rebuild even if the slot's position changes.
                const qevPoint p = CEnvironment::GetSlotPosition(13);
                AddSprite(kRosePetals, p.x, p.y, 1.0f);
                break;
            }
            // Either slot shows the same pair of pictures. Each active slot adds its own pair, so
            // both together take four list entries.
            case 14:
            case 15:
                AddSpriteFrame(kFoodWork, 1378, 1095, 0, 1.0f);
                AddSpriteFrame(kFoodWork, 1418, 1105, 1, 1.0f);
                break;
            case 17: AddSprite(kRecipe, 1490, 1160, 1.0f); break;
            case 18: AddSpriteFrame(kProps, 1245, 1219, 54, 1.0f); break;
            case 23: AddSprite(kRedLight, 1545, 1129, 1.0f); break;
            case 25: AddSpriteFrame(kProps, 1249, 1235, 35, 1.0f); break;
            case 34: AddSprite(kMeal, 1240, 1222, 1.0f); break;
            case 38:
            case 42:
            case 43: AddSpriteFrame(kProps, 1096, 1176, 23, 1.0f); break;
            case 39: AddSpriteFrame(kProps, 173, 1505, 21, 1.0f); break;
            case 40: AddSpriteFrame(kProps, 1096, 1176, 25, 1.0f); break;
            case 41: AddSprite(kCurtainSouth, 807, 1540, 1.0f); break;
            case 44: AddSpriteFrame(kProps, 1088, 1178, 24, 1.0f); break;
            case 46: AddSpriteFrame(kProps, 1088, 1178, 28, 1.0f); break;
            case 47: AddSpriteFrame(kProps, 1187, 1116, 26, 1.0f); break;
            case 48: AddSpriteFrame(kProps, 1206, 1115, 64, 1.0f); break;
            case 51:
            case 54:
                AddSpriteFrame(kWorkDocs, 918, 1645, 1, 1.0f);
                AddSpriteFrame(kWorkDocs, 900, 1665, 2, 1.0f);
                break;
            case 52:
            case 53:
                AddSpriteFrame(kWorkParts, 1158, 1620, 1, 1.0f);
                AddSpriteFrame(kWorkParts, 1121, 1648, 2, 1.0f);
                break;
            case 71: AddSprite(kCurtain, 1071, 212, 1.0f); break;
            case 80: AddSpriteFrame(kOrangePeel, 1452, 1901, 7, 1.0f); break;
            case 81: AddSpriteFrame(kProps, 1235, 1081, 6, 1.0f); break;
            case 82:
            case 83: AddSprite(kCinnamonBowl, 1113, 1552, 1.0f); break;
            case 84: AddSpriteFrame(kProps, 1078, 1532, 51, 1.0f); break;
            // Other active slots are ignored here; the leak and room damage states among them are
            // drawn by Rebuild and AddRooms.
            default: break;
        }
    }
}

void CHouseOverlay::Draw() {
    qevScreen* screen = qevScreen::Get();
    if (!screen) return;
    CImageTable* table = CImageTable::GetInstance();
    for (int i = 0; i < m_count; ++i) {
        const COverlaySprite& s = m_sprites[i];
        if (!s.Used) continue;
        // Sprites are stored in world pixels, so scrolling needs no rebuild; only this subtraction
        // changes.
        const int x = s.X - g_Camera.ScrollX, y = s.Y - g_Camera.ScrollY;
        // Frame strips are tried first and a plain image is the fallback. An id that yields
        // neither is skipped for this frame but stays in the list.
        if (qevImageGrid* grid = table->GetFrames(s.ImageId))
            screen->DrawFrameAlpha(grid, x, y, s.Frame < 0 ? 0 : s.Frame, s.Alpha);
        else if (qevImage* image = table->GetImage(s.ImageId))
            screen->DrawImageAlpha(image, x, y, s.Alpha);
    }
}

// Takes world pixels, like the sprites. An imageId of 0 means no arrow, so passing it hides the
// arrow.
void CHouseOverlay::SetTutorialArrow(int imageId, int x, int y) {
    m_arrowImage = imageId;
    m_arrowX = x;
    m_arrowY = y;
}

void CHouseOverlay::ClearTutorialArrow() { m_arrowImage = 0; }

// Kept apart from Draw, so the caller decides when the arrow is painted relative to the overlay.
// It uses the same lookup and always shows the first frame of a strip.
void CHouseOverlay::DrawTutorialArrow() {
    qevScreen* screen = qevScreen::Get();
    if (!screen || m_arrowImage == 0) return;
    const int x = m_arrowX - g_Camera.ScrollX, y = m_arrowY - g_Camera.ScrollY;
    CImageTable* table = CImageTable::GetInstance();
    if (qevImageGrid* grid = table->GetFrames(m_arrowImage))
        screen->DrawFrame(grid, x, y, 0);
    else if (qevImage* image = table->GetImage(m_arrowImage))
        screen->DrawImage(image, x, y);
}

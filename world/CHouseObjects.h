#pragma once
// The family's furniture: every owned decor object, stored in the tray or placed in the
// house. Placed objects stamp their footprints into the collision grid, can be switched
// on, and answer the queries by which behaviours find a bed, a seat or a television.
// Decorate mode (the tray, dragging, turning, selling) works on the same records.
#include <cstdint>
#include <memory>

#include "core/hwBlocks.h"
#include "engine/qevTypes.h"

struct CFootprint;

// What the queries found: the object, its direction, the spot to walk to and the zone.
struct CObjectSpot {
    int32_t Serial = 0;
    int32_t Direction = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Zone = 0;
    int32_t EffectHandle = 0;
    uint8_t Dragging = 0;  // an object was being dragged in decorate mode
};

// The grid cells an object covered before it was stamped, to put back when it is lifted.
struct CKeptCells {
    std::unique_ptr<CFootprint> Cells;  // the map words, in the footprint's layout
    std::unique_ptr<CFootprint> Mask;   // the footprint that was stamped
    int32_t X = 0, Y = 0;               // where its top-left corner went
    CKeptCells();
    ~CKeptCells();
};

struct CHouseObject {
    static constexpr uint32_t kPlaced = 1, kSwitchedOn = 2, kNewlyPlaced = 4;

    int32_t Item = 0;
    int32_t Serial = 0;
    int32_t EffectHandle = -1;  // floating animation of its running effect
    uint32_t Flags = 0;
    int32_t Direction = 0;                    // image frame; for pets the pet picture's frame
    int32_t X = 0, Y = 0;                     // world position
    std::unique_ptr<CKeptCells> Kept;         // while stamped
    int32_t Occupants[4] = {-1, -1, -1, -1};  // villager slot per seat; a pet item's pet
    int32_t Claims[4] = {0, 0, 0, 0};         // behaviour-start count when the seat was taken

    bool IsPlaced() const { return (Flags & kPlaced) != 0; }
    bool IsOn() const { return (Flags & kSwitchedOn) != 0; }
};

class CHouseObjects {
public:
    static constexpr int kMaxObjects = 512;
    static constexpr int kMaxTimers = 512;
    static constexpr int kRecordSize = 64;
    static constexpr int kMaxCandidates = 20;
    static constexpr int kTraySlotWidth = 106;
    static constexpr int kTrayHiddenY = -112;
    static constexpr int kMinPlaceY = 126;  // no picture centre above this line
    static constexpr int kMinLoadedY = 116;
    static constexpr int kMaxPets = 30;
    static constexpr int kSellPercent = 40;
    static constexpr qevRect kSellArea = {1768, 1855, 4000, 4000};

    struct SwitchOffTimer {
        int32_t Serial = 0;  // 0 free
        uint32_t Time = 0;   // game time
    };

    static void Reset();
    static bool SaveTo(hwBlocks::HouseObjectsBlock& block);
    static bool LoadFrom(const hwBlocks::HouseObjectsBlock& block);

    static bool AddObject(int id);
    static bool OwnsPlacedItem(int id);
    static int CountPlaced();
    static int IndexOfSerial(int serial);

    // The footprint of an object's direction, none without one.
    static const CFootprint* FootprintOf(int index);
    // Where an object's picture (and effect) is drawn from its position.
    static qevPoint AlignedPosition(int index);

    // Grid.
    static void StampObject(int index);
    static void UnstampObject(int index, bool keepOrder);
    static void UnstampAll();
    static void RestampAll();

    // Effects.
    static bool IsObjectActive(int serial);
    static void SetObjectActive(int serial, bool on, int frameDelay);
    static void RestartEffects();
    static void ScheduleSwitchOff(int serial, int seconds);
    static void RunSwitchOffTimers();
    // A click outside decorate mode switches some objects on or off; true when taken.
    static bool ToggleObjectAt(int worldX, int worldY);

    // Queries.
    static bool ObjectHasZone(int index, int zone);
    static bool FindObjectForAction(int zone, int x, int y, CObjectSpot& out, bool nearest, int radius);
    // The villager is a slot index; on success it holds the chosen seat.
    static bool FindObjectForVillager(int zone, int villager, CObjectSpot& out, bool nearest, int radius, bool facing);
    static int RateObjectForVillager(int index, int villager);

    // Drawing.
    static void SubmitDraw(int unused = 0);
    static void DrawObject(int index);
    static void DrawCatalogItem(int id, int left, int top, int right, int bottom, int frame);
    static void DrawEditMode();
    static void DrawTrayItems();

    // Decorate mode (the house view calls these with screen points).
    static void ShowTray(bool open);
    static void HideTray();
    static void UpdateTray();
    static bool OnMouseMove(int x, int y, int petSlot);
    static bool OnMousePress(int x, int y);
    static bool OnMouseRelease(int x, int y);
    static void BeginDrag();
    static void MoveSelectedBy(int dx, int dy);
    static void DropSelected(bool unused = false);
    static bool DragTray(int x, int y = 0);
    static bool IsSelectedOverTray();
    static int ObjectAt(int worldX, int worldY);
    static bool CanPlaceSelected(int x, int y);
    static void LayoutTray(bool toEnd);
    static void LayoutRotateButtons();
    static int TraySlotAt(int x, int y, bool inner);
    static int NthStoredObject(int n);
    static void MoveObjectEntry(int from, int to);
    static void OnObjectPlaced(int index);

    // State, in the record's order.
    static SwitchOffTimer Timers[kMaxTimers];
    static int32_t TimerCount;
    static int32_t Count;
    static CHouseObject Objects[kMaxObjects];
    static int32_t NextSerial;
    static int32_t Hovered;
    static int32_t Selected;
    static uint8_t Dragging;
    static uint8_t HoverButtons;
    static qevPoint DragStart;
    static uint8_t PlacementValid;
    static uint8_t OverSellArea;
    static int32_t HighlightPhase;  // degrees
    static int32_t SoldItem;        // -1 none
    static qevPoint SoldPosition;
    static int32_t VisibleSlots;
    static int32_t TrayOffset;
    static int32_t TrayLeft;
    static int32_t TrayRight;
    static uint8_t TrayPick;
    static qevRect RotateLeft;
    static qevRect RotateRight;
    static int32_t TrayY;
    static int32_t TraySlide;
    static uint8_t TrayOpen;
    static uint8_t TrayDragging;
    static int32_t LastDragX;
    static int32_t TrayScroll;
    static float ScrollVelocity;
    static int32_t ContentWidth;
    static int32_t MaxScroll;
    static uint8_t AutoScroll;
    static int32_t AutoScrollTarget;
};

void AwardPlacementGoals(int item);

#pragma once
// Things lying on the ground of the house and yard: collectibles, which the family
// finds in five sets of twelve, and mess (socks, wrappers, weeds, cobwebs, dirt
// smudges), which arrives over time and is cleaned up. The registry leads from an item
// type to its handlers; the one handler owns the lying items, the collection and the
// spawning, and saves its block with the family.
#include <cstdint>

#include "core/hwBlocks.h"
#include "engine/qevTypes.h"
#include "world/CDrawList.h"

class CVillager;

// Item types 0..253; the ones handled here are 79..157.
enum eCollectableType : int32_t {
    eCollectable_First = 79,
    eCollectable_Insects = 79,  // set 79: spawns only in rain or a thunderstorm
    eCollectable_NutsAndTwigs = 91,
    eCollectable_RaptorBones = 103,  // buried
    eCollectable_SockFirst = 115,
    eCollectable_SockLast = 120,
    eCollectable_WrapperFirst = 121,
    eCollectable_WrapperLast = 124,
    eCollectable_WeedFirst = 125,
    eCollectable_WeedLast = 128,
    eCollectable_Cobweb = 129,  // the one counted and drawn high
    eCollectable_CobwebB = 130,
    eCollectable_SmudgeFirst = 131,
    eCollectable_SmudgeLast = 133,
    eCollectable_PterodactylBones = 134,  // buried
    eCollectable_BottleCaps = 146,
    eCollectable_LastHandled = 157,
    eCollectable_Last = 253,
    eCollectable_NumberOf = 254,
};

// Rarity within the five sets of twelve: items 0..3 common, 4..7 uncommon, 8..11 rare.
bool IsCommonCollectible(int type);
bool IsUncommonCollectible(int type);
bool IsRareCollectible(int type);
// Base of the set holding the type (79, 91, 103, 134 or 146), -1 for none.
int CollectableSetOf(int type);
bool IsBuriedCollectable(int type);  // sets 103 and 134
bool IsMessType(int type);           // 115..133

class ICollectable {
public:
    // The villager is about to take an item of the type as its prop; false refuses it.
    virtual bool TakeItem(CVillager& villager, int type) = 0;
    // The villager puts its prop of the type down.
    virtual void DropItem(CVillager& villager, int type) = 0;
    // Claims an item lying at the point for the villager: its type, or -1.
    virtual int ClaimAt(CVillager& villager, int x, int y) = 0;

protected:
    ~ICollectable() = default;
};

class CCollectableRegistry {
public:
    static constexpr int kTypes = eCollectable_NumberOf;
    static constexpr int kHandlersPerType = 3;

    CCollectableRegistry();

    void Register(int type, ICollectable* handler);
    // After a villager is dropped: claims an item at its feet and starts the pick-up.
    bool PickUpUnderVillager(CVillager& villager);
    bool TakeItem(CVillager& villager, int type);
    void DropItem(CVillager& villager, int type);

    int HandlerCount(int type) const { return type >= 0 && type < kTypes ? m_rows[type].Count : 0; }

private:
    struct Row {
        ICollectable* Handlers[kHandlersPerType] = {};
        int32_t Count = 0;
    };
    Row m_rows[kTypes];
};

struct CCollectableSlot {
    uint8_t Used = 0;
    int32_t Type = 0;
    uint32_t Expiry = 0;   // collectibles: the persistent second after which it vanishes
    int32_t X = 0, Y = 0;  // feet point
    int32_t Claimer = -1;
    uint32_t ClaimTime = 0;  // persistent second of the claim
};

struct CSpawnArea {
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int32_t SetBase = 0;
};

class CCollectableItem final : public ICollectable, public IDrawListOwner {
public:
    static constexpr int kCollectibleSlots = 2;
    static constexpr int kMessSlots = 30;
    static constexpr int kSlots = kCollectibleSlots + kMessSlots;  // 0, 1 collectibles; 2..31 mess
    static constexpr int kMaxAreas = 30;
    static constexpr int kOwnedFirst = 79;
    static constexpr int kOwnedCount = 175;  // types 79..253
    static constexpr int kLifetime = 120;    // persistent seconds a collectible lies
    static constexpr int kClaimRadiusSquared = 900;
    static constexpr int kSpriteImage = 493;  // "collectables_small.png"
    static constexpr int kMoundImage = 460;   // "fossil_mound.png"

    // Block layout.
    static constexpr size_t kSlotRecordSize = 28;
    static constexpr size_t kOwnedAt = 840, kAreasAt = 1540, kAreaRecordSize = 20, kAreaCountAt = 2140,
                            kSpawnClockAt = 2144, kBoostAt = 2148;
    static_assert(kMessSlots * kSlotRecordSize == kOwnedAt, "mess slots");
    static_assert(kOwnedAt + kOwnedCount * 4 == kAreasAt, "owned counts");
    static_assert(kAreasAt + kMaxAreas * kAreaRecordSize == kAreaCountAt, "spawn areas");
    static_assert(kBoostAt + 4 == hwBlocks::kCollectiblesSize, "block size");

    CCollectableItem();

    bool TakeItem(CVillager& villager, int type) override;
    void DropItem(CVillager& villager, int type) override;
    int ClaimAt(CVillager& villager, int x, int y) override;

    void LoadImages();
    void NewGame();
    bool SaveTo(hwBlocks::CollectiblesBlock& block) const;
    bool LoadFrom(const hwBlocks::CollectiblesBlock& block);

    void Update();
    void SubmitDraw();
    void DrawSlot(int slot);
    void DrawListEntry(int index) override { DrawSlot(index); }

    void SpawnCollectible(int type, int x, int y, bool forced);
    void AddSocks(int count);
    void AddWrappers(int count);
    void AddDirtSmudges(int count);
    void AddWeeds(int count);
    void RemoveSlot(int slot);
    void RemoveMessGroup(int groupBase);
    void RemoveClaimedMess(int groupBase, int villagerSlot);
    bool ClaimNearestMess(CVillager& villager, int groupOrType, qevPoint& out);
    void ClearCollection();
    void AwardCleanHouseGoals();

    // Mess items due after so many game minutes: one per 300 minutes, per 150 in a
    // household of 4 or 5, per 100 in one of 6 or more.
    static uint32_t MessDue(uint32_t minutes, int population);

    int GetOwnedCount(int type) const;
    int CountOwnedInSet(int type, bool common, bool uncommon, bool rare) const;
    bool IsSetComplete(int setBase) const;
    int CountOwnedCollectibles() const;
    bool IsLyingAround(int type) const;

    // The mess kind of a slot 0..31 (a cobweb is type 129 only).
    bool IsSock(int slot) const;
    bool IsWrapper(int slot) const;
    bool IsWeed(int slot) const;
    bool IsCobweb(int slot) const;
    bool IsDirtSmudge(int slot) const;

    // The boost of the store's lucky rock: rarer finds, twice as often.
    void SetBoost(bool on) { Boost = on ? 1 : 0; }
    bool AddSpawnArea(int x1, int y1, int x2, int y2, int setBase);

    CCollectableSlot Slots[kSlots];
    CSpawnArea Areas[kMaxAreas];
    int32_t AreaCount = 0;
    int32_t Owned[kOwnedCount] = {};
    uint32_t SpawnClock = 0;  // game second of the last mess arrival
    uint8_t Boost = 0;
    // Counted anew every frame.
    int32_t SockCount = 0;
    int32_t WeedCount = 0;
    int32_t WrapperCount = 0;
    int32_t SmudgeCount = 0;
    int32_t CobwebCount = 0;

private:
    void ClearCounts();
    void CountSlot(const CCollectableSlot& s);
    int FreeMessSlot() const;
    // Fills a mess slot with an item of the type on a random free cell of the terrain.
    void PlaceMess(CCollectableSlot& s, int type, int terrain);
    void AddMess(int count, int firstType, int kinds, int terrain);
    void PlaceCollectible(CCollectableSlot& s, int type, int x, int y);
};

extern CCollectableRegistry g_CollectableRegistry;
extern CCollectableItem g_CollectableItem;

#pragma once
// Owns every villager record: 30 household slots, five construction workers, the maid
// and the gardener, plus a scratch record handed out for any bad slot number. Answers
// the household questions, runs group operations, ageing and the life steps, updates and
// draws the villagers, and saves the household.
#include <cstdint>
#include "core/hwBlocks.h"
#include "engine/qevTypes.h"
#include "villagers/CVillager.h"

class CTextResources;
class qevImage;
class qevImageGrid;
class qevScreen;

class CVillagerManager {
public:
    static constexpr int kFamilySlots = 30;      // 0..29
    static constexpr int kFirstWorkerSlot = 30;  // 30..34
    static constexpr int kWorkerSlots = 5;
    static constexpr int kMaidSlot = 35;
    static constexpr int kGardenerSlot = 36;
    static constexpr int kSlots = 37;
    static constexpr int kNoAgeBound = 7;  // GroupStartBehavior: no lower or upper age bound

    // Images, loaded once by LoadImages; the pointer types are ours.
    qevImage* ShadowImage = nullptr;            // 584
    qevImageGrid* FemaleHeads = nullptr;        // 576
    qevImageGrid* FemaleBodies = nullptr;       // 577
    qevImageGrid* FemaleActions = nullptr;      // 578
    qevImageGrid* MaleHeads = nullptr;          // 580
    qevImageGrid* MaleBodies = nullptr;         // 581
    qevImageGrid* MaleActions = nullptr;        // 582
    qevImage* SelectionRing = nullptr;          // 364
    qevImageGrid* CarryingIcons = nullptr;      // 478
    qevImageGrid* SmallCollectables = nullptr;  // 493
    qevImageGrid* Ripple = nullptr;             // 585
    qevScreen* Screen = nullptr;
    CTextResources* Texts = nullptr;
    qevPoint WakePoint;  // where a dead villager lies in repose
    int32_t WakeDirection = 0;
    qevPoint WakeFreeSpot;                 // where the mourners gather
    qevPoint MatingSpots[2];               // the couch or bed spots of a mating couple
    int32_t MatingPartners[2] = {-1, -1};  // slots of the couple that went to mate (not saved)
    CVillager Scratch;
    CVillager Villagers[kSlots];

    CVillagerManager();
    void ResetAll();
    void ResetFamily();
    void LoadImages();
    bool Save(hwBlocks::VillagersBlock& block) const;
    bool Load(const hwBlocks::VillagersBlock& block);

    // Lookups. Present: in use and not moved out; living: health 1 or more.
    CVillager& GetVillager(int slot);
    CVillager& GetFamilyMember(int slot);
    qevPoint GetVillagerPosition(int slot);  // top-left of the sprite box
    CVillager* GetSelected();
    bool IsPresent(int slot, bool includeVisitors);
    CVillager* FindWorkingMother();
    CVillager* FindWorkingFather();
    CVillager* FirstDoing(int behavior);
    CVillager* FindByBehavior(int behavior, bool random, int32_t& count);
    int FindFreeFamilySlot();
    int CountPopulation();
    int CountAdults();
    int CountPregnantAdults();
    int CountDependants();
    bool HasDependants(bool pregnancyForm);
    bool IsPropCarried(int kind);
    int ContagiousSymptom();

    // Random choices among present living household members; -1 or null when nobody fits.
    int RandomFamilySlot(bool adultsOnly);
    int RandomFamilySlotBy(int gender, int maxAge);
    int RandomChildSlot();
    // mask 7 everybody; bit 1 children, bit 2 working adults, bit 4 elders.
    CVillager* RandomFamilyMember(int mask, int gender, int32_t* count);
    CVillager* RandomMovedOutAdult();

    // Hit tests; world points unless said otherwise.
    CVillager* FamilyMemberAt(int x, int y, int excludedSlot, bool includeDead);
    CVillager* WaitingPartnerAt(int x, int y, const CVillager& asker);
    int PickAt(int screenX, int screenY, bool select, bool includeVisitors);
    // PickAt's search alone: the slot under the screen point, nothing deselected.
    int FindAt(int screenX, int screenY, bool includeVisitors);

    // Selection.
    void DeselectAll();
    void Select(CVillager& villager);
    void SelectSlot(int slot);

    // Group operations on present living household members.
    void InfectFamily(int symptom, int percent);
    void AddEnergyToAll(int delta, bool adultsOnly);
    void AddMoodToAll(int delta, bool adultsOnly);
    void GiveFoodGroupToAll(int group, bool treat);
    void SendFamilyToArea(int x0, int y0, int x1, int y1);
    void AddHappinessToChildren(int delta);
    void ChildrenStartBehavior(int behavior);
    void GroupStartBehavior(int behavior, int minAge, int maxAge, int gender, int32_t* count, int minCount);
    // mask bit 1 children, bit 2 adults, bit 4 elders.
    void MoveGroupTo(int x, int y, int mask, int gender, int32_t* count);
    void SwitchBehavior(int from, int to);
    bool ScareAnimalsNearFamily();

    // Makers: each takes the first free household slot and returns it, -1 when none.
    int AddVillager(int voiceSeed, int gender, int age, const char* parentAName, const char* parentBName,
                    int parentAOutfit, int parentAHead, int parentBOutfit, int parentBHead, int x, int y);
    int AddNewVillager(int voiceSeed, int gender, int age);
    int AddTwin(const CVillager& model);
    int AddAdultFrom(const CVillager& model);
    int AddSpiritCopy(CVillager& dead);
    void SpawnVisitors(int behavior);

    // Per frame and drawing.
    void UpdateAll();
    void SubmitDrawItems();
    void DrawVillager(int slot, float alpha);
    void DrawStatusIcons(CVillager& villager, int x, int y);
    void DrawDebug();  // the selected villager's numbers, for the debug overlay

    // Ageing, life steps and the catch-up.
    void AgeFamily(bool forced);
    void RunLifeSteps();
    void CatchUpAll();
    void LayInWake(int slot, int indexInBatch);

    // Reproduction.
    int ChooseBabyGender();  // 0, 1 or -1 for random
    void CountByGender(int& males, int& females);
    // The couple a mating attempt sent off together; the conception lands on its woman.
    void NoteMatingCouple(const CVillager& a, const CVillager& b);
    // The living partner the villager went to mate with, or none.
    CVillager* MatingPartnerOf(const CVillager& villager);
    // The expected babies appear; the mother's life step of that unit.
    void GiveBirth(CVillager& mother, int unit);
};

extern CVillagerManager g_VillagerManager;

// Activity places of the house (theGameState::ActivitySlots).
int CountTakenActivitySlots(int first, int last);
bool IsActivityGroupFree(int group);
bool FamilyTreeHasChildRoom();

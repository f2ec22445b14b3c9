// Two-choice events about things found at the door, the small children of the family and
// trouble in the house: an abandoned child, packages and boxes, a misdelivered parcel,
// the environment agency, diapers, a lost pacifier, a water surge and a power failure.
#include <memory>

#include "core/CGoalTracker.h"
#include "core/CInventory.h"
#include "core/CPantry.h"
#include "core/CSoundManager.h"
#include "core/CStoreCatalog.h"
#include "core/eStringId.h"
#include "core/strings/eStringsEvents.h"
#include "engine/qevUtil.h"
#include "events/EventBases.h"
#include "events/EventRules.h"
#include "events/eEvent.h"
#include "villagers/CFamilyTree.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"
#include "villagers/eGender.h"
#include "villagers/eHealth.h"
#include "world/CCollisionMap.h"
#include "world/CEnvironment.h"
#include "world/CHouseObjects.h"
#include "world/yard/CCollectableItem.h"

namespace {

using EventRules::Pay;

// Handed to CDoorEvent as the pose; events that don't want it pass 0. EventsDoorOffers.cpp keeps
// its own copy in its unnamed namespace, so a new value has to be set in both places.
constexpr int kPortraitAtDoor = 8;
// Given to StartGroup as minAge or maxAge, it leaves that end of the age range open.
constexpr int kNoAgeBound = CVillagerManager::kNoAgeBound;
// Shared by the environment agency and the chemical manifest, so a new value changes the rash in
// both events.
constexpr int kRashChance = 75;

// Callers count on a result from 0 to n - 1: r(6) added to a first item of 24 must stay within 24
// to 29.
int r(int n) { return qevRandom(n); }

// Shared adoption logic for both abandoned children; the subclasses fix only title, pose and
// gender. Choice 0 takes the child in, and any other choice changes nothing.
class CLittleVisitor : public CDoorEvent {
public:
    CLittleVisitor(int title, int pose, int gender) : CDoorEvent(title, pose), m_gender(gender) {}
    // The rule is given the event itself, so it can fill in the event's own fields, such as
    // Villager, besides answering whether the event may take place.
    bool Prepare() override { return EventRule::Orphan(*this); }
    // The goals count the adoption even when the house had no room for the child.
    void ApplyChoice(int choice) override {
        if (choice != 0) return;
        // A slot of -1 means that no villager was made, so the slot must be tested before it is
        // used to look up the child for the family tree.
        const int slot = g_VillagerManager.AddNewVillager(1, m_gender, 60);
        if (slot != -1) g_FamilyTree.AddChild(g_VillagerManager.GetVillager(slot));
        CGoalTracker::AddProgress(12, 1);
        CGoalTracker::AddProgress(13, 1);
    }

private:
    // An eGender value, fixed by the subclass and handed on when the child is created.
    int m_gender;
};

// The boy, shown with the door pose.
class CEventTheLittleVisitor1 : public CLittleVisitor {
public:
    CEventTheLittleVisitor1() : CLittleVisitor(eEventTheLittleVisitor1Title, kPortraitAtDoor, eGender_Male) {}
};

// The girl: the same adoption as the boy's, but with pose 0.
class CEventTheLittleVisitor2 : public CLittleVisitor {
public:
    CEventTheLittleVisitor2() : CLittleVisitor(eEventTheLittleVisitor2Title, 0, eGender_Female) {}
};

// Choice 0 pays and starts a renovation at once; any other choice costs no coins but exposes the
// family to the rash.
class CEventEPAVisit : public CDoorEvent {
public:
    CEventEPAVisit() : CDoorEvent(eEventEPAVisitTitle, 0) {}
    bool Prepare() override { return EventRule::EPA(*this); }
    // Reporting the toxic room buys its cleanup, as the bedroom renovation of the store.
    void ApplyChoice(int choice) override {
        // The refusal returns early, so that no coins are taken and no crew is started.
        if (choice != 0) {
            g_VillagerManager.InfectFamily(eSymptom_SkinRash, kRashChance);
            return;
        }
        // The price is negated because Pay adds a positive amount to the bank and takes out a
        // negative one.
        Pay(-EPACleanupPrice());
        g_SoundManager.PlaySound(eSound_Doorbell_01);
        // One building crew at a time: a renovation under way is ended first.
        EventRules::EndRunningConstruction();
        // The new crew must come after EndRunningConstruction, which acts while a crew is at work.
        // Called later, it could take this crew for the old one and end the job just begun.
        g_VillagerManager.SpawnVisitors(eBehavior_DoingConstructionBedroom1);
        g_CollisionMap.ConvertTerrain(15, 7, false, true, 53, 49);
        // With both age bounds open, each present, living household member drops its plan to
        // watch, small children included.
        EventRules::StartGroup(eBehavior_WatchWorkersBedroom1, kNoAgeBound, kNoAgeBound);
        CEnvironment::Activate(65);
        CInventory::TakeFromStore(kBedroom1);
    }
};

// Both choices expose the family to the rash with the same chance. Choice 0 differs in that the
// cream is bought and put on the item belt.
class CEventChemicalManifest : public CDoorEvent {
public:
    CEventChemicalManifest() : CDoorEvent(eEventChemicalManifestTitle, 0) {}
    bool Prepare() override { return EventRule::Anyone(*this); }
    void ApplyChoice(int choice) override {
        if (choice == 0) {
            // The price is read from the catalogue when the choice is applied, so this event
            // follows a price change there by itself.
            Pay(-CStoreCatalog::GetPrice(kCortisoneCream));
            g_SoundManager.PlaySound(eSound_Doorbell_01);
            g_VillagerManager.InfectFamily(eSymptom_SkinRash, kRashChance);
            EventRules::AddToItemBelt(kCortisoneCream, 1);  // nothing when the belt is full
        } else {
            g_VillagerManager.InfectFamily(eSymptom_SkinRash, kRashChance);
        }
    }
};

// Choice 0 costs a flat 60 coins. Any other choice is free but asks for 8 dirt smudges in the
// house.
class CEventRanOutOfDiapers : public CDoorEvent {
public:
    CEventRanOutOfDiapers() : CDoorEvent(eEventRanOutOfDiapersTitle, 0) {}
    bool Prepare() override { return EventRule::Baby(*this); }
    void ApplyChoice(int choice) override {
        if (choice == 0)
            Pay(-60);
        else
            g_CollectableItem.AddDirtSmudges(8);
    }
};

// Choice 0 pays the store price of the cream and ends there; the cream is used up in the story, so
// nothing goes on the item belt.
class CEventDiaperRash : public CDoorEvent {
public:
    CEventDiaperRash() : CDoorEvent(eEventDiaperRashTitle, 0) {}
    bool Prepare() override { return EventRule::Baby(*this); }
    // Without the cream nobody sleeps: the grown-ups are worn out and nap.
    void ApplyChoice(int choice) override {
        if (choice == 0) {
            Pay(-CStoreCatalog::GetPrice(kCortisoneCream));
            return;
        }
        g_VillagerManager.AddEnergyToAll(-10, true);
        // The lower bound is inclusive and the upper one open: a member aged 360 drops its plan
        // and naps, one aged 359 carries on.
        EventRules::StartGroup(eBehavior_TakingNap, 360, kNoAgeBound);
    }
};

// Choice 0 lifts the mood by 15; any other choice makes the young ones drop their plans for a
// tantrum.
class CEventBinky : public CDoorEvent {
public:
    CEventBinky() : CDoorEvent(eEventBinkyTitle, 0) {}
    bool Prepare() override { return EventRule::Baby(*this); }
    // Left unfound, the Binky sets off the children.
    void ApplyChoice(int choice) override {
        if (choice == 0)
            g_VillagerManager.AddMoodToAll(15, false);
        else
            EventRules::StartGroup(eBehavior_HavingTantrum, kNoAgeBound, kChildAge);
    }

private:
    // Used as the exclusive upper bound of StartGroup: a child of 279 has the tantrum, one of 280
    // does not.
    static constexpr int kChildAge = 280;
};

// A free sample on the item belt: one of `kinds` items from `first`, a store pack of it.
class CSamplePackage : public CDoorEvent {
public:
    // The kinds must have consecutive item numbers, because the roll is simply added to the first
    // one.
    CSamplePackage(int title, int first, int kinds)
        : CDoorEvent(title, kPortraitAtDoor), m_first(first), m_kinds(kinds) {}
    bool Prepare() override { return EventRule::AnyoneBelt(*this); }
    void ApplyChoice(int choice) override {
        if (choice != 0) return;
        // The item is rolled once and kept, since the pack count on the next line must belong to
        // the same item. With a first item of 24 and 6 kinds, rolls of 0 to 5 give items 24 to 29.
        const int item = m_first + r(m_kinds);
        EventRules::AddToItemBelt(item, CStoreCatalog::GetPackCount(item));
    }

private:
    int m_first, m_kinds;
};

// Items 24 to 29, each equally likely.
class CEventASmallPackage : public CSamplePackage {
public:
    CEventASmallPackage() : CSamplePackage(eEventASmallPackageTitle, 24, 6) {}  // medicines
};

// Items 4 to 7; the organic range of the green bag starts right after, at 8, so a fifth kind here
// would reach into it.
class CEventAMediumBrownBox : public CSamplePackage {
public:
    CEventAMediumBrownBox() : CSamplePackage(eEventAMediumBrownBoxTitle, 4, 4) {}  // groceries
};

// Items 8 to 11, directly after the ordinary groceries.
class CEventACealedGreenBag : public CSamplePackage {
public:
    CEventACealedGreenBag() : CSamplePackage(eEventACealedGreenBagTitle, 8, 4) {}  // organic groceries
};

class CEventATinyWhiteBox : public CDoorEvent {
public:
    CEventATinyWhiteBox() : CDoorEvent(eEventATinyWhiteBoxTitle, kPortraitAtDoor) {}
    bool Prepare() override { return EventRule::Anyone(*this); }
    // The ants take a third of the food.
    void ApplyChoice(int choice) override {
        // Whole-number division rounds down: 20 units lose 6, and 2 units lose none. FoodUnits
        // never gives a negative count, so the minus sign can't turn the loss into a gain.
        if (choice == 0) CPantry::AddFood(-(EventRules::FoodUnits() / 3));
    }
};

// Choice 0 buys one of two beds at a fixed price; any other choice changes nothing.
class CEventTheWrongAddress : public CDoorEvent {
public:
    CEventTheWrongAddress() : CDoorEvent(eEventTheWrongAddressTitle, kPortraitAtDoor) {}
    bool Prepare() override { return EventRule::Anyone(*this); }
    // A children's bed for storage; a full storage gives the money back.
    void ApplyChoice(int choice) override {
        if (choice != 0) return;
        Pay(-kPrice);
        // Rolls of 50 to 99 give object 436 and 0 to 49 give 437, an even chance.
        const int bed = r(100) >= 50 ? 436 : 437;
        // AddObject answers false when the bed found no place. The same price is then paid back,
        // so the balance ends where it began.
        if (!CHouseObjects::AddObject(bed)) Pay(kPrice);
    }

private:
    static constexpr int kPrice = 100;
};

class CEventTheDeliveryTruck : public CDoorEvent {
public:
    CEventTheDeliveryTruck() : CDoorEvent(eEventTheDeliveryTruckTitle, kPortraitAtDoor) {}
    bool Prepare() override { return EventRule::Anyone(*this); }
    // The award is rolled whatever the choice, but only a choice other than 0 pays it out. It runs
    // from 20 to 160 in steps of 20: a roll of 0 gives 20, a roll of 7 gives 160.
    void ComputeChoiceAward(int) override { Award = (r(8) + 1) * 20; }
    void ApplyChoice(int choice) override {
        if (choice != 0) {
            Pay(Award);
            return;
        }
        const int roll = r(100);
        // Rolls 0 to 32 give 539, 33 to 65 give 538 and 66 to 99 give 537, so the last is likelier
        // by one in a hundred.
        const int painting = roll < 33 ? 539 : (roll >= 66 ? 537 : 538);
        // The result is not needed: the painting was free, so there is no price to give back if it
        // finds no place.
        CHouseObjects::AddObject(painting);
    }
};

class CEventTheWaterPressureSurge : public CDoorEvent {
public:
    CEventTheWaterPressureSurge() : CDoorEvent(eEventTheWaterPressureSurgeTitle, 0) {}
    bool Prepare() override { return EventRule::Anyone(*this); }
    // Closed faucets: the sinks leak, the first bathroom's toilet and shower clog.
    void ApplyChoice(int choice) override {
        // Choice 0 leaves the house as it was.
        if (choice == 0) return;
        for (int slot : {28, 29, 31, 26, 27}) CEnvironment::Activate(slot);
    }
};

// The number of sick members is carried in m_sick from ComputeChoiceAward through GetResultText to
// ApplyChoice. Rolling again in a later step could make the text and the outcome disagree.
class CEventThePowerFailure : public CDoorEvent {
public:
    CEventThePowerFailure() : CDoorEvent(eEventThePowerFailureTitle, 0) {}
    bool Prepare() override {
        // Clears the count of an earlier round, should the same object be prepared again.
        m_sick = 0;
        return EventRule::Anyone(*this);
    }
    // Who gets an upset stomach is known when the chance is taken, so the result can
    // say so; the stomach aches come on OK.
    void ComputeChoiceAward(int choice) override {
        if (choice == 0) return;
        // The first roll sets the limit of the second, which favours small numbers: a limit of 3
        // gives 0 to 2 sick members, a limit of 2 only 0 or 1.
        const int bound = r(4);
        m_sick = r(bound);
    }
    int GetResultText(int choice) override {
        if (choice == 0) return eEventThePowerFailureResultA;
        // The text tells only whether somebody falls ill, not how many.
        return m_sick > 0 ? eEventThePowerFailureResultB2 : eEventThePowerFailureResultB1;
    }
    void ApplyChoice(int choice) override {
        // The router fails whichever choice was made, so this stands before the branch.
        CEnvironment::Activate(kRouterFailure);
        if (choice == 0) {
            CPantry::Reset(true);
            return;
        }
        for (int i = 0; i < m_sick; ++i) {
            // Each round draws a member afresh, and nothing in this loop rules out one drawn
            // before. The count is therefore the most that can fall ill, not an exact number. A
            // slot of -1 means nobody was found, and the round is skipped.
            const int slot = g_VillagerManager.RandomFamilySlot(false);
            if (slot != -1) g_VillagerManager.GetFamilyMember(slot).Stats.StartSymptom(eSymptom_StomachAche);
        }
    }

private:
    static constexpr int kRouterFailure = 23;
    int m_sick = 0;
};

}  // namespace

// The event classes live in the unnamed namespace, so this is the one way for other files to
// create them, and a new class needs a case here. An index that belongs to another group of events
// gives nullptr, which the caller must expect.
std::unique_ptr<CIslandEvent> NewDoorFindEvent(int index) {
    switch (index) {
        case eEvent_TheLittleVisitor1: return std::make_unique<CEventTheLittleVisitor1>();
        case eEvent_TheLittleVisitor2: return std::make_unique<CEventTheLittleVisitor2>();
        case eEvent_EPAVisit: return std::make_unique<CEventEPAVisit>();
        case eEvent_ChemicalManifest: return std::make_unique<CEventChemicalManifest>();
        case eEvent_RanOutOfDiapers: return std::make_unique<CEventRanOutOfDiapers>();
        case eEvent_DiaperRash: return std::make_unique<CEventDiaperRash>();
        case eEvent_Binky: return std::make_unique<CEventBinky>();
        case eEvent_ASmallPackage: return std::make_unique<CEventASmallPackage>();
        case eEvent_AMediumBrownBox: return std::make_unique<CEventAMediumBrownBox>();
        case eEvent_ACealedGreenBag: return std::make_unique<CEventACealedGreenBag>();
        case eEvent_ATinyWhiteBox: return std::make_unique<CEventATinyWhiteBox>();
        case eEvent_TheWrongAddress: return std::make_unique<CEventTheWrongAddress>();
        case eEvent_TheDeliveryTruck: return std::make_unique<CEventTheDeliveryTruck>();
        case eEvent_TheWaterPressureSurge: return std::make_unique<CEventTheWaterPressureSurge>();
        case eEvent_ThePowerFailure: return std::make_unique<CEventThePowerFailure>();
        default: return nullptr;
    }
}

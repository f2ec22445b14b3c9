// Two-choice events at the door: children selling things, services, trainers and
// counsellors for the working parents, a lottery ticket, a talent scout, contests and a
// collector who buys the whole collection.
#include <memory>

#include <initializer_list>

#include "core/CGoalTracker.h"
#include "core/CPantry.h"
#include "core/CSoundManager.h"
#include "core/strings/eStringsEvents.h"
#include "engine/qevUtil.h"
#include "events/EventBases.h"
#include "events/EventRules.h"
#include "events/eEvent.h"
#include "villagers/CVillager.h"
#include "villagers/eHealth.h"
#include "world/CEnvironment.h"
#include "world/yard/CCollectableItem.h"

namespace {

using EventRules::Pay;

// Pose for the events that show somebody at the door; the others pass 0.
constexpr int kPortraitAtDoor = 8;

// Taken as a roll from 0 to n - 1, so that r(100) < 33 holds for 33 of 100 rolls.
int r(int n) { return qevRandom(n); }

// The first type of each collectible set.
constexpr int kSets[5] = {79, 91, 103, 134, 146};
// Must stay equal to the first entry of kSets, since the bug whisperer counts its insect types
// from here.
constexpr int kInsects = 79;

// Both choices cost coins: 10 for choice 0, with a risk of stomach ache, and 45 for any other,
// without the risk.
class CEventBoySellingCupcakes : public CDoorEvent {
public:
    CEventBoySellingCupcakes() : CDoorEvent(eEventBoySellingCupcakesTitle, 0) {}
    bool Prepare() override { return EventRule::Anyone(*this); }
    void ApplyChoice(int choice) override {
        if (choice == 0) {
            Pay(-10);
            // Rolls 0 to 49 bring the ache, half of the cases. Without a Villager nobody falls
            // ill, but the 10 coins are spent all the same.
            if (r(100) < 50 && Villager) Villager->Stats.StartSymptom(eSymptom_StomachAche);
        } else {
            Pay(-45);
        }
    }
};

class CEventGirlSellingMagazines : public CDoorEvent {
public:
    CEventGirlSellingMagazines() : CDoorEvent(eEventGirlSellingMagazinesTitle, 0) {}
    bool Prepare() override { return EventRule::AnyoneBelt(*this); }
    // A trade magazine of the kitchen, the office or the workshop.
    void ApplyChoice(int choice) override {
        if (choice != 0) return;
        Pay(-20);
        // Rolls of 0 to 2 give items 52 to 54, so the three magazines must keep consecutive item
        // numbers.
        EventRules::AddToItemBelt(52 + r(3), 1);
    }
};

// Choice 0 pays 75 coins for three animal sounds and two attempts to place an insect; any other
// choice does nothing.
class CEventTheBugWhisperer : public CDoorEvent {
public:
    CEventTheBugWhisperer() : CDoorEvent(eEventTheBugWhispererTitle, 0) {}
    bool Prepare() override { return EventRule::Anyone(*this); }
    void ApplyChoice(int choice) override {
        if (choice != 0) return;
        Pay(-75);
        g_SoundManager.PlaySound(eSound_Babygurgle2);
        g_SoundManager.PlaySound(eSound_Bird2b);
        g_SoundManager.PlaySound(eSound_Bird4);
        // Two insects in the back yard; a place already taken keeps what lies there.
        for (int i = 0; i < 2; ++i) {
            // Gives types 79 to 90. The next set starts at 91, so a larger roll would produce
            // finds that are not insects.
            const int type = kInsects + r(12);
            // The spot lies within x 1212 to 1471 and y 1829 to 1954, and both insects are placed
            // independently.
            const int x = 1212 + r(260);
            const int y = 1829 + r(126);
            g_CollectableItem.SpawnCollectible(type, x, y, false);
        }
    }
};

// The prize depends on how many collectibles are owned. GetResultText and ApplyChoice each work
// out the step for themselves, so the limits 10 and 21 must be changed in both.
class CEventCollectingContest : public CDoorEvent {
public:
    CEventCollectingContest() : CDoorEvent(eEventCollectingContestTitle, 0) {}
    bool Prepare() override { return EventRule::Grown(*this); }
    int GetResultText(int choice) override {
        if (choice != 0) return eEventCollectingContestResultB;
        // Up to 9 collectibles give the first text, 10 to 20 the second, and 21 or more the third.
        const int n = g_CollectableItem.CountOwnedCollectibles();
        if (n < 10) return eEventCollectingContestResultA1;
        if (n < 21) return eEventCollectingContestResultA2;
        return eEventCollectingContestResultA3;
    }
    void ApplyChoice(int choice) override {
        if (choice != 0) return;
        Pay(-10);
        const int n = g_CollectableItem.CountOwnedCollectibles();
        // With the entry fee of 10 already taken, the three steps leave a gain of 0, 40 or 90
        // coins.
        Pay(n < 10 ? 10 : (n < 21 ? 50 : 100));
    }
};

class CEventAdultProof : public CDoorEvent {
public:
    CEventAdultProof() : CDoorEvent(eEventAdultProofTitle, 0) {}
    bool Prepare() override { return EventRule::GrownKids(*this); }
    // The specialist gets hurt before he starts: only his doctor's bill is paid.
    void ApplyChoice(int choice) override {
        // Any other choice costs nothing.
        if (choice == 0) Pay(-50);
    }
};

// The ticket is rolled when it is bought and paid for on OK.
class CEventASratchOffLotteryTicket : public CDoorEvent {
public:
    CEventASratchOffLotteryTicket() : CDoorEvent(eEventASratchOffLotteryTicketTitle, kPortraitAtDoor) {}
    bool Prepare() override {
        // Clears the last ticket's outcome, so that a new round can't show or pay an old win.
        Award = 0;
        m_won = false;
        return EventRule::Lotto(*this);
    }
    void ComputeChoiceAward(int choice) override {
        if (choice != 0) return;
        // Rolled once, before the result text, and kept in m_won; the text and the payment then
        // speak of the same ticket.
        m_won = r(100) < 33;
        if (m_won) {
            // Rolls of 0 to 9 become 1 to 10 tens, so a win is worth 10 to 100 coins and never
            // nothing.
            const int tens = r(10) + 1;
            Award = tens * 10;
        } else {
            Award = 0;
        }
    }
    int GetResultText(int choice) override {
        if (choice != 0) return eEventASratchOffLotteryTicketResultB;
        return m_won ? eEventASratchOffLotteryTicketResultA2 : eEventASratchOffLotteryTicketResultA1;
    }
    void ApplyChoice(int choice) override {
        if (choice != 0) return;
        // The price is taken from winners too: a win of 10 still loses 10 coins, 20 breaks even,
        // and 100 leaves a gain of 80.
        Pay(-20);
        if (Award > 0) Pay(Award);
    }

private:
    // Outcome of the last roll, read by GetResultText; the coins themselves are in Award.
    bool m_won = false;
};

// Choice 0 gives up the child for 500 coins. The child leaves the household for good as far as
// this event goes, since nothing here brings it back.
class CEventTheTalentScout : public CDoorEvent {
public:
    CEventTheTalentScout() : CDoorEvent(eEventTheTalentScoutTitle, kPortraitAtDoor) {}
    bool Prepare() override {
        // The sum is fixed and set before the choice is made, unlike the rolled awards of the
        // lottery and the beauty contest.
        Award = 500;
        return EventRule::Child(*this);
    }
    void ApplyChoice(int choice) override {
        // Without a child nothing is paid either, so the coins can't come without somebody
        // leaving.
        if (choice != 0 || !Villager) return;
        // The plan is dropped first, so the child doesn't leave the household with unfinished
        // steps.
        Villager->Plan.Clear(*Villager, false);
        Villager->MarkMovedOut();
        Pay(Award);
    }
};

// Works like the lottery ticket: Prepare clears the outcome, ComputeChoiceAward rolls it, and the
// text and payment read it. The prize, though, is a fixed 100.
class CEventTheBeautyContest : public CDoorEvent {
public:
    CEventTheBeautyContest() : CDoorEvent(eEventTheBeautyContestTitle, kPortraitAtDoor) {}
    bool Prepare() override {
        Award = 0;
        m_won = false;
        return EventRule::Child(*this);
    }
    void ComputeChoiceAward(int choice) override {
        if (choice != 0) return;
        m_won = r(100) < 33;
        Award = m_won ? 100 : 0;
    }
    int GetResultText(int choice) override {
        if (choice != 0) return eEventTheBeautyContestResultB;
        // Here the first text is the win and the second the loss, the other way round from the
        // lottery ticket.
        return m_won ? eEventTheBeautyContestResultA1 : eEventTheBeautyContestResultA2;
    }
    void ApplyChoice(int choice) override {
        if (choice != 0) return;
        Pay(-10);
        // After the fee of 10, a win leaves a gain of 90. A loss calls Pay with 0, which moves no
        // coins.
        Pay(Award);
    }

private:
    bool m_won = false;
};

// Cleaning services: the price, then every mess group they take away.
class CCleaningService : public CDoorEvent {
public:
    // The group numbers are copied into a member array because the storage behind an
    // initializer_list does not outlive the constructor call.
    CCleaningService(int title, int pose, int price, std::initializer_list<int> groups)
        : CDoorEvent(title, pose), m_price(price), m_count(0) {
        for (int g : groups)
            if (m_count < 5) m_groups[m_count++] = g;
    }
    bool Prepare() override { return EventRule::Anyone(*this); }
    void ApplyChoice(int choice) override {
        if (choice != 0) return;
        Pay(-m_price);
        // Only the first m_count places are used; the rest hold 0 and must not be passed on as
        // groups. The price is due even if there is no mess to remove.
        for (int i = 0; i < m_count; ++i) g_CollectableItem.RemoveMessGroup(m_groups[i]);
    }

private:
    int m_price;
    int m_groups[5] = {};
    // Number of filled places in m_groups, counted up from 0 in the constructor.
    int m_count;
};

// Group numbers as RemoveMessGroup takes them; the services below differ only in which of these
// they list and in price.
constexpr int kSocks = 115, kWrappers = 121, kWeeds = 125, kCobwebs = 129, kSmudges = 131;

// Clears the weeds alone, for 20 coins.
class CEventLandscapingServices : public CCleaningService {
public:
    CEventLandscapingServices() : CCleaningService(eEventLandscapingServicesTitle, kPortraitAtDoor, 20, {kWeeds}) {}
};

// Clears the other four groups for the same 20 coins and leaves the weeds.
class CEventHouseKeepingServices : public CCleaningService {
public:
    CEventHouseKeepingServices()
        : CCleaningService(eEventHouseKeepingServicesTitle, 0, 20, {kSocks, kWrappers, kCobwebs, kSmudges}) {}
};

// All five groups for 50 coins. This fills m_groups completely, so a sixth group would need a
// larger array.
class CEventTotalHouseCarePackageServices : public CCleaningService {
public:
    CEventTotalHouseCarePackageServices()
        : CCleaningService(eEventTotalHouseCarePackageServicesTitle, 0, 50,
                           {kSocks, kWrappers, kCobwebs, kSmudges, kWeeds}) {}
};

// The offer is worked out in Prepare and paid in ApplyChoice, after which the whole collection is
// gone.
class CEventTheCollector : public CDoorEvent {
public:
    CEventTheCollector() : CDoorEvent(eEventTheCollectorTitle, 0) {}
    // Each owned type counts once, by its rarity, over all five sets.
    bool Prepare() override {
        // The rule's answer is not used here; its success is read from Villager in the return
        // below.
        EventRule::Anyone(*this);
        Award = 0;
        for (int set : kSets) {
            // Each call sets just one of the three rarity flags, so a type gets a single weight of
            // 20, 30 or 100. Three types of the first rarity, two of the second and one of the
            // third make 60 + 60 + 100 = 220 coins.
            Award += 20 * g_CollectableItem.CountOwnedInSet(set, true, false, false);
            Award += 30 * g_CollectableItem.CountOwnedInSet(set, false, true, false);
            Award += 100 * g_CollectableItem.CountOwnedInSet(set, false, false, true);
        }
        // The collector comes only if at least one type of the set starting at 103 or at 134 is
        // owned, of whatever rarity. Finds from the other three sets raise the price but don't
        // bring him.
        const bool wanted = g_CollectableItem.CountOwnedInSet(103, true, true, true) >= 1 ||
                            g_CollectableItem.CountOwnedInSet(134, true, true, true) >= 1;
        return Villager != nullptr && wanted;
    }
    void ApplyChoice(int choice) override {
        if (choice != 0) return;
        // Award was fixed in Prepare, so emptying the collection on the next line can't change the
        // sum.
        Pay(Award);
        g_CollectableItem.ClearCollection();
        // Progress of these five goals is set back together with the collection, so it doesn't
        // outlast the finds that were sold.
        for (int goal : {74, 75, 76, 93, 94}) CGoalTracker::ResetProgress(goal);
    }
};

class CEventProfessionalCareerTraining : public CDoorEvent {
public:
    CEventProfessionalCareerTraining() : CDoorEvent(eEventProfessionalCareerTrainingTitle, 0) {}
    bool Prepare() override { return EventRule::ParentAbove(*this, 255); }
    void ApplyChoice(int choice) override {
        if (choice != 0) return;
        Pay(-250);
        // The fee of 250 is taken in either case, but the career step needs a Villager to work on.
        if (Villager) Villager->Career.Work(*Villager, false, true);
    }
};

class CEventTheTrainer : public CDoorEvent {
public:
    CEventTheTrainer() : CDoorEvent(eEventTheTrainerTitle, 0) {}
    bool Prepare() override { return EventRule::ParentAbove(*this, 5); }
    // The "trainer" empties the refrigerator, whatever it held.
    void ApplyChoice(int choice) override {
        if (choice != 0) return;
        Pay(-5);
        // Taking away exactly what FoodUnits reports brings the stock to zero. A damaged negative
        // count is reported as 0, so nothing is added or taken in that case.
        CPantry::AddFood(-EventRules::FoodUnits());
    }
};

// Choice 0 takes no coins; what it costs is the four states it sets off in the house.
class CEventTheCookingClass : public CDoorEvent {
public:
    CEventTheCookingClass() : CDoorEvent(eEventTheCookingClassTitle, 0) {}
    bool Prepare() override { return EventRule::Anyone(*this); }
    void ApplyChoice(int choice) override {
        if (choice != 0) return;
        for (int slot : {48, 15, 14, 34}) CEnvironment::Activate(slot);
    }
};

class CEventCareerChangeCouncelor : public CDoorEvent {
public:
    CEventCareerChangeCouncelor() : CDoorEvent(eEventCareerChangeCouncelorTitle, 0) {}
    bool Prepare() override { return EventRule::Parent(*this); }
    void ApplyChoice(int choice) override {
        // The advice is free, and without a Villager the choice has no effect.
        if (choice == 0 && Villager) Villager->Career.Randomize();
    }
};

// Choice 0 trades 25 coins for 100 pantry units, four units a coin; any other choice changes
// nothing.
class CEventTheSchoolFundraiser : public CDoorEvent {
public:
    CEventTheSchoolFundraiser() : CDoorEvent(eEventTheSchoolFundraiserTitle, 0) {}
    bool Prepare() override { return EventRule::Parent(*this); }
    void ApplyChoice(int choice) override {
        if (choice != 0) return;
        Pay(-25);
        CPantry::AddFood(100);
    }
};

}  // namespace

// Creates the events of this file, whose classes can't be named elsewhere. Each call hands the
// caller a new object of its own, or nullptr for an index not listed, so a class without a case
// here can never appear.
std::unique_ptr<CIslandEvent> NewDoorOfferEvent(int index) {
    switch (index) {
        case eEvent_BoySellingCupcakes: return std::make_unique<CEventBoySellingCupcakes>();
        case eEvent_GirlSellingMagazines: return std::make_unique<CEventGirlSellingMagazines>();
        case eEvent_TheBugWhisperer: return std::make_unique<CEventTheBugWhisperer>();
        case eEvent_CollectingContest: return std::make_unique<CEventCollectingContest>();
        case eEvent_AdultProof: return std::make_unique<CEventAdultProof>();
        case eEvent_ASratchOffLotteryTicket: return std::make_unique<CEventASratchOffLotteryTicket>();
        case eEvent_TheTalentScout: return std::make_unique<CEventTheTalentScout>();
        case eEvent_TheBeautyContest: return std::make_unique<CEventTheBeautyContest>();
        case eEvent_LandscapingServices: return std::make_unique<CEventLandscapingServices>();
        case eEvent_HouseKeepingServices: return std::make_unique<CEventHouseKeepingServices>();
        case eEvent_TotalHouseCarePackageServices: return std::make_unique<CEventTotalHouseCarePackageServices>();
        case eEvent_TheCollector: return std::make_unique<CEventTheCollector>();
        case eEvent_ProfessionalCareerTraining: return std::make_unique<CEventProfessionalCareerTraining>();
        case eEvent_TheTrainer: return std::make_unique<CEventTheTrainer>();
        case eEvent_TheCookingClass: return std::make_unique<CEventTheCookingClass>();
        case eEvent_CareerChangeCouncelor: return std::make_unique<CEventCareerChangeCouncelor>();
        case eEvent_TheSchoolFundraiser: return std::make_unique<CEventTheSchoolFundraiser>();
        default: return nullptr;
    }
}

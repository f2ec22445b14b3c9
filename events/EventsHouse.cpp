// Simple events of the house pool: callers who collect a fee or hand over a grant, old
// notes that tell the story of the house's first owners, and happenings that bring the
// family together, spread allergies, blow trash around or let weeds grow.
#include <memory>

#include "core/eStringId.h"
#include "core/strings/eStringsEvents.h"
#include "engine/qevUtil.h"
#include "events/EventBases.h"
#include "events/EventRules.h"
#include "events/eEvent.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"
#include "villagers/eHealth.h"
#include "world/CHouseObjects.h"
#include "world/yard/CCollectableItem.h"

namespace {

using EventRules::Pay;
using EventRules::StartGroup;

// Passed to StartGroup for both age limits by the events below, so the group is not narrowed by
// age.
constexpr int kNoAgeBound = CVillagerManager::kNoAgeBound;
constexpr int kTVZone = 13;
constexpr int kGrillZone = 15;

// The result runs from 0 to n - 1, which is why the amounts below add 1 or a base value: r(4) + 1
// gives 1 to 4.
int r(int n) { return qevRandom(n); }

// The old notes about the first owners: nothing but their text.
class CHouseNote : public CHouseEvent {
public:
    using CHouseEvent::CHouseEvent;
    // A note overrides neither ComputeAward nor Apply, so whatever CHouseEvent does there also
    // holds for the notes. A note that should move coins or change the family needs its own
    // overrides.
    bool Prepare() override { return EventRule::Always(*this); }
};

// A fee that grows with the family. With three dependants Award becomes 30 and OK leads to
// Pay(-30).
class CEventTheNCA : public CHouseEvent {
public:
    CEventTheNCA() : CHouseEvent(eEventTheNCATitle, eEventTheNCADesc) {}
    bool Prepare() override { return EventRule::RichKids(*this); }
    // Award is stored as a positive number and only Apply turns it into a charge. Keeping the sum
    // in the field means Apply takes the amount worked out here, even if the number of dependants
    // has changed since.
    void ComputeAward() override { Award = g_VillagerManager.CountDependants() * 10; }
    void Apply() override { Pay(-Award); }
};

// The notes differ only in their two string ids; the inherited constructor hands these on to
// CHouseEvent.
class CEventTheAngryNote : public CHouseNote {
public:
    CEventTheAngryNote() : CHouseNote(eEventTheAngryNoteTitle, eEventTheAngryNoteDesc) {}
};

class CEventTheSadNote : public CHouseNote {
public:
    CEventTheSadNote() : CHouseNote(eEventTheSadNoteTitle, eEventTheSadNoteDesc) {}
};

class CEventTheRoomSpecification : public CHouseNote {
public:
    CEventTheRoomSpecification() : CHouseNote(eEventTheRoomSpecificationTitle, eEventTheRoomSpecificationDesc) {}
};

class CEventTheRSVP : public CHouseNote {
public:
    CEventTheRSVP() : CHouseNote(eEventTheRSVPTitle, eEventTheRSVPDesc) {}
};

class CEventTheFuneralBook : public CHouseNote {
public:
    CEventTheFuneralBook() : CHouseNote(eEventTheFuneralBookTitle, eEventTheFuneralBookDesc) {}
};

class CEventTheAdoptionResponse : public CHouseNote {
public:
    CEventTheAdoptionResponse() : CHouseNote(eEventTheAdoptionResponseTitle, eEventTheAdoptionResponseDesc) {}
};

class CEventTheDeed : public CHouseNote {
public:
    CEventTheDeed() : CHouseNote(eEventTheDeedTitle, eEventTheDeedDesc) {}
};

// A fee for the weeds standing in the yard at 5 coins each: four weeds make Award 20 and the
// payment -20.
class CEventTheNAS : public CHouseEvent {
public:
    CEventTheNAS() : CHouseEvent(eEventTheNASTitle, eEventTheNASDesc) {}
    bool Prepare() override { return EventRule::RichWeeds(*this); }
    // The weeds are counted once, here. Weeds pulled or grown before Apply runs no longer alter
    // the fee.
    void ComputeAward() override { Award = g_CollectableItem.WeedCount * 5; }
    void Apply() override { Pay(-Award); }
};

class CEventTheBirdwatcherSociety : public CHouseEvent {
public:
    CEventTheBirdwatcherSociety() : CHouseEvent(eEventTheBirdwatcherSocietyTitle, eEventTheBirdwatcherSocietyDesc) {}
    bool Prepare() override { return EventRule::Always(*this); }
    // One of four equally spaced grants: 25, 50, 75 or 100 coins. The + 1 keeps a draw of 0 from
    // giving an empty grant.
    void ComputeAward() override { Award = (r(4) + 1) * 25; }
    void Apply() override { Pay(Award); }
};

// Works on health alone: Award is not used and no coins move.
class CEventAllergySeason : public CHouseEvent {
public:
    CEventAllergySeason() : CHouseEvent(eEventAllergySeasonTitle, eEventAllergySeasonDesc) {}
    bool Prepare() override { return EventRule::Always(*this); }
    // Three picks; one member may sneeze twice, and a pick that finds nobody is skipped.
    void Apply() override {
        // Each pass draws a member afresh, so the three passes reach between zero and three
        // different people. The null test belongs inside the loop because every draw can fail by
        // itself.
        for (int i = 0; i < 3; ++i)
            if (CVillager* v = EventRules::Member(EventRules::kAnyone)) v->Stats.StartSymptom(eSymptom_RunnyNose);
    }
};

class CEventAdoptionDay : public CHouseEvent {
public:
    CEventAdoptionDay() : CHouseEvent(eEventAdoptionDayTitle, eEventAdoptionDayDesc) {}
    bool Prepare() override { return EventRule::Always(*this); }
    // Does not use Villager: StartGroup gets the behavior and the two open age limits, and nobody
    // is singled out here.
    void Apply() override { StartGroup(eBehavior_Celebrating, kNoAgeBound, kNoAgeBound); }
};

// Can only happen when there is both a family member and a television to be found; Prepare tests
// the two in that order because the search starts at the member's feet.
class CEventTVNight : public CHouseEvent {
public:
    CEventTVNight() : CHouseEvent(eEventTVNightTitle, eEventTVNightDesc) {}
    // A television somewhere in the house, looked for from the chosen member.
    bool Prepare() override {
        Villager = EventRules::Member(EventRules::kAnyone);
        // Must come before the position is read, since Member can return null.
        if (!Villager) return false;
        const qevPoint feet = Villager->GetFeetPosition();
        // Only filled because the search asks for it. The spot found is dropped when Prepare
        // returns, and Apply starts the group without it.
        CObjectSpot spot;
        return CHouseObjects::FindObjectForAction(kTVZone, feet.x, feet.y, spot, true, 0);
    }
    void Apply() override { StartGroup(eBehavior_WatchingTV, kNoAgeBound, kNoAgeBound); }
};

// Unlike the television evening, the search for the grill starts from a fixed point and not from a
// member's feet.
class CEventBBQParty : public CHouseEvent {
public:
    CEventBBQParty() : CHouseEvent(eEventBBQPartyTitle, eEventBBQPartyDesc) {}
    bool Prepare() override {
        // The member picked is kept in Villager but has no say in the result: a null pick does not
        // end Prepare, and nothing below reads the pointer.
        Villager = EventRules::Member(EventRules::kAnyone);
        CObjectSpot spot;
        // The grill search alone decides whether the event can happen. As on the television
        // evening, the spot itself is thrown away.
        return CHouseObjects::FindObjectForAction(kGrillZone, 400, 400, spot, false, 0);
    }
    void Apply() override { StartGroup(eBehavior_Queing, kNoAgeBound, kNoAgeBound); }
};

class CEventTheBrokenWindow : public CHouseEvent {
public:
    CEventTheBrokenWindow() : CHouseEvent(eEventTheBrokenWindowTitle, eEventTheBrokenWindowDesc) {}
    bool Prepare() override { return EventRule::Always(*this); }
    // The sum is drawn at the moment of paying and not in ComputeAward: r(30) gives 0 to 29, so 1
    // to 30 coins. Award plays no part in it.
    void Apply() override { Pay(1 + r(30)); }
};

class CEventThePhotoContest : public CHouseEvent {
public:
    CEventThePhotoContest() : CHouseEvent(eEventThePhotoContestTitle, eEventThePhotoContestDesc) {}
    bool Prepare() override { return EventRule::Crowd(*this); }
    // A prize of 25, 50, 75, 100 or 125 coins, drawn once so that Apply pays the same sum that was
    // stored.
    void ComputeAward() override { Award = (r(5) + 1) * 25; }
    void Apply() override { Pay(Award); }
};

class CEventTheCommunityAssociation : public CHouseEvent {
public:
    CEventTheCommunityAssociation()
        : CHouseEvent(eEventTheCommunityAssociationTitle, eEventTheCommunityAssociationDesc) {}
    bool Prepare() override { return EventRule::Rich(*this); }
    // Between 20 and 100 coins in steps of 20. Award stays positive and the minus sign in Apply
    // makes it a fee.
    void ComputeAward() override { Award = (r(5) + 1) * 20; }
    void Apply() override { Pay(-Award); }
};

class CEventTheBlowingTrash : public CHouseEvent {
public:
    CEventTheBlowingTrash() : CHouseEvent(eEventTheBlowingTrashTitle, eEventTheBlowingTrashDesc) {}
    bool Prepare() override { return EventRule::Always(*this); }
    // Asks for 5 to 12 wrappers, as r(8) adds 0 to 7 to the base of 5.
    void Apply() override { g_CollectableItem.AddWrappers(5 + r(8)); }
};

class CEventTheLawnService : public CHouseEvent {
public:
    CEventTheLawnService() : CHouseEvent(eEventTheLawnServiceTitle, eEventTheLawnServiceDesc) {}
    bool Prepare() override { return EventRule::Always(*this); }
    // Asks for 5 to 12 weeds from the same g_CollectableItem whose WeedCount sets the fee in
    // CEventTheNAS.
    void Apply() override { g_CollectableItem.AddWeeds(5 + r(8)); }
};

}  // namespace

// Builds a fresh event for an index of the house pool and hands its ownership to the caller. An
// index that has no case here gives null, so the result has to be tested before use. The classes
// above sit in an unnamed namespace and can't be named elsewhere, so a new house event can only be
// reached once it has its own case here.
std::unique_ptr<CIslandEvent> NewHouseEvent(int index) {
    switch (index) {
        case eEvent_TheNCA: return std::make_unique<CEventTheNCA>();
        case eEvent_TheAngryNote: return std::make_unique<CEventTheAngryNote>();
        case eEvent_TheSadNote: return std::make_unique<CEventTheSadNote>();
        case eEvent_TheRoomSpecification: return std::make_unique<CEventTheRoomSpecification>();
        case eEvent_TheRSVP: return std::make_unique<CEventTheRSVP>();
        case eEvent_TheFuneralBook: return std::make_unique<CEventTheFuneralBook>();
        case eEvent_TheAdoptionResponse: return std::make_unique<CEventTheAdoptionResponse>();
        case eEvent_TheDeed: return std::make_unique<CEventTheDeed>();
        case eEvent_TheNAS: return std::make_unique<CEventTheNAS>();
        case eEvent_TheBirdwatcherSociety: return std::make_unique<CEventTheBirdwatcherSociety>();
        case eEvent_AllergySeason: return std::make_unique<CEventAllergySeason>();
        case eEvent_AdoptionDay: return std::make_unique<CEventAdoptionDay>();
        case eEvent_TVNight: return std::make_unique<CEventTVNight>();
        case eEvent_BBQParty: return std::make_unique<CEventBBQParty>();
        case eEvent_TheBrokenWindow: return std::make_unique<CEventTheBrokenWindow>();
        case eEvent_ThePhotoContest: return std::make_unique<CEventThePhotoContest>();
        case eEvent_TheCommunityAssociation: return std::make_unique<CEventTheCommunityAssociation>();
        case eEvent_TheBlowingTrash: return std::make_unique<CEventTheBlowingTrash>();
        case eEvent_TheLawnService: return std::make_unique<CEventTheLawnService>();
        default: return nullptr;
    }
}

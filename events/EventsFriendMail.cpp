// E-mails from friends, spammers and the neighbour: small changes of mood or energy, a
// nap, a dance of joy, a collectible in the yard or a change of weather.
#include <memory>

#include "core/CBankAccount.h"
#include "core/CSoundManager.h"
#include "core/eStringId.h"
#include "core/strings/eStringsEvents.h"
#include "engine/qevUtil.h"
#include "events/EventBases.h"
#include "events/eEvent.h"
#include "villagers/CVillager.h"
#include "villagers/eBehavior.h"
#include "villagers/eGender.h"
#include "villagers/eHealth.h"
#include "world/sky/CWeather.h"
#include "world/yard/CCollectableItem.h"

namespace {

// Mail events offer no choice: Prepare decides whether the mail can come, and Apply, where a class
// overrides it, carries out the effect. This mail overrides only Prepare and so adds no effect of
// its own.
class CEventTheSecretAdmirer : public CMailEvent {
public:
    CEventTheSecretAdmirer() : CMailEvent(eEventSecretAdmirerTitle, eEventTheSecretAdmirerDesc) {}
    bool Prepare() override { return EventRule::WorkingAlone(*this); }
};

// Adds only its text and its rule; it changes nothing about the reader.
class CEventIAteSoup : public CMailEvent {
public:
    CEventIAteSoup() : CMailEvent(eEventIAteSoupTitle, eEventIAteSoupDesc) {}
    bool Prepare() override { return EventRule::Working(*this); }
};

// Friends' news that spoils the reader's mood.
class CEnviousMail : public CMailEvent {
public:
    using CMailEvent::CMailEvent;
    // Runs before Apply and leaves the reader in Villager, which the effect below then uses.
    bool Prepare() override { return EventRule::Working(*this); }
    void Apply() override {
        // Apply tests Villager again rather than rely on Prepare having found a reader.
        if (Villager) Villager->Stats.AddMood(-10);
    }
};

// Gets the rule and the loss of 10 mood from CEnviousMail and adds only its texts.
class CEventIAmOnABoat : public CEnviousMail {
public:
    CEventIAmOnABoat() : CEnviousMail(eEventIAmOnABoatTitle, eEventIAmOnABoatDesc) {}
};

// Also differs from its base class in the texts alone.
class CEventSoManyBabies : public CEnviousMail {
public:
    CEventSoManyBabies() : CEnviousMail(eEventSoManyBabiesTitle, eEventSoManyBabiesDesc) {}
};

// Spoils the mood like the envious mails, but has its own rule, a chance of stomach ache and a cry
// of pain.
class CEventOhSoClever : public CMailEvent {
public:
    CEventOhSoClever() : CMailEvent(eEventOhSoCleverTitle, eEventOhSoCleverDesc) {}
    bool Prepare() override { return EventRule::Working750(*this); }
    void Apply() override {
        if (!Villager) return;
        Villager->Stats.AddMood(-10);
        // Rolls 0 to 14 bring the ache, 15 in 100. The sound below is played either way, so it
        // doesn't tell whether the reader fell ill.
        if (qevRandom(100) < 15) Villager->Stats.StartSymptom(eSymptom_StomachAche);
        // Anyone whose gender is not female gets the male sound.
        g_SoundManager.PlaySound(Villager->Identity.Gender == eGender_Female ? eSound_FemalePain1 : eSound_MalePain1);
    }
};

// Good news: the reader's mood rises by 10 and a short dance replaces whatever it was doing.
class CEventStatusSingle : public CMailEvent {
public:
    CEventStatusSingle() : CMailEvent(eEventStatusSingleTitle, eEventStatusSingleDesc) {}
    bool Prepare() override { return EventRule::Working(*this); }
    void Apply() override {
        if (!Villager) return;
        Villager->Stats.AddMood(10);
        // A reference, not a copy: the steps below have to land in the villager's own plan.
        CPlan& plan = Villager->Plan;
        // The old plan goes first; otherwise the dance would be added to steps still waiting in
        // it.
        plan.Clear(*Villager, false);
        plan.AddJoyTwirl(3);
        // The three hops rise by 2 each time, from 14 to 18.
        plan.AddHop(14);
        plan.AddHop(16);
        plan.AddHop(18);
        // Comes last, when the plan holds the whole dance; with the plan still empty there would
        // be no step to start.
        plan.StartStep(*Villager);
    }
};

// The opposite of the envious mails: the same rule, but a gain of 10 mood.
class CEventILostMyPants : public CMailEvent {
public:
    CEventILostMyPants() : CMailEvent(eEventILostMyPantsTitle, eEventILostMyPantsDesc) {}
    bool Prepare() override { return EventRule::Working(*this); }
    void Apply() override {
        if (Villager) Villager->Stats.AddMood(10);
    }
};

// Tires the reader out by 20 energy and sends it to nap.
class CEventBoring : public CMailEvent {
public:
    CEventBoring() : CMailEvent(eEventBoringTitle, eEventBoringDesc) {}
    bool Prepare() override { return EventRule::Working(*this); }
    void Apply() override {
        if (!Villager) return;
        // The energy is taken before the nap starts, so the behaviour begins with the reader
        // already tired.
        Villager->Stats.AddEnergy(-20);
        Villager->StartBehavior(eBehavior_TakingNap, nullptr);
    }
};

// Text only, with the same rule as most of the friends' mails and no effect of its own.
class CEventLikes : public CMailEvent {
public:
    CEventLikes() : CMailEvent(eEventLikesTitle, eEventLikesDesc) {}
    bool Prepare() override { return EventRule::Working(*this); }
};

// The one spam mail here with an award and an Apply of its own; it also has a different rule from
// the CSpamMail group.
class CEventTheSpam1 : public CMailEvent {
public:
    CEventTheSpam1() : CMailEvent(eEventTheSpam1Title, eEventTheSpam1Desc) {}
    bool Prepare() override { return EventRule::NoSpamWorking(*this); }
    // The award is fixed at 0, so the payment in Apply leaves the balance as it is. A different
    // amount set here would be paid out without any further change.
    void ComputeAward() override { Award = 0; }
    // Goes to the bank account directly instead of through EventRules::Pay; the whole-number award
    // is converted because a float is passed on.
    void Apply() override { CBankAccount::AddMoney(float(Award), true); }
};

// Spam without consequences: the subclasses supply a title and a description, and the shared rule
// decides whether they can come. An effect added here would reach all four of them.
class CSpamMail : public CMailEvent {
public:
    using CMailEvent::CMailEvent;
    bool Prepare() override { return EventRule::NoSpam(*this); }
};

class CEventTheSpamBiggerBrain : public CSpamMail {
public:
    CEventTheSpamBiggerBrain() : CSpamMail(eEventTheSpamBiggerBrainTitle, eEventTheSpamBiggerBrainDesc) {}
};

class CEventTheSpamNigerianLottery : public CSpamMail {
public:
    CEventTheSpamNigerianLottery() : CSpamMail(eEventTheSpamNigerianLotteryTitle, eEventTheSpamNigerianLotteryDesc) {}
};

class CEventTheSpamCarInsurance : public CSpamMail {
public:
    CEventTheSpamCarInsurance() : CSpamMail(eEventTheSpamCarInsuranceTitle, eEventTheSpamCarInsuranceDesc) {}
};

class CEventTheSpamWhatsWhat : public CSpamMail {
public:
    CEventTheSpamWhatsWhat() : CSpamMail(eEventTheSpamWhatsWhatTitle, eEventTheSpamWhatsWhatDesc) {}
};

// Common rule for the three old-friend mails, which differ only in text. However angry or kind the
// message, none of them changes the reader's mood here.
class COldFriendMail : public CMailEvent {
public:
    using CMailEvent::CMailEvent;
    bool Prepare() override { return EventRule::Working(*this); }
};

class CEventTheOldFriendGood : public COldFriendMail {
public:
    CEventTheOldFriendGood() : COldFriendMail(eEventTheOldFriendGoodTitle, eEventTheOldFriendGoodDesc) {}
};

class CEventTheOldFriendBad : public COldFriendMail {
public:
    CEventTheOldFriendBad() : COldFriendMail(eEventTheOldFriendBadTitle, eEventTheOldFriendBadDesc) {}
};

class CEventTheOldFriendAngry : public COldFriendMail {
public:
    CEventTheOldFriendAngry() : COldFriendMail(eEventTheOldFriendAngryTitle, eEventTheOldFriendAngryDesc) {}
};

// The one mail in this file that works on the yard rather than on a reader, so its Apply needs no
// Villager.
class CEventTheNeighborCollectible : public CMailEvent {
public:
    CEventTheNeighborCollectible() : CMailEvent(eEventTheNeighborCollectibleTitle, eEventTheNeighborCollectibleDesc) {}
    bool Prepare() override { return EventRule::Always(*this); }
    // A rare find at a random spot; it takes the first collectible place.
    void Apply() override { g_CollectableItem.SpawnCollectible(-1, 0, 0, true); }
};

// Changes the weather for the whole game world, not for one reader; the rule is meant to hold it
// back unless the sky is clear.
class CEventTheNeighborWeather : public CMailEvent {
public:
    CEventTheNeighborWeather() : CMailEvent(eEventTheNeighborWeatherTitle, eEventTheNeighborWeatherDesc) {}
    bool Prepare() override { return EventRule::ClearSky(*this); }
    void Apply() override {
        // The roll below is used as an index, so its bound of 3 must match the number of entries:
        // 0 is rain, 1 snow and 2 fog.
        static const int kKinds[3] = {eWeather_Rain, eWeather_Snow, eWeather_Fog};
        // Kept in a variable because the same kind is needed twice; a second roll could queue snow
        // after rain.
        const int kind = kKinds[qevRandom(3)];
        g_Weather.SetWeather(kind, 0);
        // The machine's weather ends soon and then comes back for a proper spell.
        g_Weather.QueueWeather(kind);
    }
};

}  // namespace

// Makes the mail event for an eEvent index and passes ownership to the caller. An index not listed
// gives nullptr, so the result must be tested before use. The shared bases have no case, as only
// the finished mails are meant to be created.
std::unique_ptr<CIslandEvent> NewFriendMailEvent(int index) {
    switch (index) {
        case eEvent_TheSecretAdmirer: return std::make_unique<CEventTheSecretAdmirer>();
        case eEvent_IAteSoup: return std::make_unique<CEventIAteSoup>();
        case eEvent_IAmOnABoat: return std::make_unique<CEventIAmOnABoat>();
        case eEvent_SoManyBabies: return std::make_unique<CEventSoManyBabies>();
        case eEvent_OhSoClever: return std::make_unique<CEventOhSoClever>();
        case eEvent_StatusSingle: return std::make_unique<CEventStatusSingle>();
        case eEvent_ILostMyPants: return std::make_unique<CEventILostMyPants>();
        case eEvent_Boring: return std::make_unique<CEventBoring>();
        case eEvent_Likes: return std::make_unique<CEventLikes>();
        case eEvent_TheSpam1: return std::make_unique<CEventTheSpam1>();
        case eEvent_TheSpamBiggerBrain: return std::make_unique<CEventTheSpamBiggerBrain>();
        case eEvent_TheSpamNigerianLottery: return std::make_unique<CEventTheSpamNigerianLottery>();
        case eEvent_TheSpamCarInsurance: return std::make_unique<CEventTheSpamCarInsurance>();
        case eEvent_TheSpamWhatsWhat: return std::make_unique<CEventTheSpamWhatsWhat>();
        case eEvent_TheOldFriendGood: return std::make_unique<CEventTheOldFriendGood>();
        case eEvent_TheOldFriendBad: return std::make_unique<CEventTheOldFriendBad>();
        case eEvent_TheOldFriendAngry: return std::make_unique<CEventTheOldFriendAngry>();
        case eEvent_TheNeighborCollectible: return std::make_unique<CEventTheNeighborCollectible>();
        case eEvent_TheNeighborWeather: return std::make_unique<CEventTheNeighborWeather>();
        default: return nullptr;
    }
}

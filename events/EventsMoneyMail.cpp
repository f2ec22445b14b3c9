// E-mails that charge or pay coins: bills, fees, rebates, audits, presents and prizes.
// The amount is fixed when the dialog is built and moved when the player presses OK;
// the family member reading the mail may sigh or cheer at the computer.
#include <memory>

#include <algorithm>

#include "core/CBankAccount.h"
#include "core/eStringId.h"
#include "core/strings/eStringsEvents.h"
#include "engine/qevUtil.h"
#include "events/EventBases.h"
#include "events/EventRules.h"
#include "events/eEvent.h"
#include "villagers/CVillager.h"
#include "world/yard/CCollectableItem.h"

namespace {

using EventRules::eCheerA;
using EventRules::eCheerB;
using EventRules::eSighA;
using EventRules::eSighB;
using EventRules::Pay;
using EventRules::ReaderReacts;

// Gives 0 to n - 1; the smallest and largest amounts below follow from that.
int r(int n) { return qevRandom(n); }

// Keeps the level within 0 to 7, so the callers' factor of level + 1 stays within 1 to 8. Without
// a villager the level counts as 0, which lets ComputeAward run even when nobody was picked. The
// cast gives std::clamp three arguments of one type.
int CareerLevel(const CVillager* v) { return v ? std::clamp(int(v->Career.Level), 0, 7) : 0; }

// The description is the title's next id.
class CMoneyMail : public CMailEvent {
public:
    // Relies on the order of the string ids: moving a title away from its description would show
    // the wrong text. A mail whose two ids are not neighbours has to derive from CMailEvent and
    // name both, as CEventTheLandscapeAward does.
    explicit CMoneyMail(int title) : CMailEvent(title, title + 1) {}
};

// The one charge in this group whose amount is fitted to the account while it is being worked out.
class CEventTheElectricBillError : public CMoneyMail {
public:
    CEventTheElectricBillError() : CMoneyMail(eEventElectricBillErrorTitle) {}
    bool Prepare() override { return EventRule::Always(*this); }
    // Never more than the account holds.
    void ComputeAward() override {
        // Between 5 and 24 coins before the limit is applied.
        Award = 5 + r(20);
        const double balance = EventRules::BalanceAfterInterest();
        // The comparison is made in double so that the fraction counts. With a draw of 13 and a
        // balance of 12.60 the test holds, and the cut to a whole number gives 12, which the
        // account can cover.
        if (double(Award) > balance) Award = int(balance);
    }
    void Apply() override {
        Pay(-Award);
        ReaderReacts(eSighA);
    }
};

// The counterpart of the bill error, with the same draw of 5 to 24 coins. No look at the balance
// is needed, as the coins come in.
class CEventTheElectricBillGift : public CMoneyMail {
public:
    CEventTheElectricBillGift() : CMoneyMail(eEventTheElectricBillGiftTitle) {}
    bool Prepare() override { return EventRule::Always(*this); }
    void ComputeAward() override { Award = 5 + r(20); }
    void Apply() override {
        ReaderReacts(eCheerA);
        Pay(Award);
    }
};

class CEventTheProfessionalFee : public CMoneyMail {
public:
    CEventTheProfessionalFee() : CMoneyMail(eEventTheProfessionalFeeTitle) {}
    bool Prepare() override { return EventRule::Working750(*this); }
    // The spread grows with the career, while the base of 5 stays. At level 0 the fee is 5, 6 or
    // 7; at level 7 it is 5, 13 or 21. It reads Villager, so the reader must have been chosen
    // before this runs.
    void ComputeAward() override { Award = r(3) * (CareerLevel(Villager) + 1) + 5; }
    void Apply() override {
        Pay(-Award);
        ReaderReacts(eSighA);
    }
};

class CEventTheProfessionalBonus : public CMoneyMail {
public:
    CEventTheProfessionalBonus() : CMoneyMail(eEventTheProfessionalBonusTitle) {}
    bool Prepare() override { return EventRule::Working(*this); }
    // The same formula as the fee with a wider draw: 5 to 14 coins at level 0, and up to 9 * 8 + 5
    // = 77 at level 7.
    void ComputeAward() override { Award = r(10) * (CareerLevel(Villager) + 1) + 5; }
    void Apply() override {
        Pay(Award);
        ReaderReacts(eCheerA);
    }
};

// Rewards the reader with career progress in place of coins, so Award is left alone.
class CEventTheProfessionalNetwork : public CMoneyMail {
public:
    CEventTheProfessionalNetwork() : CMoneyMail(eEventTheProfessionalNetworkTitle) {}
    bool Prepare() override { return EventRule::Working(*this); }
    void Apply() override {
        // The loop is the whole body of the test: without a villager no work is done, yet
        // ReaderReacts is still called. Twenty calls are made one after another, so each starts
        // from the career state the last one left.
        if (Villager)
            for (int i = 0; i < 20; ++i) Villager->Career.Work(*Villager, false, false);
        ReaderReacts(eCheerA);
    }
};

class CEventTheProfessionalAward : public CMoneyMail {
public:
    CEventTheProfessionalAward() : CMoneyMail(eEventTheProfessionalAwardTitle) {}
    bool Prepare() override { return EventRule::Working(*this); }
    void Apply() override {
        // A single call with the last flag set, where CEventTheProfessionalNetwork makes twenty
        // with it cleared.
        if (Villager) Villager->Career.Work(*Villager, false, true);
        ReaderReacts(eCheerB);
    }
};

class CEventTheInfringementComplaint : public CMoneyMail {
public:
    CEventTheInfringementComplaint() : CMoneyMail(eEventTheInfringementComplaintTitle) {}
    bool Prepare() override { return EventRule::Working750Half(*this); }
    void Apply() override {
        // Only the progress is wiped; this line leaves Career.Level as it is.
        if (Villager) Villager->Career.Progress = 0;
        ReaderReacts(eSighB);
    }
};

class CEventTheTaxAuditFee : public CMoneyMail {
public:
    CEventTheTaxAuditFee() : CMoneyMail(eEventTheTaxAuditFeeTitle) {}
    bool Prepare() override { return EventRule::Working750Half(*this); }
    // Between 40 and 114 coins, whatever the career level or the balance.
    void ComputeAward() override { Award = 40 + r(75); }
    void Apply() override {
        Pay(-Award);
        ReaderReacts(eSighB);
    }
};

class CEventTheTaxAuditGift : public CMoneyMail {
public:
    CEventTheTaxAuditGift() : CMoneyMail(eEventTheTaxAuditGiftTitle) {}
    bool Prepare() override { return EventRule::Working(*this); }
    // A tenth of the balance, cut down to whole coins: 1234 gives 123, and a balance below 10
    // gives 0. It is taken when the amount is worked out, so later changes to the account do not
    // alter the gift.
    void ComputeAward() override { Award = int(EventRules::BalanceAfterInterest() / 10.0); }
    void Apply() override {
        Pay(Award);
        ReaderReacts(eCheerB);
    }
};

// A plain payment (positive) or charge (negative) of the award on OK.
class CPaymentMail : public CMoneyMail {
public:
    // Names the rule that Prepare will call, so that a subclass can choose one in its constructor
    // and need only supply ComputeAward.
    enum eRule { eAlways, eWorking, eWorking750, eWithTV, eAnyone };
    // The sign is 1 for a payment and -1 for a charge. It is kept apart from the amount so that
    // Award stays positive in the subclasses.
    CPaymentMail(int title, eRule rule, int sign) : CMoneyMail(title), m_rule(rule), m_sign(sign) {}
    bool Prepare() override {
        switch (m_rule) {
            case eAlways: return EventRule::Always(*this);
            case eWorking: return EventRule::Working(*this);
            case eWorking750: return EventRule::Working750(*this);
            case eWithTV: return EventRule::WorkingWithTV(*this);
            case eAnyone: return EventRule::Anyone(*this);
        }
        // Reached only when m_rule matches no case. A rule added to the enum but not to the switch
        // would make Prepare refuse the event each time.
        return false;
    }
    // With Award 35, a sign of 1 pays in 35 coins and a sign of -1 takes 35. There is no
    // ReaderReacts here; a mail whose reader should sigh or cheer needs its own Apply.
    void Apply() override { Pay(m_sign * Award); }

private:
    eRule m_rule;
    int m_sign;
};

class CEventTheGreatAuntPresent : public CPaymentMail {
public:
    CEventTheGreatAuntPresent() : CPaymentMail(eEventTheGreatAuntPresentTitle, eWorking, 1) {}
    // One of 10, 20, 30, 40 or 50 coins.
    void ComputeAward() override { Award = (r(5) + 1) * 10; }
};

class CEventThePreferredCustomer : public CPaymentMail {
public:
    CEventThePreferredCustomer() : CPaymentMail(eEventThePreferredCustomerTitle, eAlways, 1) {}
    // Between 5 and 79 coins.
    void ComputeAward() override { Award = 5 + r(75); }
};

class CEventTheCraftFair : public CPaymentMail {
public:
    CEventTheCraftFair() : CPaymentMail(eEventTheCraftFairTitle, eWorking, 1) {}
    // A narrow range: the draw of 0 to 2 is raised to 7 to 9, which gives 35, 40 or 45 coins.
    void ComputeAward() override { Award = (r(3) + 7) * 5; }
};

// Uses the same rule as CEventTheRebateAccept but moves no coins: the sigh is its whole effect, so
// it derives from CMoneyMail and not from CPaymentMail.
class CEventTheRebateDeny : public CMoneyMail {
public:
    CEventTheRebateDeny() : CMoneyMail(eEventTheRebateDenyTitle) {}
    bool Prepare() override { return EventRule::WorkingWithTV(*this); }
    void Apply() override { ReaderReacts(eSighB); }
};

class CEventTheRebateAccept : public CPaymentMail {
public:
    CEventTheRebateAccept() : CPaymentMail(eEventTheRebateAcceptTitle, eWithTV, 1) {}
    // Fixed, so this is the one payment mail whose amount does not vary.
    void ComputeAward() override { Award = 50; }
};

class CEventTheHelpfulChild : public CPaymentMail {
public:
    CEventTheHelpfulChild() : CPaymentMail(eEventTheHelpfulChildTitle, eWorking, 1) {}
    void ComputeAward() override { Award = 5 + r(50); }
};

class CEventTheBadCookies : public CPaymentMail {
public:
    CEventTheBadCookies() : CPaymentMail(eEventTheBadCookiesTitle, eWorking, -1) {}
    // From 5 to 100 coins in steps of 5; the sign of -1 given to the constructor turns it into a
    // charge.
    void ComputeAward() override { Award = (r(20) + 1) * 5; }
};

class CEventTheOfficeCollectionMower : public CPaymentMail {
public:
    CEventTheOfficeCollectionMower() : CPaymentMail(eEventTheOfficeCollectionMowerTitle, eWorking750, -1) {}
    // From 4 to 40 coins in steps of 4, since r(10) * 4 gives 0 to 36.
    void ComputeAward() override { Award = r(10) * 4 + 4; }
};

class CEventTheOfficeCollectionBaby : public CPaymentMail {
public:
    CEventTheOfficeCollectionBaby() : CPaymentMail(eEventTheOfficeCollectionBabyTitle, eWorking, -1) {}
    void ComputeAward() override { Award = (r(10) + 1) * 5; }
};

class CEventTheLandscapeAward : public CMailEvent {
public:
    CEventTheLandscapeAward() : CMailEvent(eEventTheLandscapeAwardTitle, eEventLandscapeAwardDesc) {}
    bool Prepare() override { return EventRule::WorkingFewWeeds(*this); }
    // Ten coins for each weed fewer than six: a bare yard earns 60, four weeds earn 20, six or
    // more earn nothing. The lower limit of 0 matters, because eight weeds would otherwise give
    // -20 and Pay would turn the prize into a charge.
    void ComputeAward() override { Award = std::max(0, 6 - g_CollectableItem.WeedCount) * 10; }
    void Apply() override {
        Pay(Award);
        ReaderReacts(eCheerB);
    }
};

class CEventTheKiteContest : public CMoneyMail {
public:
    CEventTheKiteContest() : CMoneyMail(eEventTheKiteContestTitle) {}
    bool Prepare() override { return EventRule::Working(*this); }
    // From 8 to 80 coins in steps of 8.
    void ComputeAward() override { Award = r(10) * 8 + 8; }
    void Apply() override {
        Pay(Award);
        ReaderReacts(eCheerB);
    }
};

class CEventTheOverdueBook : public CMoneyMail {
public:
    CEventTheOverdueBook() : CMoneyMail(eEventTheOverdueBookTitle) {}
    bool Prepare() override { return EventRule::Working750(*this); }
    // From 5 to 50 coins in steps of 5, taken by the minus sign in Apply.
    void ComputeAward() override { Award = (r(10) + 1) * 5; }
    void Apply() override {
        Pay(-Award);
        ReaderReacts(eSighB);
    }
};

// The only mail that uses the eAnyone rule. The prize is 5 to 50 coins in steps of 5.
class CEventTheHotDogEatingContest : public CPaymentMail {
public:
    CEventTheHotDogEatingContest() : CPaymentMail(eEventTheHotDogEatingContestTitle, eAnyone, 1) {}
    void ComputeAward() override { Award = (r(10) + 1) * 5; }
};

class CEventTheBakeSale : public CMoneyMail {
public:
    CEventTheBakeSale() : CMoneyMail(eEventTheBakeSaleTitle) {}
    bool Prepare() override { return EventRule::Working(*this); }
    // From 6 to 60 coins in steps of 6.
    void ComputeAward() override { Award = (r(10) + 1) * 6; }
    void Apply() override {
        Pay(-Award);
        ReaderReacts(eSighB);
    }
};

}  // namespace

// Makes a new event for an index of this group; the caller owns it. Other indexes give null, which
// lets the caller tell that the event belongs elsewhere. CMoneyMail and CPaymentMail have no case
// because they are only bases.
std::unique_ptr<CIslandEvent> NewMoneyMailEvent(int index) {
    switch (index) {
        case eEvent_TheElectricBillError: return std::make_unique<CEventTheElectricBillError>();
        case eEvent_TheElectricBillGift: return std::make_unique<CEventTheElectricBillGift>();
        case eEvent_TheProfessionalFee: return std::make_unique<CEventTheProfessionalFee>();
        case eEvent_TheProfessionalBonus: return std::make_unique<CEventTheProfessionalBonus>();
        case eEvent_TheProfessionalNetwork: return std::make_unique<CEventTheProfessionalNetwork>();
        case eEvent_TheProfessionalAward: return std::make_unique<CEventTheProfessionalAward>();
        case eEvent_TheInfringementComplaint: return std::make_unique<CEventTheInfringementComplaint>();
        case eEvent_TheTaxAuditFee: return std::make_unique<CEventTheTaxAuditFee>();
        case eEvent_TheTaxAuditGift: return std::make_unique<CEventTheTaxAuditGift>();
        case eEvent_TheGreatAuntPresent: return std::make_unique<CEventTheGreatAuntPresent>();
        case eEvent_ThePreferredCustomer: return std::make_unique<CEventThePreferredCustomer>();
        case eEvent_TheCraftFair: return std::make_unique<CEventTheCraftFair>();
        case eEvent_TheRebateDeny: return std::make_unique<CEventTheRebateDeny>();
        case eEvent_TheRebateAccept: return std::make_unique<CEventTheRebateAccept>();
        case eEvent_TheHelpfulChild: return std::make_unique<CEventTheHelpfulChild>();
        case eEvent_TheBadCookies: return std::make_unique<CEventTheBadCookies>();
        case eEvent_TheOfficeCollectionMower: return std::make_unique<CEventTheOfficeCollectionMower>();
        case eEvent_TheOfficeCollectionBaby: return std::make_unique<CEventTheOfficeCollectionBaby>();
        case eEvent_TheLandscapeAward: return std::make_unique<CEventTheLandscapeAward>();
        case eEvent_TheKiteContest: return std::make_unique<CEventTheKiteContest>();
        case eEvent_TheOverdueBook: return std::make_unique<CEventTheOverdueBook>();
        case eEvent_TheHotDogEatingContest: return std::make_unique<CEventTheHotDogEatingContest>();
        case eEvent_TheBakeSale: return std::make_unique<CEventTheBakeSale>();
        default: return nullptr;
    }
}

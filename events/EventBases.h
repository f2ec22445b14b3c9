#pragma once
// The event families and their preparation rules, shared by the files that define the
// events. Each file makes its own events by index for the event manager.
#include <memory>

#include "events/CIslandEvent.h"

// An e-mail of the mail pool: a title (the subject line) and a description.
class CMailEvent : public CIslandEvent {
public:
    CMailEvent(int title, int description) : m_title(title), m_description(description) {}
    int GetTitleText() override { return m_title; }
    int GetDescriptionText() override { return m_description; }
    bool IsMessage() override { return true; }

private:
    int m_title, m_description;
};

// A caller, a find or a happening in the house, shown at once.
class CHouseEvent : public CIslandEvent {
public:
    CHouseEvent(int title, int description) : m_title(title), m_description(description) {}
    int GetTitleText() override { return m_title; }
    int GetDescriptionText() override { return m_description; }

private:
    int m_title, m_description;
};

// A visitor or find at the door with two answers. Its texts are consecutive ids: title,
// description, choice A, choice B, then the results (A first).
class CDoorEvent : public CIslandEventChoiceAB {
public:
    CDoorEvent(int title, int portraitPose) : m_title(title), m_pose(portraitPose) {}
    int GetTitleText() override { return m_title; }
    int GetDescriptionText() override { return m_title + 1; }
    int GetChoiceAText() override { return m_title + 2; }
    int GetChoiceBText() override { return m_title + 3; }
    int GetPortraitPose() override { return m_pose; }
    int GetResultText(int choice) override { return choice == 0 ? m_title + 4 : m_title + 5; }

protected:
    int FirstText() const { return m_title; }

private:
    int m_title, m_pose;
};

// Preparation rules. Each sets the event's villager (none where the rule picks nobody).
namespace EventRule {
bool Always(CIslandEvent& e);
bool Working(CIslandEvent& e);         // an adult with a career, not pregnant
bool WorkingAlone(CIslandEvent& e);    // ... in a household of one
bool Working750(CIslandEvent& e);      // ... and 750 coins after the due interest
bool Working750Half(CIslandEvent& e);  // ... and then an even chance
bool NoSpam(CIslandEvent& e);          // no anti-spam software
bool NoSpamWorking(CIslandEvent& e);
bool ClearSky(CIslandEvent& e);
bool WorkingWithTV(CIslandEvent& e);    // a flat-screen TV placed in the house
bool WorkingFewWeeds(CIslandEvent& e);  // at most 5 weeds in the yard
bool Anyone(CIslandEvent& e);
bool AnyoneBelt(CIslandEvent& e);  // ... and a free slot on the item belt
bool Rich(CIslandEvent& e);        // 750 coins after the due interest
bool RichKids(CIslandEvent& e);
bool RichWeeds(CIslandEvent& e);
bool Crowd(CIslandEvent& e);      // more than one in the household
bool Grown(CIslandEvent& e);      // a working adult or an elder
bool GrownKids(CIslandEvent& e);  // ... and at least two dependants
bool Child(CIslandEvent& e);
bool Parent(CIslandEvent& e);  // a working mother or father
bool ParentAbove(CIslandEvent& e, int coins);
bool Lotto(CIslandEvent& e);
bool Orphan(CIslandEvent& e);        // room for a child in the family tree
bool Baby(CIslandEventChoiceAB& e);  // a grown-up and a baby (second villager)
bool EPA(CIslandEvent& e);
}  // namespace EventRule

// Store and decor items the events read.
constexpr int kAntiSpamSoftware = 51;
constexpr int kFlatScreenTV = 499;
constexpr int kBedroom1 = 228;
constexpr int kCortisoneCream = 28;
// Three quarters of the bedroom's price: the EPA's discounted cleanup.
int EPACleanupPrice();

// The events of each family, made by index; none for an index of another family.
std::unique_ptr<CIslandEvent> NewFriendMailEvent(int index);
std::unique_ptr<CIslandEvent> NewMoneyMailEvent(int index);
std::unique_ptr<CIslandEvent> NewHouseEvent(int index);
std::unique_ptr<CIslandEvent> NewDoorOfferEvent(int index);
std::unique_ptr<CIslandEvent> NewDoorFindEvent(int index);

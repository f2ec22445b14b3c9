#pragma once
// One kind of random household happening: an e-mail, a caller or find in the house, or a
// visitor at the door with two answers. The event manager keeps one object of each kind
// for the whole run and shows it again whenever that kind comes up; every showing starts
// with Prepare, which picks the people and decides whether the event may happen now.
#include <cstddef>
#include <cstdint>

class CVillager;

class CIslandEvent {
public:
    static constexpr int kNoText = -1;

    virtual ~CIslandEvent();
    // Picks the villager(s) and tests the conditions; may set the award and ask the bank
    // for its due interest, nothing else.
    virtual bool Prepare() = 0;
    virtual int GetTitleText() = 0;
    virtual int GetDescriptionText() = 0;
    virtual bool HasChoices();
    // True for the e-mails of the mail pool.
    virtual bool IsMessage();
    virtual int GetChoiceAText();
    virtual int GetChoiceBText();
    virtual CVillager* GetVillager();
    virtual CVillager* GetSecondVillager();
    virtual int GetPortraitPose();
    // 0 is choice A, any other value choice B.
    virtual int GetResultText(int choice);
    // The effects, run only when the player closes the dialog with OK.
    virtual void ApplyChoice(int choice);
    virtual void Apply();
    // The amount {award} shows: a two-choice event's when the choice is made, a simple
    // event's when the dialog is built.
    virtual void ComputeChoiceAward(int choice);
    virtual void ComputeAward();
    virtual int GetAward();

    CVillager* Villager = nullptr;
    CVillager* SecondVillager = nullptr;
    int32_t Award = 0;
};

// The base of every event that asks the player to choose between two answers.
class CIslandEventChoiceAB : public CIslandEvent {
public:
    bool HasChoices() override;
    // Prepares first when no villager is set yet.
    CVillager* GetVillager() override;
    CVillager* GetSecondVillager() override;

    CVillager* ChoiceSecondVillager = nullptr;
};

// Fills an event's text (any but the title): {name} and the first gender from the
// event's villager, {name2} and the second gender from its second villager (male when
// there is none), {award} from its award.
void FormatEventText(CIslandEvent& event, int stringId, char* buffer, size_t size);

/*
 * Gives island events neutral defaults: no choices, no text, no effect when applied. Events with
 * two choices report that they have them and prepare their villager on first request.
 * FormatEventText collects villagers and award through the event's getters and fills a text
 * resource with them.
 */
#include "events/CIslandEvent.h"

#include "core/CTextResources.h"
#include "villagers/CVillager.h"
#include "villagers/eGender.h"

CIslandEvent::~CIslandEvent() = default;

bool CIslandEvent::HasChoices() { return false; }
bool CIslandEvent::IsMessage() { return false; }
int CIslandEvent::GetChoiceAText() { return kNoText; }
int CIslandEvent::GetChoiceBText() { return kNoText; }
CVillager* CIslandEvent::GetVillager() { return Villager; }
CVillager* CIslandEvent::GetSecondVillager() { return SecondVillager; }
int CIslandEvent::GetPortraitPose() { return 0; }
int CIslandEvent::GetResultText(int) { return kNoText; }
void CIslandEvent::ApplyChoice(int) {}
void CIslandEvent::Apply() {}
void CIslandEvent::ComputeChoiceAward(int) {}
void CIslandEvent::ComputeAward() {}
int CIslandEvent::GetAward() { return Award; }

bool CIslandEventChoiceAB::HasChoices() { return true; }

CVillager* CIslandEventChoiceAB::GetVillager() {
    // Prepare runs while no villager is set, so a later call returns the one already chosen.
    if (!Villager) Prepare();
    return Villager;
}

CVillager* CIslandEventChoiceAB::GetSecondVillager() { return ChoiceSecondVillager; }

void FormatEventText(CIslandEvent& event, int stringId, char* buffer, size_t size) {
    if (!buffer || size == 0) return;
    // Asked for first, because on a choice event this can run Prepare before the second villager
    // and the award are read.
    const CVillager* first = event.GetVillager();
    const CVillager* second = event.GetSecondVillager();
    const char* name = first ? first->Identity.Name : nullptr;
    const char* name2 = second ? second->Identity.Name : nullptr;
    // A missing villager gives a null name and the male form.
    const bool firstMale = !first || first->Identity.Gender == eGender_Male;
    const bool secondMale = !second || second->Identity.Gender == eGender_Male;
    CTextResources::GetInstance()->FormatString(buffer, size, stringId, name, firstMale, event.GetAward(), name2,
                                                secondMale);
}

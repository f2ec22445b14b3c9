// Neutral stand-ins until the package's real code lands; delete each one as its real definition arrives.
#include "villagers/CVillager.h"
#include "villagers/OneTimeGameFlags.h"

// CVillager.h
void CVillager::AimAt(int, int, int) {}
bool CVillager::StartBehavior(int, void*) {
    return false;
}
void CVillager::InitBehaviorParams() {}
void CVillager::Think() {}
void CVillager::ChooseBehavior() {}
void CVillager::FastForward() {}
void CVillager::CareerWorkPerAgeUnit() {}
void CVillager::ResetPlanAndThink() {}
bool CVillager::NoCareerOrNoZone18() const {
    return false;
}

// OneTimeGameFlags.h
void SetOneTimeGameFlag(int) {}

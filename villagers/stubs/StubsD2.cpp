// Neutral stand-ins until the package's real code lands; delete each one as its real definition arrives.
#include "villagers/CBehaviorTable.h"
#include "villagers/CVillager.h"
#include "villagers/OneTimeGameFlags.h"
#include "villagers/pets/CPetBehaviorTable.h"

// CBehaviorTable.h
CBehaviorTable::CBehaviorTable() {}
CBehaviorTable g_BehaviorTable;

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

// Row template, for both actor kinds.
template <class Actor, int Rows>
void CBehaviorTableOf<Actor, Rows>::Register(int, Script) {}

template <class Actor, int Rows>
void CBehaviorTableOf<Actor, Rows>::RegisterWithArg(int, ScriptWithArg) {}

template <class Actor, int Rows>
bool CBehaviorTableOf<Actor, Rows>::Run(Actor&, int, void*) const {
    return false;
}

template class CBehaviorTableOf<CVillager, eBehavior_NumberOf>;
template class CBehaviorTableOf<CPet, ePetBehavior_NumberOf>;

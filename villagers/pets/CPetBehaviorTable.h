#pragma once
// The pets' behaviour table and scripts. Each script clears the pet's queue, fills it
// with walks, poses, animations and sounds, and starts it; one that finds no spot gives
// up and the pet chooses again a second later.
#include "villagers/CBehaviorTable.h"
#include "villagers/pets/ePetSpecies.h"

class CPet;

class CPetBehaviorTable : public CBehaviorTableOf<CPet, ePetBehavior_NumberOf> {
public:
    CPetBehaviorTable();
};

extern template class CBehaviorTableOf<CPet, ePetBehavior_NumberOf>;
extern CPetBehaviorTable g_PetBehaviorTable;

void PetRoam(CPet& pet, int mode);  // mode 1: only the first three spots
void PetRoamA(CPet& pet);
void PetRoamB(CPet& pet);
void PetRunAndHide(CPet& pet);
void PetRest(CPet& pet);
void PetTurtleFeeding(CPet& pet);
void PetTwirlPlay(CPet& pet);
void PetSpecialAnimNE(CPet& pet);
void PetWanderRest(CPet& pet);
void PetBegAtMeal(CPet& pet);
void PetFollowVillager(CPet& pet);
void PetEatAndRest(CPet& pet);
void PetEatAtPoint(CPet& pet, void* point);  // point: a qevPoint
void PetFollowPet(CPet& pet);
void PetAnimAtSpots(CPet& pet);
void PetSpiderClimb(CPet& pet);
void PetSpecialAnimA(CPet& pet);
void PetSpecialAnimB(CPet& pet);

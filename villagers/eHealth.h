#pragma once
// Symptoms, causes of death and food groups of a villager's stats.

enum eSymptom : int {
    eSymptom_None = -1,
    eSymptom_Hiccups = 0,
    eSymptom_SoreThroat = 1,
    eSymptom_StomachAche = 2,
    eSymptom_Headache = 3,
    eSymptom_Cough = 4,
    eSymptom_SkinRash = 5,
    eSymptom_RunnyNose = 6,
    eSymptom_NumberOf = 7,
};

enum eDeathCause : int {
    eDeathCause_None = -1,
    eDeathCause_Illness = 0,
    eDeathCause_Starvation = 1,
    eDeathCause_OldAge = 2,
};

// Same index as the pantry's food-group flags.
enum eFoodGroup : int {
    eFoodGroup_Grains = 0,
    eFoodGroup_Meats = 1,
    eFoodGroup_Dairy = 2,
    eFoodGroup_FruitsAndVegetables = 3,
    eFoodGroup_NumberOf = 4,
};

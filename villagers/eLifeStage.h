#pragma once
// Ages in age units (20 a year) at which a villager's life changes.

enum eLifeStageAge : int {
    eAge_UnitsPerYear = 20,
    eAge_Newborn = 40,      // age of a baby made at conception
    eAge_Adult = 280,       // full size, adult voice; below it a child
    eAge_Career = 340,      // a new villager of 17 years gets a career
    eAge_Mating = 360,      // may mate; counted as a pregnant adult
    eAge_AdultGroup = 361,  // first age of the adults-only group operations
    eAge_MoveOut = 380,     // without a career a household member leaves
    eAge_GoalStartingOut = 700,
    eAge_ElderHeads = 900,  // drawn with the elder heads; also a goal age
    eAge_GoalLessonsOfLife = 1000,
    eAge_Elder = 1100,  // slower walking and healing, old-age death possible
    eAge_GoalMidlife = 1200,
    eAge_GoalWise = 1300,
    eAge_DeadRemoval = 240,  // units a dead villager lies before its slot is freed
};

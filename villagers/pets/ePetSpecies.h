#pragma once
// Pet species, pet behaviour ids and the pet items of the decor catalogue.

// The hamster and the tarantula are numbered the other way round from their looks.
enum ePetSpecies : int {
    ePetSpecies_Cat = 0,
    ePetSpecies_Dog = 1,
    ePetSpecies_Turtle = 2,
    ePetSpecies_Lizard = 3,
    ePetSpecies_Tarantula = 4,
    ePetSpecies_Hamster = 5,
    ePetSpecies_NumberOf = 6,
};

// Decor item ids of the pets; the look (row of the pet grid) is the id minus 571.
enum ePetItem : int {
    ePetItem_Kitten = 571,
    ePetItem_SnowWhite = 572,
    ePetItem_Tabby = 573,
    ePetItem_HairlessCat = 574,
    ePetItem_FluffyGreyCat = 575,
    ePetItem_Beagle = 576,
    ePetItem_YellowLab = 577,
    ePetItem_BlackLab = 578,
    ePetItem_LonghairPuppy = 579,
    ePetItem_Chihuahua = 580,
    ePetItem_Turtle = 581,
    ePetItem_Lizard = 582,
    ePetItem_Hamster = 583,
    ePetItem_Tarantula = 584,
    ePetItem_First = 571,
    ePetItem_Last = 584,
};

// Pet behaviour ids, rows of the pets' behaviour table; 0, 10 and 12 have no script.
enum ePetBehavior : int {
    ePetBehavior_RoamA = 1,
    ePetBehavior_RoamB = 2,
    ePetBehavior_RunAndHide = 3,
    ePetBehavior_Rest = 4,
    ePetBehavior_TurtleFeeding = 5,
    ePetBehavior_TwirlPlay = 6,
    ePetBehavior_SpecialAnimNE = 7,
    ePetBehavior_WanderRest = 8,
    ePetBehavior_BegAtMeal = 9,
    ePetBehavior_FollowVillager = 11,
    ePetBehavior_EatAndRest = 13,
    ePetBehavior_EatAtPoint = 14,
    ePetBehavior_FollowPet = 15,
    ePetBehavior_AnimAtSpots = 16,
    ePetBehavior_SpiderClimb = 17,
    ePetBehavior_SpecialAnimA = 18,
    ePetBehavior_SpecialAnimB = 19,
    ePetBehavior_NumberOf = 20,
};

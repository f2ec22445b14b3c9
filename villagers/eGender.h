#pragma once
// Gender of a villager or family-tree person.

enum eGender : int {
    eGender_Random = -1,  // makers only: leave it to the roll of the identity
    eGender_Male = 0,
    eGender_Female = 1,
};

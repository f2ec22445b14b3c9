#pragma once
// Numbers of the places in theGameState::ActivitySlots. Each entry holds the slot index of
// the villager using that place, -1 while it is free. The numbers are fixed by the scripts
// that claim and test them; numbers not named here are claimed by nobody.

enum eActivitySlot : int {
    eActivitySlot_Study1 = 1,  // 1..3: tested by the study chooser, claimed by nobody
    eActivitySlot_Study3 = 3,
    eActivitySlot_PlayKitchen1 = 9,  // 9..13: the play-kitchen spots of children
    eActivitySlot_PlayKitchen5 = 13,
    eActivitySlot_DiningSeat1 = 14,  // 14..18: the five dining seats
    eActivitySlot_DiningSeat5 = 18,
    eActivitySlot_Hammock = 20,
    eActivitySlot_Backyard1 = 21,
    eActivitySlot_Backyard2 = 22,
    eActivitySlot_TVSeat1 = 23,  // 23..28: the six seats in front of the television
    eActivitySlot_TVSeat6 = 28,
    eActivitySlot_Computer1 = 29,
    eActivitySlot_Computer2 = 30,
    eActivitySlot_Shower = 34,
    eActivitySlot_Sink1 = 35,  // 35, 36: the first bathroom; 37, 38: the second (item 230)
    eActivitySlot_Sink2 = 36,
    eActivitySlot_Sink3 = 37,
    eActivitySlot_Sink4 = 38,
    eActivitySlot_Toilet = 39,
    eActivitySlot_Workshop1 = 41,  // 41..44: the workshop places
    eActivitySlot_Workshop4 = 44,
    eActivitySlot_KidsSofa = 47,
    eActivitySlot_Construction = 48,  // a house renovation is under way
    eActivitySlot_SecondToilet = 49,
    eActivitySlot_SecondShower = 50,
    eActivitySlot_NumberOf = 51,
};

constexpr int kActivitySlotFree = -1;

/*
 * Gives each named kind of plan step a fixed number written out by hand, so adding or dropping a
 * name never shifts the others.
 */
#pragma once
// Plan-step opcodes. Numbers without a name are never queued and keep their place.

enum ePlanStep : int {
    ePlanStep_None = 0,
    // 1: not used
    ePlanStep_Pose = 2,
    ePlanStep_WalkTo = 3,
    ePlanStep_FollowPath = 4,
    // 5: not used
    ePlanStep_Swim = 6,
    ePlanStep_Dance = 7,
    // 8: not used
    ePlanStep_Work = 9,
    // 10: not used
    ePlanStep_Jump = 11,
    ePlanStep_Hop = 12,
    ePlanStep_Bend = 13,
    ePlanStep_Mate = 14,
    ePlanStep_Stand = 15,
    ePlanStep_SetProp = 16,
    ePlanStep_ClearProp = 17,
    // SetOneTimeGameFlag is the action behind this step; a kind it does not handle changes
    // nothing.
    ePlanStep_SetGameFlag = 18,
    ePlanStep_ChildrenDo = 19,
    ePlanStep_ClaimSlot = 20,
    ePlanStep_ReleaseSlots = 21,
    ePlanStep_EffectAt = 22,
    ePlanStep_EffectOnSelf = 23,
    // 24: not used
    ePlanStep_PoseShakeHead = 25,
    ePlanStep_Sound = 26,
    ePlanStep_StopSounds = 27,
    ePlanStep_Notice = 28,
    // 29: not used
    // 30: not used
    ePlanStep_Cheer = 31,
    ePlanStep_TwirlCW = 32,
    ePlanStep_TwirlCCW = 33,
    ePlanStep_Disco = 34,
    ePlanStep_DoTheMonkey = 35,
    ePlanStep_Revel = 36,
    ePlanStep_LieDown = 37,
    // 38: not used
    // 39: not used
    ePlanStep_JoyTwirl = 40,
    ePlanStep_Anim = 41,
    // On is 42 and off is 44, so the off step cannot be had by adding one to the on step, as it
    // can for the object pair 45 and 46.
    ePlanStep_HouseStateOn = 42,
    // 43: not used
    ePlanStep_HouseStateOff = 44,
    ePlanStep_ObjectOn = 45,
    ePlanStep_ObjectOff = 46,
    // 47: not used
    ePlanStep_MoodUp = 48,
    ePlanStep_MoodDown = 49,
    ePlanStep_HappinessUp = 50,
    ePlanStep_HappinessDown = 51,
    ePlanStep_EnergyUp = 52,
    ePlanStep_EnergyDown = 53,
    ePlanStep_HungerUp = 54,
    ePlanStep_HungerDown = 55,
    ePlanStep_HealthUp = 56,
    ePlanStep_HealthDown = 57,
    ePlanStep_GrimeUp = 58,
    ePlanStep_GrimeDown = 59,
    ePlanStep_BladderUp = 60,
    ePlanStep_BladderDown = 61,
    ePlanStep_AddGarbage = 62,
    ePlanStep_EmptyGarbage = 63,
    ePlanStep_AnimCheckMail = 64,
    ePlanStep_AnimSendMail = 65,
    ePlanStep_CareerWork = 66,
    ePlanStep_GoalProgress = 67,
    ePlanStep_Conceive = 68,
    ePlanStep_DisturbAdults = 69,
    ePlanStep_DropLitter = 70,
    // 71: not used
    ePlanStep_FlowersWatered = 72,
    ePlanStep_Depart = 73,
    ePlanStep_AnimLeaveSpirit = 74,
    ePlanStep_Remove = 75,
    ePlanStep_CountSock = 76,
    ePlanStep_CreditSocks = 77,
    ePlanStep_HouseStatePos = 78,
    ePlanStep_StartBehavior = 79,
    ePlanStep_EveryoneDo = 80,
    // 81: not used
    ePlanStep_Teleport = 82,
    ePlanStep_PickUpLitter = 83,
    ePlanStep_PullWeed = 84,
    // 85: not used
    ePlanStep_Weather = 86,
    // One past the highest opcode, not a count of the names above, because the unused numbers are
    // included. A table indexed by opcode needs 87 entries, 0..86.
    ePlanStep_NumberOf = 87,
};

#pragma once
// String ids of baby care, making a baby, idle pastimes and chatting, refusals, picking up, children outdoors, aerobics and the maid; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 4000..4099.

enum eStringsBabyIdle : int {
    eStringsBabyIdle_None = 0,

    // Refusals, confusion and running away.
    eSayRefusing = 4000,
    eConfused = 4001,
    eSayRunFromBugs = 4002,
    eSayRunAwayFromNorthBathroom = 4003,
    eSayShakingHead = 4004,

    // Aerobics and the maid service.
    eString_DoingAerobics = 4005,
    eString_MaidService = 4006,

    // Idle pastimes, wandering and chatting.
    eSayChatting = 4007,
    eSayTellingJoke = 4008,
    eSayArguing = 4009,
    eSayComplaining = 4010,
    eSayPraising = 4011,
    eSayTeaching = 4012,
    eSayTellStory = 4013,
    eRelaxing = 4014,
    eString_HangOutPool = 4015,
    eSitting = 4016,
    eEating = 4017,
    eSayLonely = 4018,

    // Baby care, pacing, rain, ants, boredom and dancing.
    eSayCaringForBaby = 4019,
    eSayUnsure = 4020,
    eDancing = 4021,
    eCaringBaby = 4022,
    eThinking = 4023,
    eSayDrinkingRain = 4024,
    eSayStompAnts = 4025,
    eString_BehaviorChillaxing = 4026,

    // Picking up collectables and baby care.
    eSayPickingOldCollectable = 4027,
    eSayPickingUncommonCollectable = 4028,
    eSayPickingRareCollectable = 4029,
    eSayPickingCollectable = 4030,
    eSayTeachingBabyToTalk = 4031,
    eSayWashBaby = 4032,
    eSayChangeBaby = 4033,

    // Children outdoors and looking for a parent.
    eSayLookForGrownup = 4034,
    eSayLookForGrownup2 = 4035,
    eSayPlayPuddles = 4036,
    eSayPracticeDance = 4037,
    eSayPlayInDirt = 4038,
    eSayThrowingRocks = 4039,

    // Making a baby.
    eString_BehaviorGoInHouse = 4040,
    eSayWaitingSomeone = 4041,
    eSayEmbracing = 4042,
};

// Texts of baby care, making a baby, idle pastimes and chatting, refusals, picking up, children outdoors, aerobics and the maid.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsBabyIdle.h.
#include "core/strings/eStringsBabyIdle.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsBabyIdle[] = {
    // Refusals, confusion and running away.
    {4000, "eSayRefusing", "Refusing", nullptr},
    {4001, "eConfused", "Confused", nullptr},
    {4002, "eSayRunFromBugs", "Running away in disgust!", nullptr},
    {4003, "eSayRunAwayFromNorthBathroom", "Cleaning off mud", nullptr},
    {4004, "eSayShakingHead", "Shaking head", nullptr},
    // Aerobics and the maid service.
    {4005, "eString_DoingAerobics", "Doing aerobics", nullptr},
    {4006, "eString_MaidService", "Doing maid services", nullptr},
    // Idle pastimes, wandering and chatting.
    {4007, "eSayChatting", "Chatting", nullptr},
    {4008, "eSayTellingJoke", "Telling a joke", nullptr},
    {4009, "eSayArguing", "Arguing", nullptr},
    {4010, "eSayComplaining", "Complaining", nullptr},
    {4011, "eSayPraising", "Praising", nullptr},
    {4012, "eSayTeaching", "Teaching", nullptr},
    {4013, "eSayTellStory", "Story time!", nullptr},
    {4014, "eRelaxing", "Relaxing", nullptr},
    {4015, "eString_HangOutPool", "Hanging out by the pool", nullptr},
    {4016, "eSitting", "Sitting", nullptr},
    {4017, "eEating", "Eating", nullptr},
    {4018, "eSayLonely", "A little bit lonely", nullptr},
    // Baby care, pacing, rain, ants, boredom and dancing.
    {4019, "eSayCaringForBaby", "Caring for baby", nullptr},
    {4020, "eSayUnsure", "Unsure what to do", nullptr},
    {4021, "eDancing", "Dancing", nullptr},
    {4022, "eCaringBaby", "Caring for baby", nullptr},
    {4023, "eThinking", "Thinking", nullptr},
    {4024, "eSayDrinkingRain", "Drinking rain", nullptr},
    {4025, "eSayStompAnts", "Stomping ants", nullptr},
    {4026, "eString_BehaviorChillaxing", "Bored", nullptr},
    // Picking up collectables and baby care.
    {4027, "eSayPickingOldCollectable", "Collecting an item for the scientists", nullptr},
    {4028, "eSayPickingUncommonCollectable", "Found a new uncommon item", nullptr},
    {4029, "eSayPickingRareCollectable", "Found a new rare item", nullptr},
    {4030, "eSayPickingCollectable", "Found a new item", nullptr},
    {4031, "eSayTeachingBabyToTalk", "Teaching baby words", nullptr},
    {4032, "eSayWashBaby", "Washing baby", nullptr},
    {4033, "eSayChangeBaby", "Changing baby", nullptr},
    // Children outdoors and looking for a parent.
    {4034, "eSayLookForGrownup", "Looking for mommy", nullptr},
    {4035, "eSayLookForGrownup2", "Looking for daddy", nullptr},
    {4036, "eSayPlayPuddles", "Playing in puddles", nullptr},
    {4037, "eSayPracticeDance", "Secretly practicing a dance", nullptr},
    {4038, "eSayPlayInDirt", "Playing in the dirt", nullptr},
    {4039, "eSayThrowingRocks", "Throwing rocks", nullptr},
    // Making a baby.
    {4040, "eString_BehaviorGoInHouse", "Trying to make a baby", nullptr},
    {4041, "eSayWaitingSomeone", "Waiting for someone", nullptr},
    {4042, "eSayEmbracing", "Embracing", nullptr},
    {0, nullptr, nullptr, nullptr},  // end
};

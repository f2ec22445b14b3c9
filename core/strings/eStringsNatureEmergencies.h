#pragma once
// String ids of exploring and nature, tools, hobbies and board games, house emergencies, children's games, stories and tickling; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 3800..3899.

enum eStringsNatureEmergencies : int {
    eStringsNatureEmergencies_None = 0,
    eString_Exploring = 3800,
    eString_CallingBirds = 3801,
    eString_CallingChildrenEat = 3802,
    eString_LookFallingStar = 3803,
    eString_AdmiringStars = 3804,
    eString_EnjoyNatureSounds = 3805,
    eString_AdmiringTools = 3806,
    eString_WorkingOnHobby = 3807,
    eString_PlayingBoardGame = 3808,
    eString_ShreddingDocuments = 3809,
    eString_FreakOutKitchenFire = 3810,
    eString_FreakOutKitchenSinkLeak = 3811,
    eString_FreakOutBathroomSinkLeak = 3812,
    eString_FreakOutShowerLeak = 3813,
    eString_FreakOutToiletLeak = 3814,
    eString_FreakOutLaundryFire = 3815,
    eString_FreakOutRouter = 3816,
    eString_KidPlayTrain = 3817,
    eString_SwitchingLightsOnOff = 3818,
    eString_TellStory = 3819,
    eString_ListenStory = 3820,
    eString_Tickeling = 3821,
    eString_BeingTickeled = 3822,
    eString_GiggleParty = 3823,
    eString_Spaz = 3824,
};

// Texts of exploring and nature, tools, hobbies and board games, house emergencies, children's games, stories and tickling.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsNatureEmergencies.h.
#include "core/strings/eStringsNatureEmergencies.h"
#include "core/CTextResources.h"

// Ids 3800 to 3824 are consecutive. The emergencies, 3810 to 3816, word the problem itself and not
// what the person is doing, unlike most of their neighbours. Their keys can differ from the text:
// the shower and toilet keys end in Leak, yet both texts say "clogged", so go by id and key when
// changing one. Some pastimes have a row for each side, with separate ids: 3819 tells a story and
// 3820 listens to it, 3821 tickles and 3822 is tickled. Reword such a pair together so that the
// two sides still match. Ids from 3900 on are taken by StringsMailMischief.cpp.
CStringRow g_StringRowsNatureEmergencies[] = {
    {3800, "eString_Exploring", "Exploring", nullptr},
    {3801, "eString_CallingBirds", "Calling the birds", nullptr},
    {3802, "eString_CallingChildrenEat", "Calling children to eat", nullptr},
    {3803, "eString_LookFallingStar", "Looking for a falling star", nullptr},
    {3804, "eString_AdmiringStars", "Admiring stars in the sky", nullptr},
    {3805, "eString_EnjoyNatureSounds", "Enjoying sounds of nature", nullptr},
    {3806, "eString_AdmiringTools", "Admiring the tools", nullptr},
    {3807, "eString_WorkingOnHobby", "Working on hobby", nullptr},
    {3808, "eString_PlayingBoardGame", "Playing a board game", nullptr},
    {3809, "eString_ShreddingDocuments", "Shredding documents", nullptr},
    {3810, "eString_FreakOutKitchenFire", "There is an oven fire!", nullptr},
    {3811, "eString_FreakOutKitchenSinkLeak", "The kitchen sink is leaking!", nullptr},
    {3812, "eString_FreakOutBathroomSinkLeak", "The bathroom sink is leaking!", nullptr},
    {3813, "eString_FreakOutShowerLeak", "The shower is clogged!", nullptr},
    {3814, "eString_FreakOutToiletLeak", "The toilet is clogged!", nullptr},
    {3815, "eString_FreakOutLaundryFire", "The dryer lint is burning!", nullptr},
    {3816, "eString_FreakOutRouter", "There is no Internet!", nullptr},
    {3817, "eString_KidPlayTrain", "Playing train", nullptr},
    {3818, "eString_SwitchingLightsOnOff", "Switching light on and off", nullptr},
    {3819, "eString_TellStory", "Telling a story", nullptr},
    {3820, "eString_ListenStory", "Listening to a story", nullptr},
    {3821, "eString_Tickeling", "Tickling", nullptr},
    {3822, "eString_BeingTickeled", "It tickles!", nullptr},
    {3823, "eString_GiggleParty", "Giggle party", nullptr},
    {3824, "eString_Spaz", "Jumpy!", nullptr},
    {0, nullptr, nullptr, nullptr},  // end
};

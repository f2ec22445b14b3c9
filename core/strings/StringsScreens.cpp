// Texts of the store and the other screens and dialogs.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsScreens.h.
#include "core/strings/eStringsScreens.h"
#include "core/CTextResources.h"

CStringRow g_StringRowsScreens[] = {
    // The intro story.
    {2106, "eIntroPage1Line1", "There is a tiny world hidden in your computer...\n", nullptr},
    {2107, "eIntroPage2Line1", "There are little people in here too...\n", nullptr},
    {2108, "eIntroPage2Line2", "     lost and in need of adoption.\n", nullptr},
    {2110, "eIntroPage3Line1", "Oh look! A big, broken house.\n", nullptr},
    {2111, "eIntroPage3Line2", "Maybe with a little love and hard work it can be made\n", nullptr},
    {2112, "eIntroPage3Line3", "into a dream house.  Come, let's start a family.\n", nullptr},
    // The players and nickname dialogs.
    {2610, "ePleaseEnterANickName", "Please enter your name...", nullptr},
    {2611, "eChangePlayer", "CHANGE PLAYER", nullptr},
    {2615, "eDelete", "Delete", nullptr},
    {2617, "eDeletePlayerConfirm", "Are you sure you want to delete the player?", nullptr},
    {0, nullptr, nullptr, nullptr},  // end
};

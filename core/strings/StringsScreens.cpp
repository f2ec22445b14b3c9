// Texts of the store and the other screens and dialogs.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsScreens.h.
#include "core/strings/eStringsScreens.h"
#include "core/CTextResources.h"

// Gives each text of the intro story, player dialogs, options dialog and diagnosis letter a
// numeric id, a string key and its English wording, as plain data with no logic. Each id and key
// pair repeats an enumerator of eStringsScreens, so a change to either must be made in both
// places. Rows are grouped by screen and not sorted: id 17 stands between 2617 and 2639, and 84 to
// 93 come last. The closing row has id 0, the value of eStringsScreens_None, so no real text can
// use 0 and new rows go above it.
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
    // The options dialog.
    {17, "eString_EvictMsg",
     "Evict this family? They move out for good and you adopt a new founder. Your coins, house and furniture stay.",
     nullptr},
    {2639, "eSounds", "Sounds", nullptr},
    {2640, "eMusic", "Music", nullptr},
    {2642, "eMusicTracks", "Music Tracks", nullptr},
    {2649, "eGameSpeed", "Pause Game", nullptr},
    {2650, "eStopTime", "Yes", nullptr},
    {2651, "eNormal", "No", nullptr},
    {2654, "eFullscreen", "Fullscreen", nullptr},
    {2655, "eOn", "On", nullptr},
    {2656, "eOff", "Off", nullptr},
    {2657, "eReverseDayNight", "Reverse Day/Night", nullptr},
    {4400, "eOptionsCodeInvalid", "The code that was entered is not valid.", nullptr},
    {4401, "eOptionsCodeCoins", "%d coins have been added to your balance.", nullptr},
    {4402, "eOptionsCodeBrokerage", "Your brokerage has increased your interest rate by %d", nullptr},
    {4403, "eOptionsCodeProblem",
     "There was a problem redeeming the code.\nMake sure you are connected to the internet and try again.", nullptr},
    // The diagnosis letter: one sentence for the infection, one per symptom.
    {84, "eString_DiagnosisNoInfection", "that there is no infection.  ", nullptr},
    {85, "eString_DiagnosisMildInfection",
     "a mild infection. A course of Penicillin from the store will clear it up.  ", nullptr},
    {86, "eString_DiagonsisSevereInfection",
     "a severe infection. Only Vancomycin from the store is strong enough to fight it, so please do not wait.  ",
     nullptr},
    {87, "eString_DiagnosisNoseSymptom", "For the runny nose, take some Antihistamine.  ", nullptr},
    {88, "eString_DiagnosisStomachSymptom", "For the stomach ache, a spoonful of Peptic Syrup will help.  ", nullptr},
    {89, "eString_DiagnosisHeadSymptom", "For the headache, take an Analgesic/Anti-inflammatory.  ", nullptr},
    {90, "eString_DiagnosisHiccupSymptom",
     "The hiccups need no medicine: a glass of water and a little patience will do.  ", nullptr},
    {91, "eString_DiagnosisThroatSymptom", "For the sore throat, suck on some Throat Lozenges.  ", nullptr},
    {92, "eString_DiagnosisSkinSymptom", "For the skin rash, apply Cortisone Cream.  ", nullptr},
    {93, "eString_DiagnosisLungSymptom", "For the cough, take some Antitussive Syrup.  ", nullptr},
    {0, nullptr, nullptr, nullptr},  // end
};

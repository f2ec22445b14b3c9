/*
 * Writes a letter from a randomly chosen grown child who lives away, and shows it in a letter box.
 * The text is built in a fixed order of greeting, news, a phrase that depends on how long the
 * child has been gone, closing and signature, with each part picked from a list of its own.
 */
#include "events/ChildLetter.h"

#include "core/eStringId.h"
#include "core/strings/eStringsEvents.h"
#include "events/LetterText.h"
#include "ui/theMessageBoxDlg.h"
#include "villagers/CVillager.h"
#include "villagers/CVillagerManager.h"
#include "villagers/eBehavior.h"

namespace {

constexpr size_t kLetterSize = 1000;

const int kNews[] = {eString_RainyWeather, eString_NewRestaurant, eString_IAmItchy, eString_StartedCollectingShells,
                     eString_GoingOnVacation};
const int kSchool[] = {eString_StillGetHomesick, eString_StudyingHard, eString_EnjoyingClasses, eString_NeedSomeMoney};
const int kLater[] = {eString_HowAreThingsBackHome, eString_WhenAreYouComingToVisit, eString_FindAnyRareCoins,
                      eString_KeepTryingToMeetSomeone, eString_HadAWeirdDream};
// Compared with DaysSinceMovedOut, so one day away counts as a year: after 4 days the child still
// writes about school, after 5 it picks from kLater.
constexpr uint32_t kSchoolYears = 4;

}  // namespace

bool ComposeChildLetter(char* buffer, size_t size) {
    if (!buffer || size == 0) return false;
    buffer[0] = '\0';
    CVillager* writer = g_VillagerManager.RandomMovedOutAdult();
    if (!writer) return false;
    // The letter is addressed to whoever is reading mail at this moment; with no reader the name
    // stays empty.
    const CVillager* reader = g_VillagerManager.FirstDoing(eBehavior_ReadingEmail);
    const char* recipient = reader ? reader->Identity.Name : "";

    LetterText letter(buffer, size);
    letter.AppendHeader(recipient, writer->Identity.Name);
    letter.AppendPick(LetterText::kGreetings);
    letter.Append("\n\n  ");
    letter.AppendPick(kNews);
    if (writer->DaysSinceMovedOut() <= kSchoolYears)
        letter.AppendPick(kSchool);
    else
        letter.AppendPick(kLater);
    letter.AppendPick(LetterText::kClosings);
    letter.AppendSignature(LetterText::kSignOffs, writer->Identity.Name);
    return true;
}

void ShowChildLetter(qevScene* scene) {
    char letter[kLetterSize];
    if (!ComposeChildLetter(letter, sizeof letter)) return;
    RunLetterBox(scene, nullptr, 0, letter, eMsgBoxStyle_Letter);
}

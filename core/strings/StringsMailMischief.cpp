// Texts of mail, video games, tantrums and drawing, first words and mischief, running around, rest and reading.
// Rows: {id, key, English text, nullptr}; the ids and keys are in core/strings/eStringsMailMischief.h.
#include "core/strings/eStringsMailMischief.h"
#include "core/CTextResources.h"

// Ids run without a gap from 3900 to 3933 in row order, so a row's index is its id minus 3900:
// "Reading" with id 3920 is at index 20. Appending 3934 above the closing row keeps that order,
// while inserting a row in the middle shifts the index of those after it but not their ids. The
// numbers are literals, so nothing in this table makes the compiler check them against the header;
// change both together. Two keys, at 3922 and 3933, begin with eSay where the others begin with
// eString_, so a search by one prefix misses rows. The next hundred, from 4000, is used by
// StringsBabyIdle.cpp.
CStringRow g_StringRowsMailMischief[] = {
    {3900, "eString_SortingMail", "Sorting mail", nullptr},
    {3901, "eString_PlayingVideoGame", "Playing video games", nullptr},
    {3902, "eString_HavingTantrum", "Having a tantrum", nullptr},
    {3903, "eString_BangingDishes", "Banging dishes!", nullptr},
    {3904, "eString_DrawingOnWall", "Drawing on the wall", nullptr},
    {3905, "eString_DrawingOnEasel", "Drawing", nullptr},
    {3906, "eString_JumpingStairs", "Jumping down the stairs", nullptr},
    {3907, "eString_BuyingDiapers", "Buying diapers online", nullptr},
    {3908, "eString_PlayingToilet", "Playing in the toilet", nullptr},
    {3909, "eString_MeasuringHeight", "Measuring height", nullptr},
    {3910, "eString_ReadingManual", "Reading router manual!!", nullptr},
    {3911, "eString_TeachingFirstWords", "Teaching first words", nullptr},
    {3912, "eString_ThrowingClothes", "Throwing clothes on the floor", nullptr},
    {3913, "eString_TearingBook", "Tearing books", nullptr},
    {3914, "eString_RunningAround", "Running like a lunatic", nullptr},
    {3915, "eString_DiggingGarbage", "Digging in the trash", nullptr},
    {3916, "eString_HidingUnderBed", "Hiding under the bed", nullptr},
    {3917, "eString_LookingPictures", "Looking at old pictures", nullptr},
    {3918, "eString_DoingSudoku", "Doing Sudoku", nullptr},
    {3919, "eString_DoingCrossword", "Doing the crossword", nullptr},
    {3920, "eString_Reading", "Reading", nullptr},
    {3921, "eString_ReadingBook", "Reading a book", nullptr},
    {3922, "eSayNeedSitDown", "Needs to sit down", nullptr},
    {3923, "eString_CallingChildrenToRead", "Time to read a book", nullptr},
    {3924, "eString_RestingBody", "Resting", nullptr},
    {3925, "eString_RestingLegs", "Resting legs", nullptr},
    {3926, "eString_RestingFeet", "Resting tired feet", nullptr},
    {3927, "eString_StretchingMuscles", "Stretching muscles", nullptr},
    {3928, "eString_StretchingLegs", "Stretching tired legs", nullptr},
    {3929, "eString_StretchingBack", "Stretching stiff back", nullptr},
    {3930, "eString_TryingToRemember", "Trying to remember", nullptr},
    {3931, "eString_ThinkingAboutTimes", "Thinking about old times", nullptr},
    {3932, "eString_BehaviorRestBed", "Resting in bed", nullptr},
    {3933, "eSayGetOutOfRain", "Getting out of the rain", nullptr},
    {0, nullptr, nullptr, nullptr},  // end
};

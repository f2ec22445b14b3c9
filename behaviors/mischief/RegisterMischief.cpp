// The behaviour-table rows of the scripts of mail, video games, tantrums and drawing, height, manuals, diapers, first words and children's mischief, running around, rest, quiet pastimes and reading.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/mischief/MischiefScripts.h"
#include "villagers/CBehaviorTable.h"
#include "villagers/eBehavior.h"

void RegisterMischiefScripts(CBehaviorTable& table) {
    using namespace Behavior;
    // Mail, video games, tantrums and drawing.
    table.Register(eBehavior_SortingMail, SortingMail);
    table.Register(eBehavior_PlayingVideoGame, PlayingVideoGame);
    table.Register(eBehavior_HavingTantrum, HavingTantrum);
    table.Register(eBehavior_BangingDishes, BangingDishes);
    table.Register(eBehavior_DrawingOnWall, DrawingOnWall);
    table.Register(eBehavior_DrawingOnEasel, DrawingOnEasel);
    // Height, the router manual, diapers, first words and children's mischief.
    table.Register(eBehavior_MeasuringHeight, MeasuringHeight);
    table.Register(eBehavior_ReadingManual, ReadingManual);
    table.Register(eBehavior_BuyingDiapers, BuyingDiapers);
    table.Register(eBehavior_TeachingFirstWords, TeachingFirstWords);
    table.Register(eBehavior_PlayingToilet, PlayingToilet);
    table.Register(eBehavior_ThrowingClothes, ThrowingClothes);
    table.Register(eBehavior_TearingBook, TearingBook);
    table.Register(eBehavior_JumpingStairs, JumpingStairs);
    // Children's mischief and running around.
    table.Register(eBehavior_DiggingGarbage, DiggingGarbage);
    table.Register(eBehavior_HidingUnderBed, HidingUnderBed);
    table.Register(eBehavior_RunningAround, RunningAround);
    // Rest, quiet pastimes and reading.
    table.Register(eBehavior_CallingChildrenToRead, CallingChildrenToRead);
    table.Register(eBehavior_Resting, Resting);
    table.Register(eBehavior_StretchingMuscles, StretchingMuscles);
    table.Register(eBehavior_QuietPastime, QuietPastime);
    table.Register(eBehavior_ThinkingAboutTimes, ThinkingAboutTimes);
    table.Register(eBehavior_ReadingBook, ReadingBook);
    table.Register(eBehavior_RestBed, RestBed);
    table.Register(eBehavior_NeedSitDown, NeedSitDown);
    table.Register(eBehavior_WorriedFood, WorriedFood);
    table.Register(eBehavior_GetOutOfRain, GetOutOfRain);
}

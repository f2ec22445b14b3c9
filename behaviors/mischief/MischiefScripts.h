#pragma once
// Scripts of mail, video games, tantrums and drawing, height, manuals, diapers, first words and children's mischief, running around, rest, quiet pastimes and reading.
// Declared in namespace Behavior like every script (see behaviors/BehaviorScripts.h).

class CVillager;

namespace Behavior {

// Mail, video games, tantrums and drawing.
void SortingMail(CVillager& v);
void PlayingVideoGame(CVillager& v);
void HavingTantrum(CVillager& v);
void BangingDishes(CVillager& v);
void DrawingOnWall(CVillager& v);
void DrawingOnEasel(CVillager& v);
// Height, the router manual, diapers, first words and children's mischief.
void MeasuringHeight(CVillager& v);
void ReadingManual(CVillager& v);
void BuyingDiapers(CVillager& v);
void TeachingFirstWords(CVillager& v);
void PlayingToilet(CVillager& v);
void ThrowingClothes(CVillager& v);
void TearingBook(CVillager& v);
void JumpingStairs(CVillager& v);
// Children's mischief and running around.
void DiggingGarbage(CVillager& v);
void HidingUnderBed(CVillager& v);
void RunningAround(CVillager& v);
// Rest, quiet pastimes and reading.
void CallingChildrenToRead(CVillager& v);
void Resting(CVillager& v);
void StretchingMuscles(CVillager& v);
void QuietPastime(CVillager& v);
void ThinkingAboutTimes(CVillager& v);
void ReadingBook(CVillager& v);
void RestBed(CVillager& v);
void NeedSitDown(CVillager& v);
void WorriedFood(CVillager& v);
void GetOutOfRain(CVillager& v);

}  // namespace Behavior

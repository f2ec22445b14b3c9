// The behaviour-table rows of the scripts of children's play, outdoor pastimes and the garden, expecting mothers and feeling unwell, celebrations and disruption.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "behaviors/playgarden/PlayGardenScripts.h"
#include "villagers/CBehaviorTable.h"
#include "villagers/eBehavior.h"

// Fills the behaviour table handed in by the caller, pairing an id with the function that plays it
// out, one Register call to a pair. No script runs here; the table is the only thing touched. A
// script such as RelaxingInHammock takes the villager, queues steps on its plan and starts the
// first one last. A new script of this group needs its own row here, or the table gets no function
// for its id from this call.
void RegisterPlayGardenScripts(CBehaviorTable& table) {
    using namespace Behavior;
    // Children's play.
    table.Register(eBehavior_PlayingWithToys, PlayingWithToys);
    table.Register(eBehavior_PlayingInPool, PlayingInPool);
    table.Register(eBehavior_JumpingOnBed, JumpingOnBed);
    table.Register(eBehavior_PlayingInGrass, PlayingInGrass);
    table.Register(eBehavior_PokingAtPlants, PokingAtPlants);
    table.Register(eBehavior_LookingForBugs, LookingForBugs);
    // Outdoor pastimes and the garden.
    table.Register(eBehavior_InspectingFoundation, InspectingFoundation);
    table.Register(eBehavior_WatchingForRain, WatchingForRain);
    table.Register(eBehavior_CheckingWeather, CheckingWeather);
    table.Register(eBehavior_DoingTaiChi, DoingTaiChi);
    table.Register(eBehavior_Stretching, Stretching);
    table.Register(eBehavior_WateringFlowers, WateringFlowers);
    // The three watering ids have a function apiece, so a sender picks the variant by id and no
    // draw is made here.
    table.Register(eBehavior_WateringFlowers2, WateringFlowers2);
    table.Register(eBehavior_WateringFlowers3, WateringFlowers3);
    table.Register(eBehavior_TalkingToPlants, TalkingToPlants);
    table.Register(eBehavior_DaydreamingInYard, DaydreamingInYard);
    // Expecting mothers and feeling unwell.
    table.Register(eBehavior_ShowingBabyGarden, ShowingBabyGarden);
    table.Register(eBehavior_ShowingBabyToys, ShowingBabyToys);
    table.Register(eBehavior_ChangingDiapers, ChangingDiapers);
    table.Register(eBehavior_Cuddling, Cuddling);
    table.Register(eBehavior_NotFeelWellAtSink, NotFeelWellAtSink);
    // Celebrations and disruption.
    table.Register(eBehavior_CelebratingMarriage, CelebratingMarriage);
    table.Register(eBehavior_CelebratingBaby, CelebratingBaby);
    table.Register(eBehavior_BeingDisrupted, BeingDisrupted);
    table.Register(eBehavior_CelebrateHouseUpgrade, CelebrateHouseUpgrade);
    table.Register(eBehavior_CelebrateOfficeUpgrade, CelebrateOfficeUpgrade);
    table.Register(eBehavior_CelebrateKitchenUpgrade, CelebrateKitchenUpgrade);
    table.Register(eBehavior_CelebrateWorkshopUpgrade, CelebrateWorkshopUpgrade);
    // The yard's hammock, backyard places and hose.
    table.Register(eBehavior_RelaxingInHammock, RelaxingInHammock);
    // With both backyard slots taken this script returns before it sets a caption or queues a
    // step, so the villager's plan stays as it was.
    table.Register(eBehavior_EnjoyingBackyard, EnjoyingBackyard);
    // The hose has no activity slot: the script neither tests nor claims one, so two villagers can
    // be sent to it at once.
    table.Register(eBehavior_FixingHose, FixingHose);
}

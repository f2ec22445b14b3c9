// The behaviour-table rows of the scripts of mess pick-up, housework, rest and sleep, showers and switching appliances off.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"

// Fills the behaviour table with the housework group's scripts, tying each eBehavior id to the
// function that builds that behaviour's plan. The function pointers go into the caller's table and
// no script runs here. The call has to match the script's signature: RegisterWithArg takes the
// scripts with a void* argument, Register those that need only the villager.
void RegisterHouseworkScripts(CBehaviorTable& table) {
    // Mess pick-up: the registry hands over the claimed item's type.
    table.RegisterWithArg(eBehavior_PickingUpSock, Behavior::PickingUpSock);
    // The script reads the wrapper's type from the argument block and uses it as the prop to pick
    // up, so this row has to pass the block on.
    table.RegisterWithArg(eBehavior_ThrowingAwayWrapper, Behavior::ThrowingAwayWrapper);
    table.RegisterWithArg(eBehavior_PullingWeed, Behavior::PullingWeed);
    table.RegisterWithArg(eBehavior_CleaningWebs, Behavior::CleaningWebs);
    table.RegisterWithArg(eBehavior_CleaningDirtSmudge, Behavior::CleaningDirtSmudge);
    // Carrying the pile takes no argument block, because its prop is a fixed constant and not a
    // claimed item's type.
    table.Register(eBehavior_PickingUpTheSocks, Behavior::PickingUpTheSocks);

    // Housework.
    table.Register(eBehavior_OrganizingCloset, Behavior::OrganizingCloset);
    table.Register(eBehavior_MakingBed, Behavior::MakingBed);
    table.Register(eBehavior_LookingForLaundry, Behavior::LookingForLaundry);
    table.Register(eBehavior_MakingChildrensBeds, Behavior::MakingChildrensBeds);
    table.Register(eBehavior_VacuumingLivingroom, Behavior::VacuumingLivingroom);
    table.Register(eBehavior_SweepingFloor, Behavior::SweepingFloor);

    // Rest and sleep.
    table.Register(eBehavior_RelaxingInDecorHammock, Behavior::RelaxingInDecorHammock);
    table.Register(eBehavior_ReadingMagazine, Behavior::ReadingMagazine);
    table.Register(eBehavior_GettingSomeSleep, Behavior::GettingSomeSleep);
    // Shares one routine with the row above; only the bed zone searched first differs.
    table.Register(eBehavior_GettingSomeSleepChildBed, Behavior::GettingSomeSleepChildBed);
    table.Register(eBehavior_GettingSomeSleepAnyBed, Behavior::GettingSomeSleepAnyBed);

    // Showers and switching appliances off.
    table.Register(eBehavior_TakingShowerSecondBathroom, Behavior::TakingShowerSecondBathroom);
    table.Register(eBehavior_TakingShower, Behavior::TakingShower);
    table.Register(eBehavior_TurningOffShower, Behavior::TurningOffShower);
    table.Register(eBehavior_TurningOffStove, Behavior::TurningOffStove);
    table.Register(eBehavior_TurningOffStove2, Behavior::TurningOffStove2);
    table.Register(eBehavior_TurningOffStove3, Behavior::TurningOffStove3);
}

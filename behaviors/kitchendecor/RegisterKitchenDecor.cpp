// The behaviour-table rows of the scripts of kitchen, cafe and collectibles, arcade, fish tank and decor, study and work thoughts.
#include "behaviors/BehaviorRegistry.h"
#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"
#include "villagers/eBehavior.h"

void RegisterKitchenDecorScripts(CBehaviorTable& table) {
    using namespace Behavior;
    // Kitchen, cafe and collectibles.
    table.Register(eBehavior_SellingCollectible, SellingCollectible);
    table.Register(eBehavior_Hey, Hey);
    table.Register(eBehavior_StudyRecipe, StudyRecipe);
    table.Register(eBehavior_ThinkCooking, ThinkCooking);
    table.Register(eBehavior_CleanFridge, CleanFridge);
    table.Register(eBehavior_CleanOven, CleanOven);
    table.Register(eBehavior_DoDishes, DoDishes);
    table.Register(eBehavior_CleanCounters, CleanCounters);
    table.Register(eBehavior_MakeCoffee, MakeCoffee);
    table.Register(eBehavior_CheckSmell, CheckSmell);
    table.Register(eBehavior_HaveBreakfast, HaveBreakfast);
    table.Register(eBehavior_EatBurger, EatBurger);
    table.Register(eBehavior_MakeLatte, MakeLatte);
    table.Register(eBehavior_Queing, Queing);
    table.Register(eBehavior_CleanQue, CleanQue);
}

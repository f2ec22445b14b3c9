// The registration table of the villagers' behaviour scripts.
#include "behaviors/BehaviorRegistry.h"

#include <cstddef>

#include "behaviors/BehaviorScripts.h"
#include "villagers/CBehaviorTable.h"

namespace {

// Ids that never have a script.
constexpr int kNoScript[] = {7,   8,   9,   10,  14,  15,  16,  107, 177, 178, 179, 180,
                             184, 185, 186, 187, 197, 198, 199, 200, 367, 370, 371};
// Ids whose script takes the caller's argument block.
constexpr int kWithArgument[] = {45, 46, 47, 48, 49, 346, 361, 362, 363, 364, 369, 372, 388};

static_assert(sizeof(kNoScript) / sizeof(kNoScript[0]) == eBehavior_NumberOf - kBehaviorIdsWithScript,
              "23 ids without a script");
static_assert(sizeof(kWithArgument) / sizeof(kWithArgument[0]) == kBehaviorIdsWithArgument, "13 ids with an argument");

template <std::size_t N>
constexpr bool Lists(const int (&ids)[N], int id) {
    for (int listed : ids)
        if (listed == id) return true;
    return false;
}

}  // namespace

eScriptKind BehaviorScriptKind(int id) {
    if (id < 0 || id >= eBehavior_NumberOf || Lists(kNoScript, id)) return eScriptKind_None;
    return Lists(kWithArgument, id) ? eScriptKind_WithArgument : eScriptKind_Villager;
}

// Called once by the table's constructor during static initialisation: it only stores
// function pointers. Every script that is written has its row here; the groups still to
// come add theirs as they land (their ids start nothing until then).
void RegisterBehaviorScripts(CBehaviorTable& table) {
    table.Register(eBehavior_BrushingTeeth, Behavior::BrushingTeeth);
    // The teeth are registered a second time with the same script; one row results.
    table.Register(eBehavior_BrushingTeeth, Behavior::BrushingTeeth);
    RegisterYardChoresScripts(table);
    RegisterCareersMealsScripts(table);
    RegisterHouseworkScripts(table);
    RegisterPlayGardenScripts(table);
    RegisterRestHygieneScripts(table);
    RegisterKitchenDecorScripts(table);
    RegisterLeisureScripts(table);
    RegisterOutfitsWorkshopScripts(table);
    RegisterNatureScripts(table);
    RegisterMischiefScripts(table);
    RegisterBabyIdleScripts(table);
    RegisterMealsKitchenScripts(table);
}

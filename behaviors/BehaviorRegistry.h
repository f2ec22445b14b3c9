#pragma once
// What each behaviour id is meant to run: no script (23 ids), a script of the villager
// alone, or a script of the villager and an argument block (13 ids). The table rows follow
// this as the scripts are written; an id whose script is not written yet has no row and
// starts nothing, like an id that never has a script.

enum eScriptKind : int {
    eScriptKind_None = 0,
    eScriptKind_Villager = 1,      // Register
    eScriptKind_WithArgument = 2,  // RegisterWithArg
};

constexpr int kBehaviorIdsWithScript = 388;
constexpr int kBehaviorIdsWithArgument = 13;

class CBehaviorTable;

// Each group of scripts registers its own rows (behaviors/<group>/Register*.cpp).
void RegisterYardChoresScripts(CBehaviorTable& table);
void RegisterCareersMealsScripts(CBehaviorTable& table);
void RegisterHouseworkScripts(CBehaviorTable& table);
void RegisterPlayGardenScripts(CBehaviorTable& table);
void RegisterRestHygieneScripts(CBehaviorTable& table);
void RegisterKitchenDecorScripts(CBehaviorTable& table);
void RegisterLeisureScripts(CBehaviorTable& table);
void RegisterOutfitsWorkshopScripts(CBehaviorTable& table);
void RegisterNatureScripts(CBehaviorTable& table);
void RegisterMischiefScripts(CBehaviorTable& table);
void RegisterBabyIdleScripts(CBehaviorTable& table);
void RegisterMealsKitchenScripts(CBehaviorTable& table);

// The kind of script id 0..410 is meant to have; none outside that range.
eScriptKind BehaviorScriptKind(int id);

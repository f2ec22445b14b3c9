#pragma once
// Behaviour scripts: one free function per behaviour id, named after the id. A script
// writes the villager's caption, claims the places it needs, queues plan steps and starts
// the plan; it runs once and keeps nothing. The thirteen scripts that take an argument get
// a pointer to the caller's block and must not keep it.
//
// Scripts are reached through g_BehaviorTable by id (CVillager::StartBehavior). The
// spot scripts at the end are not in the table: their choosers call them directly.
//
// The scripts whose group is not written yet are declared here with their final shape and
// stand in as an id without a script does (see PendingScripts.cpp).

class CVillager;

// The script groups declare their scripts in their own headers.
#include "behaviors/yardchores/YardChoresScripts.h"
#include "behaviors/careersmeals/CareersMealsScripts.h"
#include "behaviors/housework/HouseworkScripts.h"
#include "behaviors/playgarden/PlayGardenScripts.h"
#include "behaviors/resthygiene/RestHygieneScripts.h"
#include "behaviors/kitchendecor/KitchenDecorScripts.h"
#include "behaviors/leisure/LeisureScripts.h"
#include "behaviors/outfitsworkshop/OutfitsWorkshopScripts.h"
#include "behaviors/nature/NatureScripts.h"
#include "behaviors/mischief/MischiefScripts.h"
#include "behaviors/babyidle/BabyIdleScripts.h"
#include "behaviors/mealskitchen/MealsKitchenScripts.h"

namespace Behavior {

// Everyday chores.
void BrushingTeeth(CVillager& v);  // 21

// ---- Not written yet: neutral stand-ins in PendingScripts.cpp ----------------------------

// Choosers, household reactions, visitors and refusals.
void Celebrating(CVillager& v);                // 100
void Arguing(CVillager& v);                    // 137

}  // namespace Behavior

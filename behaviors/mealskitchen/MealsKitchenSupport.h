#pragma once
// The kitchen places and the little sequences the meal, food and kitchen career scripts
// share. A helper that draws makes its draws in the order written, one per statement.

class CVillager;

namespace Behavior {
namespace MealsKitchen {

// The third dining seat also serves for the table.
constexpr int kTable = 101;

// The pantry counts as empty at this many food units or fewer.
constexpr int kEmptyPantry = 10;
bool PantryIsEmpty();

// The floating salad of chopping.
constexpr int kSaladEffect = 34;

// The first hum (woman HmmFemale2, man HmmMale3) and the second (HmmFemale3, HmmMale2).
void Hum(CVillager& v);
void SecondHum(CVillager& v);
// A cupboard: the door opens, a bend and a moment's work, the door closes, quiet.
void CupboardVisit(CVillager& v);
// Pose k for rand(2)+1 s.
void Brief(CVillager& v, int poseKind);
// Nothing to eat: a knock on the fridge, a sigh, the slots given back and a dizzy spell;
// the plan is started.
void EmptyFridge(CVillager& v);

}  // namespace MealsKitchen
}  // namespace Behavior

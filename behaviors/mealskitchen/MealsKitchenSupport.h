#pragma once
// The kitchen places and the little sequences the meal, food and kitchen career scripts
// share. A helper that draws makes its draws in the order written, one per statement.

class CVillager;

namespace Behavior {
namespace MealsKitchen {

// The third dining seat also serves for the table.
constexpr int kTable = 101;

// The floating salad of chopping.
constexpr int kSaladEffect = 34;

// The hum that follows the first (HmmFemale2Male3): woman HmmFemale3, man HmmMale2.
void SecondHum(CVillager& v);
// A cupboard: the door opens, a bend and a moment's work, the door closes, quiet.
void CupboardVisit(CVillager& v);
// Pose k for rand(2)+1 s.
void Brief(CVillager& v, int poseKind);
// A walk to the fridge and its door opened.
void FridgeOpen(CVillager& v);

}  // namespace MealsKitchen
}  // namespace Behavior

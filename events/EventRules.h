#pragma once
// What many events share: who they are about, the bank, payments, group behaviours and
// the reader's reaction at the computer.
class CVillager;

namespace EventRules {

// Age-group masks of CVillagerManager::RandomFamilyMember.
constexpr int kChildren = 1;
constexpr int kWorkingAdults = 2;
constexpr int kGrown = 6;  // working adults and elders
constexpr int kAnyone = 7;

// A random present, living household member of the groups, or none.
CVillager* Member(int mask);
// The first working mother or father, the one first tried chosen at random.
CVillager* WorkingParent();
// The bank pays its due interest first.
double BalanceAfterInterest();
// Coins in (positive) or out (negative), counted as earned money.
void Pay(int coins);
// Every present, living household member drops its plan and starts the behaviour;
// ages from minAge (inclusive) to maxAge (exclusive), 7 for no bound.
void StartGroup(int behavior, int minAge, int maxAge);
// Pantry units, a damaged negative count taken as empty.
int FoodUnits();

bool ItemBeltHasFreeSlot();
void AddToItemBelt(int item, int count);

// The family member reading the mail walks to a corner of the computer room and sighs
// or cheers; nothing when nobody is reading.
enum eReaction { eSighA, eCheerA, eSighB, eCheerB };
void ReaderReacts(eReaction reaction);

// While a building crew is at work, ends every renovation work state, in the order the
// store ends them.
void EndRunningConstruction();

}  // namespace EventRules

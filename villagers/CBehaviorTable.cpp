/*
 * Keeps scripts of two signatures in one table by casting them to a common pointer type, with a
 * flag in the row telling Run which signature to restore.
 */
#include "villagers/CBehaviorTable.h"

#include "villagers/pets/CPetBehaviorTable.h"

template <class Actor, int Rows>
void CBehaviorTableOf<Actor, Rows>::Register(int id, Script script) {
    Table[id].Script = reinterpret_cast<CBehaviorRow::AnyScript>(script);
    // Set explicitly so that registering an id again replaces an earlier script's flag too.
    Table[id].TakesArgument = 0;
}

template <class Actor, int Rows>
void CBehaviorTableOf<Actor, Rows>::RegisterWithArg(int id, ScriptWithArg script) {
    Table[id].Script = reinterpret_cast<CBehaviorRow::AnyScript>(script);
    Table[id].TakesArgument = 1;
}

template <class Actor, int Rows>
bool CBehaviorTableOf<Actor, Rows>::Run(Actor& actor, int id, void* argument) const {
    const CBehaviorRow& row = Table[id];
    if (row.Script == nullptr) return false;
    // Calling through the wrong function type is undefined behaviour, so the flag must match the
    // registered signature.
    if (row.TakesArgument != 0)
        reinterpret_cast<ScriptWithArg>(row.Script)(actor, argument);
    else
        reinterpret_cast<Script>(row.Script)(actor);
    return true;
}

template class CBehaviorTableOf<CVillager, eBehavior_NumberOf>;
template class CBehaviorTableOf<CPet, ePetBehavior_NumberOf>;

CBehaviorTable::CBehaviorTable() {
    // Must come before registration, or it would wipe the scripts.
    for (CBehaviorRow& row : Table) row = CBehaviorRow{};
    RegisterBehaviorScripts(*this);
}

CBehaviorTable g_BehaviorTable;

#pragma once
// Behaviours are free functions registered by id. One table serves the villagers (411
// rows) and one the pets (20 rows); both have the same row layout. Scripts are held as
// plain function pointers: one taking the actor alone, or one taking the actor and an
// untyped pointer to the caller's argument block, which is handed over unchanged.
#include <cstdint>
#include "villagers/eBehavior.h"

class CVillager;
class CPet;

struct CBehaviorRow {
    using AnyScript = void (*)();  // the actor's script type, cast back when run

    AnyScript Script = nullptr;  // null: no script for this id
    uint8_t TakesArgument = 0;
};

template <class Actor, int Rows>
class CBehaviorTableOf {
public:
    using Script = void (*)(Actor& actor);
    using ScriptWithArg = void (*)(Actor& actor, void* argument);
    static constexpr int kRows = Rows;

    CBehaviorRow Table[Rows];

    void Register(int id, Script script);
    void RegisterWithArg(int id, ScriptWithArg script);
    // False when the id has no script. No range check: callers pass known ids.
    bool Run(Actor& actor, int id, void* argument) const;
};

// The villagers' table. Its constructor empties the rows and registers every script.
class CBehaviorTable : public CBehaviorTableOf<CVillager, eBehavior_NumberOf> {
public:
    CBehaviorTable();
};

extern CBehaviorTable g_BehaviorTable;

// Fills an emptied table with every villager script. Defined with the scripts; the table's
// constructor calls it during static initialisation, so it may touch no other global.
void RegisterBehaviorScripts(CBehaviorTable& table);

// Defined once, with the table's code, for both actor kinds.
extern template class CBehaviorTableOf<CVillager, eBehavior_NumberOf>;

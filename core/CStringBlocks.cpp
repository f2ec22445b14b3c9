// Every block of the string table. The core block comes first, so where two blocks hold
// one id the core's row is found. Each further block ends with a row of id 0.
#include "core/CTextResources.h"

// The arrays are declared without a bound, so sizeof cannot give their length here. A new block
// needs a declaration here and an entry in the blocks table; its place there decides which text
// wins when an id occurs twice.
extern CStringRow g_StringRowsYardChores[];
extern CStringRow g_StringRowsCareersMeals[];
extern CStringRow g_StringRowsHousework[];
extern CStringRow g_StringRowsPlayGarden[];
extern CStringRow g_StringRowsRestHygiene[];
extern CStringRow g_StringRowsKitchenDecor[];
extern CStringRow g_StringRowsLeisureTV[];
extern CStringRow g_StringRowsOutfitsWorkshop[];
extern CStringRow g_StringRowsNatureEmergencies[];
extern CStringRow g_StringRowsMailMischief[];
extern CStringRow g_StringRowsBabyIdle[];
extern CStringRow g_StringRowsMealsKitchenCareer[];
extern CStringRow g_StringRowsEvents[];
extern CStringRow g_StringRowsScreens[];
extern CStringRow g_StringRowsStore[];
extern CStringRow g_StringRowsFamily[];
extern CStringRow g_StringRowsOnline[];
extern CStringRow g_StringRowsDevTools[];
extern CStringRow g_StringRowsItems[];

namespace {
// The row with id 0 is not counted, and a block without one would be read past its end.
int CountRows(const CStringRow* rows) {
    int n = 0;
    while (rows[n].id != 0) ++n;
    return n;
}
}  // namespace

// The table is static, so the returned pointer stays valid and callers share the same rows. A null
// count is allowed.
const CStringRowBlock* StringRowBlocks(int* count) {
    // clang-format off
    static CStringRowBlock blocks[] = {
    {g_StringRows, -1},
    {g_StringRowsYardChores, -1},
    {g_StringRowsCareersMeals, -1},
    {g_StringRowsHousework, -1},
    {g_StringRowsPlayGarden, -1},
    {g_StringRowsRestHygiene, -1},
    {g_StringRowsKitchenDecor, -1},
    {g_StringRowsLeisureTV, -1},
    {g_StringRowsOutfitsWorkshop, -1},
    {g_StringRowsNatureEmergencies, -1},
    {g_StringRowsMailMischief, -1},
    {g_StringRowsBabyIdle, -1},
    {g_StringRowsMealsKitchenCareer, -1},
    {g_StringRowsEvents, -1},
    {g_StringRowsScreens, -1},
    {g_StringRowsStore, -1},
    {g_StringRowsFamily, -1},
    {g_StringRowsOnline, -1},
    {g_StringRowsDevTools, -1},
    {g_StringRowsItems, -1},
    };
    // clang-format on
    static bool counted = false;
    if (!counted) {
        // The core block takes its length from g_StringRowCount and is not scanned for a closing
        // row, so the loop below starts at 1.
        blocks[0].count = g_StringRowCount;
        for (size_t i = 1; i < sizeof blocks / sizeof blocks[0]; ++i) blocks[i].count = CountRows(blocks[i].rows);
        counted = true;
    }
    if (count) *count = int(sizeof blocks / sizeof blocks[0]);
    return blocks;
}

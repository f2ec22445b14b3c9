#pragma once
// Set-up for the leisure script tests: the shared plan comparison and the furniture these
// scripts look for.
#include "../ScriptPlanFixture.h"
#include "behaviors/leisure/LeisureScripts.h"

class LeisureTest : public ScriptPlanTest {
protected:
    // Catalogue items of the furniture the scripts look for, with their footprint files.
    struct Piece {
        int item;
        const char* fmap;
    };
    static constexpr Piece kCouch{445, "CouchBrownStd.png.fmap"};              // seats: zone 90
    static constexpr Piece kIroningBoard{461, "IroningBoardStd.png.fmap"};     // zone 87
    static constexpr Piece kKidsTable{462, "KidsTableAndChairsStd.png.fmap"};  // zone 78
    static constexpr Piece kDryingRack{463, "LaundryDryingRackStd.png.fmap"};  // zone 92
    static constexpr Piece kWasher{479, "WasherStd.png.fmap"};                 // zone 71
    static constexpr Piece kTv{499, "TVFlatScreenStd.png.fmap"};               // zone 13
    static constexpr Piece kBookcase{504, "BookCaseBirchStd.png.fmap"};        // zone 44
    static constexpr Piece kPiano{522, "PianoUprightStd.png.fmap"};            // zone 47
    static constexpr Piece kPoolTable{524, "PoolTableStd.png.fmap"};           // zone 54

    int PlacePiece(const Piece& p, int x, int y, int direction = 0) {
        return PlaceFurniture(p.item, p.fmap, x, y, direction);
    }
};

#define LEISURE_SKIP_WITHOUT_HOUSE()                     \
    SKIP_UNLESS(PlanBuildersAreReal(), "plan builders"); \
    if (!m_loaded) GTEST_SKIP() << "no cmap.dat yet"

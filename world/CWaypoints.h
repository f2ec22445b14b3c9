#pragma once
// Five named points of the house world kept in "wpts.dat" of the assets folder (the
// five points as little-endian x, y pairs, 40 bytes). The waypoint editor moves and
// saves them; nothing else in the game reads them.
#include "engine/qevTypes.h"

class CWaypoints {
public:
    static constexpr int kCount = 5;
    static constexpr int kFileSize = kCount * 8;

    CWaypoints();

    // Reads "wpts.dat"; a missing file keeps the points, a short one fills only the
    // points it holds whole. False when nothing was read.
    bool Load();
    // Writes "wpts.dat" through a temporary file; false (and logged) when it cannot be
    // written, the old file then stays.
    bool Save() const;
    // The first point within 40 pixels across and 20 down or up, else -1.
    int FindAt(int x, int y) const;

    qevPoint Points[kCount];
};

extern CWaypoints g_Waypoints;

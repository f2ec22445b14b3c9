#pragma once
// Body facings and head directions. Screen y grows downwards, so "south" is down the
// screen. In animation frames and pose steps the negative values mean keep or random.

enum eDirection : int {
    eDirection_Random = -2,  // a random diagonal facing
    eDirection_None = -1,    // keep the current facing
    eDirection_Northeast = 0,
    eDirection_Southeast = 1,
    eDirection_Southwest = 2,
    eDirection_Northwest = 3,
    eDirection_North = 4,
    eDirection_East = 5,
    eDirection_South = 6,
    eDirection_West = 7,
    eDirection_NumberOf = 8,
};

// Columns of the head sheets; 12..14 are the expressions of the big portrait heads.
enum eHeadDirection : int {
    eHeadDirection_RandomUpward = -3,  // a random head that fits the facing, may look up
    eHeadDirection_Random = -2,        // a random head that fits the facing
    eHeadDirection_None = -1,          // keep the current head
    eHeadDirection_Northeast = 0,
    eHeadDirection_Southeast = 1,
    eHeadDirection_Southwest = 2,
    eHeadDirection_Northwest = 3,
    eHeadDirection_SouthSoutheast = 4,
    eHeadDirection_South = 5,
    eHeadDirection_SouthSouthwest = 6,
    eHeadDirection_UpNE1 = 7,
    eHeadDirection_UpNE2 = 8,
    eHeadDirection_UpNW1 = 9,
    eHeadDirection_UpNW2 = 10,
    eHeadDirection_Down = 11,
    eHeadDirection_Detail1 = 12,
    eHeadDirection_Detail2 = 13,
    eHeadDirection_Detail3 = 14,
    eHeadDirection_NumberOf = 15,
};

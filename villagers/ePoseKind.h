#pragma once
// Pose kinds 0..23 of pose steps; each has a default body frame and facing. The names are
// ours, after those defaults; pets use the same numbers for their few poses.

enum ePoseKind : int {
    ePose_Stand = 0,
    ePose_Bend = 1,
    ePose_Sit = 2,         // pets: idle
    ePose_Work = 3,        // also the second half of the mating step
    ePose_OutOfSight = 4,  // not drawn
    ePose_Walk = 5,        // a held villager in this pose keeps thinking
    ePose_Work2 = 6,       // drawn without a shadow
    ePose_Sit2 = 7,
    ePose_Work3 = 8,
    ePose_Lie = 9,  // pets: resting
    ePose_PointNE = 10,
    ePose_PointSE = 11,
    ePose_PointSW = 12,
    ePose_PointNW = 13,
    ePose_Wave1 = 14,
    ePose_Wave2 = 15,
    ePose_Choosing = 16,  // while the think loop chooses
    ePose_SitNE = 17,
    ePose_SitNW = 18,  // pets: begging
    ePose_InChairNE = 19,
    ePose_InChairNW = 20,
    ePose_InChairArmUpNE = 21,
    ePose_InChairArmUpNW = 22,
    ePose_LieSW = 23,
    ePose_NumberOf = 24,
};

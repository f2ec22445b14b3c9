#pragma once
// String ids of yard and lawn play, play stations, everyday chores, repairs and hazards, gardening, toys and petting, construction workers; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 3000..3099.

enum eStringsYardChores : int {
    eStringsYardChores_None = 0,
};

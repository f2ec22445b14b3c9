#pragma once
// String ids of yard and lawn play, play stations, everyday chores, repairs and hazards, gardening, toys and petting, construction workers; the enumerator names are the keys "sm.xml" uses.

enum eStringsYardChores : int {
    eStringsYardChores_None = 0,
};

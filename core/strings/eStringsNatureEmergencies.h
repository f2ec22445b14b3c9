#pragma once
// String ids of exploring and nature, tools, hobbies and board games, house emergencies, children's games, stories and tickling; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 3800..3899.

enum eStringsNatureEmergencies : int {
    eStringsNatureEmergencies_None = 0,
};

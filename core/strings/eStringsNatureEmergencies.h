#pragma once
// String ids of exploring and nature, tools, hobbies and board games, house emergencies, children's games, stories and tickling; the enumerator names are the keys "sm.xml" uses.

enum eStringsNatureEmergencies : int {
    eStringsNatureEmergencies_None = 0,
};

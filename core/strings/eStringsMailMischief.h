#pragma once
// String ids of mail, video games, tantrums and drawing, first words and mischief, running around, rest and reading; the enumerator names are the keys "sm.xml" uses.
// Texts that have an id of their own keep it; texts of ours without one take ids
// 3900..3999.

enum eStringsMailMischief : int {
    eStringsMailMischief_None = 0,
};

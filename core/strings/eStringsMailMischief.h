#pragma once
// String ids of mail, video games, tantrums and drawing, first words and mischief, running around, rest and reading; the enumerator names are the keys "sm.xml" uses.

enum eStringsMailMischief : int {
    eStringsMailMischief_None = 0,
};

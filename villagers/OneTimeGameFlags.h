#pragma once
// The action of the set-game-flag plan step: kind 7 asks for a tip, kinds 8..19 set the
// flag byte of that game flag record (19 also counts a goal), other kinds do nothing.

void SetOneTimeGameFlag(int kind);

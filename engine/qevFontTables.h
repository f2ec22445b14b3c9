#pragma once
// Glyph tables of the game's four fonts (written by tools/fontgen from the font images).
#include "engine/qevFont.h"

constexpr int qevFontTableRecords = 190;

extern qevGlyphRecord g_Segoe24Glyphs[qevFontTableRecords + 1];
extern qevGlyphRecord g_Segoe24BoldGlyphs[qevFontTableRecords + 1];
extern qevGlyphRecord g_Segoe32BoldGlyphs[qevFontTableRecords + 1];
extern qevGlyphRecord g_Segoe36BoldGlyphs[qevFontTableRecords + 1];

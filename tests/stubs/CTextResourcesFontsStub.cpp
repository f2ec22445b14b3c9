// STAND-IN until the font classes exist: core/CTextResourcesFonts.cpp(.pending)
// holds the real font creation. Delete this file when that one is enabled.
#include "core/CTextResources.h"

void CTextResources::CreateFonts() {}
void CTextResources::DeleteFonts() {}

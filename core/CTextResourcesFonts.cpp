// The four game fonts of the text resources.
#include "core/CTextResources.h"

#include "engine/qevFont.h"
#include "engine/qevScreen.h"

void CTextResources::CreateFonts() {
    // A missing font image ends the program inside the font's constructor.
    m_fonts[eFont_Segoe24Bold] = new Segoe24Bold();
    m_fonts[eFont_Segoe24] = new Segoe24();
    m_fonts[eFont_Segoe32Bold] = new Segoe32Bold();
    m_fonts[eFont_Segoe36Bold] = new Segoe36Bold();
    m_defaultFont = m_fonts[eFont_Segoe24];
    if (qevScreen* screen = qevScreen::Get()) screen->SetFont(m_fonts[eFont_Segoe32Bold]);
}

void CTextResources::DeleteFonts() {
    if (qevScreen* screen = qevScreen::Get()) screen->SetFont(nullptr);
    for (qevFont*& font : m_fonts) {
        delete font;
        font = nullptr;
    }
    m_defaultFont = nullptr;
}

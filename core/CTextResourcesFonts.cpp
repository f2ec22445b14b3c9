// The four game fonts of the text resources.
#include "core/CTextResources.h"

#include <memory>

#include "engine/qevFont.h"
#include "engine/qevScreen.h"

void CTextResources::CreateFonts() {
    // A missing font image ends the program inside the font's constructor.
    m_fonts[eFont_Segoe24Bold] = std::make_unique<Segoe24Bold>();
    m_fonts[eFont_Segoe24] = std::make_unique<Segoe24>();
    m_fonts[eFont_Segoe32Bold] = std::make_unique<Segoe32Bold>();
    m_fonts[eFont_Segoe36Bold] = std::make_unique<Segoe36Bold>();
    m_defaultFont = m_fonts[eFont_Segoe24].get();
    if (qevScreen* screen = qevScreen::Get()) screen->SetFont(m_fonts[eFont_Segoe32Bold].get());
}

void CTextResources::DeleteFonts() {
    if (qevScreen* screen = qevScreen::Get()) screen->SetFont(nullptr);
    for (std::unique_ptr<qevFont>& font : m_fonts) font.reset();
    m_defaultFont = nullptr;
}

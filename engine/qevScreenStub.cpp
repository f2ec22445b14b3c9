// Stand-in for the screen members that live in qevScreen.cpp on the screen's branch.
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"

int qevScreen::GetWidth() const { return m_impl->width; }
int qevScreen::GetHeight() const { return m_impl->height; }
void qevScreen::SetFont(qevFont* font) { m_impl->font = font; }
qevFont* qevScreen::GetFont() const { return m_impl->font; }
void qevScreen::SetClipRect(int left, int top, int right, int bottom) {
    m_impl->clip = qevRect{left, top, right, bottom};
}
void qevScreen::ResetClipRect() { m_impl->clip = qevRect{0, 0, m_impl->width, m_impl->height}; }
qevRect qevScreen::GetClipRect() const { return m_impl->clip; }

/*
 * Builds a letter piece by piece in a buffer that the caller owns and must keep alive. Header,
 * picked phrases and signature all end in Append, which alone moves the length forward and keeps
 * the text terminated. Pieces appear in the order of the calls, and text that no longer fits is
 * dropped without a signal.
 */
#include "events/LetterText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/CTextResources.h"
#include "core/eStringId.h"
#include "core/strings/eStringsEvents.h"
#include "engine/qevUtil.h"

const int LetterText::kGreetings[5] = {eString_Hello, eString_HowAreYou, eString_HiThere, eString_Greetings,
                                       eString_Hi};
const int LetterText::kClosings[5] = {eString_GotToGo, eString_DontBeAStranger, eString_EnoughForNow,
                                      eString_SeeYouThroughTheScreen, eString_ThanksAgainForHelp};
const int LetterText::kSignOffs[5] = {eString_Sincerely, eString_TakeCare, eString_Later, eString_ByeForNow,
                                      eString_Ciao};

LetterText::LetterText(char* buffer, size_t size) : m_buffer(buffer), m_size(size) {
    if (m_buffer && m_size > 0) m_buffer[0] = '\0';
}

void LetterText::Append(const char* text) {
    if (!m_buffer || m_size == 0 || !text) return;
    // One byte stays reserved for the terminator, so m_length never passes m_size - 1. With a size
    // of 10 and 7 characters written, room is 2. The subtraction relies on the early return for a
    // size of 0.
    const size_t room = m_size - 1 - m_length;
    const size_t n = std::min(std::strlen(text), room);
    std::memcpy(m_buffer + m_length, text, n);
    m_length += n;
    m_buffer[m_length] = '\0';
}

void LetterText::AppendText(int stringId) { Append(CTextResources::GetInstance()->GetString(stringId)); }

void LetterText::AppendHeader(const char* recipient, const char* writer) {
    char header[300];
    CTextResources::GetInstance()->FormatString(header, sizeof header, eString_EmailHeader, recipient ? recipient : "",
                                                true, 0, writer ? writer : "", true);
    Append(header);
}

// The count must be at least 1, as the draw is used directly as an index.
int LetterText::Pick(const int* ids, int count) { return ids[qevRandom(count)]; }

void LetterText::AppendSignatureText(int signOff, const char* writer) {
    // The format is the program's own: the texts only fill it.
    char signature[200];
    std::snprintf(signature, sizeof signature, "\n\n%s,\n%s", CTextResources::GetInstance()->GetString(signOff),
                  writer ? writer : "");
    Append(signature);
}

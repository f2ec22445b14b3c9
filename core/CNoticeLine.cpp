/*
 * Holds a single message in static storage, where a new one overwrites the old text and restarts
 * the timer. Each Show method writes Text first and then calls Shown, which records the id, the
 * number and the expiry. Update has to be called regularly, as nothing else here removes a message
 * whose time is up.
 */
#include "core/CNoticeLine.h"

#include <cstdio>
#include <cstring>

#include "core/CTextResources.h"
#include "engine/qevUtil.h"

char CNoticeLine::Text[256] = {0};
uint32_t CNoticeLine::Expiry = 0;
int32_t CNoticeLine::StringId = -1;
int32_t CNoticeLine::Number = -1;

namespace {
const char* Lookup(int stringId) { return CTextResources::GetInstance()->GetString(stringId); }

void Shown(int stringId, int number) {
    CNoticeLine::StringId = stringId;
    CNoticeLine::Number = number;
    CNoticeLine::Expiry = uint32_t(qevElapsedSeconds()) + CNoticeLine::kShowSeconds;
}
}  // namespace

void CNoticeLine::Clear() {
    Text[0] = '\0';
    Expiry = 0;
    StringId = -1;
    Number = -1;
}

void CNoticeLine::Update() {
    // The comparison is strict: a message shown at second 100 expires at 105 and is cleared once
    // the clock reads 106.
    if (Expiry != 0 && uint32_t(qevElapsedSeconds()) > Expiry) Clear();
}

void CNoticeLine::ShowString(int stringId, int number) {
    const char* text = Lookup(stringId);
    // Zero is a real number and is printed; only negative values leave it out, and they are stored
    // as -1.
    if (number >= 0)
        std::snprintf(Text, sizeof Text, "%s %d", text, number);
    else
        std::snprintf(Text, sizeof Text, "%s", text);
    Shown(stringId, number >= 0 ? number : -1);
}

void CNoticeLine::ShowWithPronoun(int stringId, bool female) {
    // The two strings are joined without a space, so any gap must come from the string table.
    std::snprintf(Text, sizeof Text, "%s%s", Lookup(female ? eSayShe : eSayHe), Lookup(stringId));
    Shown(stringId, -1);
}

void CNoticeLine::ShowFormatted(int stringId, const char* name, bool female, const char* name2) {
    // The second name is always taken as a man's.
    CTextResources::GetInstance()->FormatString(Text, sizeof Text, stringId, name, !female, 0, name2, true);
    Shown(stringId, -1);
}

void CNoticeLine::ShowText(const char* text) {
    qevStrCopyN(Text, text ? text : "", sizeof Text - 1);
    Shown(-1, -1);
}

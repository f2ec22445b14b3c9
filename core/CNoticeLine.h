#pragma once
// The one-line timed message at the bottom of the house view. Texts come from the
// string table by id; the last id shown is kept beside the text.
#include <cstdint>

class CNoticeLine {
public:
    static constexpr int kShowSeconds = 5;

    static void Clear();
    static void Update();
    static void ShowString(int stringId, int number);
    static void ShowWithPronoun(int stringId, bool female);
    static void ShowFormatted(int stringId, const char* name, bool female, const char* name2);
    static void ShowText(const char* text);

    static bool IsShowing() { return Expiry != 0 || Text[0] != '\0'; }

    static char Text[256];
    static uint32_t Expiry;   // persistent time; 0 none
    static int32_t StringId;  // id of the message shown, -1 for plain text or none
    static int32_t Number;    // number shown after it, -1 none
};

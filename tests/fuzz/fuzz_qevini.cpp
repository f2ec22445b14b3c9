// "qev.ini", the settings file beside the program: any file, then the keys the game
// reads, as integers and as text.
#include <string>

#include "FuzzSupport.h"
#include "engine/qevUtil.h"
#include "platform/Ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    if (!fuzz::WriteFile(fuzz::Scratch() + "/bin/qev.ini", data, size)) return 0;
    for (const char* key : {"FullScreen", "ForceFullScreen", "ForceWindowed", "DevTools", "qev", ""}) {
        (void)qevReadIniInt(key, 7, "qev.ini");
        char text[64];
        qevReadIniString(text, sizeof text, key, "none", "qev.ini");
        std::string value;
        if (platform::IniReadValue(fuzz::Scratch() + "/bin/qev.ini", "qev", key, &value))
            (void)platform::IniParseInt(value);
    }
    // The integer parser on the raw text too.
    (void)platform::IniParseInt(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}

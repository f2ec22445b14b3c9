// "sm.xml", the string table's overrides: any file, then every string looked up.
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "core/CTextResources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Setup();
    const std::string path = fuzz::AssetFolder() + "/sm.xml";
    if (!fuzz::WriteFile(path, data, size)) return 0;
    CStringTable table(path.c_str());
    size_t total = 0;
    for (int id = -1; id <= kStringIdMax + 1; ++id) {
        const char* text = table.GetString(id);
        if (text) total += std::strlen(text);
        (void)table.FindRow(id);
    }
    return total == size_t(-1);
}

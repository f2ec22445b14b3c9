/*
 * Scans a device folder and reports a GPU at the first entry whose name starts with "renderD" or
 * "card"; the node itself is never opened, and a folder that cannot be opened counts as no GPU.
 */
#include "platform/GpuDevice.h"

#include <dirent.h>

#include <cstring>

namespace platform {

bool HasGpuDevice(const char* folder) {
    DIR* dir = opendir(folder ? folder : "/dev/dri");
    if (!dir) return false;
    bool found = false;
    while (const dirent* entry = readdir(dir)) {
        if (std::strncmp(entry->d_name, "renderD", 7) == 0 || std::strncmp(entry->d_name, "card", 4) == 0) {
            found = true;
            break;
        }
    }
    closedir(dir);
    return found;
}

}  // namespace platform

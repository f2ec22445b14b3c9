#pragma once

namespace platform {

// Whether the system has a GPU device node (a DRM render node or card) in the folder,
// /dev/dri by default. Without one any OpenGL there is a software rasteriser.
bool HasGpuDevice(const char* folder = "/dev/dri");

}  // namespace platform

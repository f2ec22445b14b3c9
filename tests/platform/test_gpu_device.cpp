// The GPU device probe that decides whether the screen even asks for an OpenGL renderer.
#include <gtest/gtest.h>

#include <string>

#include "ScratchDir.h"
#include "platform/GpuDevice.h"

TEST(GpuDevice, ARenderNodeOrCardIsAGpuAndNothingElseIs) {
    struct Case {
        const char* entry;  // nullptr: the folder stays empty
        bool gpu;
    };
    for (const Case& c :
         {Case{"renderD128", true}, Case{"card0", true}, Case{"by-path", false}, Case{nullptr, false}}) {
        ScratchDir dir;
        if (c.entry) ScratchDir::WriteFile(dir.path + "/" + c.entry, "");
        EXPECT_EQ(platform::HasGpuDevice(dir.path.c_str()), c.gpu) << (c.entry ? c.entry : "(empty)");
    }
    EXPECT_FALSE(platform::HasGpuDevice("/nonexistent/dri"));
}

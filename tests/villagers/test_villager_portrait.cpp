// Portraits outside the house view, drawn on a real back buffer.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/CImageTable.h"
#include "engine/qevEventManager.h"
#include "engine/qevLog.h"
#include "engine/qevScreen.h"
#include "engine/qevScreenImpl.h"
#include "villagers/CVillager.h"
#include "ScratchDir.h"
#include "TestGameState.h"

namespace {

// Both values put alpha in the top byte, then red, green and blue, which matches the ARGB8888
// surface that SetUp fills.
constexpr uint32_t kBlack = 0xFF000000u, kRed = 0xFFFF0000u;

// SetUp writes one image, a solid red shadow, and blackens the back buffer, so a red pixel after a
// draw call can only come from that shadow.
class PortraitTest : public ::testing::Test {
protected:
    void SetUp() override {
        images = dir.path + "/images";
        std::filesystem::create_directories(images);
        state.imageDir = images;
        // The shadow: 40 x 20, red.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, kRed);
        ASSERT_EQ(IMG_SavePNG(s, (images + "/peep_shadow1.png").c_str()), 0);
        SDL_FreeSurface(s);
        ASSERT_NE(qevScreen::Create(1024, 768, "test", true, 32), nullptr);
        screen = qevScreen::Get();
        SDL_FillRect(Back(), nullptr, kBlack);
        v.Identity.Age = 400;
    }
    // These singletons outlive a test, so each is destroyed here. The last test has already
    // destroyed the screen by then, so Destroy has to accept a second call.
    void TearDown() override {
        CImageTable::DestroyInstance();
        qevScreen::Destroy();
        qevEventManager::Destroy();
        qevLog::Destroy();
    }
    SDL_Surface* Back() const { return screen->Impl()->backBuffer; }
    // The pitch counts bytes, so the row is found on a byte pointer before x indexes 32-bit
    // pixels. Nothing checks the range of x and y.
    uint32_t Px(int x, int y) const {
        return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(Back()->pixels) + y * Back()->pitch)[x];
    }
    // Only the high four bits of each colour channel count and alpha is ignored: 0xFFF8080A masks
    // to 0x00F00000 and still passes as red.
    bool IsRed(int x, int y) const { return (Px(x, y) & 0x00F0F0F0u) == 0x00F00000u; }

    ScratchDir dir;
    std::string images;
    TestGameState state;
    qevScreen* screen = nullptr;
    CVillager v;
};

}  // namespace

TEST_F(PortraitTest, TheShadowLiesUnderTheFeetAtTheScale) {
    // An adult at half scale: the shadow's corner at (200 - 17, 300 - 16), 20 x 10.
    v.DrawPortraitScaled(200, 300, 0.5f, false);
    // The shadow spans x 183 to 202 and y 284 to 293. Two opposite corners must be red and the
    // pixels just beyond the edges must not.
    EXPECT_TRUE(IsRed(183, 284));
    EXPECT_TRUE(IsRed(202, 293));
    EXPECT_FALSE(IsRed(182, 284));
    EXPECT_FALSE(IsRed(203, 284));
    EXPECT_FALSE(IsRed(183, 294));
}

TEST_F(PortraitTest, AChildsShadowIsSmaller) {
    v.Identity.Age = 0;  // half size: the same as an adult at half scale
    v.DrawPortraitScaled(500, 400, 1.0f, true);
    EXPECT_TRUE(IsRed(483, 384));
    EXPECT_TRUE(IsRed(502, 393));
    EXPECT_FALSE(IsRed(503, 393));
    EXPECT_FALSE(IsRed(502, 394));
}

TEST_F(PortraitTest, APortraitWithoutAScreenDrawsNothing) {
    qevScreen::Destroy();
    // The pointer would dangle after Destroy, so Back and Px can't be used from here on. The test
    // passes if the three calls return.
    screen = nullptr;
    v.DrawPortrait(100, 100, true);
    v.DrawPortraitScaled(100, 100, 1.0f, true);
    v.DrawPortrait(100, 100, false);
    SUCCEED();
}

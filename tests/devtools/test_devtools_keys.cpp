// The way in from the house view: the developer keys, the routing of input to the active
// editor, and the debug lines.
#include <cstring>
#include <string>

#include "devtools/CDebugText.h"
#include "devtools/DevToolsFixture.h"
#include "villagers/CVillagerManager.h"

namespace {

// The codes of the function keys are taken to run on from qevKey_F1, so F3 is two above it.
constexpr int kF3 = qevKey_F1 + 2, kF4 = qevKey_F1 + 3, kF5 = qevKey_F1 + 4, kF6 = qevKey_F1 + 5;

// Both helpers give back whether DevTools took the event; false leaves it to the house view. A key
// press goes in with character 0, a character with key code 0.
bool Key(int code) { return DevTools::OnKey(qevEvent_Key, code, 0); }
bool Char(int c) { return DevTools::OnKey(qevEvent_Char, 0, c); }

}  // namespace

TEST_F(DevToolsTest, WithoutTheSettingNoKeyOpensAnything) {
    DevTools::SetEnabled(false);
    // F6 would change the scene, so the scene from before the presses is kept to compare with.
    const int scene = gs->CurrentScene;
    for (int code : {kF3, kF4, kF5, kF6}) EXPECT_FALSE(Key(code));
    EXPECT_EQ(DevTools::GetActiveEditor(), nullptr);
    EXPECT_FALSE(DevTools::IsDebugOverlayOn());
    EXPECT_EQ(gs->CurrentScene, scene);
    EXPECT_FALSE(Char('S'));
    EXPECT_FALSE(DevTools::OnMouse(qevEvent_ButtonDown, 300, 300));

    // The setting is "DevTools" of "qev.ini" beside the program.
    ScratchDir program;
    // This has to come before ReadSetting, which then looks for qev.ini in the scratch bin folder.
    program.UseProgram("bin", "hearthwick2");
    DevTools::ReadSetting();
    EXPECT_FALSE(DevTools::IsEnabled()) << "no file: shut";
    ScratchDir::WriteFile(program.path + "/bin/qev.ini", "[qev]\nDevTools=1\n");
    DevTools::ReadSetting();
    EXPECT_TRUE(DevTools::IsEnabled());
    // The setting is on from the step before, so a 0 in the file has to switch it off again.
    ScratchDir::WriteFile(program.path + "/bin/qev.ini", "[qev]\nDevTools=0\n");
    DevTools::ReadSetting();
    EXPECT_FALSE(DevTools::IsEnabled());
}

TEST_F(DevToolsTest, FunctionKeysSwitchTheEditorsAndTheDebugLines) {
    DevTools::SetEnabled(true);
    // An offset other than zero shows that the editor gives back the value it found, not a plain
    // reset.
    g_Daylight.HourOffset = 2.0f;
    EXPECT_TRUE(Key(kF4));
    EXPECT_EQ(DevTools::GetActiveEditor(), &g_LightSourceEditor);
    EXPECT_NE(g_Daylight.HourOffset, 2.0f) << "the light editor shows midnight";
    // One editor at a time: the waypoints take over and the clock gets its hour back.
    EXPECT_TRUE(Key(kF5));
    EXPECT_EQ(DevTools::GetActiveEditor(), &g_WaypointEditor);
    EXPECT_FLOAT_EQ(g_Daylight.HourOffset, 2.0f);
    // The key of the editor that is already active closes it.
    EXPECT_TRUE(Key(kF5));
    EXPECT_EQ(DevTools::GetActiveEditor(), nullptr);
    EXPECT_TRUE(Key(kF4));
    EXPECT_TRUE(Key(kF4));
    EXPECT_EQ(DevTools::GetActiveEditor(), nullptr);
    EXPECT_FLOAT_EQ(g_Daylight.HourOffset, 2.0f);

    EXPECT_TRUE(Key(kF3));
    EXPECT_TRUE(DevTools::IsDebugOverlayOn());
    EXPECT_TRUE(Key(kF3));
    EXPECT_FALSE(DevTools::IsDebugOverlayOn());
    EXPECT_FALSE(Key(qevKey_Escape)) << "the house view keeps its own keys";

    // F6 leaves for the animation editor, switching any editor off first.
    Key(kF4);
    // F6 records the scene it leaves, so the house view is made current first.
    gs->SwitchScene(eScene_Main);
    EXPECT_TRUE(Key(kF6));
    EXPECT_EQ(gs->CurrentScene, eScene_AnimEditor);
    EXPECT_EQ(gs->PreviousScene, eScene_Main);
    EXPECT_EQ(DevTools::GetActiveEditor(), nullptr);
    // F4 had put the clock to midnight, so leaving by F6 has to close the light editor properly to
    // restore the 2.
    EXPECT_FLOAT_EQ(g_Daylight.HourOffset, 2.0f);
}

TEST_F(DevToolsTest, TheActiveEditorTakesCharactersAndTheMouse) {
    DevTools::SetEnabled(true);
    // No editor: nothing is taken.
    EXPECT_FALSE(Char('w'));
    EXPECT_FALSE(DevTools::OnMouse(qevEvent_ButtonDown, 10, 10));

    Key(kF5);
    // The view is not scrolled here, so screen and world points agree: a drag to 450 across puts x
    // at 450.
    g_Waypoints.Points[1] = qevPoint{400, 300};
    EXPECT_TRUE(Char('w'));  // the waypoint editor steps on instead of the house view
    EXPECT_EQ(g_WaypointEditor.GetSelected(), 0);
    EXPECT_FALSE(Char('1')) << "other characters reach the house view";
    // Drops the selection that "w" made, so the press has to find the waypoint by itself.
    g_WaypointEditor.Reset();
    EXPECT_TRUE(DevTools::OnMouse(qevEvent_ButtonDown, 400, 300));
    EXPECT_TRUE(DevTools::OnMouse(qevEvent_MouseMove, 450, 320));
    EXPECT_EQ(g_Waypoints.Points[1].x, 450);
    // The release ends the drag although it is reported as not taken.
    EXPECT_FALSE(DevTools::OnMouse(qevEvent_ButtonUp, 450, 320));
    EXPECT_FALSE(DevTools::OnMouse(qevEvent_MouseMove, 500, 500)) << "no drag after the release";
    EXPECT_TRUE(Char('S'));
    // Five waypoints of two four-byte coordinates make 40 bytes.
    EXPECT_EQ(devtest::ReadFile(assets + "/wpts.dat").size(), 40u);

    // Leaving the house view switches the editor off.
    Key(kF4);
    DevTools::OnHouseViewDeactivated();
    EXPECT_EQ(DevTools::GetActiveEditor(), nullptr);
    EXPECT_FLOAT_EQ(g_Daylight.HourOffset, 0.0f);
}

TEST_F(DevToolsTest, DebugLinesRestartEachFrameUnderTheSelectedVillager) {
    DevTools::SetEnabled(true);
    CVillager& v = g_VillagerManager.Villagers[2];
    v.Reset();
    v.InUse = 1;
    v.IsSelected = 1;
    v.PosX = 321;
    v.PosY = 654;
    DevTools::Draw();
    EXPECT_EQ(g_DebugText.Y, 0) << "the overlay is off";
    g_DebugText.SetPosition(0, 0);
    Key(kF3);
    // The second frame shows the restart: without it, Y would end twelve lines below kDebugTextY
    // instead of six.
    for (int frame = 0; frame < 2; ++frame) {
        DevTools::Draw();
        EXPECT_EQ(g_DebugText.X, DevTools::kDebugTextX);
        EXPECT_EQ(g_DebugText.Y, DevTools::kDebugTextY + 6 * CDebugText::kLineHeight) << frame;
    }
    // The villager manager is global, so the slot is freed for whatever runs next.
    v.IsSelected = 0;
    v.InUse = 0;
}

// ---- CDebugText ------------------------------------------------------------------

class DebugTextTest : public DevToolsTest {
public:
    // Scans from the top for the first row with a pure white pixel in columns left up to, but not
    // including, right; -1 when there is none. Blended glyph edges do not count.
    int TopWhite(int left, int right) const {
        for (int y = 0; y < 768; ++y)
            for (int x = left; x < right; ++x)
                if (Px(x, y) == 0xFFFFFFFFu) return y;
        return -1;
    }
};

TEST_F(DebugTextTest, LinesGoSixteenPixelsApartCutToTheBuffer) {
    LoadFonts();
    CDebugText text;
    EXPECT_EQ(text.X, 0);
    EXPECT_EQ(text.Y, 0);
    FillBack(0xFF000000);
    // Three lines from a fresh object, each in a column band of its own.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(text.Y, 16 * i);
        text.X = 100 + 200 * i;
        text.Printf("H%d", i);
    }
    EXPECT_EQ(text.Y, 48);
    EXPECT_STREQ(text.GetLastLine(), "H2");
    // Where a glyph starts within its line depends on the font, so only the distances between the
    // lines are compared. Each begins with the same H.
    const int first = TopWhite(100, 200);
    ASSERT_GE(first, 0);
    EXPECT_EQ(TopWhite(300, 400), first + 16);
    EXPECT_EQ(TopWhite(500, 600), first + 32);
    EXPECT_EQ(TopWhite(0, 100), -1) << "each line starts at its x";

    // With the "!" the text is 301 characters long; 255 are kept and the "!" is lost. The cut line
    // still moves Y by one line, from 48 to 64.
    const std::string longLine(300, 'x');
    text.Printf("%s!", longLine.c_str());
    EXPECT_EQ(std::strlen(text.GetLastLine()), 255u);
    EXPECT_EQ(std::string(text.GetLastLine()), longLine.substr(0, 255));
    EXPECT_EQ(text.Y, 64);
    text.SetPosition(5, 7);
    text.Printf("%d", 1);
    EXPECT_EQ(text.Y, 23);
}

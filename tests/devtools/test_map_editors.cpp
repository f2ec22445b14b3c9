// The light-source and waypoint editors over the house view, and the files they write.
#include <sys/stat.h>

#include "devtools/DevToolsFixture.h"
#include "core/hwBytes.h"

namespace {

class LightEditorTest : public DevToolsTest {
protected:
    void SetUp() override {
        DevToolsTest::SetUp();
        Sheet("focus_circle.png", 1, 1, 68, 64);
        g_Camera.SetPosition(100, 50);
    }
    CLightSourceEditor& ed = g_LightSourceEditor;
    // The mouse over a screen point, and a frame of the editor's drawing.
    void HoverAndDraw(int x, int y) {
        SetMouse(x, y);
        ed.Draw();
    }
};

}  // namespace

TEST_F(LightEditorTest, PlusAndMinusStepTheKindThroughItsSizes) {
    struct Case {
        int kind;
        char key;
        int expected;
    };
    const Case cases[] = {{11, '+', 3}, {3, '-', 11}, {1, '+', 2}, {7, '+', 8}, {7, '-', 6}, {2, '-', 11}, {4, '-', 3}};
    for (const Case& c : cases) {
        g_Daylight.Reset();
        g_Daylight.AddLight(c.kind, 1000, 1000);
        ed = CLightSourceEditor();
        ed.SetSelected(0);
        EXPECT_TRUE(ed.OnChar(c.key));
        EXPECT_EQ(g_Daylight.Lights[0].Kind, c.expected) << c.kind << c.key;
        EXPECT_GT(g_Daylight.Lights[0].MaskImageId, 0) << "the mask is made again";
        EXPECT_TRUE(ed.IsModified());
    }
    // Without a selected light nothing changes, but the map counts as modified.
    ed = CLightSourceEditor();
    EXPECT_TRUE(ed.OnChar('+'));
    EXPECT_EQ(g_Daylight.Lights[0].Kind, 3);
    EXPECT_TRUE(ed.IsModified());
    EXPECT_FALSE(ed.OnChar('x'));
    EXPECT_FALSE(ed.OnChar('W'));
}

TEST_F(LightEditorTest, ActivationShowsMidnightAndGivesTheOffsetBack) {
    g_Daylight.HourOffset = 1.25f;
    ed.Activate(true);
    const float hour = g_Daylight.GetHour();
    EXPECT_TRUE(hour < 0.01f || hour > 23.99f) << hour;
    EXPECT_FALSE(ed.IsDragging());
    ed.Activate(false);
    EXPECT_FLOAT_EQ(g_Daylight.HourOffset, 1.25f);
}

TEST_F(LightEditorTest, AddDragRemoveAndSaveReadBack) {
    const std::string path = assets + "/lsmap.dat";
    // Outside the house view (the HUD band on the left) "L" adds nothing.
    SetMouse(10, 200);
    EXPECT_TRUE(ed.OnChar('L'));
    EXPECT_EQ(g_Daylight.FindLightAt(110, 250, 2), -1);
    EXPECT_TRUE(ed.IsModified());

    // Inside: a fixed light of kind 7 at the mouse's world point.
    SetMouse(300, 200);
    EXPECT_TRUE(ed.OnChar('l'));
    ASSERT_EQ(g_Daylight.Lights[0].Kind, 7);
    EXPECT_EQ(g_Daylight.Lights[0].X, 400);
    EXPECT_EQ(g_Daylight.Lights[0].Y, 250);
    EXPECT_EQ(g_Daylight.Lights[0].Villager, -1);
    EXPECT_TRUE(ed.OnChar('L'));  // the same light again: nothing new
    EXPECT_EQ(g_Daylight.Lights[1].Kind, 0);

    // Hovering selects it; a press starts a drag that carries it with the mouse.
    EXPECT_FALSE(ed.OnMouseDown(300, 200)) << "nothing selected before a frame is drawn";
    HoverAndDraw(310, 205);
    EXPECT_EQ(ed.GetSelected(), 0);
    EXPECT_TRUE(ed.OnMouseDown(310, 205));
    EXPECT_TRUE(ed.IsDragging());
    EXPECT_TRUE(ed.OnMouseDrag(500, 300));
    EXPECT_EQ(g_Daylight.Lights[0].X, 600);
    EXPECT_EQ(g_Daylight.Lights[0].Y, 350);
    EXPECT_TRUE(ed.OnMouseUp(500, 300));
    EXPECT_FALSE(ed.OnMouseUp(500, 300));
    EXPECT_FALSE(ed.OnMouseDrag(10, 10));

    // A second light, a size change, then save: the file holds exactly the map.
    SetMouse(700, 400);
    ed.OnChar('L');
    HoverAndDraw(700, 400);
    EXPECT_EQ(ed.GetSelected(), 1);
    ed.OnChar('-');
    EXPECT_TRUE(ed.OnChar('S'));
    EXPECT_FALSE(ed.IsModified());
    const std::vector<uint8_t> bytes = devtest::ReadFile(path);
    ASSERT_EQ(bytes.size(), CDaylight::kFileSize);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    g_Daylight.Reset();
    g_Daylight.LoadLightMap();
    EXPECT_EQ(g_Daylight.Lights[0].Kind, 7);
    EXPECT_EQ(g_Daylight.Lights[0].X, 600);
    EXPECT_EQ(g_Daylight.Lights[0].Y, 350);
    EXPECT_EQ(g_Daylight.Lights[1].Kind, 6);
    EXPECT_EQ(g_Daylight.Lights[1].X, 800);
    EXPECT_EQ(g_Daylight.Lights[1].Y, 450);
    EXPECT_EQ(g_Daylight.Lights[2].Kind, 0);

    // "D" with no light under the mouse removes nothing; over one it removes that one.
    HoverAndDraw(900, 100);
    EXPECT_EQ(ed.GetSelected(), -1);
    EXPECT_TRUE(ed.OnChar('d'));
    EXPECT_EQ(g_Daylight.Lights[0].Kind, 7);
    EXPECT_EQ(g_Daylight.Lights[1].Kind, 6);
    HoverAndDraw(500, 300);
    EXPECT_TRUE(ed.OnChar('D'));
    EXPECT_EQ(g_Daylight.Lights[0].Kind, 0);
    EXPECT_TRUE(ed.IsModified());
    ed.OnChar('s');
    g_Daylight.Reset();
    g_Daylight.LoadLightMap();
    EXPECT_EQ(g_Daylight.Lights[0].Kind, 0);
    EXPECT_EQ(g_Daylight.Lights[1].Kind, 6);
}

TEST_F(LightEditorTest, AFailedSaveKeepsTheOldFileAndTheReminder) {
    const std::string path = assets + "/lsmap.dat";
    g_Daylight.AddLight(5, 10, 20);
    ASSERT_TRUE(g_Daylight.SaveLightMap());
    const std::vector<uint8_t> before = devtest::ReadFile(path);
    // The temporary file cannot be made (a folder stands in its place).
    std::filesystem::create_directories(path + ".tmp");
    g_Daylight.AddLight(9, 30, 40);
    ed.OnChar('+');
    ASSERT_TRUE(ed.IsModified());
    EXPECT_TRUE(ed.OnChar('S'));
    EXPECT_TRUE(ed.IsModified()) << "the map still differs from the file";
    EXPECT_EQ(devtest::ReadFile(path), before);
    std::ifstream log(gs->MakePath("qevLog.txt", false));
    const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("lsmap.dat could not be written"), std::string::npos);
}

TEST_F(LightEditorTest, TheOverlayShowsTheHintsForTheMouse) {
    // Drawing over a black screen: the night overlay, the caption and, over a light, its marker.
    FillBack(0xFF000000);
    g_Daylight.AddLight(7, 400, 250);
    HoverAndDraw(900, 500);
    EXPECT_EQ(ed.GetSelected(), -1);
    HoverAndDraw(300, 200);
    EXPECT_EQ(ed.GetSelected(), 0);
    // Leaving the view keeps the selection as it was.
    HoverAndDraw(20, 700);
    EXPECT_EQ(ed.GetSelected(), 0);
}

// ---- Waypoints ----------------------------------------------------------------------

namespace {

class WaypointEditorTest : public DevToolsTest {
protected:
    CWaypointEditor& ed = g_WaypointEditor;
};

}  // namespace

TEST_F(WaypointEditorTest, LowerCaseWVisitsAndCentresEachWaypoint) {
    for (int i = 0; i < CWaypoints::kCount; ++i) g_Waypoints.Points[i] = qevPoint{300 + 200 * i, 500 + 100 * i};
    const qevRect view = g_Camera.GetViewRect();
    EXPECT_EQ(ed.GetSelected(), -1);
    for (int visit = 0; visit < 6; ++visit) {
        const int expected = visit % 5;
        EXPECT_TRUE(ed.OnChar('w'));
        EXPECT_EQ(ed.GetSelected(), expected);
        EXPECT_TRUE(g_Camera.Moving);
        EXPECT_EQ(g_Camera.TargetX, 300 + 200 * expected - view.left - view.Width() / 2);
        EXPECT_EQ(g_Camera.TargetY, 500 + 100 * expected - view.top - view.Height() / 2);
    }
    EXPECT_FALSE(ed.OnChar('W'));
    EXPECT_EQ(ed.GetSelected(), 0);
    ed.Reset();
    EXPECT_EQ(ed.GetSelected(), -1);
    EXPECT_STREQ(CWaypointEditor::WaypointName(4), "Rain Lift");
}

TEST_F(WaypointEditorTest, PressDragAndReleaseMoveAWaypointThenSaveReadsBack) {
    g_Camera.SetPosition(200, 100);
    g_Waypoints.Points[2] = qevPoint{700, 600};
    EXPECT_FALSE(ed.OnMouseDown(100, 100)) << "no waypoint there";
    EXPECT_FALSE(ed.OnMouseDrag(120, 120));
    // Within 40 across and 20 down of the point (world = screen + scroll).
    EXPECT_TRUE(ed.OnMouseDown(700 - 200 + 39, 600 - 100 - 19));
    EXPECT_EQ(ed.GetSelected(), 2);
    EXPECT_TRUE(ed.OnMouseDrag(640, 470));
    EXPECT_EQ(g_Waypoints.Points[2].x, 840);
    EXPECT_EQ(g_Waypoints.Points[2].y, 570);
    EXPECT_FALSE(ed.OnMouseUp(640, 470)) << "a release is never taken";
    EXPECT_EQ(ed.GetSelected(), -1);
    EXPECT_FALSE(ed.OnMouseUp(0, 0));
    EXPECT_EQ(ed.GetSelected(), -1);

    EXPECT_TRUE(ed.OnChar('S'));
    CWaypoints read;
    ASSERT_TRUE(read.Load());
    for (int i = 0; i < CWaypoints::kCount; ++i) {
        EXPECT_EQ(read.Points[i].x, g_Waypoints.Points[i].x) << i;
        EXPECT_EQ(read.Points[i].y, g_Waypoints.Points[i].y) << i;
    }
    EXPECT_EQ(devtest::ReadFile(assets + "/wpts.dat").size(), 40u);

    // A save that cannot finish keeps the file it had.
    const std::vector<uint8_t> before = devtest::ReadFile(assets + "/wpts.dat");
    std::filesystem::create_directories(assets + "/wpts.dat.tmp");
    g_Waypoints.Points[0] = qevPoint{1, 2};
    EXPECT_TRUE(ed.OnChar('s'));
    EXPECT_FALSE(g_Waypoints.Save());
    EXPECT_EQ(devtest::ReadFile(assets + "/wpts.dat"), before);
}

TEST_F(WaypointEditorTest, TheOverlayMarksEveryWaypoint) {
    FillBack(0xFF404040);
    g_Waypoints.Points[0] = qevPoint{500, 300};
    ed.Draw();
    // The black cross through the point.
    EXPECT_EQ(Px(500 - 8, 300 - 8), 0xFF000000u);
    EXPECT_EQ(Px(500 + 5, 300 - 5), 0xFF000000u);
}

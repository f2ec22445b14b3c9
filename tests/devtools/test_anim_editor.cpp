// The animation editor scene: its commands, keys and mouse, and what it saves reading
// back as edited.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devtools/DevToolsFixture.h"
#include "devtools/theAlignVillagerScene.h"
#include "engine/qevDropDown.h"
#include "engine/qevTextControl.h"
#include "platform/Random.h"
#include "villagers/CAnimDB.h"
#include "villagers/CVillagerManager.h"

namespace {

using Scene = theAlignVillagerScene;

// Drives the animation editor directly, with no event loop: the helpers call OnMessage, OnKey and
// OnMouse on the scene, and the tests then read g_AnimDB and the scene's getters. The database is
// a global that the scene edits in place, so each test starts from a freshly loaded one and the
// previous contents are put back afterwards. Questions the scene would ask are caught by the Ask
// hook, which notes them in asked and replies with answer.
class AnimEditorTest : public DevToolsTest {
protected:
    void SetUp() override {
        DevToolsTest::SetUp();
        // The base fixture does not reset the animation database, so a full copy is kept for
        // TearDown to restore.
        m_saved = std::make_unique<CAnimDB>(g_AnimDB);
        // Every sheet in cells of 4 x 4, opaque: a press on a drawn cell hits it.
        for (const char* g : {"male", "female"}) {
            // Each sheet has 50 rows, one for each of the 50 body or head sets the editor counts
            // through.
            const std::string p = g;
            Sheet(p + "_bodies00.png", 32, 50, 4, 4);
            Sheet(p + "_actions00.png", 15, 50, 4, 4);
            Sheet(p + "_sit00.png", 9, 50, 4, 4);
            Sheet(p + "_heads00.png", 12, 50, 4, 4);
            Sheet(p + "_heads10.png", 12, 50, 4, 4);
        }
        Sheet("bigheads00.png", 6, 50, 4, 4);
        Sheet("bigheads10.png", 6, 50, 4, 4);
        Sheet("highrez_bodies_final2.png", 2, 50, 4, 4);
        g_AnimDB = CAnimDB();
        g_AnimDB.Load();  // no files: the built-ins and the drawn anchors
        scene = std::make_unique<Scene>();
        // Must be in place before a test causes a question. The hook notes the wording and whether
        // there are two buttons, so tests can check both, and reads answer at the moment of the
        // call, so a test may change it between questions.
        scene->Ask = [this](const char* text, bool twoButtons) {
            asked.emplace_back(text, twoButtons);
            return answer;
        };
        scene->SetActive(true);
    }
    void TearDown() override {
        // The scene goes first, while the fonts, images and screen that the base TearDown destroys
        // still exist.
        scene.reset();
        // The villagers are global too. One left selected would decide the gender, sets and
        // animation that the next test's SetActive(true) starts from.
        for (CVillager& v : g_VillagerManager.Villagers) v.IsSelected = 0;
        g_AnimDB = *m_saved;
        DevToolsTest::TearDown();
    }

    // The scene made again with the game's fonts.
    void WithFonts() {
        // The fonts have to be loaded before the scene is constructed again; the drop-down test
        // relies on this order to get its list.
        LoadFonts();
        scene.reset();
        scene = std::make_unique<Scene>();
        // The hook belongs to the scene object, so the new one needs it set again.
        scene->Ask = [this](const char* text, bool twoButtons) {
            asked.emplace_back(text, twoButtons);
            return answer;
        };
        scene->SetActive(true);
    }
    // Sends the button's message straight to the scene, so it works without knowing where the
    // button is drawn. The result tells whether the scene handled it.
    bool Click(int id) { return scene->OnMessage(qevMsg_Clicked, id); }
    // Letters travel as qevEvent_Char with the character in the last argument; arrows, Escape and
    // the like go as qevEvent_Key with the code in the middle one.
    bool Char(int c) { return scene->OnKey(qevEvent_Char, 0, c); }
    bool Press(int x, int y) { return scene->OnMouse(qevEvent_ButtonDown, x, y); }
    bool Move(int x, int y) { return scene->OnMouse(qevEvent_MouseMove, x, y); }
    bool Release(int x, int y) { return scene->OnMouse(qevEvent_ButtonUp, x, y); }
    // Looked up anew on each call, so after SetCurrent, New or Delete it can name a different
    // record than before.
    CAnimRecord& Current() { return g_AnimDB.Records[scene->GetCurrent()]; }
    // The editor's record of a block for a gender (side 1).
    static CAnchorRecord& Edited(int block, int gender) { return g_AnimDB.Blocks[block].Records[1 + 2 * gender]; }
    // Adds straight to the database behind the scene's back, hence the rebuild of the name list.
    // It does not make the new animation current; it returns the index for the caller to select.
    int AddAnim(const char* name) {
        const int i = g_AnimDB.AddRecord(name, eAnimPlayMode_Loop, 0.1f);
        scene->RebuildNameList();
        return i;
    }

    std::unique_ptr<CAnimDB> m_saved;
    std::unique_ptr<Scene> scene;
    std::vector<std::pair<std::string, bool>> asked;
    // 0 agrees to the question and -1 cancels it.
    int32_t answer = 0;
};

}  // namespace

// ---- Animations ---------------------------------------------------------------------

TEST_F(AnimEditorTest, NewTakesTheFirstFreeUntitledNameUntilTheTableIsFull) {
    // Names 1 and 3 are taken and 2 is left as a gap, so a search for the first free number
    // differs from counting on after the highest.
    AddAnim("Untitled1");
    AddAnim("Untitled3");
    char name[32];
    // The 29 built-ins and the two untitled ones make 31, so 97 fillers bring the count to 128 and
    // leave exactly one free slot.
    for (int i = 0; g_AnimDB.Count < 128; ++i) {
        std::snprintf(name, sizeof name, "Extra %d", i);
        g_AnimDB.AddRecord(name, 0, 0.0f);
    }
    scene->SetMode(Scene::kEditMode);
    EXPECT_TRUE(Click(Scene::kNew));
    // 129 is the table's limit: this click takes index 128, the last one.
    ASSERT_EQ(g_AnimDB.Count, 129);
    EXPECT_EQ(scene->GetCurrent(), 128);
    EXPECT_STREQ(Current().Name, "Untitled2");
    EXPECT_EQ(Current().PlayMode, eAnimPlayMode_PingPong);
    EXPECT_EQ(Current().Speed, 0.0f);
    EXPECT_EQ(Current().FrameCount, 0);
    EXPECT_STREQ(scene->GetNameField()->PeekText(), "Untitled2");
    EXPECT_TRUE(asked.empty());
    // The name list knows the new one, in byte order.
    const std::vector<int>& sorted = scene->GetSortedNames();
    ASSERT_EQ(sorted.size(), 129u);
    // The list holds record indexes, not names, so the search is for index 128 wherever its name
    // sorts.
    EXPECT_NE(std::find(sorted.begin(), sorted.end(), 128), sorted.end());
    for (size_t i = 1; i < sorted.size(); ++i)
        EXPECT_LE(std::strcmp(g_AnimDB.Records[sorted[i - 1]].Name, g_AnimDB.Records[sorted[i]].Name), 0);

    // With the table full, the same click is still handled, but it adds nothing and raises one
    // message.
    EXPECT_TRUE(Click(Scene::kNew));
    EXPECT_EQ(g_AnimDB.Count, 129);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, "The Animation Table is Full!");
    EXPECT_FALSE(asked[0].second) << "OK only";
}

TEST_F(AnimEditorTest, DeleteSparesTheBuiltInsAndKeepsTheIndexBelowTheCount) {
    scene->SetMode(Scene::kEditMode);
    // The built-ins fill indexes 0 to 28, so this is the last protected one and 29 is the first
    // that can be deleted.
    scene->SetCurrent(28);
    EXPECT_TRUE(Click(Scene::kDelete));
    EXPECT_EQ(g_AnimDB.Count, 29);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, "Animation slot is hardwired in code - can't delete.");

    // These take indexes 29, 30 and 31, for a count of 32.
    AddAnim("Hop");
    AddAnim("Skip");
    AddAnim("Jump Rope");
    scene->SetCurrent(29);
    scene->Refresh();
    Click(Scene::kDelete);
    EXPECT_EQ(g_AnimDB.Count, 31);
    EXPECT_EQ(scene->GetCurrent(), 29);
    EXPECT_STREQ(Current().Name, "Skip") << "the next one moved down into its place";
    // Skip is now 29 and Jump Rope 30, the last. Deleting 30 leaves a count of 30, so the current
    // index would point past the end and has to step back to 29.
    scene->SetCurrent(30);
    Click(Scene::kDelete);
    EXPECT_EQ(g_AnimDB.Count, 30);
    EXPECT_EQ(scene->GetCurrent(), 29) << "the new last one";
    EXPECT_EQ(scene->GetSortedNames().size(), 30u);
    // Still only the message about the built-in: animations added later are deleted without a
    // question.
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(AnimEditorTest, PlayModeAndSpeedWrapAndApplyToTheRecord) {
    scene->SetMode(Scene::kEditMode);
    scene->SetCurrent(eAnim_Bend);  // ping-pong at 1/14 frames per tick
    scene->Refresh();
    EXPECT_EQ(scene->GetFps(), 2.0f) << "2.14 fps shows as the nearest half";
    EXPECT_STREQ(scene->GetSpeedText(), "Speed: 2.0 fps");
    EXPECT_STREQ(scene->GetPlayModeText(), "Bounce");

    // The modes follow one another as Looped, Bounce, One Shot. Up goes from Bounce to One Shot,
    // and two steps down come back through Bounce to Looped.
    Click(Scene::kPlayModeUp);
    EXPECT_STREQ(scene->GetPlayModeText(), "One Shot");
    EXPECT_EQ(Current().PlayMode, eAnimPlayMode_Once);
    Click(Scene::kPlayModeDown);
    EXPECT_EQ(Current().PlayMode, eAnimPlayMode_PingPong);
    Click(Scene::kPlayModeDown);
    EXPECT_STREQ(scene->GetPlayModeText(), "Looped");

    // Each click is half a frame per second, so four bring 2.0 down to 0; the fifth wraps to the
    // top, 15.0.
    for (int i = 0; i < 4; ++i) Click(Scene::kSpeedDown);
    EXPECT_EQ(scene->GetFps(), 0.0f);
    EXPECT_EQ(Current().Speed, 0.0f);
    Click(Scene::kSpeedDown);
    EXPECT_EQ(scene->GetFps(), 15.0f);
    // The record keeps frames per tick at 30 ticks a second: 15 / 30 = 0.5, and one step up from
    // zero gives 0.5 / 30.
    EXPECT_FLOAT_EQ(Current().Speed, 0.5f);
    EXPECT_STREQ(scene->GetSpeedText(), "Speed: 15.0 fps");
    Click(Scene::kSpeedUp);
    EXPECT_EQ(scene->GetFps(), 0.0f);
    Click(Scene::kSpeedUp);
    EXPECT_FLOAT_EQ(Current().Speed, 0.5f / 30.0f);
    EXPECT_EQ(scene->GetPreviewPlayer().Index, eAnim_Bend) << "the preview restarts";
}

TEST_F(AnimEditorTest, EditModeLeavesTheWalksOutOfItsRound) {
    const int last = g_AnimDB.Count - 1;
    // Align mode goes round every animation.
    scene->SetCurrent(0);
    // From index 0 the previous one wraps to the last, and the next one wraps back to 0.
    Click(Scene::kPrevAnim);
    EXPECT_EQ(scene->GetCurrent(), last);
    Click(Scene::kNextAnim);
    EXPECT_EQ(scene->GetCurrent(), 0);
    Click(Scene::kNextAnim);
    EXPECT_EQ(scene->GetCurrent(), 1);

    // The edit tab, pressed with the mouse: a walk gives way to animation 4.
    Click(Scene::kNextAnim);
    // Index 2 is one of the walks, 0 to 3, which edit mode does not show.
    ASSERT_EQ(scene->GetCurrent(), 2);
    EXPECT_TRUE(Press(200, 10));
    EXPECT_EQ(scene->GetMode(), Scene::kEditMode);
    EXPECT_EQ(scene->GetCurrent(), 4);
    EXPECT_TRUE(scene->GetNameField()->IsEditable());
    EXPECT_TRUE(scene->GetEditControls()->IsActive());
    EXPECT_FALSE(scene->GetAlignControls()->IsActive());
    // In edit mode 4 is the lower end of the round, so stepping back from it lands on the last
    // animation, and stepping forward from there returns to 4 and not to 0.
    Click(Scene::kPrevAnim);
    EXPECT_EQ(scene->GetCurrent(), last);
    Click(Scene::kNextAnim);
    EXPECT_EQ(scene->GetCurrent(), 4);

    Press(20, 10);
    EXPECT_EQ(scene->GetMode(), Scene::kAlignMode);
    EXPECT_FALSE(scene->GetNameField()->IsEditable());
}

TEST_F(AnimEditorTest, TheNameFieldRenamesAndTheListSortsByteByByte) {
    const int zed = AddAnim("Zed");
    const int apple = AddAnim("apple");
    const std::vector<int>& sorted = scene->GetSortedNames();
    // Gives an index's place in the list. It reads through a reference to the scene's own vector,
    // so it sees each new sorting without fetching the list again.
    const auto at = [&](int index) { return std::find(sorted.begin(), sorted.end(), index) - sorted.begin(); };
    // 'Z' is 0x5A and 'a' is 0x61, so a sort that ignored case would put these two the other way
    // round.
    EXPECT_LT(at(zed), at(apple)) << "capitals sort first";
    EXPECT_LT(at(eAnim_Bend), at(eAnim_Cheer));

    scene->SetMode(Scene::kEditMode);
    scene->SetCurrent(apple);
    scene->Refresh();
    scene->GetNameField()->SetText("A very long name of forty characters!!!!");
    // The message is sent by hand, as the field would after typing; the handler takes the text
    // from the field, cuts it and sorts the list again.
    EXPECT_TRUE(scene->OnMessage(qevMsg_TextChanged, Scene::kNameField));
    // The 40 characters are cut to 31, which with the ending zero fill 32 bytes.
    EXPECT_STREQ(g_AnimDB.Records[apple].Name, "A very long name of forty chara");
    // The new name begins with a capital 'A', so the order of the two is now reversed.
    EXPECT_LT(at(apple), at(zed));
}

TEST_F(AnimEditorTest, ChoosingInTheDropDownShowsThatAnimation) {
    WithFonts();
    AddAnim("Aaa first");
    scene->SetCurrent(eAnim_WalkNW);
    scene->Refresh();
    qevDropDown* list = scene->GetDropDown();
    ASSERT_NE(list, nullptr);
    // The drop-down's selection is a place in the sorted list and must be turned into a record
    // index through GetSortedNames. The two numbers are not interchangeable.
    EXPECT_EQ(scene->GetSortedNames()[size_t(list->GetSelection())], eAnim_WalkNW);
    scene->Draw();  // lays the list out
    const qevRect box = list->GetBox();
    const int x = (box.left + box.right) / 2;
    // The scripted pointer moves along with the events, so code that polls the mouse and code that
    // receives events see the same point.
    SetMouse(x, (box.top + box.bottom) / 2);
    EXPECT_TRUE(Press(x, (box.top + box.bottom) / 2));
    EXPECT_TRUE(Release(x, (box.top + box.bottom) / 2));
    ASSERT_TRUE(list->IsOpen());
    // A release on a row of the open list closes it on that row's animation.
    scene->Draw();
    const qevRect rows = list->GetListRect();
    SetMouse(x, rows.top + 5);
    // Drawn once more with the pointer over the row, before the press arrives.
    scene->Draw();
    Press(x, rows.top + 5);
    Release(x, rows.top + 5);
    EXPECT_FALSE(list->IsOpen());
    ASSERT_GE(list->GetSelection(), 0);
    EXPECT_NE(scene->GetCurrent(), eAnim_WalkNW);
    // Whatever row was hit, the current animation must be the one the selection stands for, and
    // the preview must have followed.
    EXPECT_EQ(scene->GetCurrent(), scene->GetSortedNames()[size_t(list->GetSelection())]);
    EXPECT_EQ(scene->GetPreviewPlayer().Index, scene->GetCurrent());
}

// ---- Frames ---------------------------------------------------------------------------

TEST_F(AnimEditorTest, DroppedCellsAppendReplaceAndInsertFrames) {
    // InsertFrame takes the head, the body, the slot and whether to insert before that slot. A
    // head or body of -1 means that part was not dropped.
    scene->SetMode(Scene::kEditMode);
    Click(Scene::kNew);
    CAnimRecord& r = Current();
    // A head alone on the empty strip: body 0, the head's facing; the first frame sets the speed.
    scene->InsertFrame(eHeadDirection_South, -1, 0, false);
    ASSERT_EQ(r.FrameCount, 1);
    EXPECT_EQ(r.Frames[0].Body, 0);
    EXPECT_EQ(r.Frames[0].Head, eHeadDirection_South);
    EXPECT_EQ(r.Frames[0].Facing, HeadDirectionToFacing(eHeadDirection_South));
    // About 3.2 frames per second at 30 ticks a second, in place of the zero speed of an empty
    // animation.
    EXPECT_FLOAT_EQ(r.Speed, 0.10714286f);
    // A body past the end: its facing, a random head.
    scene->InsertFrame(-1, eAnimFrame_PointSE, 5, false);
    // Slot 5 is beyond the single frame, so the drop is appended as frame 1 and leaves no gap.
    ASSERT_EQ(r.FrameCount, 2);
    EXPECT_EQ(r.Frames[1].Body, eAnimFrame_PointSE);
    EXPECT_EQ(r.Frames[1].Facing, 1);
    EXPECT_EQ(r.Frames[1].Head, eHeadDirection_Random);
    // Over a frame: only what was dropped changes.
    scene->InsertFrame(-1, eAnimFrame_Bend2, 0, false);
    EXPECT_EQ(r.Frames[0].Body, eAnimFrame_Bend2);
    EXPECT_EQ(r.Frames[0].Head, eHeadDirection_South);
    // The facing follows the new body, though the head dropped earlier stays.
    EXPECT_EQ(r.Frames[0].Facing, 6);
    // Before a frame: the later ones move up.
    scene->InsertFrame(eHeadDirection_Southwest, -1, 1, true);
    ASSERT_EQ(r.FrameCount, 3);
    // The inserted frame starts as a copy of the one it goes before, so it keeps that body and
    // only the head is new.
    EXPECT_EQ(r.Frames[1].Head, eHeadDirection_Southwest);
    EXPECT_EQ(r.Frames[1].Body, eAnimFrame_PointSE);
    EXPECT_EQ(r.Frames[2].Body, eAnimFrame_PointSE);
    EXPECT_EQ(r.Frames[2].Head, eHeadDirection_Random);
    EXPECT_FLOAT_EQ(r.Speed, 0.10714286f) << "only the first frame sets the speed";

    // Up to 16: then the slot after the last changes nothing, and an insert drops the last.
    for (int body = 3; r.FrameCount < 16; ++body) scene->InsertFrame(-1, body, r.FrameCount, false);
    // The loop starts with body 3 at slot 3, so body and slot number stay equal up to 15. That
    // makes the shift below easy to see.
    EXPECT_EQ(r.Frames[15].Body, 15);
    scene->InsertFrame(-1, 7, 16, false);
    EXPECT_EQ(r.FrameCount, 16);
    EXPECT_EQ(r.Frames[15].Body, 15);
    // All frames move up by one: old frame 0 is now frame 1, old 14 is the last, and old 15 falls
    // off since the strip holds 16.
    scene->InsertFrame(-1, 20, 0, true);
    EXPECT_EQ(r.FrameCount, 16);
    EXPECT_EQ(r.Frames[0].Body, 20);
    EXPECT_EQ(r.Frames[1].Body, eAnimFrame_Bend2);
    EXPECT_EQ(r.Frames[15].Body, 14);
    EXPECT_EQ(scene->GetStrip().size(), 16u);
}

TEST_F(AnimEditorTest, DraggingAPaletteCellOntoTheStrip) {
    scene->SetMode(Scene::kEditMode);
    Click(Scene::kNew);
    CAnimRecord& r = Current();
    Click(Scene::kBodyPageUp);  // bodies 8..15
    EXPECT_EQ(scene->GetBodyPage(), 8);
    // Cell 3 on the page that starts at 8 is body 11.
    const qevRect cell = Scene::BodyPaletteCell(3);
    EXPECT_TRUE(Press(cell.left + 5, cell.top + 5));
    const qevRect slot0 = scene->StripSlot(0);
    // Well inside the slot, so the drop goes onto it; a point near the left edge, as further down,
    // means an insert before it.
    Move(slot0.left + 30, slot0.top + 50);
    EXPECT_EQ(scene->GetDropSlot(), 0);
    EXPECT_FALSE(scene->GetDropInsert());
    EXPECT_TRUE(Release(slot0.left + 30, slot0.top + 50));
    ASSERT_EQ(r.FrameCount, 1);
    EXPECT_EQ(r.Frames[0].Body, 11);
    EXPECT_EQ(r.Frames[0].Facing, 1);

    // A head cell over the left part of slot 0: inserted before it.
    const qevRect head = Scene::HeadPaletteCell(9);
    Press(head.left + 3, head.top + 3);
    Move(slot0.left + 2, slot0.top + 50);
    // Two pixels from the slot's left edge is enough to choose inserting over replacing.
    EXPECT_TRUE(scene->GetDropInsert());
    Release(slot0.left + 2, slot0.top + 50);
    ASSERT_EQ(r.FrameCount, 2);
    EXPECT_EQ(r.Frames[0].Head, 9);
    EXPECT_EQ(r.Frames[0].Body, 11) << "a copy of the frame it went before";
    EXPECT_EQ(r.Frames[1].Body, 11);

    // The second palette starts at body frame 32; a drop off the strip changes nothing.
    Click(Scene::kActionPageDown);  // from 0 to the last page, 48..55
    // The page offset counts from body 32, so 16 shows bodies 48 to 55. Going down from 0 wraps to
    // this last page, and going up wraps back.
    EXPECT_EQ(scene->GetActionPage(), 16);
    Click(Scene::kActionPageUp);
    EXPECT_EQ(scene->GetActionPage(), 0);
    // Cell 2 on page 0 is body 32 + 2 = 34.
    const qevRect action = Scene::ActionPaletteCell(2);
    Press(action.left + 3, action.top + 3);
    Release(900, 700);
    EXPECT_EQ(r.FrameCount, 2);
    Press(action.left + 3, action.top + 3);
    // Slot 2 is the one after the two frames, so the drop appends. There is no Move in between:
    // the release alone settles the slot.
    Release(scene->StripSlot(2).left + 30, scene->StripSlot(2).top + 30);
    ASSERT_EQ(r.FrameCount, 3);
    EXPECT_EQ(r.Frames[2].Body, eAnimFrame_Bend3);
}

TEST_F(AnimEditorTest, DeletingTheHighlightedFrame) {
    scene->SetMode(Scene::kEditMode);
    Click(Scene::kNew);
    CAnimRecord& r = Current();
    // Each drop goes to the slot after the last, giving frames 0, 1 and 2.
    for (int body : {40, 41, 42}) scene->InsertFrame(-1, body, r.FrameCount, false);
    EXPECT_FALSE(Char('d')) << "nothing highlighted";
    scene->Select(1, Scene::kSelBody);
    answer = -1;
    // The key counts as handled even when the question is cancelled, and either case of the letter
    // works.
    EXPECT_TRUE(Char('D'));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first, "Delete highlighted frame?");
    EXPECT_TRUE(asked[0].second);
    EXPECT_EQ(r.FrameCount, 3) << "cancelled";
    answer = 0;
    Char('d');
    ASSERT_EQ(r.FrameCount, 2);
    EXPECT_EQ(r.Frames[0].Body, 40);
    EXPECT_EQ(r.Frames[1].Body, 42);
    // Frame 0 is highlighted again before each delete, as the key does nothing without a
    // highlighted frame. Here a head is selected, and the whole frame still goes.
    for (int left = 2; left > 0; --left) {
        scene->Select(0, Scene::kSelHead);
        Char('d');
    }
    EXPECT_EQ(r.FrameCount, 0);
    EXPECT_EQ(r.Speed, 0.0f) << "no frames, no speed";
    // Even with a highlight set, the letter is refused here, so no question comes up.
    scene->SetMode(Scene::kAlignMode);
    scene->Select(0, Scene::kSelHead);
    EXPECT_FALSE(Char('d')) << "edit mode only";
}

TEST_F(AnimEditorTest, TheWalksShowEachAllowedHeadInTurn) {
    scene->SetCurrent(eAnim_WalkSE);
    scene->Refresh();
    // The five allowed heads fill slots 0 to 4 and the round begins again at slot 5, up to the
    // eight frames of the walk.
    const int expected[] = {1, 2, 4, 5, 6, 1, 2, 4};  // facing 1, head 7 left out
    ASSERT_EQ(scene->GetStrip().size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(scene->GetStrip()[size_t(i)].Head, expected[i]) << i;
    EXPECT_FLOAT_EQ(scene->GetPreviewPlayer().Speed, 0.6f);
    EXPECT_EQ(scene->GetPreviewScale(), 2.0f);
    const int detail = AddAnim("Detail");
    scene->SetCurrent(detail);
    scene->Refresh();
    EXPECT_EQ(scene->GetPreviewScale(), 1.0f);
}

TEST_F(AnimEditorTest, ThePortraitPreviewChangesItsExpressionNowAndThen) {
    scene->SetCurrent(AddAnim("Still"));  // no frames: the preview player stays stopped
    scene->Refresh();
    scene->SetPreview(eAnimFrame_Detail, eHeadDirection_Detail1);
    // RandScript fixes the numbers the next rolls return. 50 is not below 6, so this update keeps
    // the expression and makes no second roll.
    platform::RandScript({50});
    scene->Update();
    EXPECT_EQ(scene->GetPreviewHead(), eHeadDirection_Detail1);
    // The first number passes the test and the second picks the new expression.
    platform::RandScript({105, 2});  // 105 mod 100 = 5: below 6
    scene->Update();
    EXPECT_EQ(scene->GetPreviewHead(), eHeadDirection_Detail3);
    // Both scripted numbers were used, so the change takes exactly two rolls.
    EXPECT_EQ(platform::RandScriptRemaining(), 0u);
    scene->SetPreview(eAnimFrame_Sit, 3);
    scene->Update();
    EXPECT_EQ(scene->GetPreviewHead(), 3) << "no rolls away from the portrait";
}

// ---- Anchors ------------------------------------------------------------------------------

TEST_F(AnimEditorTest, NudgesMoveTheEditorsAnchorsOfTheSelection) {
    Click(Scene::kFemale);
    // The sets count from 0, so seven clicks select set 7, which the text shows as 8 of 50.
    for (int i = 0; i < 7; ++i) Click(Scene::kBodySetUp);
    for (int i = 0; i < 9; ++i) Click(Scene::kHeadSetUp);
    ASSERT_EQ(scene->GetGender(), 1);
    ASSERT_EQ(scene->GetBodySet(), 7);
    ASSERT_EQ(scene->GetHeadSet(), 9);
    EXPECT_STREQ(scene->GetBodySetText(), "8 of 50");
    scene->SetCurrent(eAnim_Cheer);  // 44, 46 three times
    scene->Refresh();
    // Copies, not references, so they keep the values from before the nudges.
    const qevPoint attach44 = Edited(44, 1).AttachPoints[7];
    const qevPoint place46 = Edited(46, 1).PlacePoints[7];
    EXPECT_EQ(attach44.x, 45) << "the editor starts from the drawn anchors";

    // A head: the body's attach point, as the arrow points.
    scene->Select(2, Scene::kSelHead);
    EXPECT_TRUE(scene->OnKey(qevEvent_Key, qevKey_Right, 0));
    EXPECT_TRUE(scene->OnKey(qevEvent_Key, qevKey_Up, 0));
    // The strip alternates 44 and 46, so frame 2 shows block 44. Only gender 1 and set 7 of its
    // editor record may change.
    EXPECT_EQ(Edited(44, 1).AttachPoints[7].x, attach44.x + 1);
    EXPECT_EQ(Edited(44, 1).AttachPoints[7].y, attach44.y - 1);
    EXPECT_EQ(Edited(44, 1).AttachPoints[6].x, attach44.x) << "only the body set";
    EXPECT_EQ(Edited(44, 0).AttachPoints[7].x, attach44.x) << "only the gender";
    // A block has four records: the drawn one at 2 * gender and the editor's at 1 + 2 * gender.
    EXPECT_EQ(g_AnimDB.Blocks[44].Records[2].AttachPoints[7].x, 45) << "the drawn record stays";

    // The whole strip (the preview pressed): each block once; a body moves against the arrow.
    scene->Select(-1, Scene::kSelBody);
    scene->Nudge(1, 0);
    // The place point is the spot of the cell that stands on the feet, so lowering its x shifts
    // the picture right. Block 46 occurs three times in the strip but moves by 1, not 3.
    EXPECT_EQ(Edited(46, 1).PlacePoints[7].x, place46.x - 1);
    EXPECT_EQ(Edited(44, 1).PlacePoints[7].x, Edited(44, 0).PlacePoints[7].x - 1);

    // The extra record's head point, for the gender and the head set.
    Click(Scene::kExtraPrev);
    // The first step back wraps from record 0 to 14, so these two go to 0 and then to 1.
    Click(Scene::kExtraNext);
    Click(Scene::kExtraNext);
    ASSERT_EQ(scene->GetExtra(), 1);
    const qevPoint neck = g_AnimDB.HeadRecords[1][1].AttachPoints[9];
    // In the head records the place point holds the drawn neck and the attach point the edited
    // one; they start out equal, so their difference is what was edited.
    EXPECT_EQ(neck.x, g_AnimDB.HeadRecords[1][1].PlacePoints[9].x);
    scene->Select(-1, Scene::kSelExtraHead);
    scene->Nudge(0, 1);
    EXPECT_EQ(g_AnimDB.HeadRecords[1][1].AttachPoints[9].y, neck.y + 1);
    EXPECT_EQ(g_AnimDB.HeadRecords[1][1].PlacePoints[9].y, neck.y) << "the drawn neck stays";
    EXPECT_FALSE(scene->OnKey(qevEvent_Key, qevKey_PageUp, 0));
}

TEST_F(AnimEditorTest, PressingAndDraggingSpritesAndTheExtraRecord) {
    scene->SetCurrent(eAnim_Bend);
    scene->Refresh();
    const qevPoint attach = Edited(32, 0).AttachPoints[0];
    const qevPoint place = Edited(32, 0).PlacePoints[0];
    // The preview at 200 %: the body cell stands on the feet by its place point.
    const qevPoint feet = Scene::PreviewFeet();
    // At double size the cell's corner lies two screen pixels from the feet for each pixel of the
    // place point. A 4 x 4 cell covers 8 x 8 on screen, so one pixel in is sure to hit it.
    const qevPoint body{feet.x - 2 * place.x, feet.y - 2 * place.y};
    EXPECT_TRUE(Press(body.x + 1, body.y + 1));
    EXPECT_EQ(scene->GetSelection(), Scene::kSelBody);
    EXPECT_EQ(scene->GetSelectedFrame(), -1) << "the preview stands for every frame";
    EXPECT_TRUE(Release(body.x + 1 + 7, body.y + 1 - 5));  // 3 and -2 sprite pixels
    EXPECT_EQ(Edited(32, 0).PlacePoints[0].x, place.x + 3);
    EXPECT_EQ(Edited(32, 0).PlacePoints[0].y, place.y - 2);
    // The other gender's record was not touched, so it serves as the starting value for block 33.
    EXPECT_EQ(Edited(33, 0).PlacePoints[0].x, Edited(33, 1).PlacePoints[0].x + 3) << "every block of the strip";

    // The head sits on the body's attach point by its neck point.
    const qevPoint newBody{feet.x - 2 * (place.x + 3), feet.y - 2 * (place.y - 2)};
    // The preview picks a head of its own, so the row has to be asked for. The neck point of that
    // row is laid on the body's attach point, both doubled.
    const CAnchorRecord& heads = g_AnimDB.HeadRecords[0][scene->GetPreviewHead()];
    const qevPoint head{newBody.x + 2 * attach.x - 2 * heads.AttachPoints[0].x,
                        newBody.y + 2 * attach.y - 2 * heads.AttachPoints[0].y};
    EXPECT_TRUE(Press(head.x + 2, head.y + 2));
    EXPECT_EQ(scene->GetSelection(), Scene::kSelHead);
    // Four screen pixels at double size are two sprite pixels.
    Release(head.x + 2 + 4, head.y + 2 + 4);
    EXPECT_EQ(Edited(32, 0).AttachPoints[0].x, attach.x + 2);
    EXPECT_EQ(Edited(32, 0).AttachPoints[0].y, attach.y + 2);

    // Nothing drawn under the press: nothing selected, nothing moved.
    const qevRect box = Scene::PreviewBox();
    // The press is still handled inside the box, but with nothing selected the release after it
    // has nothing to move.
    EXPECT_TRUE(Press(box.left + 2, box.top + 2));
    EXPECT_EQ(scene->GetSelection(), Scene::kSelNone);
    Release(box.left + 40, box.top + 40);
    EXPECT_EQ(Edited(32, 0).AttachPoints[0].x, attach.x + 2);

    // The extra record: the drag divided by 3, toward zero.
    const qevPoint neck = g_AnimDB.HeadRecords[0][0].AttachPoints[0];
    const qevRect extra = Scene::ExtraBox();
    EXPECT_TRUE(Press(extra.left + 50, extra.top + 50));
    EXPECT_EQ(scene->GetSelection(), Scene::kSelExtraHead);
    // 10 / 3 gives 3, and -7 / 3 gives -2, where rounding down would give -3.
    Release(extra.left + 50 + 10, extra.top + 50 - 7);
    EXPECT_EQ(g_AnimDB.HeadRecords[0][0].AttachPoints[0].x, neck.x + 3);
    EXPECT_EQ(g_AnimDB.HeadRecords[0][0].AttachPoints[0].y, neck.y - 2);

    // The guides follow their handles, 5 pixels inside the box.
    const qevRect handle = scene->HorizontalGuideHandle();
    EXPECT_TRUE(Press(handle.left + 3, handle.top + 3));
    // The pointer goes far above the box, yet the guide stops at its limit.
    Move(handle.left + 3, 0);
    EXPECT_EQ(scene->GetGuides().y, box.top + 5);
    Release(0, 0);
    // After the release the handle is let go, so this move must leave the guide where it was.
    Move(400, 400);
    EXPECT_EQ(scene->GetGuides().y, box.top + 5);
}

TEST_F(AnimEditorTest, CopyToAllSetsAfterTheQuestion) {
    scene->SetCurrent(eAnim_Bend);  // blocks 32..35
    scene->Refresh();
    // Body set 3 and head set 1 become the current ones; the copy takes its values from these, so
    // the points below are planted there.
    for (int i = 0; i < 3; ++i) Click(Scene::kBodySetUp);
    Click(Scene::kHeadSetUp);
    Edited(33, 0).AttachPoints[3] = qevPoint{11, 12};
    Edited(33, 0).PlacePoints[3] = qevPoint{13, 14};
    g_AnimDB.HeadRecords[0][5].AttachPoints[1] = qevPoint{21, 22};
    answer = -1;
    EXPECT_TRUE(Char('c'));
    EXPECT_EQ(asked.back().first, "Copy To All Sets?");
    // Cancelling must leave the other gender alone as well, since the copy crosses genders.
    EXPECT_EQ(Edited(33, 1).AttachPoints[0].x, 45) << "cancelled";
    answer = 0;
    EXPECT_TRUE(Char('C'));
    // Both genders and the first, source and last sets are checked; the head points come from set
    // 1 and the body points from set 3.
    for (int g = 0; g < 2; ++g) {
        for (int set : {0, 3, 49}) {
            EXPECT_EQ(Edited(33, g).AttachPoints[set].x, 11);
            EXPECT_EQ(Edited(33, g).PlacePoints[set].y, 14);
            EXPECT_EQ(g_AnimDB.HeadRecords[g][5].AttachPoints[set].y, 22);
        }
    }
    EXPECT_EQ(Edited(40, 1).AttachPoints[0].x, 45) << "blocks off the strip stay";
    EXPECT_EQ(g_AnimDB.Blocks[33].Records[0].AttachPoints[0].x, 45) << "the drawn records stay";
    scene->SetMode(Scene::kEditMode);
    // The letters for copying and for hiding heads work in align mode only.
    EXPECT_FALSE(Char('c'));
    EXPECT_FALSE(Char('h'));
}

TEST_F(AnimEditorTest, EverythingSavedReadsBackAsEdited) {
    // Animations: a new one with frames, a changed built-in, a deleted one.
    scene->SetMode(Scene::kEditMode);
    // Takes index 29, so the one made by New is 30.
    AddAnim("Gone");
    Click(Scene::kNew);
    const int made = scene->GetCurrent();
    scene->InsertFrame(-1, eAnimFrame_Wave1, 0, false);
    scene->InsertFrame(eHeadDirection_UpNE2, -1, 1, false);
    scene->GetNameField()->SetText("Wave Hello");
    scene->OnMessage(qevMsg_TextChanged, Scene::kNameField);
    Click(Scene::kSpeedUp);
    scene->SetCurrent(eAnim_Climb);
    scene->Refresh();
    Click(Scene::kPlayModeUp);
    // Deleting 29 moves the new animation down into its place, so the save also has to cope with a
    // shifted table.
    scene->SetCurrent(made - 1);
    Click(Scene::kDelete);
    ASSERT_STREQ(g_AnimDB.Records[made - 1].Name, "Wave Hello");

    // Anchors: a nudged body, a dragged head point, one of the extra records.
    scene->SetMode(Scene::kAlignMode);
    Click(Scene::kFemale);
    // Going down from set 0 wraps to the last one.
    Click(Scene::kBodySetDown);      // set 49
    scene->SetCurrent(eAnim_SitNW);  // block 49
    scene->Refresh();
    scene->Select(0, Scene::kSelBody);
    scene->Nudge(0, 1);
    scene->Select(0, Scene::kSelHead);
    scene->Nudge(-3, 0);
    Click(Scene::kExtraPrev);  // 14, a big head
    scene->Select(-1, Scene::kSelExtraHead);
    scene->Nudge(4, 4);
    // A copy of the state in memory before saving, so a save that altered the database would show
    // up as a difference too.
    const CAnimDB edited = g_AnimDB;
    EXPECT_TRUE(Click(Scene::kSave));
    // The temporary file must be gone once the save has succeeded.
    EXPECT_FALSE(std::filesystem::exists(assets + "/anims.dat.tmp"));

    // Loaded into a separate object, so nothing already in memory can stand in for what was read.
    CAnimDB read;
    read.Load();
    ASSERT_EQ(read.Count, edited.Count);
    // Compared as raw bytes, so unused frames and the bytes after a name's end have to come back
    // the same too.
    for (int i = 0; i < read.Count; ++i)
        EXPECT_EQ(std::memcmp(&read.Records[i], &edited.Records[i], sizeof(CAnimRecord)), 0) << i;
    EXPECT_EQ(read.Records[edited.Count - 1].FrameCount, 2);
    for (int b = 0; b < eAnimFrame_NumberOf; ++b)
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(std::memcmp(&read.Blocks[b].Records[r], &edited.Blocks[b].Records[r], sizeof(CAnchorRecord)), 0)
                << b << " " << r;
    for (int g = 0; g < 2; ++g)
        for (int row = 0; row < 15; ++row)
            EXPECT_EQ(std::memcmp(&read.HeadRecords[g][row], &edited.HeadRecords[g][row], sizeof(CAnchorRecord)), 0)
                << g << " " << row;
    // Record 3 is the editor's for the female side and 2 the drawn one. Nudging the body down by 1
    // lowers its place point by 1.
    EXPECT_EQ(read.Blocks[49].Records[3].PlacePoints[49].y, g_AnimDB.Blocks[49].Records[2].PlacePoints[49].y - 1);
    // Head points move with the nudge, so 4 is added; the head set is still 0.
    EXPECT_EQ(read.HeadRecords[1][14].AttachPoints[0].x, read.HeadRecords[1][14].PlacePoints[0].x + 4);
}

TEST_F(AnimEditorTest, AFailedSaveKeepsTheOldFiles) {
    ASSERT_TRUE(g_AnimDB.Save());
    const std::vector<uint8_t> anims = devtest::ReadFile(assets + "/anims.dat");
    // A folder under the temporary file's name keeps the save from opening it for writing.
    std::filesystem::create_directories(assets + "/anims.dat.tmp");
    AddAnim("Unsaved");
    // The click counts as handled although the save failed; the old file must still match byte for
    // byte.
    EXPECT_TRUE(Click(Scene::kSave));
    EXPECT_EQ(devtest::ReadFile(assets + "/anims.dat"), anims);
}

// ---- Activation and leaving ---------------------------------------------------------------

TEST_F(AnimEditorTest, TheSelectedVillagerChoosesWhatTheEditorShows) {
    // The scene is left inactive, in edit mode and with a frame selected, so that activation has
    // something to reset in each case.
    scene->SetActive(false);
    scene->SetMode(Scene::kEditMode);
    CVillager& v = g_VillagerManager.Villagers[4];
    v.Reset();
    v.InUse = 1;
    v.IsSelected = 1;
    v.Identity.Gender = eGender_Female;
    v.Identity.Outfit = 12;
    v.Identity.HeadVariant = 33;
    v.Facing = 2;
    // Index 0 is the north-east walk, while the villager's facing is 2. The editor goes by the
    // facing and shows the south-west walk.
    v.AnimPlayer.Index = 0;
    scene->Select(3, Scene::kSelBody);
    scene->SetActive(true);
    EXPECT_EQ(scene->GetMode(), Scene::kAlignMode);
    EXPECT_EQ(scene->GetBodySet(), 12);
    EXPECT_EQ(scene->GetHeadSet(), 33);
    EXPECT_EQ(scene->GetGender(), 1);
    EXPECT_EQ(scene->GetCurrent(), eAnim_WalkSW) << "walking north-east stands for the walk of its facing";
    EXPECT_EQ(scene->GetSelection(), Scene::kSelNone);
    EXPECT_TRUE(scene->GetAlignControls()->IsActive());
    EXPECT_STREQ(scene->GetHeadSetText(), "34 of 50");

    // The villager is read when the scene is activated, so it is switched off and on for the
    // changes to be seen. An animation that is not a walk is taken as it is.
    scene->SetActive(false);
    v.AnimPlayer.Index = eAnim_Work;
    v.Identity.Gender = eGender_Male;
    scene->SetActive(true);
    EXPECT_EQ(scene->GetCurrent(), eAnim_Work);
    EXPECT_EQ(scene->GetGender(), 0);
    scene->SetActive(false);
    EXPECT_FALSE(scene->GetAlignControls()->IsActive());
    EXPECT_FALSE(scene->GetEditControls()->IsActive());
}

TEST_F(AnimEditorTest, DoneAndEscapeGoBackToTheHouseView) {
    // Makes the editor the current scene first, so that leaving it has a scene to record as the
    // previous one.
    gs->SwitchScene(eScene_AnimEditor);
    EXPECT_TRUE(scene->OnKey(qevEvent_Key, qevKey_Escape, 0));
    EXPECT_FALSE(scene->IsActive());
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    EXPECT_EQ(gs->PreviousScene, eScene_AnimEditor);
    // Escape has deactivated the scene, so it is set up again to try the Done button.
    scene->SetActive(true);
    gs->SwitchScene(eScene_AnimEditor);
    EXPECT_TRUE(Click(Scene::kDone));
    EXPECT_EQ(gs->CurrentScene, eScene_Main);
    EXPECT_FALSE(scene->IsActive());
}

TEST_F(AnimEditorTest, BothModesDrawWithoutTroubleAndTheHeadsCanHide) {
    // Filled with opaque black first, so the grey and white read below can only come from Draw.
    FillBack(0xFF000000);
    scene->SetCurrent(eAnim_Disco);
    scene->Refresh();
    scene->Select(1, Scene::kSelHead);
    scene->Draw();
    // A point to the right of both tabs. 0.7 * 255 is 178.5, so 178 and 179 both pass.
    const uint32_t grey = Px(500, 10);
    EXPECT_EQ(grey & 0xFF, (grey >> 8) & 0xFF);
    EXPECT_NEAR(double(grey & 0xFF), 0.7 * 255.0, 1.0) << "the grey background";
    EXPECT_EQ(Px(100, 10), 0xFFFFFFFFu) << "the current tab in white";
    EXPECT_TRUE(Char('h'));
    EXPECT_FALSE(scene->GetShowHeads());
    scene->SetMode(Scene::kEditMode);
    // A head is highlighted while heads are hidden, so the drawing has to get through that
    // combination as well.
    scene->Select(1, Scene::kSelHead);
    scene->Draw();
    // This point is on the edit tab, which is the current one now.
    EXPECT_EQ(Px(250, 10), 0xFFFFFFFFu);
}

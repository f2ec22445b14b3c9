/*
 * Checks how the event manager hands mouse, key and message events down its list of handlers,
 * newest first, until one consumes the event or a blocking one stops it. The recording handlers
 * write each call as a short string into one shared list, so a single comparison shows who heard
 * an event and in what order. Their callbacks also change the list of handlers in the middle of a
 * dispatch. The manager is one shared instance, so the fixture destroys it after each test and no
 * registration is carried over.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/qevEventManager.h"
#include "engine/qevTypes.h"
#include "platform/Input.h"

namespace {
std::vector<std::string> g_calls;

// Writes each call as its name, a letter for the kind and the numbers: "B:k6/1003" is handler B
// getting key event type 6 with code 1003. The letters are m for mouse, k for key and g for
// message.
class Recorder : public qevEventHandler {
public:
    explicit Recorder(std::string label) : name(std::move(label)) {}
    bool OnMouse(int type, int x, int y) override {
        g_calls.push_back(name + ":m" + std::to_string(type) + "@" + std::to_string(x) + "," + std::to_string(y));
        // The entry is written before the callback runs, so calls nested in it are listed after
        // this one. The answer is read last, and a callback can still change it.
        if (onCall) onCall();
        return consume;
    }
    bool OnKey(int type, int code, int) override {
        g_calls.push_back(name + ":k" + std::to_string(type) + "/" + std::to_string(code));
        if (onCall) onCall();
        return consume;
    }
    bool OnMessage(int message, int param) override {
        g_calls.push_back(name + ":g" + std::to_string(message) + "/" + std::to_string(param));
        if (onCall) onCall();
        return consume;
    }
    std::string name;
    bool consume = false;
    std::function<void()> onCall;
};
}  // namespace

class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        em = qevEventManager::Get();
    }
    // The recorders are members of the fixture, so they still exist while the manager is
    // destroyed.
    void TearDown() override {
        qevEventManager::Destroy();
        platform::SetInputOverride(nullptr);
    }
    qevEventManager* em = nullptr;
    Recorder a{"A"}, b{"B"}, c{"C"}, d{"D"};
};

// The order is C, B, A. Mask 15 takes in all three kinds and mask 1 only the mouse, so C is passed
// over for keys and messages, and B, which blocks, keeps A from hearing anything but the message
// with the special bit.
TEST_F(EventManagerTest, BlockingAndMasksDecideWhoHears) {
    em->Register(&a, 15, false);
    em->Register(&b, 15, true);
    em->Register(&c, 1, false);

    em->PostKey(qevEvent_Key, qevKey_Enter, 13);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B:k6/1003"}));

    g_calls.clear();
    em->PostMouse(qevEvent_MouseMove, 5, 6);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C:m1@5,6", "B:m1@5,6"}));

    g_calls.clear();
    em->PostMessage(qevMsg_MusicMuted, 1);  // bit 0x8000 passes blocking
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B:g32770/1", "A:g32770/1"}));

    g_calls.clear();
    em->PostMessage(qevMsg_EditBegin, 4);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B:g10/4"}));
}

// B listens to the mouse only, so it does not hear the character, yet it still keeps it from A.
// Nobody consumed the event, so the answer is false.
TEST_F(EventManagerTest, BlockingNodeWithoutTheKindStillStops) {
    em->Register(&a, 15, false);
    em->Register(&b, 1, true);
    EXPECT_FALSE(em->PostKey(qevEvent_Char, 0, 'a'));
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(EventManagerTest, NewestFirstAndConsumingStops) {
    em->Register(&a, 15, false);
    em->Register(&b, 15, false);
    em->Register(&c, 15, false);
    b.consume = true;
    EXPECT_TRUE(em->PostMessage(qevMsg_TextChanged, 2));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C:g12/2", "B:g12/2"}));
}

// The second registration replaces the mask and the blocking flag and moves A ahead of B. Mask 2
// still lets keys through.
TEST_F(EventManagerTest, RegisteringTwiceLeavesOneNodeAtTheHead) {
    em->Register(&a, 15, true);
    em->Register(&b, 15, false);
    em->Register(&a, 2, false);
    uint32_t mask = 0;
    bool blocking = true;
    ASSERT_TRUE(em->IsRegistered(&a, &mask, &blocking));
    EXPECT_EQ(mask, 2u);
    EXPECT_FALSE(blocking);
    em->PostKey(qevEvent_Key, qevKey_Tab, 9);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A:k6/1002", "B:k6/1002"}));
    // A mask of 0 removes the handler whole, although it was registered with 2. Making an unknown
    // handler blocking must not add it either.
    em->Unregister(&a, 0);
    em->Unregister(&a, 0);  // not registered: nothing
    em->SetBlocking(&a);
    EXPECT_FALSE(em->IsRegistered(&a));
}

TEST_F(EventManagerTest, CaptureGetsMouseEventsAlone) {
    platform::InputState mouse;
    // The button has to be held in the input state as well, or the move at the end would arrive as
    // a release.
    mouse.leftDown = true;
    platform::SetInputOverride(&mouse);
    em->Register(&a, 15, false);
    em->Register(&b, 15, false);
    a.consume = true;
    em->SetCapture(&a);
    EXPECT_EQ(em->GetCapture(), &a);
    EXPECT_TRUE(em->PostMouse(qevEvent_ButtonDown, 1, 2));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A:m2@1,2"}));
    g_calls.clear();
    em->PostKey(qevEvent_Key, qevKey_Up, 0);  // keys are not captured
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B:k6/1006", "A:k6/1006"}));
    em->ReleaseCapture();
    g_calls.clear();
    em->PostMouse(qevEvent_MouseMove, 3, 3);
    EXPECT_EQ(g_calls.front(), "B:m1@3,3");
}

TEST_F(EventManagerTest, ReleaseOutsideTheWindowArrivesWithTheNextMove) {
    platform::InputState mouse;
    platform::SetInputOverride(&mouse);
    em->Register(&a, 1, false);
    mouse.leftDown = true;
    em->PostMouse(qevEvent_ButtonDown, 10, 10);
    em->PostMouse(qevEvent_MouseMove, 20, 10);  // still held
    mouse.leftDown = false;                     // let go outside
    em->PostMouse(qevEvent_MouseMove, 30, 10);
    em->PostMouse(qevEvent_MouseMove, 31, 10);
    // The third event comes as a release (3) in place of the move, at the move's position. The one
    // after it is a plain move again, so the release is given once.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A:m2@10,10", "A:m1@20,10", "A:m3@30,10", "A:m1@31,10"}));
}

// The walk has to survive the loss of both the handler it is in and the one it would visit next,
// and still reach A.
TEST_F(EventManagerTest, HandlerRemovingItselfAndTheNextOne) {
    em->Register(&a, 15, false);
    em->Register(&b, 15, false);
    em->Register(&c, 15, false);
    c.onCall = [&] {
        em->Unregister(&c, 15);
        em->Unregister(&b, 15);
    };
    em->PostMessage(qevMsg_TextChanged, 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"C:g12/0", "A:g12/0"}));
    EXPECT_FALSE(em->IsRegistered(&b));
    EXPECT_FALSE(em->IsRegistered(&c));
}

TEST_F(EventManagerTest, RemovingSeveralAheadAndAddingDuringAWalk) {
    em->Register(&a, 15, false);
    em->Register(&b, 15, false);
    em->Register(&c, 15, false);
    em->Register(&d, 15, false);  // D, C, B, A
    d.onCall = [&] {
        em->Unregister(&c, 15);
        em->Unregister(&b, 15);
        em->Register(&c, 15, false);  // back at the head: not part of this walk
        em->Register(&d, 15, true);   // re-registering itself, now blocking
    };
    em->PostMessage(qevMsg_TextChanged, 0);
    // The walk goes on to A: neither the new place of C nor the new blocking flag of D counts for
    // a dispatch already under way.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"D:g12/0", "A:g12/0"}));
    d.onCall = nullptr;
    g_calls.clear();
    em->PostMessage(qevMsg_TextChanged, 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"D:g12/0"}));  // D is the head now and blocks
}

TEST_F(EventManagerTest, NestedPostDuringADispatch) {
    em->Register(&a, 15, false);
    em->Register(&b, 15, false);
    b.onCall = [&] {
        b.onCall = nullptr;
        em->Unregister(&a, 15);
        em->PostKey(qevEvent_Char, 0, 'x');  // inner walk sees only B
    };
    em->PostMessage(qevMsg_TextChanged, 0);
    // The outer walk ends after B, because A was removed before its turn.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"B:g12/0", "B:k5/0"}));
}

TEST_F(EventManagerTest, DestroyForgetsEverything) {
    em->Register(&a, 15, false);
    qevEventManager::Destroy();
    qevEventManager::Destroy();  // twice is harmless
    // The old pointer is no longer valid after Destroy; Get makes a new, empty manager.
    em = qevEventManager::Get();
    EXPECT_FALSE(em->IsRegistered(&a));
    EXPECT_FALSE(em->PostMessage(qevMsg_TextChanged, 0));
    EXPECT_TRUE(g_calls.empty());
}

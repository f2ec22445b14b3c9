/*
 * Supplies a scene, a control and a dialog that record the calls the engine makes on them, so a
 * test can check afterwards what arrived and in which order. Input and messages go into vectors,
 * and draws and updates into counters. Scenes and controls can also write to a string log owned by
 * the test; sharing one log among several objects shows their relative drawing order.
 */
#pragma once
// Recording scenes, dialogs and controls shared by the UI tests.
#include <string>
#include <utility>
#include <vector>

#include "engine/qevControls.h"
#include "engine/qevDialog.h"
#include "engine/qevScene.h"
#include "engine/qevScreen.h"

namespace uitest {

using Messages = std::vector<std::pair<int, int>>;

class RecScene : public qevScene {
public:
    // Recorded input is answered with false, so recording an event does not claim it as handled.
    bool OnMouse(int type, int, int) override {
        mouse.push_back(type);
        return false;
    }
    bool OnKey(int type, int code, int) override {
        keys.push_back({type, code});
        return false;
    }
    bool OnMessage(int message, int param) override {
        messages.push_back({message, param});
        // Set by the test beforehand, which lets it check how a sender passes on its parent's
        // answer.
        return answer;
    }
    void OnDraw() override {
        ++draws;
        if (log) log->push_back("scene");
        if (fillWhite) {
            // Covers the whole 1024 x 768 screen that UiTest creates.
            qevRect all{0, 0, 1024, 768};
            qevScreen::Get()->FillRectRGBA(all, 1.0f, 1.0f, 1.0f, 1.0f);
        }
    }
    void OnDrawOverlay() override {
        if (log) log->push_back("overlay");
    }
    void OnUpdate() override { ++updates; }
    void OnActivate(bool active) override { activations.push_back(active); }

    std::vector<int> mouse;
    std::vector<std::pair<int, int>> keys;
    Messages messages;
    std::vector<bool> activations;
    std::vector<std::string>* log = nullptr;
    bool answer = false;
    bool fillWhite = false;
    int draws = 0, updates = 0;
};

class RecControl : public qevControl {
public:
    // Both pointers are borrowed and may be null. They must outlive the control, since the
    // destructor still writes through deleted_.
    RecControl(int id, std::vector<std::string>* log_, bool* deleted_ = nullptr)
        : qevControl(id), log(log_), deleted(deleted_) {}
    ~RecControl() override {
        if (deleted) *deleted = true;
    }
    void SetPosition(int, int) override {}
    void GetRect(qevRect& out) override { out = {}; }
    int GetWidth() override { return 0; }
    int GetHeight() override { return 0; }
    void SetActive(bool a) override { active = a; }
    void Draw() override {
        // The id tells controls apart in a shared log: control 4 writes "draw4" here and "hint4"
        // for its overlay.
        if (log) log->push_back("draw" + std::to_string(GetId()));
    }
    void DrawOverlay() override {
        if (log) log->push_back("hint" + std::to_string(GetId()));
    }
    bool active = false;
    std::vector<std::string>* log;
    bool* deleted;
};

// A plain dialog that is done after a number of frames (0: at once).
class RecDialog : public qevDialog {
public:
    // With doneAfter 2 the dialog is done once OnUpdate has run twice. A negative value keeps it
    // open for good.
    bool IsDone() override { return doneAfter >= 0 && updates >= doneAfter; }
    int32_t GetResult() override { return result; }
    bool OnMouse(int type, int, int) override {
        mouse.push_back(type);
        return false;
    }
    bool OnKey(int type, int code, int) override {
        keys.push_back({type, code});
        return false;
    }
    bool OnMessage(int message, int param) override {
        messages.push_back({message, param});
        return false;
    }
    void OnDraw() override { ++draws; }
    void OnUpdate() override {
        ++updates;
        // Runs after the count goes up, so the first call already sees updates == 1. The hook may
        // change doneAfter or result to end the dialog from inside a frame.
        if (onUpdate) onUpdate(*this);
    }

    int doneAfter = 0;
    int32_t result = 7;
    int updates = 0, draws = 0;
    std::vector<int> mouse;
    std::vector<std::pair<int, int>> keys;
    Messages messages;
    void (*onUpdate)(RecDialog&) = nullptr;
    // Free for the test's hook, which is a plain function pointer and cannot capture anything.
    void* user = nullptr;
};

}  // namespace uitest

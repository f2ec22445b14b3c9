/*
 * Keeps a linked list of controls for a scene and passes activation and drawing on to them.
 * SetActive sets the flag that Update and Draw test, and registers the scene with the event
 * manager or takes it off. Draw makes two passes, the scene's own drawing before its controls in
 * each, so overlays come after all the normal drawing. The list owns its nodes but not the
 * controls, which are deleted only through DeleteControls.
 */
#include "engine/qevScene.h"

#include <memory>
#include <typeinfo>

#include "engine/qevControls.h"
#include "engine/qevDialog.h"
#include "engine/qevDrawRecord.h"
#include "engine/qevEventManager.h"
#include "engine/qevScreen.h"

namespace {
struct ControlNode {
    qevControl* control;
    ControlNode* next;
};
}  // namespace

struct qevSceneData {
    bool active = false;
    qevRect rect{};
    ControlNode* controls = nullptr;  // newest first
};

qevScene::qevScene() : m_data(std::make_unique<qevSceneData>()) {
    m_screen = qevScreen::Get();
    // Without a screen the rectangle stays all zero until SetRect is called.
    if (m_screen) {
        m_data->rect.right = m_screen->GetWidth();
        m_data->rect.bottom = m_screen->GetHeight();
    }
}

qevScene::~qevScene() {
    if (m_data->active) qevEventManager::Get()->Unregister(this, qevMask_Scene);
    // The controls may already be gone (subclass members), so only the nodes are freed.
    ControlNode* node = m_data->controls;
    while (node) {
        ControlNode* next = node->next;
        delete node;
        node = next;
    }
}

void qevScene::SetActive(bool active) {
    m_data->active = active;
    if (active)
        qevEventManager::Get()->Register(this, qevMask_Scene, false);
    else
        qevEventManager::Get()->Unregister(this, qevMask_Scene);
    // The flag and the controls are switched before OnActivate runs, so that hook can still change
    // single controls, and a control it adds takes the new state.
    for (ControlNode* node = m_data->controls; node; node = node->next) node->control->SetActive(active);
    OnActivate(active);
}

bool qevScene::IsActive() const { return m_data->active; }

void qevScene::GetRect(qevRect& out) const { out = m_data->rect; }

qevRect qevScene::GetRect() const { return m_data->rect; }

void qevScene::SetRect(int left, int top, int right, int bottom) { m_data->rect = {left, top, right, bottom}; }

qevScreen* qevScene::GetScreen() const { return m_screen ? m_screen : qevScreen::Get(); }

// The scene keeps the bare pointer, so a control that dies earlier than the scene must be removed
// first if the list is still to be walked.
void qevScene::AddControl(qevControl* control) {
    if (!control) return;
    m_data->controls = new ControlNode{control, m_data->controls};
    control->SetActive(m_data->active);
}

void qevScene::RemoveControl(qevControl* control) {
    if (!control) return;
    // The link is the pointer that leads to the node, either the head or a next field, so the
    // first node needs no special case.
    for (ControlNode** link = &m_data->controls; *link; link = &(*link)->next) {
        if ((*link)->control == control) {
            ControlNode* node = *link;
            *link = node->next;
            delete node;
            break;
        }
    }
    // This runs even when the control was not in the list.
    control->SetActive(false);
}

// The newest control wins when an id occurs twice: of two added with id 5, the second is returned.
qevControl* qevScene::FindControl(int id) const {
    for (ControlNode* node = m_data->controls; node; node = node->next)
        if (node->control->GetId() == id) return node->control;
    return nullptr;
}

// The scene's own flag and registration stay as they are, and the next SetActive overrides what is
// set here.
void qevScene::SetControlsActive(bool active) {
    for (ControlNode* node = m_data->controls; node; node = node->next) node->control->SetActive(active);
}

// Every listed control must have been made with new. The head is cleared first, so the list is
// already empty for anything that looks at it while a control is being destroyed.
void qevScene::DeleteControls() {
    ControlNode* node = m_data->controls;
    m_data->controls = nullptr;
    while (node) {
        ControlNode* next = node->next;
        delete node->control;
        delete node;
        node = next;
    }
}

void qevScene::Update() {
    if (m_data->active) OnUpdate();
}

void qevScene::Draw() {
    if (!m_data->active) return;
    if (qevDrawRecord::IsOn()) {
        auto* dialog = dynamic_cast<qevDialog*>(this);
        qevDrawRecord::NoteScene(this, m_data->rect, dialog != nullptr, dialog && dialog->IsModeless(),
                                 typeid(*this).name());
    }
    {
        qevDrawRecord::Owner owner(this, nullptr, 0, false);
        OnDraw();
    }
    // The list runs newest first, so the control added first is drawn last in each pass.
    for (ControlNode* node = m_data->controls; node; node = node->next) {
        qevDrawRecord::Owner owner(this, node->control, node->control->GetId(), false);
        node->control->Draw();
    }
    {
        // The last argument is true in the overlay pass and false in the one before.
        qevDrawRecord::Owner owner(this, nullptr, 0, true);
        OnDrawOverlay();
    }
    for (ControlNode* node = m_data->controls; node; node = node->next) {
        qevDrawRecord::Owner owner(this, node->control, node->control->GetId(), true);
        node->control->DrawOverlay();
    }
}

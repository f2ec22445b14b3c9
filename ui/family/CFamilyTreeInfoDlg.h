#pragma once
// The person card of the family tree: name, job, likes and dislikes of one person of
// the tree, and a note the player writes, kept with the tree. OK (or Enter) keeps the
// note; Escape leaves it as it was.
#include <cstdint>
#include "engine/qevDialog.h"

struct CFamilyPerson;
class qevTextControl;

class CFamilyTreeInfoDlg : public qevTiledDialog {
public:
    static constexpr int kOkButton = 1;
    static constexpr int kCancelButton = 2;  // no button of its own: Escape
    static constexpr int kNotesField = 3;
    static constexpr int kNotesLength = 80;
    static constexpr int kWidth = 710;
    static constexpr int kHeight = 250;

    explicit CFamilyTreeInfoDlg(CFamilyPerson& person);
    ~CFamilyTreeInfoDlg() override;

    bool OnKey(int type, int code, int character) override;
    bool OnMessage(int message, int param) override;
    int32_t GetResult() override { return m_result; }

    // The card being shown, if any (test aid).
    static CFamilyTreeInfoDlg* Showing() { return s_showing; }
    qevTextControl* GetNotesField() const { return m_notes; }
    // The texts of the card's labels in the order they were added.
    int GetLabelCount() const { return m_labelCount; }
    const char* GetLabelText(int i) const;
    qevPoint GetLabelPosition(int i) const;

protected:
    void DrawContents() override {}
    void OnActivate(bool active) override;

private:
    qevTextControl* AddLabel(int x, int y, const char* text, int alignment);

    static CFamilyTreeInfoDlg* s_showing;
    static constexpr int kMaxLabels = 10;

    qevTextControl* m_notes = nullptr;
    CFamilyPerson& m_person;  // the tree's, not owned
    int32_t m_result = -1;
    qevTextControl* m_labels[kMaxLabels] = {};
    int m_labelCount = 0;
};

#pragma once
// Asks the first player's name when the game is played for the first time; confirming
// starts that player's family in slot 1.
#include <cstdint>
#include "engine/qevDialog.h"

class qevTextControl;

class theCreateNickNameDlg : public qevTiledDialog {
public:
    static constexpr int kOkButton = 1;
    static constexpr int kCancelButton = 2;
    static constexpr int kNameField = 3;
    static constexpr int kNameLength = 20;

    explicit theCreateNickNameDlg(int style);
    ~theCreateNickNameDlg() override;

    bool OnKey(int type, int code, int character) override;
    bool OnMessage(int message, int param) override;
    int32_t GetResult() override { return m_result; }

    qevTextControl* GetNameField() const { return m_name; }

protected:
    void DrawContents() override {}

private:
    qevTextControl* m_name = nullptr;  // owned through the control list
    int32_t m_result = -1;
};

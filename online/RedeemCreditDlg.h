#pragma once
// The small dialog in which the player types a code handed out by the maker; the
// options and the store send it to the backend and take the answer themselves.
#include <cstdint>

#include "engine/qevDialog.h"

class qevTextControl;

class RedeemCreditDlg : public qevTiledDialog {
public:
    static constexpr int kOkButton = 1;
    static constexpr int kCancelButton = 2;
    static constexpr int kCodeField = 3;
    static constexpr int kCodeLength = 20;

    RedeemCreditDlg();
    ~RedeemCreditDlg() override;

    // The typed code (at most 20 characters).
    const char* GetCode();
    int32_t GetResult() override { return m_result; }
    bool OnMessage(int message, int param) override;
    bool OnKey(int type, int code, int character) override;

    qevTextControl* GetCodeField() const { return m_field; }

protected:
    void DrawContents() override {}

private:
    // Any close but OK answers -1, so a dialog that ends some other way sends nothing.
    int32_t m_result = -1;
    qevTextControl* m_field = nullptr;  // owned through the control list
    char m_code[kCodeLength + 1] = {};
};

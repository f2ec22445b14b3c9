#pragma once
// The players dialog of the title menu: five rows, one per save slot. Selecting a row
// switches to that player's family, typing a name into an empty row starts a new player,
// and Delete removes a player with its family files.
#include <cstdint>
#include "engine/qevDialog.h"

class qevButton;
class qevTextControl;
class theGameState;

class theChangePlayerDlg : public qevTiledDialog {
public:
    static constexpr int kRows = 5;
    static constexpr int kOkButton = 1;
    static constexpr int kFirstNameField = 100;
    static constexpr int kFirstDeleteButton = 300;
    static constexpr int kNameLength = 20;

    explicit theChangePlayerDlg(int style);
    ~theChangePlayerDlg() override;

    bool OnKey(int type, int code, int character) override;
    bool OnMessage(int message, int param) override;
    int32_t GetResult() override { return m_result; }

    // Whether another family was loaded or started while the dialog was open.
    bool PlayerChanged() const;
    void HighlightRow(bool on);
    void SelectCurrentPlayer();

    // Test aids.
    qevTextControl* GetNameField(int row) const { return row >= 0 && row < kRows ? m_names[row] : nullptr; }
    qevButton* GetDeleteButton(int row) const { return row >= 0 && row < kRows ? m_delete[row] : nullptr; }
    qevButton* GetOkButton() const { return m_ok; }
    int GetSelectedRow() const { return m_selectedRow; }
    int GetEditedRow() const { return m_editedRow; }
    int GetTopOffset() const { return m_top; }

protected:
    void DrawContents() override;

private:
    void BeginRow(int row);
    void EndRow(int row);
    void DeleteRow(int row);
    bool ShowsNewPlayer(int row) const;

    theGameState* m_gameState;
    qevButton* m_delete[kRows] = {};  // owned whether shown or not
    qevTextControl* m_names[kRows] = {};
    qevButton* m_ok = nullptr;
    qevColor m_normalColour;
    qevColor m_highlightColour{0, 255, 0, 255};
    int32_t m_selectedRow = -1;
    int32_t m_editedRow = -1;
    bool m_suppress = false;  // the end of editing the dialog causes itself
    int32_t m_result = 0;
    int32_t m_style;
    int32_t m_top = 0;
    int32_t m_familyStart = 0;
};

#pragma once
// The family's bank statement: balance, daily interest rate, the working parents' daily
// incomes, today's interest and a bar graph of the balance over the next seven days,
// reckoned without spending. Closed with OK (Enter and Escape too).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/qevDialog.h"

class qevButton;
class qevFont;
class qevTextControl;

class CBankingDlg : public qevTiledDialog {
public:
    static constexpr int kOkButton = 1;
    static constexpr int kMoreCoinsButton = 2;
    static constexpr int kDays = 7;
    static constexpr int kGraphHeight = 140;

    CBankingDlg();
    ~CBankingDlg() override;

    bool OnKey(int type, int code, int character) override;
    bool OnMessage(int message, int param) override;
    int32_t GetResult() override { return m_result; }

    void AddRow(int x, int y, const char* caption, double value, bool money);

    // Test aids.
    struct Row {
        std::string Caption, Value;
        int Y;
    };
    const std::vector<Row>& GetRows() const { return m_rows; }
    double GetProjection(int day) const { return day >= 0 && day < kDays ? m_projection[day] : 0.0; }
    const char* GetNote() const;
    int GetNoteY() const { return m_noteY; }
    // The drawn height of a day's bar in pixels.
    int BarHeight(int day) const;
    qevPoint GetGraphPosition() const { return {m_graphX, m_graphTop}; }

protected:
    void DrawContents() override;

private:
    int32_t m_result = 0;
    qevFont* m_rowFont = nullptr;
    double m_projection[kDays] = {};
    int32_t m_graphX = 0, m_graphTop = 0;
    qevTextControl* m_note = nullptr;  // the labels are owned through the list
    int m_noteY = 0;
    std::vector<Row> m_rows;
    std::unique_ptr<qevButton> m_moreCoins;  // built, never shown
};

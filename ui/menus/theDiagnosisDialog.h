#pragma once
// The clinic's letter about one villager: the infection it has, one piece of advice per
// symptom naming the medicine that helps, and a word on low fertility. The villager's
// health is only read. OK, Escape and Enter close it with -1.
#include <cstdint>

#include "engine/qevDialog.h"

class CVillager;
class qevButton;
class qevImageGrid;
class qevTextControl;

class theDiagnosisDialog : public qevTiledDialog {
public:
    static constexpr int kOkButton = 1;
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 340;
    static constexpr int kMaxBody = 2000;

    explicit theDiagnosisDialog(CVillager& villager);
    ~theDiagnosisDialog() override;

    bool OnKey(int type, int code, int character) override;
    bool OnMessage(int message, int param) override;
    int32_t GetResult() override { return m_result; }

    // The letter open at the moment, or none (test aid).
    static theDiagnosisDialog* Showing();
    const CVillager* GetVillager() const { return m_villager; }
    // The letter's text before wrapping (test aid), and the labels.
    const char* GetBody() const { return m_body; }
    qevTextControl* GetHeaderLabel() const { return m_header; }
    qevTextControl* GetBodyLabel() const { return m_bodyLabel; }

    // The body for a villager, at most size - 1 characters.
    static void BuildBody(const CVillager& villager, char* out, int size);

protected:
    void DrawContents() override {}

private:
    CVillager* m_villager;  // not owned
    qevImageGrid* m_frame = nullptr;
    qevTextControl* m_header = nullptr;
    qevTextControl* m_bodyLabel = nullptr;
    int32_t m_result = 0;
    qevButton* m_ok = nullptr;
    char m_body[kMaxBody + 1] = {};
};

// Builds the letter for the villager and runs it modally over the scene.
int32_t RunDiagnosisDialog(qevScene* parent, CVillager& villager);

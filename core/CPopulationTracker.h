#pragma once
// Runs the family's life clock: ageing and life steps, and the largest family reached.
class CPopulationTracker {
public:
    static CPopulationTracker* GetInstance();
    static void DestroyInstance();
    void Update();

private:
    CPopulationTracker() = default;
};

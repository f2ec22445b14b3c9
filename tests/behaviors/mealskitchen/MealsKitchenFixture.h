#pragma once
// Shared set-up for the meal, food, study and kitchen career script tests: the generated
// house and the animation data with the step-by-step plan comparison of the rest and
// hygiene tests, a stocked pantry, and the little sequences the kitchen scripts repeat.
#include <vector>

#include "../resthygiene/RestHygieneFixture.h"
#include "core/CPantry.h"
#include "core/eSound.h"
#include "core/strings/eStringsMealsKitchenCareer.h"

class MealsKitchenTest : public RestHygieneTest {
protected:
    void SetUp() override {
        RestHygieneTest::SetUp();
        CInventory::Reset();
        CPantry::FoodUnits = 100;
    }
    void TearDown() override {
        CPantry::FoodUnits = 0;
        CInventory::Reset();
        RestHygieneTest::TearDown();
    }

    void Sound(int id) { Expect().AddSound(id, 1.0f, 2); }
    void Anim(uint32_t seconds, const char* name, float speed = 0.0f) {
        Expect().AddAnimByName(seconds, name, false, speed);
    }
    void Hum(bool woman) { Sound(woman ? eSound_HmmFemale2 : eSound_HmmMale3); }
    void Cupboard() {
        Sound(eSound_DoorOpen);
        Expect().AddBend(2, 0);
        Expect().AddWork(1);
        Sound(eSound_DoorClose);
        Expect().AddStopSounds();
    }
    void EmptyFridge(int workSeconds) {
        ExpectSpot(25, 0);
        Expect().AddHouseStateOn(3);
        Expect().AddWork(workSeconds);
        Sound(eSound_Knocking);
        Anim(3, "Knocking", 0.2f);
        Anim(3, "Sigh");
        Expect().AddReleaseSlots();
        Anim(6, "Dizzy");
    }

    // How many steps of the plan have the opcode (and, for house states, the slot).
    static int Count(const CVillager& v, int opcode, int target = -1) {
        int n = 0;
        for (const CPlanStep& s : Steps(v))
            if (s.Opcode == opcode && (target < 0 || s.Target == target)) ++n;
        return n;
    }
};

#pragma once
// One step of a villager's plan: an opcode and its parameters. A few arguments carry a
// 32-bit float or a byte flag; the helpers below move floats in and out bit for bit.
#include <cstdint>
#include <cstring>
#include "villagers/ePlanStep.h"

struct CPlanStep {
    int32_t Opcode = ePlanStep_None;
    int32_t Arg1 = 0;
    int32_t Arg2 = 0;
    int32_t Arg3 = 0;
    int32_t Arg4 = 0;
    int32_t Arg5 = 0;
    int32_t Arg6 = 0;
    int32_t Arg7 = 0;
    int32_t Arg8 = 0;
    int32_t Arg9 = 0;    // timed steps: marks a step that has started once
    int32_t Target = 0;  // slot, serial, behaviour, goal, weather kind or amount
    int32_t Value = 0;
    int32_t X = 0;
    int32_t Y = 0;
    uint32_t Time = 0;  // duration before the start, deadline after; 1 = done
};

static_assert(sizeof(CPlanStep) == 15 * 4, "fifteen 32-bit fields");

inline float PlanArgToFloat(int32_t arg) {
    float f;
    std::memcpy(&f, &arg, sizeof f);
    return f;
}

inline int32_t PlanFloatToArg(float f) {
    int32_t arg;
    std::memcpy(&arg, &f, sizeof arg);
    return arg;
}

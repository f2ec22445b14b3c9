#pragma once
// Small value types shared by villagers and pets.
#include <cstdint>

// Width and height of a sprite box in px.
struct CSpriteSize {
    int32_t Width = 0;
    int32_t Height = 0;
};

// Hands back what it is given. Several small records share it as their empty
// constructor body, and some scenes reach the notice line's text buffer through it.
template <class T>
inline T* ReturnSelf(T* object) {
    return object;
}

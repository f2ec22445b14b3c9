#pragma once
// Rectangle overlap shared by the screens and the night lights.
#include "engine/qevTypes.h"

// False, writing nothing, when a lies wholly left, right, above or below b (rectangles
// that only touch overlap); otherwise out is the part they share.
bool IntersectRectangles(const qevRect& a, const qevRect& b, qevRect& out);
bool IntersectRectangles(const qevRect& a, int left, int top, int right, int bottom, qevRect& out);

/*
 * Clips one rectangle to another by taking the inner one of each pair of edges.
 */
#include "world/Rectangles.h"

#include <algorithm>

bool IntersectRectangles(const qevRect& a, int left, int top, int right, int bottom, qevRect& out) {
    if (a.left > right || a.right < left || a.top > bottom || a.bottom < top) return false;
    // Spans 0..10 and 10..20 share 10..10, of zero width.
    out = qevRect{std::max(a.left, left), std::max(a.top, top), std::min(a.right, right), std::min(a.bottom, bottom)};
    return true;
}

bool IntersectRectangles(const qevRect& a, const qevRect& b, qevRect& out) {
    return IntersectRectangles(a, b.left, b.top, b.right, b.bottom, out);
}

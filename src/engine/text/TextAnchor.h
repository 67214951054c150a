#pragma once

namespace engine {

// Where a text block sits: in its rectangle (screen texts, GUI styles) or, for a 3D text, at
// its object's origin.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// 0 left / upper, 1 centre / middle, 2 right / lower.
inline int HorizontalIndex(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
inline int VerticalIndex(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

} // namespace engine

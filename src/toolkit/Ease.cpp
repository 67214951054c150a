/*
 * Sine ease-in: 0 at x = 0, about 0.29 at 0.5, 1 at 1.
 */
#include "toolkit/Ease.h"

#include <cmath>
#include <numbers>

float Ease::InSine(float x) {
    return 1.0f - std::cos(x * std::numbers::pi_v<float> / 2.0f);
}

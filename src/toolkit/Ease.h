#pragma once

// Easing curves over x in [0, 1]; inputs outside that range are not clamped.
namespace Ease {

// 1 - cos(x * pi / 2): starts slowly and arrives at full speed.
float InSine(float x);

} // namespace Ease

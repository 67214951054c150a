/*
 * Samples a closed path once in Start, then has Update place the hand at the travelled distance
 * and advance that distance by time and speed.
 */
#include "game/ui/TutorialHand.h"

#include "engine/core/Transform.h"
#include "toolkit/Crv.h"
#include "toolkit/ExtensionEntity.h"

#include <algorithm>
#include <cmath>

void TutorialHand::Start() {
    lis = Crv::CatmullRomSpline(points, smooth, spacing, true);
}

void TutorialHand::Update() {
    if (lis.empty()) return;
    if (handTf) handTf->SetPosition(ExtensionEntity::TfPnt(this, GetPoint(dis)));
    dis += DT() * speed;
}

engine::Vector3 TutorialHand::GetPoint(float d) const {
    if (lis.empty() || spacing <= 0) return lis.empty() ? engine::Vector3::Zero() : lis.front();
    const long long n = static_cast<long long>(lis.size());
    // The remainder makes the path repeat. With 4 samples, spacing 10 and d = 37, i is 3, j wraps
    // to 0 and f is 0.7, which lies on the closing segment.
    long long i = static_cast<long long>(std::floor(d / spacing)) % n;
    if (i < 0) i += n;
    const long long j = (i + 1) % n;
    float f = std::clamp(std::fmod(d, spacing) / spacing, 0.0f, 1.0f);
    const engine::Vector3& a = lis[static_cast<std::size_t>(i)];
    const engine::Vector3& b = lis[static_cast<std::size_t>(j)];
    return a + (b - a) * f;
}

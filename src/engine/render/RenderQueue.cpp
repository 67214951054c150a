/*
 * Sorts draw items in place by material queue, then distance, then submission order.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

namespace engine {

void RenderQueue::Sort(std::vector<DrawItem>& items) {
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        int qa = a.material.queue, qb = b.material.queue;
        if (qa != qb) return qa < qb;
        if (a.distance != b.distance)
            return qa < kTransparentQueue ? a.distance < b.distance : a.distance > b.distance;
        // std::sort is not stable, so ties need this explicit comparison.
        return a.order < b.order;
    });
}

} // namespace engine

/*
 * Checks the draw order RenderQueue::Sort gives to items that differ in queue, distance and order.
 */
#include "engine/render/RenderQueue.h"

#include <gtest/gtest.h>

namespace {

engine::DrawItem Item(int queue, float distance, std::uint64_t order) {
    engine::DrawItem d;
    d.material.queue = queue;
    d.distance = distance;
    d.order = order;
    return d;
}

TEST(RenderQueue, OpaqueNearFirstTransparentFarFirstByQueue) {
    std::vector<engine::DrawItem> items = {
        Item(3000, 5, 0),    Item(2000, 9, 1), Item(3000, 20, 2), Item(2000, 1, 3),
        Item(2450, 0.5f, 4), Item(2000, 1, 5), Item(4000, 50, 6), Item(3000, 5, 7),
    };
    engine::RenderQueue::Sort(items);
    std::vector<std::uint64_t> order;
    for (auto& i : items) order.push_back(i.order);
    // Queue 2000 gives 3, 5, 1 (distances 1, 1, 9), 2450 gives 4, 3000 gives 2, 0, 7 (20, 5, 5)
    // and 4000 gives 6; at equal distance the lower order comes first.
    EXPECT_EQ(order, (std::vector<std::uint64_t>{3, 5, 1, 4, 2, 0, 7, 6}));
}

} // namespace

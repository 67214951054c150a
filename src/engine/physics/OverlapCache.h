#pragma once

// The answers of the last step's trigger overlap tests with what each test saw: the two
// colliders, their shapes' serials and their world poses. A pair whose shapes and poses are bit
// for bit the same as last step has the same answer, so the exact test (GJK) runs only for pairs
// where something moved; resting pick-ups on a static floor cost a lookup.
#include <LinearMath/btTransform.h>

#include <cstdint>
#include <vector>

namespace engine {

class OverlapCache {
public:
    struct Side {
        std::uint64_t collider;
        std::uint64_t shapeSerial;
        const btTransform* pose;
    };

    // The remembered answer for a and b if neither side changed since the last step.
    bool Find(const Side& a, const Side& b, bool& overlap) const;
    // Keeps this step's answer for the next step.
    void Remember(const Side& a, const Side& b, bool overlap);
    // This step's answers become the ones looked up; the older ones are dropped.
    void EndStep();

private:
    struct Entry {
        std::uint64_t a, b;
        std::uint64_t serialA, serialB;
        btTransform poseA, poseB;
        bool overlap;
    };
    std::vector<Entry> previous_, current_;
};

} // namespace engine

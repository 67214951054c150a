/*
 * Walks down a transform tree one child index at a time, reading the indexes from a list or
 * straight from text. Both forms go through Step, and the first missing child ends the walk with
 * null.
 */
#include "toolkit/ChildPath.h"

#include "engine/core/Transform.h"

namespace {

engine::Transform* Step(engine::Transform* t, long long i) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (!t || i < 0 || static_cast<std::size_t>(i) >= t->ChildCount()) return nullptr;
    return t->GetChild(static_cast<std::size_t>(i));
}

} // namespace

ChildPath::ChildPath(std::initializer_list<int> idx) noexcept : n_(idx.size()), isIdx_(true) {
    if (n_ > kInline) return; // neither inline nor viewed: Walk finds nothing
    std::size_t k = 0;
    for (int i : idx) inline_[k++] = i;
    isInline_ = true;
}

engine::Transform* ChildPath::Walk(engine::Transform* from) const {
    engine::Transform* t = from;
    if (isIdx_) {
        const int* idx = isInline_ ? inline_.data() : idx_;
        if (!idx && n_ > 0) return nullptr;
        for (std::size_t k = 0; k < n_ && t; ++k) t = Step(t, idx[k]);
        return t;
    }
    std::size_t k = 0;
    while (k < text_.size() && t) {
        // A minus sign is a separator too, so "-1" means child 1.
        if (text_[k] < '0' || text_[k] > '9') {
            ++k;
            continue;
        }
        long long i = 0;
        for (; k < text_.size() && text_[k] >= '0' && text_[k] <= '9'; ++k)
            if (i < (1LL << 40)) i = i * 10 + (text_[k] - '0'); // far past any child count
        t = Step(t, i);
    }
    return t;
}

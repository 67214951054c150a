#pragma once

// Counts the benchmark program's heap allocations, for the benchmarks whose work must allocate
// nothing once warm. It replaces the global allocation functions, so include it in exactly one
// source of a program (each benchmark program is one source) and read Now() around the work.
#include <atomic>
#include <cstdlib>
#include <new>

namespace alloc_count {
inline std::atomic<long> count{0};
inline long Now() {
    return count.load(std::memory_order_relaxed);
}
} // namespace alloc_count

// malloc and free underneath are exactly what these pair with.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    alloc_count::count.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

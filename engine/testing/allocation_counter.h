#pragma once
// Counts every heap allocation of the program that includes it, for "no allocation per frame" checks.
// Include it in exactly one source file of a test or benchmark binary: it replaces the global
// allocation functions. Every form is replaced, so memory from any `new` reaches the matching
// `delete` (a partial replacement mismatches allocators under AddressSanitizer).
#include <atomic>
#include <cstdlib>
#include <new>

// GCC sees malloc inside the replaced new and free inside the replaced delete and calls it a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace engine::testing {
inline std::atomic<long> allocationCount{0};
inline long allocations() { return allocationCount.load(std::memory_order_relaxed); }
}  // namespace engine::testing

namespace engine::testing::detail {
inline void* countedAlloc(std::size_t n) noexcept {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
}  // namespace engine::testing::detail

void* operator new(std::size_t n) {
    if (void* p = engine::testing::detail::countedAlloc(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    if (void* p = engine::testing::detail::countedAlloc(n)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return engine::testing::detail::countedAlloc(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return engine::testing::detail::countedAlloc(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

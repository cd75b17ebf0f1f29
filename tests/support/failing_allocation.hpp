#pragma once

#include <cstddef>

// The unit tests' operator new (failing_allocation.cpp) counts what a run
// allocates and fails the allocation a test names, as a system out of
// memory does: with std::bad_alloc. Nothing is counted unless a test asks.
namespace bindlist::testing {

struct AllocationCount {
    bool counting = false;
    // Allocations made while counting.
    std::size_t made = 0;
    // The allocation, counted from 1, that throws; 0: none does.
    std::size_t fails_at = 0;
};

inline AllocationCount allocation_count;

// Counts the allocations made from here to the end of the scope, the one
// at `fails_at` failing (0: none).
class CountedAllocations {
public:
    explicit CountedAllocations(std::size_t fails_at) {
        allocation_count = {true, 0, fails_at};
    }
    CountedAllocations(const CountedAllocations&) = delete;
    CountedAllocations& operator=(const CountedAllocations&) = delete;
    ~CountedAllocations() { allocation_count.counting = false; }

    std::size_t made() const { return allocation_count.made; }
};

// What the scripted platform allocates to keep its record of a run stands
// outside the count: the real platform allocates nothing there.
class UncountedAllocations {
public:
    UncountedAllocations() : was_counting_(allocation_count.counting) { allocation_count.counting = false; }
    UncountedAllocations(const UncountedAllocations&) = delete;
    UncountedAllocations& operator=(const UncountedAllocations&) = delete;
    ~UncountedAllocations() { allocation_count.counting = was_counting_; }

private:
    bool was_counting_;
};

}  // namespace bindlist::testing

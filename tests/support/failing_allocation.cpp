// The unit tests' replacement of the global operator new and delete, which
// counts allocations where a test asks (failing_allocation.hpp). The array
// and nothrow forms of the standard library call these.
#include "support/failing_allocation.hpp"

#include <cstdlib>
#include <new>

void* operator new(std::size_t size) {
    auto& count = bindlist::testing::allocation_count;
    if (count.counting && ++count.made == count.fails_at) {
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

// The other forms, named too so that each goes through the count whatever
// the runtime (a sanitizer's among them) would give for them.
void* operator new[](std::size_t size) {
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}

#include "run/memory_reserve.hpp"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace bindlist {
namespace {

// Enough for the exception object of std::bad_alloc many times over.
constexpr std::size_t reserve_size = 16 * 1024;

void* reserve = nullptr;

// Called by operator new where the system gives no memory: the allocation
// fails, and the reserve it lets go is where the exception is made.
void let_go_and_fail() {
    std::free(reserve);
    reserve = nullptr;
    throw std::bad_alloc();
}

}  // namespace

bool set_memory_aside() {
    reserve = std::malloc(reserve_size);
    if (reserve == nullptr) {
        return false;
    }
    std::set_new_handler(let_go_and_fail);
    return true;
}

}  // namespace bindlist

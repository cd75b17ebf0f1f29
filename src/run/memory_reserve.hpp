#pragma once

namespace bindlist {

// Sets a little memory aside for the run's way out when memory runs out:
// the C++ runtime needs some to throw std::bad_alloc, and a process at the
// limit of its address space may have none left, nor have had enough at its
// start for the runtime's own emergency store. The first allocation that
// finds no memory lets the reserve go and fails with std::bad_alloc, which
// the driver turns into "Insufficient memory". Gives false where not even
// the reserve can be had: the run then has no memory to do anything in.
bool set_memory_aside();

}  // namespace bindlist

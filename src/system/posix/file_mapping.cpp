#include "system/file_mapping.hpp"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

// A POSIX system maps a file with mmap. Its pages are read from the file's
// cache as they are touched; a page past the file's end, once another
// program has cut the file short, raises SIGBUS, which ends the run with a
// line and the status the caller chose, in place of a crash.
namespace bindlist {
namespace {

volatile sig_atomic_t status_when_cut_short = 1;

extern "C" void end_run_cut_short(int) {
    // Only what a signal handler may call: one write and _exit.
    const ssize_t written = write(STDERR_FILENO, cut_short_line, sizeof cut_short_line - 1);
    static_cast<void>(written);
    _exit(status_when_cut_short);
}

bool end_run_on_bus_error() {
    struct sigaction action {};
    action.sa_handler = end_run_cut_short;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGBUS, &action, nullptr) == 0;
}

}  // namespace

FileMapping map_read_only(std::FILE* file, std::size_t length, int cut_short_status) {
    if (length == 0) {
        return {};
    }
    status_when_cut_short = cut_short_status;
    if (!end_run_on_bus_error()) {
        return {};
    }
    void* const bytes = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fileno(file), 0);
    if (bytes == MAP_FAILED) {
        return {};
    }
    return {static_cast<const std::uint8_t*>(bytes), length};
}

void unmap(const FileMapping& mapping) {
    if (mapping.bytes != nullptr) {
        munmap(const_cast<std::uint8_t*>(mapping.bytes), mapping.length);
    }
}

}  // namespace bindlist

#pragma once

// Whether a write that failed on Windows went to a pipe whose reader has
// gone (more, or head, that took what it wanted). Windows has no SIGPIPE: it
// reports the gone reader as one of the pipe's own errors, ERROR_NO_DATA or
// ERROR_BROKEN_PIPE, and wine, for a pipe from the Unix side, as
// ERROR_PIPE_NOT_CONNECTED. They are spelt here as their numbers, so that
// every build compiles and tests the decision; the Windows output stream
// holds them to windows.h's.
namespace bindlist {

constexpr unsigned long error_broken_pipe = 109;         // ERROR_BROKEN_PIPE
constexpr unsigned long error_no_data = 232;             // ERROR_NO_DATA
constexpr unsigned long error_pipe_not_connected = 233;  // ERROR_PIPE_NOT_CONNECTED

// `error` is the system's error of the failed write, `to_a_pipe` whether the
// stream's handle is a pipe: the same numbers from a file or a device are
// another failure, which is reported.
constexpr bool reader_has_gone(unsigned long error, bool to_a_pipe) {
    return to_a_pipe && (error == error_no_data || error == error_broken_pipe || error == error_pipe_not_connected);
}

}  // namespace bindlist

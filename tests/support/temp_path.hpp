#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace bindlist::testing {

// A path in the temporary folder that no other run of the tests uses at the
// same time: the process's id and a count of the paths it made go before
// `name`, so that copies of the suite run at once never write each other's
// files.
inline std::string temp_path(const std::string& name) {
    static std::atomic<unsigned> made{0};
#ifdef _WIN32
    const int process = _getpid();
#else
    const int process = static_cast<int>(getpid());
#endif
    return ::testing::TempDir() + "bindlist_" + std::to_string(process) + "_" + std::to_string(made++) + "_" + name;
}

}  // namespace bindlist::testing

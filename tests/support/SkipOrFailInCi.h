#pragma once
// A check that needs a program of the desktop (a browser, an office suite) or a privilege
// (mounting a file system as root) skips where that is missing. Where the environment
// variable CI is set, the test command has installed every such program and runs as root,
// so a missing one is a fault of the machine or the command: the test fails instead, and
// says why.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

inline bool TestsRunInCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && *ci != '\0' && std::strcmp(ci, "false") != 0 && std::strcmp(ci, "0") != 0;
}

// Ends the test: skipped with `reason`, or failed with it where CI is set. A statement of
// its own, in a function that returns nothing (a test body, SetUp).
#define SKIP_OR_FAIL_IN_CI(reason)                                                        \
  do {                                                                                    \
    if (TestsRunInCi()) GTEST_FAIL() << (reason) << " (CI is set: every check must run)"; \
    GTEST_SKIP() << (reason);                                                             \
  } while (false)

// Test code that must run in a process of its own (to be killed at a random point):
// registered by name, started as the test binary itself with
// `--strikeline-child NAME ARG`, so it starts clean rather than as a fork of a
// process with other threads running.
#pragma once

#include <sys/types.h>

#include <string>

namespace strikeline::test {

using ChildMain = int (*)(const std::string& arg);

struct ChildRegistration {
  ChildRegistration(const char* name, ChildMain main);
};

// From main: runs the child asked for and returns its exit code, or -1 when the
// process was not started as a child.
int RunChildIfAsked(int argc, char** argv);

// Starts the registered child with `arg`; its standard output is the pipe `*output`.
pid_t StartChild(const std::string& name, const std::string& arg, int* output);

}  // namespace strikeline::test

/*
 * Maps names to child entry points and re-executes the test binary to run one, with its standard
 * output piped back to the parent.
 */
#include "support/ChildProcess.h"

#include <unistd.h>

#include <cstring>
#include <map>
#include <stdexcept>

namespace strikeline::test {
namespace {
constexpr const char* kFlag = "--strikeline-child";

// Built on first use, so registrations during static initialisation work in any order.
std::map<std::string, ChildMain>& Children() {
  static std::map<std::string, ChildMain> children;
  return children;
}
}  // namespace

ChildRegistration::ChildRegistration(const char* name, ChildMain main) { Children()[name] = main; }

int RunChildIfAsked(int argc, char** argv) {
  if (argc != 4 || std::strcmp(argv[1], kFlag) != 0) return -1;
  const auto it = Children().find(argv[2]);
  // An unknown name gives 2, not -1, so main exits instead of running the suite.
  return it == Children().end() ? 2 : it->second(argv[3]);
}

pid_t StartChild(const std::string& name, const std::string& arg, int* output) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    const char* args[] = {"/proc/self/exe", kFlag, name.c_str(), arg.c_str(), nullptr};
    ::execv(args[0], const_cast<char* const*>(args));
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  *output = pipeEnds[0];
  // The caller must close `*output` and reap the pid.
  return pid;
}

}  // namespace strikeline::test

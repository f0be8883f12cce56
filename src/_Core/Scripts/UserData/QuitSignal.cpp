/*
 * Turns SIGINT and SIGTERM into one lock-free flag that ordinary code polls.
 */
#include "_Core/Scripts/UserData/QuitSignal.h"

#include <atomic>
#include <csignal>

namespace {
std::atomic<bool> quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set from a signal handler");

extern "C" void OnQuitSignal(int) { quitRequested.store(true, std::memory_order_relaxed); }

void Install(int signal) {
  struct sigaction action {};
  action.sa_handler = &OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // The default action comes back per signal as it is delivered, while SA_RESTART lets interrupted
  // system calls that support it resume.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(signal, &action, nullptr);
}
}  // namespace

void InstallQuitSignalHandlers() {
  Install(SIGINT);
  Install(SIGTERM);
}

bool QuitRequested() { return quitRequested.load(std::memory_order_relaxed); }

void ClearQuitRequest() {
  // Lowered before re-arming, so that a signal caught by the new handlers is not wiped out.
  quitRequested.store(false, std::memory_order_relaxed);
  InstallQuitSignalHandlers();
}

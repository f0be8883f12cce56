/*
 * Turns SIGINT and SIGTERM into two lock-free atomics that the rest of the program can poll. The
 * first signal also stops web requests; clearing the request lets them resume and arms both
 * handlers again.
 */
#include "_Core/Scripts/UserData/QuitSignal.h"

#include <atomic>
#include <csignal>

#include "sdk/core/Http.h"

namespace {
std::atomic<bool> quitRequested{false};
std::atomic<int> quitSignal{0};
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set from a signal handler");
static_assert(std::atomic<int>::is_always_lock_free, "the number is set from a signal handler");

extern "C" void OnQuitSignal(int signal) {
  quitSignal.store(signal, std::memory_order_relaxed);
  // Nothing waits on the network once the game is to end (async-signal-safe).
  if (!quitRequested.exchange(true, std::memory_order_relaxed)) strikeline::sdk::StopHttpRequests();
}

void Install(int signal) {
  struct sigaction action {};
  action.sa_handler = &OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESETHAND restores the default action for the signal just delivered, so a repeat of it ends
  // the process. SA_RESTART lets interrupted system calls carry on where the system supports it.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(signal, &action, nullptr);
}
}  // namespace

void InstallQuitSignalHandlers() {
  Install(SIGINT);
  Install(SIGTERM);
}

bool QuitRequested() { return quitRequested.load(std::memory_order_relaxed); }

int QuitSignalNumber() { return QuitRequested() ? quitSignal.load(std::memory_order_relaxed) : 0; }

void ClearQuitRequest() {
  // The exchange resumes requests only if a signal had stopped them.
  if (quitRequested.exchange(false, std::memory_order_relaxed)) strikeline::sdk::ResumeHttpRequests();
  quitSignal.store(0, std::memory_order_relaxed);
  InstallQuitSignalHandlers();
}

/*
 * Keeps one count of outstanding stops, and requests count as stopped while it is above 0, so two
 * stops need two resumes.
 */
#include <atomic>

#include "sdk/core/Http.h"
#include "sdk/core/HttpClientModule.h"

namespace strikeline::sdk {

namespace {
constinit std::atomic<int> stops{0};
static_assert(std::atomic<int>::is_always_lock_free, "raised from a signal handler");
}  // namespace

std::atomic<int>& HttpStops() { return stops; }

void StopHttpRequests() { stops.fetch_add(1, std::memory_order_relaxed); }

// Call only after a matching stop: from 0 this leaves -1, and the next stop would merely return
// the count to 0.
void ResumeHttpRequests() { stops.fetch_sub(1, std::memory_order_relaxed); }

bool HttpRequestsStopped() { return stops.load(std::memory_order_relaxed) > 0; }

}  // namespace strikeline::sdk

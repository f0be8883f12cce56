/*
 * Serves game time from the current runtime's TimeState and wall time from its clock. Inside a
 * physics step deltaTime() and time() switch to the fixed values, so one piece of code can run in
 * either kind of step. UtcNow() falls back to the system clock while there is no runtime, and
 * UnixSeconds() builds on it.
 */
#include "engine/core/Time.h"

#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace strikeline {

float Time::deltaTime() {
  const TimeState& t = Runtime::Current().time;
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return Runtime::Current().time.unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Runtime::Current().time.fixedDeltaTime; }
double Time::time() {
  const TimeState& t = Runtime::Current().time;
  return t.inFixedStep ? t.fixedTime : t.time;
}
double Time::unscaledTime() { return Runtime::Current().time.unscaledTime; }
float Time::timeScale() { return Runtime::Current().time.timeScale; }
// A negative scale is stored as 0, so -1 pauses scaled time.
void Time::SetTimeScale(float scale) { Runtime::Current().time.timeScale = scale < 0 ? 0 : scale; }
uint64_t Time::frameCount() { return Runtime::Current().time.frameCount; }

WallTime WallClock::Now() const {
  if (!virtual_) return std::chrono::system_clock::now();
  // A virtual clock is its start plus the elapsed seconds; the cast is needed because fractional
  // seconds don't convert implicitly to the system clock's whole ticks.
  return start_ +
         std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(elapsed_));
}

WallTime Clock::UtcNow() {
  return Runtime::HasCurrent() ? Runtime::Current().wallClock.Now() : std::chrono::system_clock::now();
}

int64_t Clock::UnixSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(UtcNow().time_since_epoch()).count();
}

int64_t Clock::LocalOffsetSeconds(WallTime at) {
  const std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}

namespace {
std::string Format(const std::tm& at, const char* format) {
  char text[64];
  // strftime returns 0 when the text and its terminator exceed 64 bytes, leaving the buffer
  // unspecified, so the result is then empty.
  return std::strftime(text, sizeof text, format, &at) ? text : "";
}
}  // namespace

std::string Clock::FormatLocal(WallTime at, const char* format) {
  const std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&t, &local);
  return Format(local, format);
}

std::string Clock::FormatUtc(WallTime at, const char* format) {
  const std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm utc{};
  gmtime_r(&t, &utc);
  return Format(utc, format);
}

}  // namespace strikeline

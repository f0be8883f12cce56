// Wall clock of the run. The desktop game reads the system clock; headless
// runs read a virtual clock that starts at a given moment and advances with
// unscaled frame time, so a scripted run repeats exactly.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace strikeline {

using WallTime = std::chrono::system_clock::time_point;

class WallClock {
 public:
  void UseSystemClock() { virtual_ = false; }
  void UseVirtualClock(WallTime start) {
    virtual_ = true;
    start_ = start;
    elapsed_ = 0;
  }
  void Advance(double seconds) { elapsed_ += seconds; }
  bool isVirtual() const { return virtual_; }
  WallTime Now() const;

 private:
  bool virtual_ = false;
  WallTime start_{};
  double elapsed_ = 0;
};

class Clock {
 public:
  static WallTime UtcNow();
  // Seconds since the Unix epoch.
  static int64_t UnixSeconds();
  // Offset of the local time zone from UTC at the given moment, in seconds.
  static int64_t LocalOffsetSeconds(WallTime at);
  // The moment written by strftime's `format`, in the local time zone or in UTC.
  static std::string FormatLocal(WallTime at, const char* format);
  static std::string FormatUtc(WallTime at, const char* format);
};

}  // namespace strikeline

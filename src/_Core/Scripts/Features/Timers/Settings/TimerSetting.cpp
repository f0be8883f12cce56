/*
 * Looks up authored timers and checks them once loaded. Both lookups are linear, return the first
 * match and hand out pointers into the `timers` vector, so adding or removing entries can leave
 * such pointers dangling.
 */
#include "_Core/Scripts/Features/Timers/Settings/TimerSetting.h"

#include <set>

#include "engine/core/FieldCodec.h"
#include "engine/core/ReadContext.h"

TimerConfig* TimerSetting::Find(int id) {
  for (TimerConfig& t : timers)
    if (t.id == id) return &t;
  return nullptr;
}

TimerConfig* TimerSetting::FindByName(const std::string& name) {
  for (TimerConfig& t : timers)
    if (t.name == name) return &t;
  return nullptr;
}

namespace {
// A hundred years: end times stay far inside the range of a tick count.
constexpr int64_t kLongestSeconds = 3155760000;
}  // namespace

void TimerSetting::OnLoaded() {
  std::set<int> ids;
  for (size_t i = 0; i < timers.size(); ++i) {
    const std::string at = "/timers/" + std::to_string(i);
    if (timers[i].duration < 0 || timers[i].duration > kLongestSeconds)
      throw strikeline::AssetError("TimerSetting.json", at + "/duration", "expected 0 to 3155760000 seconds");
    if (timers[i].maxDuration < 0 || timers[i].maxDuration > kLongestSeconds)
      throw strikeline::AssetError("TimerSetting.json", at + "/maxDuration", "expected 0 to 3155760000 seconds");
    // The insert fails for an id already seen, so the later of two equal entries is the one
    // reported: if the first two timers share an id, the error points at /timers/1/id.
    if (!ids.insert(timers[i].id).second)
      throw strikeline::AssetError("TimerSetting.json", at + "/id", "another timer has this id");
  }
}

void TimerSetting::Reflect(strikeline::TypeBuilder<TimerSetting>& t) { t.Field("timers", &TimerSetting::timers); }

/*
 * Ties the fields of a timer configuration to the names under which reflection knows them; these
 * strings must match the authored data.
 */
#include "_Core/Scripts/Features/Timers/Settings/TimerConfig.h"

#include "engine/core/FieldCodec.h"

void TimerConfig::Reflect(strikeline::TypeBuilder<TimerConfig>& t) {
  t.Field("id", &TimerConfig::id)
      .Field("name", &TimerConfig::name)
      .Field("duration", &TimerConfig::duration)
      .Field("autoActive", &TimerConfig::autoActive)
      .Field("expandable", &TimerConfig::expandable)
      .Field("maxDuration", &TimerConfig::maxDuration);
}

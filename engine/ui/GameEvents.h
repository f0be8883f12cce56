// Named game events of the UI: anyone may send one by name; listeners hear
// every event with its name. A GameEventListener component hears one name
// while it is enabled.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace strikeline {

class GameEvents {
 public:
  using Listener = std::function<void(const std::string& eventName)>;
  static void Send(const std::string& eventName);
  static ListenerId Subscribe(Listener listener);
  static void Unsubscribe(ListenerId id);
};

class GameEventListener : public Behaviour {
  STRIKELINE_TYPE(GameEventListener)
 public:
  std::string eventName;
  // Called with the event's name.
  std::function<void(const std::string&)> onEvent;

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<GameEventListener>& t);

 private:
  ListenerId id_ = 0;
};

}  // namespace strikeline

// Marker for the thing that changed, handed to observers with a notification.
#pragma once

class IObservable {
 public:
  virtual ~IObservable() = default;
};

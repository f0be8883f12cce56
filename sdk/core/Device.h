// Facts of the device the stand-ins report.
#pragma once

#include <string>

namespace strikeline::sdk {

class Device {
 public:
  // A stable identifier of this installation: made once, kept in <data>/device-id.
  static std::string UniqueIdentifier();
};

}  // namespace strikeline::sdk

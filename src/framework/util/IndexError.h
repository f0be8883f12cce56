// Raised when an item is asked of a list that has none ("List is empty!").
#pragma once

#include <stdexcept>
#include <string>

class IndexError : public std::out_of_range {
 public:
  explicit IndexError(const std::string& message) : std::out_of_range(message) {}
};

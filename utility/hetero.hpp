#pragma once

#include <any>
#include <utility>

namespace Utility::Hetero {

class Typing {};

// A value of any copyable type, which can be read back only as exactly that type.
class Container {
 public:
  template <typename T>
  explicit Container(T value) : value_(std::move(value)) {}

  template <typename T>
  T& value() {
    if (T* held = std::any_cast<T>(&value_)) {
      return *held;
    }
    throw Typing();
  }

 private:
  std::any value_;
};

}  // namespace Utility::Hetero

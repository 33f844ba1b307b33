#pragma once

#include <exception>
#include <memory>
#include <string>

namespace Utility::ExH {

namespace Logic {

class Exception : public virtual std::exception {};

// An exception with an optional message. Making or copying one never throws.
class DescriptiveException : public virtual Exception {
 public:
  DescriptiveException() = default;
  explicit DescriptiveException(const char* text) noexcept { description(text); }
  explicit DescriptiveException(const std::exception& other) noexcept { description(other.what()); }

  const char* what() const noexcept override;

 protected:
  // A null or empty text, or a lack of memory, leaves the exception without a message.
  void description(const char* text) noexcept;

 private:
  std::shared_ptr<const std::string> description_;
};

}  // namespace Logic

// A new exception type, told apart by `Tag` alone, that is also caught as a `Base`.
template <typename Tag, typename Base>
class Compound : public Base {
 public:
  Compound() = default;
  explicit Compound(const char* text) noexcept { this->description(text); }
  explicit Compound(const std::exception& other) noexcept { this->description(other.what()); }
};

}  // namespace Utility::ExH

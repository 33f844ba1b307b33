/*
 * Stores the message as a shared immutable string, so that copies of an exception need no
 * allocation and what() points into text they share.
 */
#include "utility/exception.hpp"

#include <new>

namespace Utility::ExH::Logic {

const char* DescriptiveException::what() const noexcept {
  return description_ ? description_->c_str() : std::exception::what();
}

void DescriptiveException::description(const char* text) noexcept {
  try {
    description_ = text && *text ? std::make_shared<const std::string>(text) : nullptr;
  } catch (const std::bad_alloc&) {
    description_.reset();
  }
}

}  // namespace Utility::ExH::Logic

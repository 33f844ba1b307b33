#pragma once

#include <concepts>
#include <utility>

#include "utility/exception.hpp"
#include "utility/reference_counting.hpp"

namespace Utility::ReferenceCounting {

// Owns one reference to a counted object. Given a raw pointer, it takes over the caller's
// reference and never adds one.
template <typename T>
class StrictPtr {
  struct NotInitialized_;

 public:
  using NotInitialized = ExH::Compound<NotInitialized_, ExH::Logic::DescriptiveException>;

  StrictPtr() = default;
  explicit StrictPtr(T* object) : object_(object) {}
  StrictPtr(const StrictPtr& other) : object_(add_ref(other.object_)) {}
  StrictPtr(StrictPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}

  template <std::derived_from<T> Y>
  StrictPtr(const StrictPtr<Y>& other) : object_(add_ref(other.in())) {}

  ~StrictPtr() {
    if (object_) {
      object_->remove_ref();
    }
  }

  StrictPtr& operator=(StrictPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  StrictPtr& operator=(T* object) {
    *this = StrictPtr(object);
    return *this;
  }

  T* operator->() const {
    if (!object_) {
      throw NotInitialized(
          "Utility::ReferenceCounting::StrictPtr::operator-> : "
          "unable to dereference NULL pointer.");
    }
    return object_;
  }

  T* in() const { return object_; }

  bool operator==(const T* object) const { return object_ == object; }

 private:
  T* object_ = nullptr;
};

// The same object as a `Y`, or null when it is none.
template <typename Y, typename T>
StrictPtr<Y> strict_cast(const StrictPtr<T>& pointer) {
  return StrictPtr<Y>(add_ref(dynamic_cast<Y*>(pointer.in())));
}

}  // namespace Utility::ReferenceCounting

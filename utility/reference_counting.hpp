#pragma once

#include <cstdint>
#include <mutex>

#include "utility/exception.hpp"

namespace Utility::Synch::Policy {

// The lock of a program with one thread.
struct Null {
  void lock() {}
  void unlock() {}
};

}  // namespace Utility::Synch::Policy

namespace Utility::ReferenceCounting {

// An object that counts its own references and deletes itself with the last one.
class Interface {
 public:
  using Exception = ExH::Compound<struct Exception_, ExH::Logic::DescriptiveException>;

  Interface(const Interface&) = delete;
  Interface& operator=(const Interface&) = delete;

  virtual void add_ref() const = 0;
  virtual void remove_ref() const noexcept = 0;
  virtual std::uint32_t refcount_value() const = 0;

 protected:
  Interface() = default;
  virtual ~Interface() = default;

  // These three expect the lock to be held.
  virtual void _add_ref_i() const = 0;
  virtual bool _remove_ref_i() const = 0;
  virtual std::uint32_t _refcount_value_i() const = 0;
};

// The count starts at 1: whoever creates the object holds the first reference.
template <typename Lock = Synch::Policy::Null>
class DefaultImpl : public virtual Interface {
 public:
  using InconsistentState = ExH::Compound<struct InconsistentState_, Exception>;

  void add_ref() const final {
    const std::scoped_lock guard(lock_);
    _add_ref_i();
  }

  void remove_ref() const noexcept final {
    try {
      if (const std::scoped_lock guard(lock_); !_remove_ref_i()) {
        return;
      }
    } catch (...) {
      return;  // Released once too often: a second delete would be the greater harm.
    }
    delete this;
  }

  std::uint32_t refcount_value() const final {
    const std::scoped_lock guard(lock_);
    return _refcount_value_i();
  }

 protected:
  void _add_ref_i() const final { ++count_; }

  bool _remove_ref_i() const final {
    if (count_ == 0) {
      throw InconsistentState(
          "Utility::ReferenceCounting::DefaultImpl::_remove_ref_i: reference counter is zero.");
    }
    return --count_ == 0;
  }

  std::uint32_t _refcount_value_i() const final { return count_; }

 private:
  mutable std::uint32_t count_ = 1;
  [[no_unique_address]] mutable Lock lock_;
};

// Hands out a new reference to `object`, which may be null.
template <typename T>
T* add_ref(T* object) {
  if (object) {
    object->add_ref();
  }
  return object;
}

}  // namespace Utility::ReferenceCounting

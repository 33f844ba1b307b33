#pragma once

#include <atomic>

#include "xov/corba.h"

// A local object that dies with its last reference; omniORB's own count none.
class XOV_Local_RefCounted_Object : public virtual CORBA::LocalObject {
 public:
  void _add_ref() override { ++references_; }

  void _remove_ref() override {
    if (--references_ == 0) {
      delete this;
    }
  }

 private:
  std::atomic<int> references_{1};
};

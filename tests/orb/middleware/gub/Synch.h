#pragma once

#include <mutex>

// A lock that one thread holds at a time, and not twice.
class GUB_SYNCH_MUTEX {
 public:
  void acquire() { mutex_.lock(); }
  void release() { mutex_.unlock(); }

 private:
  std::mutex mutex_;
};

// Holds `lock` for as long as it lives.
template <typename Lock>
class GUB_Guard {
 public:
  explicit GUB_Guard(Lock& lock) : lock_(lock) { lock_.acquire(); }
  GUB_Guard(const GUB_Guard&) = delete;
  GUB_Guard& operator=(const GUB_Guard&) = delete;
  ~GUB_Guard() { lock_.release(); }

 private:
  Lock& lock_;
};

#pragma once

#include <algorithm>
#include <atomic>

#include "gub/Map_Entries.h"
#include "gub/Synch.h"

struct XOV_ObjectId_Hash;
template <typename>
struct GUB_Equal_To;

// For tests: while this holds, every map of object identifiers refuses to bind, as one that cannot
// allocate an entry does.
inline std::atomic<bool>& GUB_Hash_Map_refusing_binds() {
  static std::atomic<bool> refusing(false);
  return refusing;
}

// A map from object identifiers, which binds each identifier once, and keeps each entry where it
// is until it is unbound. Each operation holds `Lock` while it runs; a walk over the entries holds
// nothing, so whoever walks holds mutex() around it.
template <typename Id, typename Value, typename Hash, typename Equal, typename Lock>
class GUB_Hash_Map_Manager_Ex : public GUB_Map_Entries<Id, Value> {
 public:
  // Hands out the new entry where it binds.
  int bind(const Id& id, const Value& value, typename GUB_Map_Entries<Id, Value>::ENTRY*& entry) {
    const GUB_Guard<Lock> guard(lock_);
    if (GUB_Hash_Map_refusing_binds()) {
      return -1;
    }
    if (this->find(same_as(id)) != this->end()) {
      return 1;
    }
    this->entries_.push_back({id, value});
    entry = &this->entries_.back();
    return 0;
  }

  int unbind(const Id& id, Value& value) {
    const GUB_Guard<Lock> guard(lock_);
    return this->unbind_first(same_as(id), value);
  }

  Lock& mutex() { return lock_; }

 private:
  static auto same_as(const Id& id) {
    return [&id](const Id& bound) {
      return std::equal(bound.get_buffer(), bound.get_buffer() + bound.length(), id.get_buffer(),
                        id.get_buffer() + id.length());
    };
  }

  Lock lock_;
};

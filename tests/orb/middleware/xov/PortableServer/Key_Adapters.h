#pragma once

#include <algorithm>

#include "gub/Map_Entries.h"

struct XOV_ObjectId_Hash;
struct GUB_SYNCH_MUTEX;
template <typename>
struct GUB_Equal_To;

// A map from object identifiers, which binds each identifier once.
template <typename Id, typename Value, typename Hash, typename Equal, typename Lock>
class GUB_Hash_Map_Manager_Ex : public GUB_Map_Entries<Id, Value> {
 public:
  int bind(const Id& id, const Value& value) {
    if (this->find(same_as(id)) != this->end()) {
      return 1;
    }
    this->entries_.push_back({id, value});
    return 0;
  }

  int unbind(const Id& id, Value& value) { return this->unbind_first(same_as(id), value); }

 private:
  static auto same_as(const Id& id) {
    return [&id](const Id& bound) {
      return std::equal(bound.get_buffer(), bound.get_buffer() + bound.length(), id.get_buffer(),
                        id.get_buffer() + id.length());
    };
  }
};

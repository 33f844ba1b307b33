#pragma once

#include <algorithm>
#include <list>

struct XOV_ObjectId_Hash;
struct GUB_SYNCH_MUTEX;
template <typename>
struct GUB_Equal_To;

// A map from object identifiers, which visits its entries in the order bound. Operations return 0
// for success.
template <typename Id, typename Value, typename Hash, typename Equal, typename Lock>
class GUB_Hash_Map_Manager_Ex {
 public:
  struct ENTRY {
    Id ext_id_;
    Value int_id_;
  };
  using iterator = typename std::list<ENTRY>::iterator;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }

  int bind(const Id& id, const Value& value) {
    if (find(id) != end()) {
      return 1;
    }
    entries_.push_back({id, value});
    return 0;
  }

  int unbind(const Id& id, Value& value) {
    const iterator entry = find(id);
    if (entry == end()) {
      return -1;
    }
    value = entry->int_id_;
    entries_.erase(entry);
    return 0;
  }

 private:
  iterator find(const Id& id) {
    return std::ranges::find_if(entries_, [&](const ENTRY& entry) {
      const Id& bound = entry.ext_id_;
      return std::equal(bound.get_buffer(), bound.get_buffer() + bound.length(), id.get_buffer(),
                        id.get_buffer() + id.length());
    });
  }

  std::list<ENTRY> entries_;
};

#pragma once

#include <algorithm>
#include <list>

// What the maps share: they visit their entries in the order bound, and return 0 for success. Like
// all of the middleware, it is written in C++14.
template <typename Key, typename Value>
class GUB_Map_Entries {
 public:
  struct ENTRY {
    Key ext_id_;
    Value int_id_;
  };
  using iterator = typename std::list<ENTRY>::iterator;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }

 protected:
  template <typename IsKey>
  iterator find(const IsKey& is_key) {
    return std::find_if(entries_.begin(), entries_.end(),
                        [&](const ENTRY& entry) { return is_key(entry.ext_id_); });
  }

  // Hands out and forgets the value of the first entry whose key `is_key`.
  template <typename IsKey>
  int unbind_first(const IsKey& is_key, Value& value) {
    const iterator entry = find(is_key);
    if (entry == end()) {
      return -1;
    }
    value = entry->int_id_;
    entries_.erase(entry);
    return 0;
  }

  std::list<ENTRY> entries_;
};

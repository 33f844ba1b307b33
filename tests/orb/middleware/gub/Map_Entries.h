#pragma once

#include <algorithm>
#include <list>

// What the maps share: they visit their entries in the order bound, and return 0 for success.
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
  iterator find(const auto& is_key) {
    return std::ranges::find_if(entries_,
                                [&](const ENTRY& entry) { return is_key(entry.ext_id_); });
  }

  // Hands out and forgets the value of the first entry whose key `is_key`.
  int unbind_first(const auto& is_key, Value& value) {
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

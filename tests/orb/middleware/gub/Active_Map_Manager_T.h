#pragma once

#include <cstdint>
#include <list>

using GUB_Active_Map_Manager_Key = std::uint32_t;

// A map that chooses its own keys and never uses one twice. Operations return 0 for success.
template <typename Value>
class GUB_Active_Map_Manager {
 public:
  struct ENTRY {
    GUB_Active_Map_Manager_Key ext_id_;
    Value int_id_;
  };
  using iterator = typename std::list<ENTRY>::iterator;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }

  int bind(const Value& value, GUB_Active_Map_Manager_Key& key) {
    key = ++last_key_;
    entries_.push_back({key, value});
    return 0;
  }

  int unbind(GUB_Active_Map_Manager_Key key, Value& value) {
    for (auto entry = begin(); entry != end(); ++entry) {
      if (entry->ext_id_ == key) {
        value = entry->int_id_;
        entries_.erase(entry);
        return 0;
      }
    }
    return -1;
  }

 private:
  std::list<ENTRY> entries_;
  GUB_Active_Map_Manager_Key last_key_ = 0;
};

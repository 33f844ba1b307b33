/*
 * Hands out keys counting up from 1, so entries stay in key order: after keys 1 and 2, unbinding 2
 * still makes the next key 3.
 */
#pragma once

#include <cstdint>

#include "gub/Map_Entries.h"

using GUB_Active_Map_Manager_Key = std::uint32_t;

// A map that chooses its own keys and never uses one twice.
template <typename Value>
class GUB_Active_Map_Manager : public GUB_Map_Entries<GUB_Active_Map_Manager_Key, Value> {
 public:
  int bind(const Value& value, GUB_Active_Map_Manager_Key& key) {
    key = ++last_key_;
    this->entries_.push_back({key, value});
    return 0;
  }

  // Returns -1 and leaves `value` untouched where the key is not bound.
  int unbind(GUB_Active_Map_Manager_Key key, Value& value) {
    return this->unbind_first([&](GUB_Active_Map_Manager_Key bound) { return bound == key; },
                              value);
  }

 private:
  GUB_Active_Map_Manager_Key last_key_ = 0;
};

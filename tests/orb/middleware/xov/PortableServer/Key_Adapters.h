#pragma once

#include <map>
#include <string>

struct XOV_ObjectId_Hash;
struct GUB_SYNCH_MUTEX;
template <typename>
struct GUB_Equal_To;

// A map from object identifiers. Operations return 0 for success.
template <typename Id, typename Value, typename Hash, typename Equal, typename Lock>
class GUB_Hash_Map_Manager_Ex {
 public:
  int bind(const Id& id, const Value& value) {
    return entries_.emplace(bytes(id), value).second ? 0 : 1;
  }

  int unbind(const Id& id, Value& value) {
    const auto entry = entries_.extract(bytes(id));
    if (!entry) {
      return -1;
    }
    value = entry.mapped();
    return 0;
  }

 private:
  static std::string bytes(const Id& id) {
    return {id.get_buffer(), id.get_buffer() + id.length()};
  }

  std::map<std::string, Value> entries_;
};

#pragma once

#include "ComponentsC.h"
#include "gub/Active_Map_Manager_T.h"

namespace VESK {

// A cookie that holds the key of a subscription.
class Map_Key_Cookie : public OBV_Components::Cookie {
 public:
  explicit Map_Key_Cookie(GUB_Active_Map_Manager_Key value) { key(value); }

  static int extract(Components::Cookie* cookie, GUB_Active_Map_Manager_Key& value) {
    value = cookie->key();
    return 0;
  }
};

}  // namespace VESK

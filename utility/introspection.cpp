/*
 * Holds the single TypeInfo of Object, made on first use and without bases.
 */
#include "utility/introspection.hpp"

namespace Utility::Introspection {

const TypeInfo& Object::static_type_info() {
  static const TypeInfo info(typeid(Object));
  return info;
}

}  // namespace Utility::Introspection

#pragma once

#include <type_traits>

#include "norq/idl2/parsing/token_parsers.hpp"

// Spirit calls an action with the range of tokens that matched. These functors turn the first
// tokens of that range into the arguments of an operation. `act` makes the one that fits:
//
//     tp_simple_identifier[act(module, &Module::begin)]

namespace NORQ::IDL2::Parsing {

template <typename Object>
struct NoArgAction {
  void operator()(Iterator, Iterator) const { (object->*operation)(); }

  Object* object;
  void (Object::*operation)();
};

template <typename First, typename Object>
struct OneArgAction {
  void operator()(Iterator first, Iterator) const {
    (object->*operation)(strict_cast<First>(*first));
  }

  Object* object;
  void (Object::*operation)(const StrictPtr<First>&);
};

template <typename First, typename Second, typename Object>
struct TwoArgAction {
  void operator()(Iterator first, Iterator) const {
    (object->*operation)(strict_cast<First>(first[0]), strict_cast<Second>(first[1]));
  }

  Object* object;
  void (Object::*operation)(const StrictPtr<First>&, const StrictPtr<Second>&);
};

// For an operation that looks at the tokens itself.
template <typename Object>
struct ActionExecutor {
  void operator()(Iterator first, Iterator last) const { (object->*operation)(first, last); }

  Object* object;
  void (Object::*operation)(Iterator, Iterator);
};

template <typename Object>
NoArgAction<Object> act(std::type_identity_t<Object>& object, void (Object::*operation)()) {
  return {&object, operation};
}

template <typename First, typename Object>
OneArgAction<First, Object> act(std::type_identity_t<Object>& object,
                                void (Object::*operation)(const StrictPtr<First>&)) {
  return {&object, operation};
}

template <typename First, typename Second, typename Object>
TwoArgAction<First, Second, Object> act(std::type_identity_t<Object>& object,
                                        void (Object::*operation)(const StrictPtr<First>&,
                                                                  const StrictPtr<Second>&)) {
  return {&object, operation};
}

template <typename Object>
ActionExecutor<Object> act(std::type_identity_t<Object>& object,
                           void (Object::*operation)(Iterator, Iterator)) {
  return {&object, operation};
}

}  // namespace NORQ::IDL2::Parsing

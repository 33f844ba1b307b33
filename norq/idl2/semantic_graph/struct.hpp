/*
 * Types that are also scopes, and the members declared in them.
 */
#pragma once

#include "norq/idl2/semantic_graph/scope.hpp"
#include "norq/idl2/semantic_graph/type.hpp"

namespace NORQ::IDL2::SemanticGraph {

class Member : public Introspected<Member, Nameable, Instance> {};

// Incomplete while only forward-declared, and complete from its first Defines edge on, whether or
// not it has members yet.
class Struct : public Introspected<Struct, Type, Scope> {
 public:
  bool complete() const override { return defined(); }
};

class Exception : public Introspected<Exception, Type, Scope> {
 public:
  bool complete() const override { return defined(); }
  Holders holders() const override { return Holders::none; }
};

}  // namespace NORQ::IDL2::SemanticGraph

/*
 * Gives the predefined types node classes of their own, so that code can tell them apart by
 * dynamic_cast, as the check on union discriminants does. The classes hold no data of their own.
 * Their shared base answers for completeness, and Void alone overrides what may hold it.
 */
#pragma once

#include "norq/idl2/semantic_graph/type.hpp"

namespace NORQ::IDL2::SemanticGraph {

// A predefined type. A unit holds one node of each kind, declared like any other type.
class FundamentalType : public Introspected<FundamentalType, Type> {
 public:
  // A predefined type has no body that could still be to come, unlike a struct that is only
  // forward declared.
  bool complete() const override { return true; }
};

class Object : public Introspected<Object, FundamentalType> {};
class ValueBase : public Introspected<ValueBase, FundamentalType> {};
class Any : public Introspected<Any, FundamentalType> {};
class Boolean : public Introspected<Boolean, FundamentalType> {};
class Char : public Introspected<Char, FundamentalType> {};
class Double : public Introspected<Double, FundamentalType> {};
class Float : public Introspected<Float, FundamentalType> {};
class Long : public Introspected<Long, FundamentalType> {};
class LongDouble : public Introspected<LongDouble, FundamentalType> {};
class LongLong : public Introspected<LongLong, FundamentalType> {};
class Octet : public Introspected<Octet, FundamentalType> {};
class Short : public Introspected<Short, FundamentalType> {};
class String : public Introspected<String, FundamentalType> {};
class UnsignedLong : public Introspected<UnsignedLong, FundamentalType> {};
class UnsignedLongLong : public Introspected<UnsignedLongLong, FundamentalType> {};
class UnsignedShort : public Introspected<UnsignedShort, FundamentalType> {};
class Void : public Introspected<Void, FundamentalType> {
 public:
  // An operation may return void, but a member or a parameter cannot be of that type.
  Holders holders() const override { return Holders::result_only; }
};
class Wchar : public Introspected<Wchar, FundamentalType> {};
class Wstring : public Introspected<Wstring, FundamentalType> {};

}  // namespace NORQ::IDL2::SemanticGraph

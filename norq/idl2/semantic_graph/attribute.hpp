/*
 * Tells attributes apart by class, according to the access they give.
 */
#pragma once

#include "norq/idl2/semantic_graph/type.hpp"

namespace NORQ::IDL2::SemanticGraph {

class Attribute : public Introspected<Attribute, Nameable, Instance> {};

class ReadAttribute : public Introspected<ReadAttribute, Attribute> {};
class WriteAttribute : public Introspected<WriteAttribute, Attribute> {};
// Derives from both, so code that looks for either kind finds it.
class ReadWriteAttribute : public Introspected<ReadWriteAttribute, ReadAttribute, WriteAttribute> {
};

}  // namespace NORQ::IDL2::SemanticGraph

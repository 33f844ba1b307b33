#pragma once

#include "norq/cidl/semantic_graph/elements.hpp"

namespace NORQ::CIDL::SemanticGraph {

// Defines its component executor and then its home executor.
class Composition : public Introspected<Composition, Scope> {};

class EntityComposition : public Introspected<EntityComposition, Composition> {};
class ProcessComposition : public Introspected<ProcessComposition, Composition> {};
class ServiceComposition : public Introspected<ServiceComposition, Composition> {};
class SessionComposition : public Introspected<SessionComposition, Composition> {};

}  // namespace NORQ::CIDL::SemanticGraph

/*
 * Leads a walk from a translation unit or region over its contains edges to the elements these
 * hold, which is how it passes from a source to the sources it includes.
 */
#pragma once

#include "norq/idl2/traversal/scope.hpp"

namespace NORQ::IDL2::Traversal {

template <typename T>
class ContainerTemplate : public Node<T> {
 public:
  void traverse(T& container) override {
    this->iterate_and_traverse(container.contains(), this->edge_dispatcher());
  }
};

using TranslationUnit = ContainerTemplate<SemanticGraph::TranslationUnit>;
using TranslationRegion = ContainerTemplate<SemanticGraph::TranslationRegion>;

// The edge classes differ but share the accessor of Contains, so a traverser can treat a quoted
// include unlike a bracketed one.
template <typename X>
using ContainsTemplate = Follow<X, &SemanticGraph::Contains::element>;

using ContainsPrincipal = ContainsTemplate<SemanticGraph::ContainsPrincipal>;
using ContainsRoot = ContainsTemplate<SemanticGraph::ContainsRoot>;
using Includes = ContainsTemplate<SemanticGraph::Includes>;
using QuoteIncludes = ContainsTemplate<SemanticGraph::QuoteIncludes>;
using BracketIncludes = ContainsTemplate<SemanticGraph::BracketIncludes>;

}  // namespace NORQ::IDL2::Traversal

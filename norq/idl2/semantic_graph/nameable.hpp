#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "norq/idl2/semantic_graph/elements.hpp"
#include "norq/idl2/semantic_graph/name.hpp"

namespace NORQ::IDL2::SemanticGraph {

class Nameable;
class Operation;
class Scope;

// From a scope to what it declares under a name.
class Names : public Introspected<Names, Edge>, public Ends<Scope, Nameable> {
 public:
  explicit Names(SimpleName name) : name_(std::move(name)) {}

  Scope& scope() const { return left(); }
  Nameable& named() const { return right(); }
  const SimpleName& name() const { return name_; }

 private:
  SimpleName name_;
};

// A definition.
class Defines : public Introspected<Defines, Names> {
 public:
  explicit Defines(SimpleName name) : Names(std::move(name)) {}
};

// A forward declaration.
class Mentions : public Introspected<Mentions, Names> {
 public:
  explicit Mentions(SimpleName name) : Names(std::move(name)) {}
};

// A typedef. It has no node of its own: the edge leads to the type that it names.
class Aliases : public Introspected<Aliases, Names> {
 public:
  explicit Aliases(SimpleName name) : Names(std::move(name)) {}
};

// A declaration that was refused because its name is taken. No lookup finds it; the edge only
// gives it a place from which its body can still be checked.
class Redeclares : public Introspected<Redeclares, Names> {
 public:
  explicit Redeclares(SimpleName name) : Names(std::move(name)) {}
};

// A declaration. Of all the edges that name it, the first gives it its name and its scope.
class Nameable : public Introspected<Nameable, Node> {
 public:
  const SimpleName& name() const { return named_.empty() ? no_name() : named_.front()->name(); }
  const ScopedName& scoped_name() const;

  // Null for a root, which no edge names.
  Scope* enclosing_scope() const { return named_.empty() ? nullptr : &named_.front()->scope(); }

  // The first definition; null while there are only forward declarations.
  const Defines* definition() const { return definition_; }
  bool defined() const { return definition_ != nullptr; }

  const std::vector<Names*>& named() const { return named_; }

  // Without a cast through the virtual bases, which costs a thousand instructions.
  virtual Scope* as_scope() { return nullptr; }
  virtual const Operation* as_operation() const { return nullptr; }

  using Node::add_edge_right;
  void add_edge_right(Names& edge) { named_.push_back(&edge); }
  void add_edge_right(Defines& edge) {
    definition_ = defined() ? definition_ : &edge;
    named_.push_back(&edge);
  }

 private:
  static const SimpleName& no_name();

  std::vector<Names*> named_;
  mutable std::unique_ptr<const ScopedName> scoped_name_;
  const Defines* definition_ = nullptr;
};

}  // namespace NORQ::IDL2::SemanticGraph

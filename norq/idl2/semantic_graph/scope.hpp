#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "norq/idl2/semantic_graph/name_index.hpp"
#include "norq/idl2/semantic_graph/nameable.hpp"

namespace NORQ::IDL2::SemanticGraph {

// From a scope to one whose names it inherits.
class Extends : public Introspected<Extends, Edge>, public Ends<Scope, Scope> {
 public:
  Scope& extendee() const { return right(); }
};

// A declaration that holds declarations. It must be named before anything is declared in it.
class Scope : public Introspected<Scope, Nameable> {
 public:
  // The declarations of this opening, in source order.
  const std::vector<Names*>& names() const { return names_; }
  const std::vector<Extends*>& extends() const { return extends_; }

  // A name that this opening declares for what the graph holds no node of, such as a constant.
  // Lookup does not see it, so it refuses nothing; it is kept for those who must not declare it.
  struct Unrecorded {
    std::string_view kind;  // "constant", "enumerator", "state member".
    std::string name;
  };
  const std::vector<Unrecorded>& unrecorded() const { return unrecorded_; }
  void add_unrecorded(std::string_view kind, const std::string& name) {
    unrecorded_.push_back({kind, name});
  }

  // These two see all openings of the scope, and `lookup` the scopes it extends as well.
  std::span<Names* const> find(const SimpleName& name) const { return index_->find(name); }
  Declarations lookup(const Name& name) const { return index_->lookup(name); }

  const NameIndex& index() const { return *index_; }
  void index(NameIndex& shared) { index_ = &shared; }

  Scope* as_scope() final { return this; }

  void add_edge_left(Names& edge) {
    names_.push_back(&edge);
    index_->enter(edge);
  }

  void add_edge_left(Redeclares& edge) { edge.named().as_scope()->index(index_->nest()); }

  void add_edge_left(Extends& edge) {
    extends_.push_back(&edge);
    index_->extend(*edge.extendee().index_);
  }

 private:
  std::vector<Names*> names_;
  std::vector<Extends*> extends_;
  std::vector<Unrecorded> unrecorded_;
  NameIndex* index_ = nullptr;
};

}  // namespace NORQ::IDL2::SemanticGraph

#pragma once

#include <forward_list>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "norq/idl2/semantic_graph/nameable.hpp"

namespace NORQ::IDL2::SemanticGraph {

// What a name denotes: one naming edge for each node.
using Declarations = std::vector<Names*>;

// The declarations made under one scoped name. All openings of a module share an index, and so do
// the roots of all sources, which keeps a lookup independent of how many there are.
class NameIndex {
 public:
  // Of the file scope.
  NameIndex() = default;
  explicit NameIndex(const NameIndex* enclosing)
      : enclosing_(enclosing), depth_(enclosing->depth_ + 1), inherited_(enclosing->inherited_) {}

  // Null, and 0, for the file scope.
  const NameIndex* enclosing() const { return enclosing_; }
  unsigned depth() const { return depth_; }

  // Whether the scope has to share its own name with a declaration that is no scope.
  bool name_is_contested() const { return name_is_contested_; }

  // Records a declaration. A scope that is named for the first time gets its index here.
  void enter(Names& edge);
  // An index inside this one that no name leads to.
  NameIndex& nest() { return nested_.emplace_front(this); }
  void extend(NameIndex& base);

  // What is declared here, leaving the bases aside.
  std::span<Names* const> find(const SimpleName& name) const;

  // What a relative name denotes here. At each component, a declaration in a scope hides every
  // declaration of that name in the scope's bases.
  Declarations lookup(std::span<const SimpleName> name) const;

 private:
  struct Entry {
    Declarations declarations;
    NameIndex* members = nullptr;  // Shared by those of the declarations that are scopes.
  };

  const Entry* entry(const SimpleName& name) const;
  static std::vector<const Entry*> search(std::vector<const NameIndex*> pending,
                                          const SimpleName& name);
  static std::vector<const NameIndex*> members(const std::vector<const Entry*>& entries);

  const NameIndex* enclosing_ = nullptr;
  unsigned depth_ = 0;
  bool is_base_ = false;
  bool name_is_contested_ = false;
  std::unordered_map<std::string_view, Entry> entries_;  // The keys live in the edges.
  std::vector<const NameIndex*> bases_;
  std::forward_list<NameIndex> nested_;

  // The names that any base of the unit declares. No other name is worth a search of bases.
  using NameSet = std::unordered_set<std::string_view>;
  std::shared_ptr<NameSet> inherited_ = std::make_shared<NameSet>();
};

}  // namespace NORQ::IDL2::SemanticGraph

#pragma once

#include <string>
#include <utility>
#include <vector>

#include <boost/filesystem/path.hpp>

#include "norq/idl2/semantic_graph/graph.hpp"
#include "norq/idl2/semantic_graph/scope.hpp"

// The top of the graph mirrors the sources: the unit contains a region for the fundamental types
// and one for the principal source, and a region contains its roots and the regions it includes.

namespace NORQ::IDL2::SemanticGraph {

class Container;

class Contains : public Introspected<Contains, Edge>, public Ends<Container, Node> {
 public:
  Node& element() const { return right(); }
};

// From the unit to a region that no source declares.
class ContainsImplied : public Introspected<ContainsImplied, Contains> {
 public:
  explicit ContainsImplied(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

class ContainsPrincipal : public Introspected<ContainsPrincipal, Contains> {};
class ContainsRoot : public Introspected<ContainsRoot, Contains> {};

class Includes : public Introspected<Includes, Contains> {
 public:
  explicit Includes(boost::filesystem::path file) : file_(std::move(file)) {}

  // As the directive spelled it.
  const boost::filesystem::path& file() const { return file_; }

 private:
  boost::filesystem::path file_;
};

class QuoteIncludes : public Introspected<QuoteIncludes, Includes> {
 public:
  explicit QuoteIncludes(boost::filesystem::path file) : Includes(std::move(file)) {}
};

class BracketIncludes : public Introspected<BracketIncludes, Includes> {
 public:
  explicit BracketIncludes(boost::filesystem::path file) : Includes(std::move(file)) {}
};

class Container : public Introspected<Container, Node> {
 public:
  const std::vector<Contains*>& contains() const { return contains_; }

  void add_edge_left(Contains& edge) { contains_.push_back(&edge); }

 private:
  std::vector<Contains*> contains_;
};

// The file scope of one stretch of a source. Each include statement starts a new stretch, so that
// a walk meets declarations in the order of the text.
class Root : public Introspected<Root, Scope> {
 public:
  explicit Root(NameIndex& file_scope) { index(file_scope); }
};

using Nameables = std::vector<Nameable*>;

// One source.
class TranslationRegion : public Introspected<TranslationRegion, Container> {
 public:
  // What the name denotes in this region and in those it includes.
  Nameables lookup(const ScopedName& name) const;
};

// The graph of one compilation.
class TranslationUnit : public Introspected<TranslationUnit, Container>, public Graph<Node, Edge> {
 public:
  // Appends a root to the region.
  Root& new_root(TranslationRegion& region);

  // What the name denotes in any region. The name of the file scope denotes every root.
  Nameables lookup(const ScopedName& name) const;

 private:
  NameIndex file_scope_;
};

}  // namespace NORQ::IDL2::SemanticGraph

#pragma once

#include <string>
#include <utility>

#include "norq/idl2/semantic_graph/nameable.hpp"

// `typeid` and `typeprefix` declarations. Each is defined, under its keyword, in the scope where
// it stands, and refers to its target by name, since a module has many nodes.

namespace NORQ::IDL2::SemanticGraph {

// The decoded text of a string literal.
class StringValue {
 public:
  explicit StringValue(std::string text) : text_(std::move(text)) {}

  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

class TypeId : public Introspected<TypeId, Nameable> {
 public:
  TypeId(ScopedName declaration, StringValue id)
      : declaration_(std::move(declaration)), id_(std::move(id)) {}

  const ScopedName& declaration() const { return declaration_; }
  const StringValue& id() const { return id_; }

 private:
  ScopedName declaration_;
  StringValue id_;
};

class TypePrefix : public Introspected<TypePrefix, Nameable> {
 public:
  TypePrefix(ScopedName declaration, StringValue prefix)
      : declaration_(std::move(declaration)), prefix_(std::move(prefix)) {}

  const ScopedName& declaration() const { return declaration_; }
  const StringValue& prefix() const { return prefix_; }

 private:
  ScopedName declaration_;
  StringValue prefix_;
};

}  // namespace NORQ::IDL2::SemanticGraph

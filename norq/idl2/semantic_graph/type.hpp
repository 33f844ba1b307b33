#pragma once

#include <vector>

#include "norq/idl2/semantic_graph/nameable.hpp"

namespace NORQ::IDL2::SemanticGraph {

class Instance;
class Type;
class TypeTemplateSpecialization;

// From an instance to its type.
class Belongs : public Introspected<Belongs, Edge>, public Ends<Instance, Type> {
 public:
  Instance& instance() const { return left(); }
  Type& type() const { return right(); }
};

class Type : public Introspected<Type, Nameable> {
 public:
  // Whether members, parameters and results may have this type yet.
  virtual bool complete() const = 0;

  // What may have this type: an exception is raised but never held, and only an operation's
  // result may be `void`.
  enum class Holders { any, result_only, none };
  virtual Holders holders() const { return Holders::any; }

  // The edges from its instances, in the order of their creation.
  const std::vector<Belongs*>& instances() const { return instances_; }

  using Nameable::add_edge_right;
  void add_edge_right(Belongs& edge) { instances_.push_back(&edge); }

 private:
  std::vector<Belongs*> instances_;
};

// Something that has a type: a member, an enumerator, a parameter, a port.
class Instance : public Introspected<Instance, Node> {
 public:
  // Null only where the source had an error, so never for a generator.
  Belongs* belongs() const { return belongs_; }

  void add_edge_left(Belongs& edge) { belongs_ = &edge; }

 private:
  Belongs* belongs_ = nullptr;
};

// From a sequence to its element type, and from a union to the type of its discriminant.
class Specialized : public Introspected<Specialized, Edge>,
                    public Ends<TypeTemplateSpecialization, Type> {
 public:
  Type& type() const { return right(); }
};

// A type that is made from another.
class TypeTemplateSpecialization : public Introspected<TypeTemplateSpecialization, Type> {
 public:
  // Null for a union that is only forward-declared.
  Specialized* specialized() const { return specialized_; }

  void add_edge_left(Specialized& edge) { specialized_ = &edge; }

 private:
  Specialized* specialized_ = nullptr;
};

}  // namespace NORQ::IDL2::SemanticGraph

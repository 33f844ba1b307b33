#pragma once

#include <iosfwd>
#include <string_view>

#include "dravik/generation/graph.hpp"

namespace DRAVIK {

enum class Position { RESULT, IN, INOUT, OUT };

// The scoped name under which the C++ mapping declares a type or an exception. Those that a home
// declares belong to its explicit interface, `HExplicit` for `H`, which the class of the home does
// not derive from. The text lives as long as the graph.
std::string_view cxx_scoped_name(SemanticGraph::Type& type);

// Writes a type as the C++ mapping spells it at one position of a signature, with nothing around
// it. A typedef is written as the type that it names. Needs VariableSizeMarker to have run.
class TypeNameEmitter : public Traversal::Type {
 public:
  TypeNameEmitter(std::ostream& os, Position position) : os_(os), position_(position) {}

  void traverse(SemanticGraph::Type& type) override;

 private:
  std::ostream& os_;
  Position position_;
};

template <Position position>
class TypeNameEmitterAt final : public TypeNameEmitter {
 public:
  explicit TypeNameEmitterAt(std::ostream& os) : TypeNameEmitter(os, position) {}
};

using ReturnTypeNameEmitter = TypeNameEmitterAt<Position::RESULT>;
using INArgTypeNameEmitter = TypeNameEmitterAt<Position::IN>;
using INOUTArgTypeNameEmitter = TypeNameEmitterAt<Position::INOUT>;
using OUTArgTypeNameEmitter = TypeNameEmitterAt<Position::OUT>;

}  // namespace DRAVIK

/*
 * Writes the C++ spelling of an IDL type as it has to look in one position of a signature, such as
 * a result or a parameter. `traverse` finds the type's row of four spellings through its lineage,
 * picks one by `position_`, and puts the scoped name where the spelling has a "%". That name comes
 * from `cxx_scoped_name`, which redirects types declared in a home to the home's explicit
 * interface and keeps the result in the type's context.
 */
#include "dravik/generation/type_name_emitter.hpp"

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "dravik/generation/generated_text.hpp"

namespace DRAVIK {
namespace {

using namespace SemanticGraph;
using Traversal::TypeInfo;

// What the equivalent IDL of a home `H` appends to name its explicit interface.
constexpr std::string_view HOME_EXPLICIT_SUFFIX = "Explicit";

// Looks through the whole lineage, so a scope whose type derives from Home counts as well.
bool is_home(const Scope& scope) {
  return std::ranges::any_of(Traversal::lineage(scope.type_info()), [](const auto& ancestor) {
    return ancestor.type == &Home::static_type_info();
  });
}

// By Position. "%" stands for the scoped name of the type.
using Spellings = std::array<std::string, 4>;

Spellings by_value(const std::string& name) { return {name, name, name + " &", name + "_out"}; }

// The result is given apart because it varies: a struct starts from its bare name, while a
// sequence or an Any is returned by pointer.
Spellings by_reference(const std::string& result, const std::string& name) {
  return {result, "const " + name + " &", name + " &", name + "_out"};
}

Spellings object(const std::string& name) {
  return {name + "_ptr", name + "_ptr", name + "_ptr &", name + "_out"};
}

Spellings value(const std::string& name) {
  return {name + " *", name + " *", name + " *&", name + "_out"};
}

template <typename T>
std::pair<const TypeInfo*, Spellings> row(Spellings spellings) {
  return {&T::static_type_info(), std::move(spellings)};
}

// Returns the row of the first type in the lineage that has one, so a type without its own row
// takes an ancestor's, and null if none has. The pointer stays good for the whole run, since the
// table is static and never changes.
const Spellings* find_spellings(const Type& type) {
  static const std::unordered_map<const TypeInfo*, Spellings> table{
      row<Void>({"void", "", "", ""}),
      row<Boolean>(by_value("::CORBA::Boolean")),
      row<Octet>(by_value("::CORBA::Octet")),
      row<Char>(by_value("::CORBA::Char")),
      row<Wchar>(by_value("::CORBA::WChar")),
      row<Short>(by_value("::CORBA::Short")),
      row<UnsignedShort>(by_value("::CORBA::UShort")),
      row<Long>(by_value("::CORBA::Long")),
      row<UnsignedLong>(by_value("::CORBA::ULong")),
      row<LongLong>(by_value("::CORBA::LongLong")),
      row<UnsignedLongLong>(by_value("::CORBA::ULongLong")),
      row<Float>(by_value("::CORBA::Float")),
      row<Double>(by_value("::CORBA::Double")),
      row<LongDouble>(by_value("::CORBA::LongDouble")),
      row<String>({"char *", "const char *", "char *&", "::CORBA::String_out"}),
      row<Wstring>({"::CORBA::WChar *", "const ::CORBA::WChar *", "::CORBA::WChar *&",
                    "::CORBA::WString_out"}),
      row<Object>(object("::CORBA::Object")),
      row<ValueBase>(value("::CORBA::ValueBase")),
      row<Any>(by_reference("::CORBA::Any *", "::CORBA::Any")),
      row<Enum>(by_value("%")),
      row<Native>({"%", "%", "%", "%"}),
      row<Struct>(by_reference("%", "%")),
      row<Union>(by_reference("%", "%")),
      row<UnboundedSequence>(by_reference("% *", "%")),
      row<Interface>(object("%")),
      row<Component>(object("%")),
      row<Home>(object("%")),
      row<ValueType>(value("%")),
  };
  for (const auto& ancestor : Traversal::lineage(type.type_info())) {
    if (const auto found = table.find(ancestor.type); found != table.end()) {
      return &found->second;
    }
  }
  return nullptr;
}

}  // namespace

// For a type `E` whose enclosing scope is a home `M::H`, this gives `M::HExplicit::E`; otherwise
// it is the plain scoped name. Only the immediate scope is looked at.
std::string_view cxx_scoped_name(Type& type) {
  const Scope* scope = type.enclosing_scope();
  if (scope == nullptr || !is_home(*scope)) {
    return type.scoped_name().str();
  }
  NORQ::CompilerElements::Context& context = type.context();
  // Built on the first call and kept with the type, because the view returned needs a string that
  // outlives this call.
  if (!context.count(GeneratedText::CXX_SCOPED_NAME_CONTEXT_KEY)) {
    std::string name = scope->scoped_name().str();
    name.append(HOME_EXPLICIT_SUFFIX).append("::").append(type.name().str());
    context.set(GeneratedText::CXX_SCOPED_NAME_CONTEXT_KEY, std::move(name));
  }
  return context.get<std::string>(GeneratedText::CXX_SCOPED_NAME_CONTEXT_KEY);
}

void TypeNameEmitter::traverse(Type& type) {
  const Spellings* spellings = find_spellings(type);
  if (!spellings) {
    return;
  }

  // `position_` is the index itself, so the order of the spellings in each row must follow the
  // values of Position.
  const std::string_view text = spellings->at(static_cast<std::size_t>(position_));
  if (const std::size_t name = text.find('%'); name == std::string_view::npos) {
    os_ << text;
  } else {
    os_ << text.substr(0, name) << cxx_scoped_name(type) << text.substr(name + 1);
  }

  // A struct `S` marked as variable in size is thus returned as "S *", and an unmarked one as "S".
  // The star follows whatever the row gave, so a row that already ends in a pointer would gain a
  // second.
  if (position_ == Position::RESULT &&
      type.context().get(GeneratedText::VARIABLE_SIZE_CONTEXT_KEY, false)) {
    os_ << " *";
  }
}

}  // namespace DRAVIK

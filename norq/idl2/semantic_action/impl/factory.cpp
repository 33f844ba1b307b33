/*
 * Prepares an empty translation unit for parsing. The fundamental types go into an implied region
 * with its own root, so that they are found by name like declared types. The principal region
 * follows, and its root becomes the current scope.
 */
#include "norq/idl2/semantic_action/impl/factory.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {
namespace {

void seed_fundamental_types(SemanticGraph::TranslationUnit& tu) {
  using namespace SemanticGraph;
  auto& region = tu.new_node<TranslationRegion>();
  tu.new_edge<ContainsImplied>(tu, region, ".fundamental");
  Root& root = tu.new_root(region);

  const auto define = [&](Type& type, std::string_view name) {
    // A type is found only by the spelling given here. Names of several words, such as \"unsigned
    // long long\", are one simple name, so the lexeme of a type must arrive with the words joined
    // in the same way.
    tu.new_edge<Defines>(root, type, SimpleName(name));
  };
  define(tu.new_node<Object>(), "Object");
  define(tu.new_node<ValueBase>(), "ValueBase");
  define(tu.new_node<Any>(), "any");
  define(tu.new_node<Boolean>(), "boolean");
  define(tu.new_node<Char>(), "char");
  define(tu.new_node<Double>(), "double");
  define(tu.new_node<Float>(), "float");
  define(tu.new_node<Long>(), "long");
  define(tu.new_node<LongDouble>(), "long double");
  define(tu.new_node<LongLong>(), "long long");
  define(tu.new_node<Octet>(), "octet");
  define(tu.new_node<Short>(), "short");
  define(tu.new_node<String>(), "string");
  define(tu.new_node<UnsignedLong>(), "unsigned long");
  define(tu.new_node<UnsignedLongLong>(), "unsigned long long");
  define(tu.new_node<UnsignedShort>(), "unsigned short");
  define(tu.new_node<Void>(), "void");
  define(tu.new_node<Wchar>(), "wchar");
  define(tu.new_node<Wstring>(), "wstring");
}

}  // namespace

Factory::Factory(CompilerElements::Context& context, SemanticGraph::TranslationUnit& tu)
    : context_(context.get(CompilerElements::TRACE_SEMANTIC_ACTION, false), tu) {
  seed_fundamental_types(tu);

  auto& principal = tu.new_node<SemanticGraph::TranslationRegion>();
  tu.new_edge<SemanticGraph::ContainsPrincipal>(tu, principal);
  // Until this call the region and scope of the context are null, and the actions dereference the
  // scope without a test.
  context_.set_region(principal);
}

}  // namespace NORQ::IDL2::SemanticAction::Impl

/*
 * Checks which texts the name classes refuse with InvalidName, and that a scoped name can be taken
 * apart step by step.
 */
#include "norq/idl2/semantic_graph/name.hpp"

#include <gtest/gtest.h>

namespace NORQ::IDL2::SemanticGraph {
namespace {

TEST(Name, RefusesMalformedTexts) {
  for (const char* text : {"::", "a::", "a::::b", "a:b", "a:::b"}) {
    EXPECT_THROW(Name{text}, InvalidName) << text;
  }
  EXPECT_THROW(ScopedName("a::b"), InvalidName);
  // The name to be appended must not be scoped itself.
  EXPECT_THROW(ScopedName(ScopedName("::M"), Name("::a")), InvalidName);
  EXPECT_THROW(SimpleName("a") + ":", InvalidName);
}

TEST(ScopedName, ComesApartDownToTheFileScope) {
  const ScopedName name(ScopedName(""), Name("M::unsigned long"));
  EXPECT_EQ(name.str(), "::M::unsigned long");
  EXPECT_EQ(name.simple_name().str(), "unsigned long");
  EXPECT_EQ(name.stripped().join("/"), "M/unsigned long");

  // The first step gives ::M and the second the file scope, whose text is empty. A third step has
  // nowhere to go and throws.
  const ScopedName file_scope = name.scope_name().scope_name();
  EXPECT_EQ(file_scope.str(), "");
  EXPECT_TRUE(file_scope.scoped() && file_scope.simple());
  EXPECT_THROW(file_scope.scope_name(), ScopedName::FileScope);
}

}  // namespace
}  // namespace NORQ::IDL2::SemanticGraph

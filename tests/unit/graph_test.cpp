/*
 * Checks which nodes a source becomes and which of them a scoped name finds. All tests but the
 * last build a Compiled and then search either the whole unit or a single translation region of
 * it. The last one runs the IDL2 parser with its own actions and judges it by its output alone.
 */
#include <fstream>
#include <stdexcept>

#include "compiled.hpp"

namespace DRAVIK {
namespace {

using namespace SemanticGraph;

TEST(Graph, AForwardDeclarationAndItsDefinitionAreOneNodeAcrossOpenings) {
  const Compiled graph("module M { struct S; union U; }; module M { struct S { long a; }; };");
  // Each opening of M is a node of its own, so the name finds two. S is one node with two names,
  // one from the forward declaration and one from the definition, and U stays incomplete because
  // nothing defines it.
  EXPECT_EQ(graph.lookup("::M").size(), 2U);
  EXPECT_EQ(graph.get<Struct>("::M::S").named().size(), 2U);
  EXPECT_TRUE(graph.get<Struct>("::M::S").complete());
  EXPECT_FALSE(graph.get<Union>("::M::U").complete());
}

TEST(Graph, ATypedefIsAnotherNameForTheSameNode) {
  const Compiled graph(
      "typedef sequence<long> S; typedef S T; typedef string<8> Name;"
      "interface I { native N; }; typedef I J;");
  // T leads to the node whose own name is S. The bounded string is still called string although
  // Name finds it, and N is found through the alias J but belongs to I.
  EXPECT_EQ(graph.get<UnboundedSequence>("::T").scoped_name().str(), "::S");
  EXPECT_EQ(graph.get<String>("::Name").name().str(), "string");
  EXPECT_EQ(graph.get<Native>("::J::N").scoped_name().str(), "::I::N");
}

// Where one typedef gives a sequence several names, the C++ mapping makes a class of each.
TEST(Graph, EachNameOfASequenceIsASequenceOfItsOwn) {
  const Compiled graph("typedef sequence<long> A, B;");
  const auto& a = graph.get<UnboundedSequence>("::A");
  const auto& b = graph.get<UnboundedSequence>("::B");
  EXPECT_NE(&a, &b);
  EXPECT_EQ(b.scoped_name().str(), "::B");
  // The two sequences are separate nodes, yet both point to the one node of long, which the
  // comparison of addresses proves.
  EXPECT_EQ(&a.specialized()->type(), &graph.get<Long>("::long"));
  EXPECT_EQ(&b.specialized()->type(), &graph.get<Long>("::long"));
}

TEST(Graph, ADeclarationHidesThoseOfItsBases) {
  const Compiled graph(
      "interface A { native N; typedef long T; }; interface B { native N; typedef long T; };"
      "interface Both : A, B { }; interface Own : A, B { native N; };");
  // Both inherits two different natives called N, so both are found. Its two T are names of the
  // single node of long, which is returned once. Own declares an N itself, so those of A and B no
  // longer appear.
  EXPECT_EQ(graph.lookup("::Both::N").size(), 2U);
  EXPECT_EQ(graph.lookup("::Both::T").size(), 1U);
  EXPECT_EQ(graph.get<Native>("::Own::N").scoped_name().str(), "::Own::N");
}

TEST(Graph, ARegionFindsOnlyWhatItDeclares) {
  const Compiled graph("module M { native N; };");
  // Region 0 holds the built-in types such as long, and region 1 holds what the source declares.
  const auto region = [&](int index) -> auto& {
    return dynamic_cast<TranslationRegion&>(graph.unit.contains().at(index)->element());
  };
  // The empty name is the file scope, and it is found once for each of the two regions.
  EXPECT_EQ(graph.lookup("").size(), 2U);
  EXPECT_EQ(region(0).lookup(ScopedName("::long")).size(), 1U);
  EXPECT_EQ(region(0).lookup(ScopedName("::M::N")).size(), 0U);
  EXPECT_EQ(region(1).lookup(ScopedName("::long")).size(), 0U);
  EXPECT_EQ(region(1).lookup(ScopedName("::M::N")).size(), 1U);
}

// i.idl includes j.idl, which the principal source has included first, so the region of i.idl
// holds no region of j.idl: what I inherits lies in another region.
TEST(Graph, ARegionFindsWhatItsInterfacesInheritFromAnotherRegion) {
  const boost::filesystem::path directory = testing::TempDir();
  // Writes a file and returns the directive that includes it by its full path. The temporary
  // stream closes at the end of its statement, so the text is complete on disk before parsing
  // starts.
  const auto write = [&](const char* file, const char* text) {
    std::ofstream(directory / file) << text;
    return "#include \"" + (directory / file).string() + "\"\n";
  };
  const std::string source = write("j.idl", "interface J { native N; }; module M { native A; };") +
                             write("i.idl",
                                   "#include \"j.idl\"\n"
                                   "interface I : J { }; module M { native B; };");
  const Compiled graph(source);

  const auto& principal = dynamic_cast<TranslationRegion&>(graph.unit.contains().at(1)->element());
  // Finds the region of an included file by its bare file name. Edges of other kinds are passed
  // over, and a name without a match throws, since there is no region to return a reference to.
  const auto region = [&](const char* file) -> auto& {
    for (const Contains* edge : principal.contains()) {
      const auto* includes = dynamic_cast<const Includes*>(edge);
      if (includes && includes->file().filename() == file) {
        return dynamic_cast<TranslationRegion&>(edge->element());
      }
    }
    throw std::logic_error(file);
  };

  const Nameables inherited = region("i.idl").lookup(ScopedName("::I::N"));
  ASSERT_EQ(inherited.size(), 1U);
  EXPECT_EQ(inherited.front()->scoped_name().str(), "::J::N");
  EXPECT_EQ(region("j.idl").lookup(ScopedName("::I::N")).size(), 0U);
  EXPECT_EQ(principal.lookup(ScopedName("::I::N")), inherited);

  // Each opening of a module holds only its own declarations.
  EXPECT_EQ(region("i.idl").lookup(ScopedName("::M::A")).size(), 0U);
  EXPECT_EQ(region("i.idl").lookup(ScopedName("::M::B")).size(), 1U);
  EXPECT_EQ(principal.lookup(ScopedName("::M::A")).size(), 1U);
}

TEST(Graph, ACompositionIsANodeOfItsCategory) {
  std::string source = "component C { }; home H manages C { };";
  // For entity the loop appends "composition entity a_entity{ home executor HE { implements H;
  // manages CE; }; };". HE and CE can recur because each composition is a scope of its own.
  for (const std::string category : {"entity", "process", "service", "session"}) {
    source.append("composition ").append(category).append(" a_").append(category);
    source.append("{ home executor HE { implements H; manages CE; }; };");
  }
  const Compiled graph(source);
  // A composition of another class would make the cast inside get throw.
  EXPECT_NO_THROW(graph.get<EntityComposition>("::a_entity"));
  EXPECT_NO_THROW(graph.get<ProcessComposition>("::a_process"));
  EXPECT_NO_THROW(graph.get<ServiceComposition>("::a_service"));
  EXPECT_NO_THROW(graph.get<SessionComposition>("::a_session"));
}

TEST(Graph, ThePlainIdlLayerPassesOverIncludesAndKnowsNoComponents) {
  NORQ::CompilerElements::Context context;
  // This path supplies the file name at the head of the diagnostic expected below.
  context.set(NORQ::CompilerElements::FILE_PATH, boost::filesystem::path("a.idl"));
  context.set(NORQ::CompilerElements::TRACE_SEMANTIC_ACTION, true);
  TranslationUnit unit;
  NORQ::IDL2::SemanticAction::Impl::Factory actions(context, unit);
  Diagnostic::Stream diagnostics;

  testing::internal::CaptureStderr();
  NORQ::IDL2::parse(context, diagnostics, actions, tokens_of("#include <b.idl>\ncomponent C;"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "__binclude \"b.idl\"\nend\na.idl:2: before 'component': declaration expected\n");
}

}  // namespace
}  // namespace DRAVIK

/*
 * Turns source text into tokens or into a finished semantic graph, for tests to examine. Compiled
 * feeds the tokens to the CIDL parser, whose actions fill its unit, and its lookups then read that
 * unit by scoped name.
 */
#pragma once

#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "dravik/generation/graph.hpp"
#include "norq/cidl/lexical_analyzer.hpp"
#include "norq/cidl/parse.hpp"
#include "norq/cidl/semantic_action/impl/factory.hpp"

namespace DRAVIK {

template <typename Analyzer = NORQ::CIDL::LexicalAnalyzer>
NORQ::IDL2::TokenList tokens_of(const std::string& source) {
  std::istringstream stream(source);
  return NORQ::IDL2::read_tokens<Analyzer>(stream);
}

// The graph of a correct source.
struct Compiled {
  explicit Compiled(const std::string& source) {
    NORQ::CompilerElements::Context context;
    context.set(NORQ::CompilerElements::FILE_PATH, boost::filesystem::path());
    Diagnostic::Stream diagnostics;
    NORQ::CIDL::SemanticAction::Impl::Factory actions(context, diagnostics, unit);
    testing::internal::CaptureStderr();
    NORQ::CIDL::parse(context, diagnostics, actions, tokens_of(source));
    // The expectation does not stop the constructor, so after a diagnostic the test is marked
    // failed but still goes on with whatever graph was built.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  }

  SemanticGraph::Nameables lookup(const char* name) const {
    return unit.lookup(SemanticGraph::ScopedName(name));
  }

  template <typename T>
  T& get(const char* name) const {
    const SemanticGraph::Nameables found = lookup(name);
    EXPECT_EQ(found.size(), 1U) << name;
    // The cast to a reference throws std::bad_cast when the node is of another class.
    return dynamic_cast<T&>(*found.at(0));
  }

  SemanticGraph::TranslationUnit unit;
};

}  // namespace DRAVIK

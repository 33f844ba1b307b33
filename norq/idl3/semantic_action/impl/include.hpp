#pragma once

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include <boost/filesystem/path.hpp>

#include "norq/compiler_elements/context.hpp"
#include "norq/compiler_elements/diagnostic.hpp"
#include "norq/idl3/semantic_action/factory.hpp"
#include "norq/idl3/semantic_action/impl/base.hpp"

namespace NORQ::IDL3::SemanticAction::Impl {

// Finds an included source and compiles it into a region of its own, with the actions of `factory`
// and a parser of this layer, so without compositions. Each file is compiled once, the principal
// source among them, however its path is spelled.
class Include final : public IDL2::SemanticAction::Include, private Base {
 public:
  Include(Context& context, CompilerElements::Context& compilation, Diagnostic::Stream& dout,
          SemanticAction::Factory& factory);

  void quote(const StringLiteralPtr& file) override { include_file(file, false); }
  void bracket(const StringLiteralPtr& file) override { include_file(file, true); }
  void end() override { trace("end"); }

 private:
  using Path = boost::filesystem::path;

  struct Statement {
    Path written;
    bool bracketed;
    std::string trace_prefix;
  };

  void include_file(const StringLiteralPtr& file, bool bracketed);
  std::optional<Path> find(const Statement& statement) const;
  bool already_included(const Path& path);
  void compile(const Statement& statement, const Path& path, const IDL2::TokenList& tokens);

  CompilerElements::Context& compilation_;
  Diagnostic::Stream& dout_;
  SemanticAction::Factory& factory_;

  std::vector<Path> files_;                  // Being compiled; the principal source is the first.
  std::unordered_set<std::string> claimed_;  // Those too that would not open.
};

}  // namespace NORQ::IDL3::SemanticAction::Impl

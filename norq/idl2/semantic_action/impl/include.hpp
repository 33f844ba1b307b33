#pragma once

#include "norq/idl2/semantic_action/impl/base.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

// Reads no file. The component layer replaces it by one that does.
class Include final : public SemanticAction::Include, public Base {
 public:
  using Base::Base;

  void quote(const StringLiteralPtr& file) override { trace("__qinclude ", file); }
  void bracket(const StringLiteralPtr& file) override { trace("__binclude ", file); }
  void end() override { trace("end"); }
};

}  // namespace NORQ::IDL2::SemanticAction::Impl

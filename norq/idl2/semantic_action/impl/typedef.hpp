#pragma once

#include <string_view>

#include "norq/idl2/semantic_action/impl/base.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

// A typedef is one more name for the node of its type. A sequence is the exception: the C++ mapping
// gives each name of an anonymous type a class of its own, so each declarator defines a sequence
// node of its own, and every use is written by the name that it was written by.
class Typedef final : public SemanticAction::Typedef, public Base {
 public:
  using Base::Base;

  void begin(const IdentifierPtr& id) override;
  void begin_seq(const IdentifierPtr& element_id) override;
  void begin_bounded_string() override { begin_bounded("string"); }
  void begin_bounded_wstring() override { begin_bounded("wstring"); }
  void declarator(const SimpleIdentifierPtr& id) override;
  void end() override { trace("end"); }

 private:
  void begin_bounded(std::string_view keyword);

  SemanticGraph::Type* type_ = nullptr;     // What a typedef of a named type names.
  SemanticGraph::Type* element_ = nullptr;  // What the sequences of a sequence typedef hold.
};

}  // namespace NORQ::IDL2::SemanticAction::Impl

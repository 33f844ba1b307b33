#pragma once

#include <ostream>
#include <string_view>

#include "dravik/executor_mapping/emitter.hpp"

namespace DRAVIK::ExecutorMapping {

template <typename Parameter>
class ParameterEmitter final : public Traversal::ParameterTemplate<Parameter> {
 public:
  ParameterEmitter(std::ostream& os, std::string_view direction, const Traversal::Belongs& type)
      : os_(os), direction_(direction) {
    this->edge_traverser(type);
  }

  void pre(Parameter&) override { os_ << direction_ << ' '; }
  void name(Parameter& parameter) override { os_ << ' ' << parameter.name(); }

 private:
  std::ostream& os_;
  std::string_view direction_;
};

// Repeats an operation of a home. A one-way operation becomes an ordinary one.
template <typename T>
class OperationEmitter : public Traversal::OperationTemplate<T> {
 public:
  explicit OperationEmitter(std::ostream& os) : os_(os) {
    this->edge_traverser(belongs_, receives_, raises_);
  }

  void name(T& operation) override { os_ << ' ' << operation.name(); }
  void receives_pre(T&) override { os_ << " ("; }
  void receives_post(T&) override { os_ << ')'; }
  void receives_none(T&) override { os_ << " ()"; }
  void raises_pre(T&) override { os_ << " raises ("; }
  void raises_post(T&) override { os_ << ')'; }
  void comma(T&) override { os_ << ", "; }
  void post(T&) override { os_ << ';'; }

 protected:
  std::ostream& os_;

 private:
  TypeNameEmitter type_name_{os_};
  Traversal::Belongs belongs_{type_name_};
  Traversal::Raises raises_{type_name_};
  ParameterEmitter<SemanticGraph::InParameter> in_{os_, "in", belongs_};
  ParameterEmitter<SemanticGraph::OutParameter> out_{os_, "out", belongs_};
  ParameterEmitter<SemanticGraph::InOutParameter> inout_{os_, "inout", belongs_};
  Traversal::Receives receives_{in_, out_, inout_};
};

// A factory or a finder, which in an executor returns the component's executor.
template <typename T>
class CreatorEmitter final : public OperationEmitter<T> {
 public:
  using OperationEmitter<T>::OperationEmitter;

  void returns(T&) override { this->os_ << "::Components::EnterpriseComponent "; }
};

}  // namespace DRAVIK::ExecutorMapping

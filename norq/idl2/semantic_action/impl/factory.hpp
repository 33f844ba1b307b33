/*
 * Owns one context and one object of each action, and hands the actions out through their abstract
 * interfaces. The actions share the current scope, the graph and the hierarchies through the
 * context, so a scope set by one is the scope in which the next declares. Each action also keeps
 * the state of its own unfinished declaration, which is why an accessor must return the same
 * object every time.
 */
#pragma once

#include "norq/compiler_elements/context.hpp"
#include "norq/idl2/semantic_action/factory.hpp"
#include "norq/idl2/semantic_action/impl/attribute.hpp"
#include "norq/idl2/semantic_action/impl/enum.hpp"
#include "norq/idl2/semantic_action/impl/exception.hpp"
#include "norq/idl2/semantic_action/impl/include.hpp"
#include "norq/idl2/semantic_action/impl/interface.hpp"
#include "norq/idl2/semantic_action/impl/member.hpp"
#include "norq/idl2/semantic_action/impl/module.hpp"
#include "norq/idl2/semantic_action/impl/native.hpp"
#include "norq/idl2/semantic_action/impl/operation.hpp"
#include "norq/idl2/semantic_action/impl/struct.hpp"
#include "norq/idl2/semantic_action/impl/type_id.hpp"
#include "norq/idl2/semantic_action/impl/typedef.hpp"
#include "norq/idl2/semantic_action/impl/union.hpp"
#include "norq/idl2/semantic_action/impl/unrecorded.hpp"
#include "norq/idl2/semantic_action/impl/value_type.hpp"

namespace NORQ::IDL2::SemanticAction::Impl {

// The actions that build the semantic graph.
class Factory : public virtual SemanticAction::Factory {
 public:
  // Seeds the empty unit with the fundamental types and the region of the principal source.
  Factory(CompilerElements::Context& context, SemanticGraph::TranslationUnit& tu);

  SemanticAction::Attribute& attribute() override { return attribute_; }
  // The member behind this accessor is called `enum_action_` because a class cannot have a
  // function and a data member of the same name. The same holds for struct, typedef and union.
  SemanticAction::Enum& enum_() override { return enum_action_; }
  SemanticAction::Exception& exception() override { return exception_; }
  SemanticAction::Include& include() override { return include_; }
  SemanticAction::Interface& interface() override { return interface_; }
  SemanticAction::Member& member() override { return member_; }
  SemanticAction::Module& module() override { return module_; }
  SemanticAction::Native& native() override { return native_; }
  SemanticAction::Operation& operation() override { return operation_; }
  SemanticAction::Struct& struct_() override { return struct_action_; }
  SemanticAction::Typedef& typedef_() override { return typedef_action_; }
  SemanticAction::TypeId& type_id() override { return type_id_; }
  SemanticAction::TypePrefix& type_prefix() override { return type_prefix_; }
  SemanticAction::Union& union_() override { return union_action_; }
  SemanticAction::Unrecorded& unrecorded() override { return unrecorded_; }
  SemanticAction::ValueType& value_type() override { return value_type_; }

 protected:
  // Must stay declared before the actions: members are initialized in order of declaration, and
  // each action takes a reference to this one. It is protected so that a derived factory can give
  // its own actions the same context.
  Context context_;

 private:
  // These refer to the `context_` of this very object, so a copied factory would have actions that
  // still work on the context of the first.
  Attribute attribute_{context_};
  Enum enum_action_{context_};
  Exception exception_{context_};
  Include include_{context_};
  Interface interface_{context_};
  Member member_{context_};
  Module module_{context_};
  Native native_{context_};
  Operation operation_{context_};
  Struct struct_action_{context_};
  Typedef typedef_action_{context_};
  TypeId type_id_{context_};
  TypePrefix type_prefix_{context_};
  Union union_action_{context_};
  Unrecorded unrecorded_{context_};
  ValueType value_type_{context_};
};

}  // namespace NORQ::IDL2::SemanticAction::Impl

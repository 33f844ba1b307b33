#pragma once

#include "norq/idl2/token.hpp"

// What the grammar tells of each kind of declaration; it knows nothing of the graph. One object
// serves all declarations of its kind, nested ones too, and its operations are called in the order
// in which they stand here. After a syntax error the remaining calls may never come.

namespace NORQ::IDL2::SemanticAction {

class Action {
 public:
  virtual ~Action() = default;
};

// A construct with a body, between whose braces these two are called. `close_scope` always
// belongs to the latest `open_scope` of the same action.
class Scope : public Action {
 public:
  virtual void open_scope() = 0;
  virtual void close_scope() = 0;
};

class Attribute : public Action {
 public:
  virtual void begin_ro() = 0;
  virtual void begin_rw() = 0;
  virtual void type(const IdentifierPtr& id) = 0;
  virtual void name(const SimpleIdentifierPtr& id) = 0;
  virtual void end() = 0;
};

class Enum : public Action {
 public:
  virtual void begin(const SimpleIdentifierPtr& id) = 0;
  virtual void enumerator(const SimpleIdentifierPtr& id) = 0;
  virtual void end() = 0;
};

class Exception : public Scope {
 public:
  virtual void begin(const SimpleIdentifierPtr& id) = 0;
  virtual void end() = 0;
};

class Include : public Action {
 public:
  virtual void quote(const StringLiteralPtr& file) = 0;
  virtual void bracket(const StringLiteralPtr& file) = 0;
  virtual void end() = 0;
};

class Interface : public Scope {
 public:
  virtual void begin_abstract_def(const SimpleIdentifierPtr& id) = 0;
  virtual void begin_abstract_fwd(const SimpleIdentifierPtr& id) = 0;
  virtual void begin_local_def(const SimpleIdentifierPtr& id) = 0;
  virtual void begin_local_fwd(const SimpleIdentifierPtr& id) = 0;
  virtual void begin_unconstrained_def(const SimpleIdentifierPtr& id) = 0;
  virtual void begin_unconstrained_fwd(const SimpleIdentifierPtr& id) = 0;
  virtual void inherits(const IdentifierPtr& id) = 0;
  virtual void end() = 0;
};

class Member : public Action {
 public:
  virtual void type(const IdentifierPtr& id) = 0;
  virtual void name(const SimpleIdentifierPtr& id) = 0;
  virtual void end() = 0;
};

class Module : public Scope {
 public:
  virtual void begin(const SimpleIdentifierPtr& id) = 0;
  virtual void end() = 0;
};

class Native : public Action {
 public:
  virtual void name(const SimpleIdentifierPtr& id) = 0;
  virtual void end() = 0;
};

enum class Direction { IN, OUT, INOUT };

class Operation : public Action {
 public:
  virtual void begin_one_way() = 0;
  virtual void begin_two_way() = 0;
  virtual void type(const IdentifierPtr& id) = 0;
  virtual void name(const SimpleIdentifierPtr& id) = 0;
  virtual void parameter(Direction direction, const IdentifierPtr& type_id,
                         const SimpleIdentifierPtr& name_id) = 0;
  virtual void raises(const IdentifierPtr& id) = 0;
};

class Struct : public Scope {
 public:
  virtual void begin_def(const SimpleIdentifierPtr& id) = 0;
  virtual void begin_fwd(const SimpleIdentifierPtr& id) = 0;
  virtual void end() = 0;
};

class Typedef : public Action {
 public:
  virtual void begin(const IdentifierPtr& id) = 0;
  virtual void begin_seq(const IdentifierPtr& element_id) = 0;
  virtual void begin_bounded_string() = 0;
  virtual void begin_bounded_wstring() = 0;
  virtual void declarator(const SimpleIdentifierPtr& id) = 0;
  virtual void end() = 0;
};

class TypeId : public Action {
 public:
  virtual void begin(const IdentifierPtr& id, const StringLiteralPtr& repository_id) = 0;
  virtual void end() = 0;
};

class TypePrefix : public Action {
 public:
  virtual void begin(const IdentifierPtr& id, const StringLiteralPtr& prefix) = 0;
  virtual void end() = 0;
};

// Declarations that the graph holds by their names alone, in the current scope.
class Unrecorded : public Action {
 public:
  virtual void constant(const SimpleIdentifierPtr& id) = 0;
  virtual void state_member(const SimpleIdentifierPtr& id) = 0;
};

class Union : public Scope {
 public:
  virtual void begin_def(const SimpleIdentifierPtr& id) = 0;
  virtual void begin_fwd(const SimpleIdentifierPtr& id) = 0;
  virtual void type(const IdentifierPtr& discriminant_id) = 0;
  virtual void member_type(const IdentifierPtr& id) = 0;
  virtual void member_name(const SimpleIdentifierPtr& id) = 0;
  virtual void end() = 0;
};

class ValueType : public Scope {
 public:
  virtual void begin_abstract_def(const SimpleIdentifierPtr& id) = 0;
  virtual void begin_abstract_fwd(const SimpleIdentifierPtr& id) = 0;
  virtual void begin_concrete_def(const SimpleIdentifierPtr& id) = 0;
  virtual void begin_concrete_fwd(const SimpleIdentifierPtr& id) = 0;
  virtual void inherits(const IdentifierPtr& id) = 0;
  virtual void supports(const IdentifierPtr& id) = 0;
  virtual void end() = 0;
};

}  // namespace NORQ::IDL2::SemanticAction

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "dravik/servant/emitter_base.hpp"
#include "dravik/servant/signature.hpp"

namespace DRAVIK::Servant::Header {

// What stands around the signature in a declaration.
struct Layout {
  std::string_view specifier = "virtual ";
  std::string_view opening = OPENING;
  std::size_t blank_lines = 2;
  bool is_member = true;  // Of the class that the emitter's context declares into.
};

inline constexpr Layout COMPACT{.blank_lines = 1};
inline constexpr Layout NOT_VIRTUAL{.specifier = ""};
inline constexpr Layout NO_BLANK_AFTER_NAME{.opening = "(\n"};
inline constexpr Layout NOT_A_MEMBER{.specifier = "", .is_member = false};

// Each member that an emitter declares is claimed in its class, for its declaration.
class Emitter : public EmitterBase {
 public:
  using EmitterBase::EmitterBase;

 protected:
  // For `declaration`, if given, in place of the emitter's own.
  void declare(const Signature& signature, const Layout& layout = {},
               const SemanticGraph::Nameable* declaration = nullptr) const {
    if (layout.is_member) {
      context_.claim(signature.name, declaration);
    }
    write(declaration_head(signature, layout.specifier, layout.opening) + ";\n" +
          std::string(layout.blank_lines, '\n'));
  }

  // Writes a text that declares members whose names stand each before a semicolon, or before the
  // first parenthesis of their statement, and claims them. A line that begins with "//" is a
  // comment.
  void declare_members(std::string_view text) const;

  void open_servant_class() const {
    write(R"(
      class ${export} ${class}
      : public virtual ${skeleton},
      public virtual ::PortableServer::RefCountServantBase
      {
        public:
    )");
  }
};

template <typename Port>
using PortEmitter = PortEmitterBase<Port, Emitter>;

}  // namespace DRAVIK::Servant::Header

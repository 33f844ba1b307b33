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
};

inline constexpr Layout COMPACT{.blank_lines = 1};
inline constexpr Layout NOT_VIRTUAL{.specifier = ""};
inline constexpr Layout NO_BLANK_AFTER_NAME{.opening = "(\n"};

class Emitter : public EmitterBase {
 public:
  using EmitterBase::EmitterBase;

 protected:
  void declare(const Signature& signature, const Layout& layout = {}) const {
    write(declaration_head(signature, layout.specifier, layout.opening) + ";\n" +
          std::string(layout.blank_lines, '\n'));
  }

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

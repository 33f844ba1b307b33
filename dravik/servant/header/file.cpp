#include "dravik/servant/header/file.hpp"

#include <ostream>

#include "dravik/generation/generated_text.hpp"
#include "dravik/servant/composition.hpp"
#include "dravik/servant/header/component.hpp"
#include "dravik/servant/header/context.hpp"
#include "dravik/servant/header/facet.hpp"
#include "dravik/servant/header/home.hpp"

namespace DRAVIK::Servant::Header {

void ServantHeaderEmitter::generate(const Plan& plan, NameClaims& claims) const {
  using Compositions =
      CompositionEmitter<FacetEmitter, ContextEmitter, ServantEmitter, HomeEmitter>;
  prologue();
  Compositions(os_, names_.export_macro, &claims).emit(plan);
  epilogue();
}

void ServantHeaderEmitter::prologue() const {
  os_ << GeneratedText::FILE_BANNER;
  os_ << "#ifndef " << names_.guard << '\n'
      << "#define " << names_.guard << '\n'
      << "#include \"gub/pre.h\"\n\n";
  if (!names_.export_include.empty()) {
    os_ << "#include \"" << names_.export_include << "\"\n\n";
  }
  os_ << "#include \"" << names_.skeleton_header << "\"\n"
      << "#include \"" << names_.executor_stub_header << "\"\n"
      << R"(
#include "vesk/Container_Base.h"
#include "xov/LocalObject.h"
#include "xov/PortableServer/Key_Adapters.h"
#include "gub/Active_Map_Manager_T.h"

#if !defined (GUB_LACKS_PRAGMA_ONCE)
# pragma once
#endif /* GUB_LACKS_PRAGMA_ONCE */

)";
}

void ServantHeaderEmitter::epilogue() const {
  os_ << "#include \"gub/post.h\"\n"
      << "#endif /* " << names_.guard << " */\n\n";
}

}  // namespace DRAVIK::Servant::Header

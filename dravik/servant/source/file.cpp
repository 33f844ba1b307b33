#include "dravik/servant/source/file.hpp"

#include <ostream>

#include "dravik/generation/generated_text.hpp"
#include "dravik/servant/composition.hpp"
#include "dravik/servant/source/component.hpp"
#include "dravik/servant/source/context.hpp"
#include "dravik/servant/source/facet.hpp"
#include "dravik/servant/source/home.hpp"

namespace DRAVIK::Servant::Source {

void ServantSourceEmitter::generate(const Plan& plan) const {
  using Compositions =
      CompositionEmitter<FacetEmitter, ContextEmitter, ServantEmitter, HomeEmitter>;
  prologue();
  Compositions(os_, names_.export_macro).emit(plan);
}

void ServantSourceEmitter::prologue() const {
  os_ << GeneratedText::FILE_BANNER;
  os_ << "#include \"" << names_.header << "\"\n"
      << "#include \"Cookies.h\"\n\n";
}

}  // namespace DRAVIK::Servant::Source

#pragma once

#include <ostream>
#include <string>

#include "dravik/indentation/code.hpp"
#include "dravik/servant/emitter_context.hpp"
#include "dravik/servant/plan.hpp"

namespace DRAVIK::Servant {

// Writes the body of the header or of the source, by the emitters of that file.
template <typename FacetEmitter, typename ContextEmitter, typename ServantEmitter,
          typename HomeEmitter>
class CompositionEmitter {
 public:
  // The filter is in place while this lives. The include lines around the body must not pass
  // through it, since a file name may hold a brace or an apostrophe. With `claims`, the members
  // of each class are claimed there.
  CompositionEmitter(std::ostream& os, const std::string& export_macro,
                     NameClaims* claims = nullptr)
      : indenter_(os), file_(os, {{"export", export_macro}}, claims) {}

  void emit(const Plan& plan) const {
    for (const Block& block : plan) {
      emit(block);
    }
  }

 private:
  void emit(const Block& block) const {
    const EmitterContext context(file_, {{"composition", block.composition->name().str()}},
                                 block.composition, "${composition}");
    context.write("namespace ${composition}\n{");
    for (SemanticGraph::Interface* interface : block.facet_classes) {
      FacetEmitter(context, *interface).emit();
    }
    if (block.has_component_classes) {
      ContextEmitter(context, *block.component).emit();
      ServantEmitter(context, *block.component).emit();
    }
    HomeEmitter(context, block).emit();
    context.write("}");
  }

  Indentation::ScopedIndenter<Indentation::Cxx> indenter_;
  EmitterContext file_;
};

}  // namespace DRAVIK::Servant

/*
 * Turns each port whose type is still undefined at the end into a report, and leaves none for a
 * second call.
 */
#include "norq/idl3/semantic_action/impl/port.hpp"

namespace NORQ::IDL3::SemanticAction::Impl {

void AwaitedDefinitions::end_of_source() {
  for (const Port& port : awaited_) {
    if (!port.type->defined()) {
      report(port.construct,
             port.report + port.type->scoped_name().str() + "', which is never defined");
    }
  }
  awaited_.clear();
}

}  // namespace NORQ::IDL3::SemanticAction::Impl

#include "dravik/escaped_exception.hpp"

#include <iostream>
#include <new>
#include <typeinfo>

#include "norq/idl2/semantic_graph/name.hpp"

namespace DRAVIK {

void report_escaped_exception() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    std::cerr << "out of memory\n";
  } catch (const std::bad_cast&) {
    std::cerr << "bad cast exception\n";
  } catch (const NORQ::IDL2::SemanticGraph::InvalidName&) {
    std::cerr << "invalid name exception\n";
  } catch (...) {
    std::cerr << "caught unknown exception\n";
  }
}

}  // namespace DRAVIK

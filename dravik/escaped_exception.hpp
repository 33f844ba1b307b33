#pragma once

namespace DRAVIK {

// Tells on standard error, in one line, what exception ended the run. To be called only while an
// exception is being handled.
void report_escaped_exception();

}  // namespace DRAVIK

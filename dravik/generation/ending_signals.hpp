#pragma once

#include <csignal>
#include <cstddef>
#include <string>

namespace DRAVIK {

// The files that a run must not leave behind if a signal ends it: temporaries not yet in place.
// Every signal whose default action ends the process, and which the user has not had ignored (as
// `nohup` does), removes them and then ends the process by that same action, so that a fault still
// leaves a core where the user asked for one. Stack overflow is caught too.
namespace RemovedOnSignal {

// Takes effect at once; returns what `forget` takes.
std::size_t add(const std::string& name);

// The file is no longer the run's to remove: it is in place, or already removed.
void forget(std::size_t key);

}  // namespace RemovedOnSignal

// While it lives, the signals that would end the run wait, and they act once it ends.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();

  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  sigset_t previous_{};
};

}  // namespace DRAVIK

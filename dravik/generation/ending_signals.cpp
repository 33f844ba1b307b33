#include "dravik/generation/ending_signals.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace DRAVIK {
namespace {

// Every signal whose default action ends the process, but SIGKILL and SIGSTOP, which none can
// catch.
std::vector<int> ending_signals() {
  std::vector<int> signals{SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                           SIGFPE,  SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                           SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGSYS};
#ifdef SIGSTKFLT
  signals.push_back(SIGSTKFLT);
#endif
#ifdef SIGPWR
  signals.push_back(SIGPWR);
#endif
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
    signals.push_back(signal);
  }
  return signals;
}

const sigset_t& ending_set() {
  static const sigset_t set = [] {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : ending_signals()) {
      sigaddset(&signals, signal);
    }
    return signals;
  }();
  return set;
}

// Each file is "+name\0" while it is to be removed, and "-name\0" once it is not. The text changes
// only while the ending signals are held, so the handler never sees it half changed.
std::vector<char> pending;

extern "C" void remove_pending_and_end(int signal) {
  const char* const end = pending.data() + pending.size();
  for (const char* entry = pending.data(); entry < end; entry += std::strlen(entry) + 1) {
    if (*entry == '+') {
      ::unlink(entry + 1);
    }
  }
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  ::sigaction(signal, &default_action, nullptr);
  // The signal is held until this returns and then takes its default action. A fault that was not
  // sent is not pending, but recurs as the instruction is run again.
  ::raise(signal);
}

// A handler of its own is the one way to end by an overflow of the stack and still remove files.
void use_alternate_stack() {
  constexpr std::size_t SIZE = std::size_t{64} * 1024;
  static std::vector<char> stack(std::max<std::size_t>(SIZE, SIGSTKSZ));
  stack_t alternate{};
  alternate.ss_sp = stack.data();
  alternate.ss_size = stack.size();
  ::sigaltstack(&alternate, nullptr);
}

void handle_ending_signals() {
  static const bool handled = [] {
    use_alternate_stack();
    struct sigaction action {};
    action.sa_handler = remove_pending_and_end;
    action.sa_mask = ending_set();
    action.sa_flags = SA_ONSTACK;
    for (const int signal : ending_signals()) {
      struct sigaction current {};
      if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        ::sigaction(signal, &action, nullptr);
      }
    }
    return true;
  }();
  static_cast<void>(handled);
}

}  // namespace

EndingSignalsHeld::EndingSignalsHeld() { ::sigprocmask(SIG_BLOCK, &ending_set(), &previous_); }

EndingSignalsHeld::~EndingSignalsHeld() { ::sigprocmask(SIG_SETMASK, &previous_, nullptr); }

namespace RemovedOnSignal {

std::size_t add(const std::string& name) {
  handle_ending_signals();
  const EndingSignalsHeld held;
  const std::size_t key = pending.size();
  pending.push_back('+');
  pending.insert(pending.end(), name.begin(), name.end());
  pending.push_back('\0');
  return key;
}

void forget(std::size_t key) {
  const EndingSignalsHeld held;
  pending[key] = '-';
}

}  // namespace RemovedOnSignal
}  // namespace DRAVIK

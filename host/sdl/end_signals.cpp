#include "host/sdl/end_signals.h"

#include <SDL_events.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "platform/errors.h"

namespace morvetha {
namespace {

std::atomic<bool> requested{false};

sigset_t EndSignalSet() {
  sigset_t signals;
  sigemptyset(&signals);
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&signals, signal);
  return signals;
}

}  // namespace

void EndSignals::Block() {
  const sigset_t signals = EndSignalSet();
  if (const int error = pthread_sigmask(SIG_BLOCK, &signals, nullptr); error != 0) {
    throw PlatformError(std::string("Cannot take the signals: ") + std::strerror(error));
  }
}

void EndSignals::Watch(Uint32 wake_event_type) {
  const sigset_t signals = EndSignalSet();
  // Taken one at a time by this thread, the signals need no handler and
  // nothing here runs inside one.
  std::thread([signals, wake_event_type] {
    int signal = 0;
    while (sigwait(&signals, &signal) != 0) {
    }
    requested.store(true);
    SDL_Event wake{};
    wake.type = wake_event_type;
    SDL_PushEvent(&wake);
  }).detach();
}

bool EndSignals::Requested() { return requested.load(); }

}  // namespace morvetha

// The editor in a web page. The page (page/page.js) prepares the file
// system before the program starts: the bundled libraries and the kept
// fonts in the working folder. It hands each key press to morvetha_key_down,
// with the key's names written into the buffer morvetha_key_names gives.

#include <emscripten.h>

#include <cstdio>
#include <exception>

#include "editor/program.h"
#include "host/web/web_host.h"

namespace {

morvetha::WebHost* page_host = nullptr;

// KeyboardEvent.key, then KeyboardEvent.code, each NUL-terminated.
constexpr int kNameSize = 64;
char key_names[2 * kNameSize];

enum KeyFlag { kShift = 1, kCtrl = 2, kAlt = 4, kAltGraph = 8, kRepeat = 16 };

EM_JS(void, PageEnded, (int status), { Module.page.ended(status); });

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* morvetha_key_names() { return key_names; }

// Returns 1 when the press is taken from the browser, plus twice the
// page's own action (host/keys/window_keys.h) to take.
EMSCRIPTEN_KEEPALIVE int morvetha_key_down(int flags) {
  if (page_host == nullptr) return 0;
  key_names[kNameSize - 1] = key_names[2 * kNameSize - 1] = '\0';
  const morvetha::PagePress press =
      page_host->Press({key_names, key_names + kNameSize, (flags & kShift) != 0, (flags & kCtrl) != 0,
                        (flags & kAlt) != 0, (flags & kAltGraph) != 0, (flags & kRepeat) != 0});
  return (press.taken ? 1 : 0) + 2 * static_cast<int>(press.action);
}

}  // extern "C"

int main() {
  int status = 1;
  try {
    morvetha::WebHost host;
    page_host = &host;
    status = morvetha::RunProgram(host);
  } catch (const std::exception& failure) {
    // A fault of the program itself: the page says it has ended.
    std::fprintf(stderr, "MORVETHA: %s\n", failure.what());
  }
  page_host = nullptr;
  PageEnded(status);
  return status;
}

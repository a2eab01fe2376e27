/*
 * Holds one process-wide watch pointer, which it does not own; with none set, the check does
 * nothing.
 */
#include "platform/outside_end.h"

#include "platform/errors.h"

namespace morvetha {
namespace {

OutsideEndWatch* watch_in_force = nullptr;

}  // namespace

void SetOutsideEndWatch(OutsideEndWatch* watch) { watch_in_force = watch; }

void ThrowIfEndedFromOutside() {
  if (watch_in_force != nullptr && watch_in_force->EndRequested()) throw OutsideEnd{};
}

}  // namespace morvetha

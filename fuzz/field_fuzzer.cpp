// libFuzzer entry: arbitrary bytes as index file text read field by field.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/library_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string fault = morvetha::fuzz::CheckFields(data, size);
  if (!fault.empty()) {
    std::fprintf(stderr, "field reader fault: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}

// libFuzzer entry: arbitrary bytes as an index file and a stroke file.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/library_check.h"
#include "fuzz/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace morvetha::fuzz;
  const std::string fault = CheckLibrary(SplitLibraryBytes(data, size), ProcessScratch());
  if (!fault.empty()) {
    std::fprintf(stderr, "library fault: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}

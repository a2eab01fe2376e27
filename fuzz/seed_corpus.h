#pragma once
// A small seed corpus for the library and field fuzzers: the ordinary
// layouts of an index file, the field syntax's corners, the counts and
// folder layouts the loader and the stroke reader must survive.

#include <string>
#include <vector>

#include "fuzz/library_bytes.h"

namespace morvetha::fuzz {

struct Seed {
  std::string name;
  std::uint8_t flags = 0;
  std::string index;
  std::string strokes;

  std::string Bytes() const { return JoinLibraryBytes({flags, index, strokes}); }
};

std::vector<Seed> LibrarySeeds();

}  // namespace morvetha::fuzz

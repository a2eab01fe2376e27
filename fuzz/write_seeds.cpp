// Writes the seed corpus: `write_seeds LIBRARY_FOLDER FIELD_FOLDER` puts
// each seed's whole input into the first folder and its index text alone
// into the second.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "fuzz/seed_corpus.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s LIBRARY_FOLDER FIELD_FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path library = argv[1];
  const std::filesystem::path fields = argv[2];
  std::filesystem::create_directories(library);
  std::filesystem::create_directories(fields);
  int written = 0;
  for (const morvetha::fuzz::Seed& seed : morvetha::fuzz::LibrarySeeds()) {
    std::ofstream(library / seed.name, std::ios::binary) << seed.Bytes();
    std::ofstream(fields / seed.name, std::ios::binary) << seed.index;
    ++written;
  }
  std::printf("%d seeds written to %s and %s\n", written, library.c_str(), fields.c_str());
  return 0;
}

#pragma once
// What must hold for any pair of library files: the loader either fails
// with one of the messages a library can give, or loads a consistent index;
// and the stroke reader gives exactly the stored pairs of every symbol it
// accepts, refuses the rest without touching anything, and never writes
// the stroke file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/library_bytes.h"

namespace morvetha::fuzz {

// Lays `library` out in `scratch` (emptied first), loads it on a program of
// the in-memory host and reads symbol numbers from -32768 to 32767 around
// the loaded range. Returns "" when everything held, otherwise what went
// wrong.
std::string CheckLibrary(const LibraryBytes& library, const std::filesystem::path& scratch);

// Reads `data` as numeric fields, as the loader does, until its end or a
// failure. Returns "" when the reader kept its rules: each field has the
// value and ends where the second reading (reference_fields.h) says, the
// end test holds at the data's end or a Ctrl-Z and nowhere else, and the
// reading fails only as that reading does, with "Input past end of file"
// (nothing but blanks left) or "Overflow".
std::string CheckFields(const std::uint8_t* data, std::size_t size);

}  // namespace morvetha::fuzz

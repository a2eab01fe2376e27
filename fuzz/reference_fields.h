#pragma once
// A second reading of the index file's field syntax, written straight from
// its rules on a whole text, with the number taken as a decimal string:
// the fuzzers hold the streaming reader to it field by field.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace morvetha::fuzz {

struct ReferenceField {
  enum class Outcome : std::uint8_t { Value, PastEnd, Overflow };
  Outcome outcome = Outcome::Value;
  std::int16_t value = 0;
  std::size_t end = 0;  // the position after the field and its separator
};

// The fields of `text` (up to its first Ctrl-Z), at most `limit` of them;
// the last one is the failure when the reading fails.
std::vector<ReferenceField> ReadReferenceFields(std::string_view text, std::size_t limit);

}  // namespace morvetha::fuzz

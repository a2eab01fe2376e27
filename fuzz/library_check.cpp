/*
 * Checks the symbol library loader and its field reader against expectations worked out separately
 * from the same bytes, and returns an empty string when they agree or a description of the first
 * difference. CheckLibrary writes an input out as a folder, loads it into a fresh program, then
 * checks the index entries, the reading of chosen symbols and the stroke file left on disk.
 * CheckFields needs no folder: it steps the reader through the bytes in memory beside a list of
 * reference fields. The checks stop at the first difference, so later ones may rely on what
 * earlier ones established.
 */
#include "fuzz/library_check.h"
#include "fuzz/reference_fields.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "display/stroke_offset.h"
#include "editor/program.h"
#include "host/memory/memory_host.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "symbols/symbol_library.h"

namespace morvetha::fuzz {
namespace {

namespace fs = std::filesystem;

// Fills the point buffer before each read, so that a slot still holding it counts as not written.
constexpr std::int16_t kUntouched = 0x5A5A;
constexpr int kOffsetRow = 1;
constexpr int kOffsetColumn = 70;
constexpr char kCtrlZ = 0x1A;

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The folder as typed at the prompt, with the files laid out as the flags
// say.
std::string LayOut(const LibraryBytes& library, const fs::path& scratch) {
  // The previous input's folder has to go first, or a file that these flags leave out would still
  // be there from the run before.
  std::error_code ignored;
  fs::remove_all(scratch / "lib", ignored);
  fs::create_directories(scratch / "lib");
  const fs::path folder = scratch / "lib";
  // The folder flag wins over the missing-file flag: flags 5 (4 + 1) make HERSHEY.001 a folder.
  // IndexOpenFailure tests in the same order and must keep doing so.
  if (library.flags & kIndexIsFolder) {
    fs::create_directory(folder / "HERSHEY.001");
  } else if (!(library.flags & kNoIndexFile)) {
    WriteFile(folder / "HERSHEY.001", library.index);
  }
  if (library.flags & kStrokeIsFolder) {
    fs::create_directory(folder / "HERSHEY.002");
  } else if (!(library.flags & kNoStrokeFile)) {
    WriteFile(folder / "HERSHEY.002", library.strokes);
  }
  // With kMissingFolder the files are still laid out in lib, but the path returned is
  // lib/missing/, which nothing creates.
  return (library.flags & kMissingFolder) ? (folder / "missing").string() + "/" : folder.string() + "/";
}

// The message the index file's open must fail with, or "" when it opens.
std::string_view IndexOpenFailure(std::uint8_t flags) {
  // Only the first obstacle counts: flags 21 (16 + 4 + 1) expect "Path not found", since a missing
  // folder hides whatever is wrong with the file.
  if (flags & kMissingFolder) return "Path not found";
  if (flags & kIndexIsFolder) return "Path/File access error";
  if (flags & kNoIndexFile) return "File not found";
  return "";
}

std::string NumberText(std::int32_t value) {
  // Widened before the sign is turned, because negating the lowest 32-bit value would overflow. A
  // number takes a sign place and a trailing blank: 480 gives " 480 " and -480 gives "-480 ".
  const std::int64_t wide = value;
  return (wide < 0 ? "-" + std::to_string(-wide) : " " + std::to_string(wide)) + " ";
}

// Both columns are included and count from 1; a first column beyond the last gives an empty
// string, which CheckRead uses when the offset text ends in the last column.
std::string CellsOf(const Screen& screen, int row, int first, int last) {
  std::string text;
  for (int column = first; column <= last; ++column) text += static_cast<char>(screen.TextCell(row, column));
  return text;
}

// The 16-bit word stored at byte `offset` of the stroke file, 0 for bytes
// the file does not have.
std::int16_t StoredWord(std::string_view strokes, std::int64_t offset) {
  // Bytes outside the file count as 0, so a word cut off by the file's end keeps its low byte: a
  // last byte 0x34 with nothing after it gives 0x0034.
  auto byteAt = [&](std::int64_t at) -> unsigned {
    if (at < 0 || at >= static_cast<std::int64_t>(strokes.size())) return 0;
    return static_cast<std::uint8_t>(strokes[static_cast<std::size_t>(at)]);
  };
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(byteAt(offset) | (byteAt(offset + 1) << 8)));
}

std::string CheckIndex(const LibraryBytes& library, const SymbolLibrary& symbols) {
  const auto& entries = symbols.SymbolIndex;
  const int count = symbols.SymbolCount;
  // The count may reach one more than the records the table holds, so the code below caps it
  // before using it as an index.
  if (count < 0 || count > SymbolLibrary::kMaxRecords + 1) return "SymbolCount " + std::to_string(count);
  // A leading Ctrl-Z ends the text at once, so such an index must load as empty, and an index
  // starting with anything else must not.
  const bool noData = library.index.empty() || library.index[0] == kCtrlZ;
  if (noData != (count == 0)) return "SymbolCount " + std::to_string(count) + " for an index that is empty: " + std::to_string(noData);
  if (entries[0].pointCount != 0 || entries[0].strokeOffset != 0 || entries[0].firstValue != 0 ||
      entries[0].secondValue != 0) {
    return "entry 0 is not empty";
  }
  if (entries[1].strokeOffset != 0) return "symbol 1 does not start at offset 0";
  const int loaded = std::min(count, SymbolLibrary::kMaxRecords);
  for (int n = 1; n <= loaded; ++n) {
    // Each symbol starts where the one before ends, at four bytes a pair: counts of 3 and 5 put
    // symbols 1, 2 and 3 at offsets 0, 12 and 32. The sum is done in 64 bits so that it cannot
    // overflow itself.
    const std::int64_t next = std::int64_t{entries[n].strokeOffset} + 4 * std::int64_t{entries[n].pointCount};
    if (entries[n + 1].strokeOffset != next) return "offset of symbol " + std::to_string(n + 1) + " does not follow";
  }
  // Starts two past the last loaded entry, because the entry right after it already holds the next
  // offset.
  for (std::size_t n = static_cast<std::size_t>(loaded) + 2; n < entries.size(); ++n) {
    if (entries[n].pointCount != 0 || entries[n].strokeOffset != 0) return "entry " + std::to_string(n) + " written";
  }
  return "";
}

std::string CheckRead(Program& program, std::string_view strokes, std::int16_t n) {
  SymbolLibrary& symbols = program.symbols;
  Screen& screen = program.screen;
  PointBuffer& points = program.points;
  points.X.fill(kUntouched);
  points.Y.fill(kUntouched);
  // Both rows are kept from before the read, since text from earlier symbols may still stand in
  // row 1.
  const std::string rowBefore = CellsOf(screen, kOffsetRow, 1, Screen::kColumns);
  const std::string row2Before = CellsOf(screen, kOffsetRow + 1, 1, Screen::kColumns);

  const int last = std::min<int>(symbols.SymbolCount, SymbolLibrary::kMaxRecords);
  // Symbol 0 counts as loaded once there is any symbol; its empty entry then reads as no pairs at
  // offset 0. With a count of 0 every number must be refused.
  const bool loaded = symbols.SymbolCount > 0 && n >= 0 && n <= last;
  const SymbolEntry entry = loaded ? symbols.SymbolIndex[static_cast<std::size_t>(n)] : SymbolEntry{};
  // Only a count too large for the buffer is refused; a negative one is accepted and must store
  // nothing.
  const bool accepted = loaded && entry.pointCount <= PointBuffer::kMaxPoints;

  // Read and shown as the drawing and the save do.
  const std::optional<std::int32_t> strokeOffset = ReadSymbolPoints(symbols, n, points);
  if (strokeOffset) ShowStrokeOffset(screen, *strokeOffset);
  const std::string where = "symbol " + std::to_string(n) + ": ";
  if (CellsOf(screen, kOffsetRow + 1, 1, Screen::kColumns) != row2Before) return where + "row 2 changed";
  if (!accepted) {
    if (strokeOffset) return where + "not refused";
    if (CellsOf(screen, kOffsetRow, 1, Screen::kColumns) != rowBefore) return where + "refused but row 1 changed";
    // A refusal must come before any pair is stored, so the whole buffer is searched, slot 0
    // included.
    for (int i = 0; i <= PointBuffer::kMaxPoints; ++i) {
      if (points.X[static_cast<std::size_t>(i)] != kUntouched || points.Y[static_cast<std::size_t>(i)] != kUntouched) {
        return where + "refused but the point buffer changed";
      }
    }
    return "";
  }
  if (!strokeOffset) return where + "refused";
  if (*strokeOffset != entry.strokeOffset) return where + "reported offset is not the entry's";
  const std::string text = NumberText(entry.strokeOffset);
  // For offset 480 the text has five characters and fills columns 70 to 74.
  const int end = kOffsetColumn + static_cast<int>(text.size()) - 1;
  if (end > Screen::kColumns) return where + "offset text does not fit row 1";
  if (CellsOf(screen, kOffsetRow, kOffsetColumn, end) != text) return where + "offset text is not " + text;
  // The saved row is a string counted from 0, so position `end` is column end + 1: with the text
  // ending in column 74, the comparison resumes at column 75.
  if (CellsOf(screen, kOffsetRow, 1, kOffsetColumn - 1) != rowBefore.substr(0, kOffsetColumn - 1) ||
      CellsOf(screen, kOffsetRow, end + 1, Screen::kColumns) != rowBefore.substr(static_cast<std::size_t>(end))) {
    return where + "row 1 changed beside the offset text";
  }
  if (points.X[0] != kUntouched || points.Y[0] != kUntouched) return where + "slot 0 written";
  const int pairs = std::max<int>(entry.pointCount, 0);
  for (int i = 1; i <= PointBuffer::kMaxPoints; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    // Pairs fill the slots from 1, x before y: for a symbol at offset 12, pair 2 has x at byte 16
    // and y at byte 18. Slots past the last pair must still hold the fill value.
    const std::int64_t at = std::int64_t{entry.strokeOffset} + 4 * std::int64_t{i - 1};
    const std::int16_t x = i <= pairs ? StoredWord(strokes, at) : kUntouched;
    const std::int16_t y = i <= pairs ? StoredWord(strokes, at + 2) : kUntouched;
    if (points.X[slot] != x || points.Y[slot] != y) return where + "pair " + std::to_string(i) + " is not as stored";
  }
  return "";
}

// The symbol numbers worth reading: the loaded range and its edges, and the
// extremes of the 16-bit range.
std::vector<std::int16_t> NumbersToRead(const SymbolLibrary& symbols) {
  std::vector<std::int16_t> numbers = {INT16_MIN, -1, 2000, 2001, 2002, INT16_MAX};
  // Goes two numbers past the loaded range to cover the refusals at its edge. Numbers listed twice
  // do no harm, as CheckRead refills the buffer each time.
  const int last = std::min<int>(symbols.SymbolCount, SymbolLibrary::kMaxRecords) + 2;
  for (int n = 0; n <= last; ++n) numbers.push_back(static_cast<std::int16_t>(n));
  return numbers;
}

}  // namespace

std::string CheckLibrary(const LibraryBytes& library, const fs::path& scratch) {
  const std::string directory = LayOut(library, scratch);
  const std::string_view openFailure = IndexOpenFailure(library.flags);
  // Declared before the program that is built on it, so that it is destroyed after it.
  MemoryHost host;
  const auto program = std::make_unique<Program>(host);
  try {
    LoadSymbolIndex(program->symbols, directory);
  } catch (const PlatformError& error) {
    const std::string_view message = error.what();
    // When the flags rule out opening the index, that exact message is the only right outcome,
    // whatever the bytes say.
    if (!openFailure.empty()) {
      return message == openFailure ? "" : "index open failed with \"" + std::string(message) + "\", not \"" + std::string(openFailure) + "\"";
    }
    // Index text may run out within a record or hold a number out of range, so these two failures
    // are proper outcomes; CheckFields is what tests where they arise.
    if (message == "Input past end of file" || message == "Overflow") return "";
    if (message == "Path/File access error" && (library.flags & kStrokeIsFolder)) return "";
    return "load failed with \"" + std::string(message) + "\"";
  }
  if (!openFailure.empty()) return "loaded although the index open must fail with \"" + std::string(openFailure) + "\"";
  if (library.flags & kStrokeIsFolder) return "loaded with a folder as the stroke file";
  if (!program->symbols.strokeFile.IsOpen()) return "stroke file not open after loading";

  if (std::string fault = CheckIndex(library, program->symbols); !fault.empty()) return fault;
  // LayOut wrote no strokes under this flag, so the input's stroke bytes are left out and the file
  // the loader creates must read as zeros and stay empty.
  const std::string_view strokes = (library.flags & kNoStrokeFile) ? std::string_view() : library.strokes;
  for (std::int16_t n : NumbersToRead(program->symbols)) {
    if (std::string fault = CheckRead(*program, strokes, n); !fault.empty()) return fault;
  }
  // Closed before the file is read back, to show that loading and reading left its bytes as they
  // were laid out.
  program->symbols.strokeFile.Close();
  const fs::path strokeFile = scratch / "lib" / "HERSHEY.002";
  if (!fs::is_regular_file(strokeFile)) return "no stroke file after loading";
  if (ReadFile(strokeFile) != strokes) return "the stroke file changed";
  return "";
}

namespace {

// Hands out the bytes without copying them, so they must outlive it. A Ctrl-Z passes through like
// any other byte, which leaves the reader to recognise the end of the text by itself.
class MemorySource : public FieldReader::Source {
 public:
  MemorySource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  int Peek() override { return position_ < size_ ? data_[position_] : -1; }
  int Next() override { return position_ < size_ ? data_[position_++] : -1; }
  std::size_t position() const { return position_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

}  // namespace

std::string CheckFields(const std::uint8_t* data, std::size_t size) {
  // The text ends at the first Ctrl-Z, or at the input's end if there is none.
  const std::size_t dataEnd =
      static_cast<std::size_t>(std::find(data, data + size, static_cast<std::uint8_t>(kCtrlZ)) - data);
  const std::vector<ReferenceField> expected =
      ReadReferenceFields(std::string_view(reinterpret_cast<const char*>(data), size), size + 1);
  MemorySource source(data, size);
  FieldReader reader(source);
  // The loop has no condition of its own, but the test against the expected fields ends it after
  // at most one round more than there are fields.
  for (std::size_t field = 0;; ++field) {
    const std::size_t before = source.position();
    const std::string where = "field " + std::to_string(field + 1) + " at byte " + std::to_string(before) + ": ";
    if (reader.AtEnd() != (before == dataEnd)) return where + "end test wrong";
    if (before == dataEnd) return field == expected.size() ? "" : where + "ended early";
    if (field >= expected.size()) return where + "read past the last field";
    const ReferenceField& want = expected[field];
    try {
      const std::int16_t value = reader.ReadField();
      if (want.outcome != ReferenceField::Outcome::Value) return where + "read a value where the rules fail";
      if (value != want.value) return where + "value " + std::to_string(value) + ", not " + std::to_string(want.value);
      // The stopping place is compared as well as the value, because a reader that took a byte too
      // many or too few would start the next field wrongly.
      if (source.position() != want.end) {
        return where + "ends at byte " + std::to_string(source.position()) + ", not " + std::to_string(want.end);
      }
    } catch (const PlatformError& error) {
      const std::string_view message = error.what();
      // An expected failure ends the comparison, and nothing is read after it.
      if (message == "Overflow" && want.outcome == ReferenceField::Outcome::Overflow) return "";
      if (message == "Input past end of file" && want.outcome == ReferenceField::Outcome::PastEnd) {
        // Running out is right only when blanks alone remain: three spaces before the end pass,
        // while two spaces and a 7 still hold a field.
        const bool onlyBlanks = std::all_of(data + before, data + dataEnd, [](std::uint8_t c) { return c == ' '; });
        return onlyBlanks ? "" : where + "past the end with a field left";
      }
      return where + "failed with \"" + std::string(message) + "\"";
    }
  }
}

}  // namespace morvetha::fuzz

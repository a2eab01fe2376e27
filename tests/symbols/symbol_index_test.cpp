#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "support/fixture_library.h"
#include "symbols/symbol_library.h"

namespace morvetha {
namespace {

using morvetha::testing::ScratchFolder;
using morvetha::testing::WriteBytes;

struct Record {
  int first, second, count;
  bool operator==(const Record&) const = default;
};

std::vector<Record> LoadedRecords(const SymbolLibrary& library) {
  std::vector<Record> records;
  for (int n = 1; n <= library.SymbolCount && n <= SymbolLibrary::kMaxRecords; ++n) {
    const SymbolEntry& e = library.SymbolIndex[n];
    records.push_back({e.firstValue, e.secondValue, e.pointCount});
  }
  return records;
}

// The message LoadSymbolIndex ends with, or "" when it returns.
// Loads `index` as the index file of `folder`.
std::unique_ptr<SymbolLibrary> LoadIndex(const ScratchFolder& folder, const std::string& index) {
  WriteBytes(folder.path() / "HERSHEY.001", index);
  auto library = std::make_unique<SymbolLibrary>();
  LoadSymbolIndex(*library, folder.Directory());
  return library;
}

std::string LoadError(SymbolLibrary& library, const std::string& directory) {
  try {
    LoadSymbolIndex(library, directory);
  } catch (const PlatformError& error) {
    return error.what();
  }
  return "";
}

struct LayoutCase {
  const char* what;
  std::string index;
  std::vector<Record> records;
  const char* error;  // "" when loading succeeds
};

const std::vector<LayoutCase> kLayouts = {
    {"empty file", "", {}, ""},
    {"one record a line, CR LF", "1 2 3\r\n4 5 6\r\n7 8 9\r\n", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, ""},
    {"last record without a line end", "1 2 3\r\n4 5 6", {{1, 2, 3}, {4, 5, 6}}, ""},
    {"commas and blanks mixed", "1,2,3\r\n4 , 5 ,6\r\n", {{1, 2, 3}, {4, 5, 6}}, ""},
    {"Ctrl-Z after the last line end", "1 2 3\r\n\x1A", {{1, 2, 3}}, ""},
    {"Ctrl-Z between records hides the rest", "1 2 3\r\n\x1A" "4 5 6\r\n", {{1, 2, 3}}, ""},
    {"Ctrl-Z right after a record's last field", "1 2 3\x1A 4 5 6", {{1, 2, 3}}, ""},
    {"empty line after the last record", "1 2 3\r\n\r\n", {}, "Input past end of file"},
    {"line of blanks after the last record", "1 2 3\r\n   ", {}, "Input past end of file"},
    {"record cut short", "1 2 3\r\n4 5\r\n", {}, "Input past end of file"},
    {"Ctrl-Z inside a record", "1 2 3\r\n4 5\x1A 6\r\n", {}, "Input past end of file"},
    {"a record over three lines", "1\r\n2\r\n3\r\n4 5 6\r\n", {{1, 2, 3}, {4, 5, 6}}, ""},
    {"two records on one line", "1 2 3 4 5 6\r\n7 8 9\r\n", {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, ""},
    {"lines ended by a line feed alone run together", "1 2 3\n4 5 6\n7 8 9\n10 11 12\n",
     {{1, 2, 3}, {5, 6, 8}, {9, 11, 12}}, ""},
    {"two commas in a row", "1,,3\r\n", {{1, 0, 3}}, ""},
    {"comma at a line's end shifts the fields", "1 2 3,\r\n4 5 6\r\n7 8\r\n", {{1, 2, 3}, {0, 4, 5}, {6, 7, 8}}, ""},
    {"empty line between records shifts the fields", "1 2 3\r\n\r\n4 5 6\r\n7 8\r\n",
     {{1, 2, 3}, {0, 4, 5}, {6, 7, 8}}, ""},
    {"negative count stored as it is", "1 2 -4\r\n", {{1, 2, -4}}, ""},
    {"field out of range", "1 2 3\r\n4 32768 6\r\n", {}, "Overflow"},
};

TEST(LoadSymbolIndex, ReadsEachLayout) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    WriteBytes(folder.path() / "HERSHEY.001", c.index);
    WriteBytes(folder.path() / "HERSHEY.002", "");
    auto library = std::make_unique<SymbolLibrary>();
    EXPECT_EQ(LoadError(*library, folder.Directory()), c.error);
    if (*c.error != '\0') continue;
    EXPECT_EQ(library->SymbolCount, static_cast<int>(c.records.size()));
    EXPECT_EQ(LoadedRecords(*library), c.records);
    EXPECT_TRUE(library->strokeFile.IsOpen());
  }
}

TEST(LoadSymbolIndex, WorksOutEachSymbolsStrokeOffset) {
  const struct {
    const char* what;
    std::string index;
    std::vector<std::int32_t> offsets;  // entries 0 .. count + 1
  } cases[] = {
      {"three records", "1 0 3\r\n2 0 5\r\n3 0 2\r\n", {0, 0, 12, 32, 40}},
      {"a negative count moves the later offsets back", "1 0 4\r\n2 0 -2\r\n3 0 1\r\n", {0, 0, 16, 8, 12}},
      {"counts whose step needs 32 bits", "1 0 32767\r\n2 0 -32768\r\n3 0 0\r\n",
       {0, 0, 131068, -4, -4}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    const auto library = LoadIndex(folder, c.index);
    std::vector<std::int32_t> offsets;
    for (std::size_t n = 0; n < c.offsets.size(); ++n) offsets.push_back(library->SymbolIndex[n].strokeOffset);
    EXPECT_EQ(offsets, c.offsets);
    EXPECT_EQ(library->SymbolIndex[0].pointCount, 0);
    EXPECT_EQ(library->SymbolIndex[c.offsets.size() - 1].pointCount, 0);
  }
}

std::string Records(int count, const std::string& after = "") {
  std::string index;
  for (int n = 1; n <= count; ++n) index += std::to_string(n) + " " + std::to_string(-n) + " 1\r\n";
  return index + after;
}

TEST(LoadSymbolIndex, StopsAfterTwoThousandRecords) {
  const struct {
    const char* what;
    std::string index;
    int symbolCount;
  } cases[] = {
      {"exactly 2000", Records(2000), 2000},
      // The 2001st record would overflow if it were read.
      {"more than 2000", Records(2000, "70000 70000 70000\r\n5 5 5\r\n"), 2001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    const auto library = LoadIndex(folder, c.index);
    EXPECT_EQ(library->SymbolCount, c.symbolCount);
    const SymbolEntry& last = library->SymbolIndex[2000];
    EXPECT_EQ((Record{last.firstValue, last.secondValue, last.pointCount}), (Record{2000, -2000, 1}));
    EXPECT_EQ(last.strokeOffset, 4 * 1999);
    // Record 2000's end offset has its own entry, past every symbol's.
    EXPECT_EQ(library->SymbolIndex[2001].strokeOffset, 4 * 2000);
    EXPECT_EQ(library->SymbolIndex[2001].pointCount, 0);
  }
}

// The files this process has open, as the names they were opened under.
std::vector<std::string> OpenFileNames() {
  std::vector<std::string> names;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const auto target = std::filesystem::read_symlink(fd.path(), error);
    if (!error) names.push_back(target.filename().string());
  }
  return names;
}

TEST(LoadSymbolIndex, LeavesOnlyTheStrokeFileOpen) {
  ScratchFolder folder;
  testing::WriteLibrary(folder.path(), {{{1, 2}}, {{3, 4}, {5, 6}}});
  auto library = std::make_unique<SymbolLibrary>();
  LoadSymbolIndex(*library, folder.Directory());
  const auto names = OpenFileNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "HERSHEY.001"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "HERSHEY.002"), 1);
}

TEST(LoadSymbolIndex, CreatesAMissingStrokeFileEmpty) {
  ScratchFolder folder;
  const auto library = LoadIndex(folder, "1 0 2\r\n");
  EXPECT_TRUE(library->strokeFile.IsOpen());
  ASSERT_TRUE(std::filesystem::exists(folder.path() / "HERSHEY.002"));
  EXPECT_EQ(std::filesystem::file_size(folder.path() / "HERSHEY.002"), 0u);
}

TEST(LoadSymbolIndex, EndsWithTheMessageForWhatIsWrong) {
  ScratchFolder folder;
  const std::filesystem::path library = folder.path() / "lib";
  std::filesystem::create_directory(library);
  WriteBytes(library / "HERSHEY.001", "1 0 2\r\n");
  const std::filesystem::path noIndex = folder.path() / "noindex";
  std::filesystem::create_directories(noIndex / "HERSHEY.001");
  const std::filesystem::path noStrokes = folder.path() / "nostrokes";
  std::filesystem::create_directories(noStrokes / "HERSHEY.002");
  WriteBytes(noStrokes / "HERSHEY.001", "1 0 2\r\n");
  const struct {
    const char* what;
    std::string directory;
    const char* message;
  } cases[] = {
      {"no index file in the folder", folder.Directory(), "File not found"},
      {"the folder does not exist", folder.Directory() + "missing/", "Path not found"},
      {"the folder typed without its separator", library.string(), "File not found"},
      {"the index file is a folder", noIndex.string() + "/", "Path/File access error"},
      {"the stroke file is a folder", noStrokes.string() + "/", "Path/File access error"},
      {"the library loads", library.string() + "/", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto loaded = std::make_unique<SymbolLibrary>();
    EXPECT_EQ(LoadError(*loaded, c.directory), c.message);
  }
}

TEST(LoadSymbolIndex, EmptyDirectoryMeansTheCurrentFolder) {
  ScratchFolder folder;
  testing::WriteLibrary(folder.path(), {{{1, 2}}, {{3, 4}}});
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  auto library = std::make_unique<SymbolLibrary>();
  const std::string error = LoadError(*library, "");
  std::filesystem::current_path(previous);
  EXPECT_EQ(error, "");
  EXPECT_EQ(library->SymbolCount, 2);
}

}  // namespace
}  // namespace morvetha

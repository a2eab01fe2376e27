/*
 * Writes the current assignments to a map file when they differ from the kept ones.
 * KeepUnsavedAssignments compares the two tables, takes the time once for both the file name and
 * the heading, and has FreeUnsavedMapName pick the name and MapText build the contents. The
 * result, good or bad, goes to the given stream.
 */
#include "editor/unsaved_map.h"

#include <sys/stat.h>

#include <span>
#include <vector>

#include "fontfile/font_map.h"
#include "platform/errors.h"
#include "platform/files.h"

namespace morvetha {
namespace {

bool NameTaken(const std::string& path) {
  struct stat status {};
  // lstat does not follow links, so a dangling link counts as taken too. A failed lstat, as in a
  // folder that does not exist, counts as free, and the write then has to report the trouble.
  return ::lstat(path.c_str(), &status) == 0;
}

std::string MapText(const Assignments& assignments, const std::tm& when) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &when);
  const std::vector<std::string> heading = {
      std::string("The assignments of a MORVETHA session ended from outside at ") + stamp + ",",
      "kept because no save had written them. \"morvetha THIS-FILE\" continues them."};
  std::vector<MapLine> lines;
  for (int code = kFirstCode; code <= kLastCode; ++code) {
    const std::int16_t symbol = assignments[static_cast<std::size_t>(code)];
    // Codes without a symbol are left out; ContinueMap skips such codes as well.
    if (symbol != 0) lines.push_back({code, symbol, {}});
  }
  return FormatFontMap(heading, lines);
}

}  // namespace

std::string FreeUnsavedMapName(const std::string& folder, const std::tm& when) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &when);
  const std::string stem = folder + "morvetha-unsaved-" + stamp;
  std::string name = stem + ".map";
  // The first name has no number, so counting starts at 2: a second map in the same second ends in
  // "-2.map".
  for (int n = 2; NameTaken(name); ++n) name = stem + "-" + std::to_string(n) + ".map";
  return name;
}

void KeepUnsavedAssignments(const EditorState& editor, const std::string& folder, std::ostream& err) {
  // Contents are compared, so an assignment changed and then set back writes no file.
  if (editor.AssignmentTable == editor.keptAssignments) return;
  const std::time_t now = std::time(nullptr);
  std::tm when{};
  localtime_r(&now, &when);
  const std::string name = FreeUnsavedMapName(folder, when);
  const std::string text = MapText(editor.AssignmentTable, when);
  try {
    WriteFileWhole(name, {}, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    err << "MORVETHA: the unsaved assignments are kept in " << name << "; \"morvetha " << name << "\" continues them\n";
  } catch (const PlatformError& failure) {
    // A PlatformError ends here as a message instead of reaching the caller.
    err << "MORVETHA: the unsaved assignments are lost: " << name << ": " << failure.what() << "\n";
  }
}

}  // namespace morvetha

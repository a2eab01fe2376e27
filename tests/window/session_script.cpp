/*
 * Turns a session file into the list of steps that a test runs. ReadSession splits a line into its
 * first word and the rest, and ReadStep checks the rest for that verb and builds the step, with
 * KeyNamed and Substituted supplying keys and text. The helpers throw without saying where;
 * ReadSession adds file and line, so reading stops at the first bad line.
 */
#include "session_script.h"

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace morvetha::testing {
namespace {

struct NamedKey {
  std::string_view name;
  HostKey key;
};

constexpr HostKey Extended(std::uint8_t scan) { return {HostKey::Kind::Extended, scan}; }
constexpr HostKey Character(std::uint8_t code) { return {HostKey::Kind::Character, code}; }

// What the window host makes of each key: PC scan codes for the extended
// keys, control characters for the others.
constexpr std::array kNamedKeys = {
    NamedKey{"F1", Extended(59)},       NamedKey{"F2", Extended(60)},
    NamedKey{"F3", Extended(61)},       NamedKey{"F4", Extended(62)},
    NamedKey{"F5", Extended(63)},       NamedKey{"F6", Extended(64)},
    NamedKey{"F7", Extended(65)},       NamedKey{"F8", Extended(66)},
    NamedKey{"F9", Extended(67)},       NamedKey{"F10", Extended(68)},
    NamedKey{"Home", Extended(71)},     NamedKey{"Up", Extended(72)},
    NamedKey{"Page_Up", Extended(73)},  NamedKey{"Left", Extended(75)},
    NamedKey{"Right", Extended(77)},    NamedKey{"End", Extended(79)},
    NamedKey{"Down", Extended(80)},     NamedKey{"Page_Down", Extended(81)},
    NamedKey{"alt+s", Extended(31)},    NamedKey{"Return", Character(13)},
    NamedKey{"Escape", Character(27)},  NamedKey{"BackSpace", Character(8)},
    NamedKey{"ctrl+c", Character(3)},
};

// Names must match exactly, upper and lower case included; an unknown one throws, so a misspelt
// key is not passed over.
HostKey KeyNamed(std::string_view name) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  throw std::invalid_argument("no key named \"" + std::string(name) + "\"");
}

std::string Substituted(std::string text, const std::string& library) {
  constexpr std::string_view kLibrary = "$LIBRARY";
  // The search goes on behind the inserted text, so a folder name that itself holds $LIBRARY is
  // not replaced again without end.
  for (std::size_t at = text.find(kLibrary); at != std::string::npos;
       at = text.find(kLibrary, at + library.size())) {
    text.replace(at, kLibrary.size(), library);
  }
  return text;
}

SessionStep ReadStep(const std::string& verb, const std::string& rest, int line, const std::string& library) {
  // Splits at blanks, so a file name given to `saved` or `absent` can hold none; `type` takes
  // `rest` whole and keeps its blanks.
  std::istringstream words(rest);
  std::string word;
  if (verb == "type") {
    if (rest.empty()) throw std::invalid_argument("nothing to type");
    return {SessionStep::Kind::Type, line, Substituted(rest, library), {}, {}};
  }
  if (verb == "key") {
    SessionStep step{SessionStep::Kind::Key, line, {}, {}, {}};
    while (words >> word) step.keys.push_back(KeyNamed(word));
    if (step.keys.empty()) throw std::invalid_argument("no key named");
    return step;
  }
  if (verb == "frame") {
    if (!rest.empty()) throw std::invalid_argument("frame takes nothing");
    return {SessionStep::Kind::Frame, line, {}, {}, {}};
  }
  if (verb == "saved" || verb == "absent") {
    SessionStep step{verb == "saved" ? SessionStep::Kind::Saved : SessionStep::Kind::Absent, line, {}, {}, {}};
    if (!(words >> step.text)) throw std::invalid_argument(verb + " needs a file name");
    while (words >> word) {
      if (step.kind == SessionStep::Kind::Absent) throw std::invalid_argument("absent takes one name");
      // stoi throws on a word that does not begin with a number or is too large for an int, and
      // ReadSession reports that like the other errors.
      step.symbols.push_back(std::stoi(word));
    }
    return step;
  }
  throw std::invalid_argument("no step \"" + verb + "\"");
}

}  // namespace

std::vector<SessionStep> ReadSession(const std::filesystem::path& file, const std::string& library) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::vector<SessionStep> steps;
  std::string text;
  // Skipped lines are counted too, so `line` is the true place in the file.
  for (int line = 1; std::getline(in, text); ++line) {
    if (text.empty() || text[0] == '#') continue;
    const std::size_t blank = text.find(' ');
    const std::string verb = text.substr(0, blank);
    // Only the first blank is dropped, so a second one after `type` is typed. On a line without a
    // blank, the substr above has already taken the whole line as the verb.
    const std::string rest = blank == std::string::npos ? "" : text.substr(blank + 1);
    try {
      steps.push_back(ReadStep(verb, rest, line, library));
    } catch (const std::exception& failure) {
      throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + failure.what());
    }
  }
  return steps;
}

}  // namespace morvetha::testing

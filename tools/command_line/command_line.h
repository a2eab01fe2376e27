#pragma once
// The command line every program of the project shares.
//
// - `--help` and `-h` print the usage on standard output: exit 0.
// - `--version` prints "NAME VERSION": exit 0.
// - An option the program does not know: "NAME: unknown option --x", then
//   the usage, on standard error: exit 2. So is an option without its
//   value ("NAME: --x needs a value") and a wrong number of operands.
// - "--" ends the options; everything after it, and a lone "-", is an
//   operand.
//
// ParseCommandLine returns the exit status when the program ends there,
// nothing when it goes on with the parsed line.

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvetha::cli {

struct Option {
  std::string_view name;  // with its dashes: "--svg"
  bool takesValue = false;
};

struct Program {
  std::string_view name;   // "morvetha-fontcheck"
  std::string_view usage;  // the whole text, ending in a line end
  std::span<const Option> options;
  std::size_t minOperands = 0;
  std::size_t maxOperands = 0;
};

struct ParsedLine {
  std::vector<std::string> operands;
  std::vector<std::pair<std::string, std::string>> options;  // in order; "" for a flag

  bool Has(std::string_view name) const;
  // The value of the option's last appearance.
  std::optional<std::string> Value(std::string_view name) const;
};

std::optional<int> ParseCommandLine(const Program& program, std::span<const std::string_view> arguments,
                                    ParsedLine& line, std::ostream& out, std::ostream& err);

// The arguments of main, without the program's own name.
std::vector<std::string_view> Arguments(int argc, char** argv);

}  // namespace morvetha::cli

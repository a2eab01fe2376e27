/*
 * Splits a program's arguments into operands and options, checked against the options and operand
 * counts the program declares. Arguments drops the program name, ParseCommandLine fills a
 * ParsedLine or returns the exit status that ends the program, and Has and Value then look options
 * up by name.
 */
#include "tools/command_line/command_line.h"

#include <algorithm>

namespace morvetha::cli {

namespace {

int UsageError(const Program& program, const std::string& what, std::ostream& err) {
  if (!what.empty()) err << program.name << ": " << what << "\n";
  err << program.usage;
  return 2;
}

}  // namespace

bool ParsedLine::Has(std::string_view name) const {
  return std::any_of(options.begin(), options.end(), [name](const auto& option) { return option.first == name; });
}

// Searches from the back, so the last appearance wins. A flag that was given yields an empty
// string, an option that was not given yields nothing.
std::optional<std::string> ParsedLine::Value(std::string_view name) const {
  for (auto option = options.rbegin(); option != options.rend(); ++option) {
    if (option->first == name) return option->second;
  }
  return std::nullopt;
}

std::optional<int> ParseCommandLine(const Program& program, std::span<const std::string_view> arguments,
                                    ParsedLine& line, std::ostream& out, std::ostream& err) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    const bool isOption = !optionsEnded && argument.size() > 1 && argument.front() == '-';
    if (!isOption) {
      line.operands.emplace_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    // Acts as soon as it is reached: later arguments and the operand count go unchecked, but an
    // unknown option before it has already ended in status 2.
    if (argument == "--help" || argument == "-h") {
      out << program.usage;
      return 0;
    }
    if (argument == "--version") {
      out << program.name << ' ' << MORVETHA_VERSION << "\n";
      return 0;
    }
    // The whole argument must match, so "--rows=5" is unknown while "--rows 5" is accepted.
    const auto known = std::find_if(program.options.begin(), program.options.end(),
                                    [argument](const Option& option) { return option.name == argument; });
    if (known == program.options.end()) {
      return UsageError(program, "unknown option " + std::string(argument), err);
    }
    if (!known->takesValue) {
      line.options.emplace_back(argument, "");
    } else if (i + 1 < arguments.size()) {
      // The next argument is taken as it stands, even with a leading dash: "--rows --columns"
      // gives --rows the value "--columns".
      line.options.emplace_back(argument, arguments[++i]);
    } else {
      return UsageError(program, std::string(argument) + " needs a value", err);
    }
  }
  if (line.operands.size() < program.minOperands || line.operands.size() > program.maxOperands) {
    return UsageError(program, "", err);
  }
  return std::nullopt;
}

// The views point into argv. With an argc of 0 the min keeps the start from passing the end, and
// the result is empty.
std::vector<std::string_view> Arguments(int argc, char** argv) {
  return {argv + std::min(argc, 1), argv + argc};
}

}  // namespace morvetha::cli

/*
 * Reads test cases written as "key: value" lines, separated by blank lines, into HostileCase
 * records, and prepares their command lines. ParseHostileCases splits the lines and hands each one
 * after a case's first to Take, which fills the newest case; a second pass then checks each case
 * as a whole. Mistakes in the text are kept in the case's fault, so that one bad case does not
 * stop the others. SplitRun and Expand work on plain strings and share no state with the parser.
 */
#include "hostile_case.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace vantole {

namespace {

// A count of digits only, or -1.
int Number(const std::string& value) {
  // At most 8 digits, so that std::stoi cannot overflow an int and throw.
  return value.find_first_not_of("0123456789") == std::string::npos && !value.empty() &&
                 value.size() < 9
             ? std::stoi(value)
             : -1;
}

// The text of a "stdin:" value: \n, \r, \t, \\ and \xHH stand for their bytes, and \{N} makes
// the byte before it N in all.
std::string Unescaped(const std::string& value, std::string& fault) {
  std::string bytes;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash at the very end has nothing to escape and stands for itself.
    if (value[i] != '\\' || i + 1 == value.size()) {
      bytes += value[i];
      continue;
    }
    const char escape = value[++i];
    if (escape == 'n') {
      bytes += '\n';
    } else if (escape == 'r') {
      bytes += '\r';
    } else if (escape == 't') {
      bytes += '\t';
    } else if (escape == '\\') {
      bytes += '\\';
    } else if (const std::size_t close = value.find('}', i);
               escape == '{' && !bytes.empty() && close != std::string::npos &&
               Number(value.substr(i + 1, close - i - 1)) > 0) {
      // One of the N bytes is already there: "a\{5}" appends four more. Only bytes of the same
      // value count, so the repeat cannot begin a second "stdin:" line.
      bytes.append(Number(value.substr(i + 1, close - i - 1)) - 1, bytes.back());
      i = close;
    } else if (escape == 'x' && i + 2 < value.size() &&
               std::isxdigit(static_cast<unsigned char>(value[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(value[i + 2]))) {
      bytes += static_cast<char>(std::stoi(value.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      // Scanning goes on without the escape, so of several unknown ones the last is reported.
      fault = "unknown escape \\" + std::string(1, escape);
    }
  }
  return bytes;
}

void Take(HostileCase& c, const std::string& key, const std::string& value) {
  if (key == "setup") {
    c.setup = value;
  } else if (key == "run") {
    c.run = value;
  } else if (key == "stdin") {
    // Repeated "stdin:" lines are joined with nothing between them; a line end has to be written
    // as \n.
    c.input += Unescaped(value, c.fault);
  } else if (key == "memory") {
    c.memory_kib = Number(value);
    if (c.memory_kib <= 0) c.fault = "memory: is a number of KiB";
  } else if (key == "terminal") {
    c.on_terminal = true;
    c.ready = value;
  } else if (key == "screen") {
    c.screens.push_back(value);
  } else if (key == "signal") {
    c.signal = value;
  } else if (key == "exit") {
    // A value that is not a number becomes -1, which the checks at the end of ParseHostileCases
    // report.
    c.exit_code = Number(value);
  } else if (key == "stderr") {
    c.messages.push_back(value);
  } else if (key == "stdout") {
    c.output.push_back(value);
  } else if (key == "after") {
    c.after = value;
  } else {
    // A "case:" line inside an open case ends up here as well, so a missing blank line between
    // cases is noticed.
    c.fault = "unknown key " + key;
  }
}

}  // namespace

std::vector<HostileCase> ParseHostileCases(const std::string& text) {
  std::vector<HostileCase> cases;
  std::istringstream lines(text);
  bool open = false;
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // A comment line does not close the open case, unlike a blank one.
    if (line.starts_with('#')) continue;
    if (line.empty()) {
      open = false;
      continue;
    }
    const std::size_t colon = line.find(':');
    const std::string key = line.substr(0, colon);
    // For "exit: 0" the colon is at 4 and the value starts at 6. A line without a colon is all
    // key, with an empty value.
    const std::size_t start = colon == std::string::npos ? line.size() : colon + 1;
    const std::string value =
        line.substr(std::min(line.find_first_not_of(' ', start), line.size()));
    // A wrong first line still opens a case, to carry the fault and to take the lines that follow.
    if (!open) {
      HostileCase& c = cases.emplace_back();
      c.line = number;
      if (key == "case") c.name = value;
      if (key != "case") c.fault = "a case begins with \"case:\"";
      open = true;
      continue;
    }
    Take(cases.back(), key, value);
  }
  std::vector<std::string> names;
  for (HostileCase& c : cases) {
    if (c.fault.empty() && (c.run.empty() || c.exit_code < 0)) c.fault = "no run: or exit:";
    if (c.fault.empty() && !c.on_terminal && !(c.screens.empty() && c.signal.empty())) {
      c.fault = "screen: and signal: need terminal:";
    }
    if (std::ranges::count(names, c.name)) {
      c.fault = "a case of the same name comes earlier";
      c.name += " at line " + std::to_string(c.line);
    }
    names.push_back(c.name);
  }
  return cases;
}

RunLine SplitRun(const std::string& run) {
  constexpr char kNameCharacters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
  RunLine line;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(run.find(' ', start), run.size());
    const std::string word = run.substr(start, end - start);
    const std::size_t equals = word.find('=');
    const bool assignment = equals != std::string::npos && equals > 0 &&
                            word.find_first_not_of(kNameCharacters) == equals;
    // "A=1 B=2 prog x" gives the assignments "A=1 B=2", the program "prog" and the arguments " x",
    // with their leading space. The last word is the program even if it looks like an assignment.
    if (!assignment || end == run.size()) {
      line.program = word;
      line.arguments = run.substr(end);
      return line;
    }
    line.assignments += (line.assignments.empty() ? "" : " ") + word;
    start = end + 1;
  }
}

std::string Expand(std::string value,
                   const std::vector<std::pair<std::string, std::string>>& names) {
  // Names are replaced in order, so a replacement may hold the placeholder of a later name and
  // have it expanded too.
  for (const auto& [name, replacement] : names) {
    const std::string placeholder = "{" + name + "}";
    for (std::size_t at = 0; (at = value.find(placeholder, at)) != std::string::npos;) {
      value.replace(at, placeholder.size(), replacement);
      // Stepping over the inserted text keeps a replacement that contains its own placeholder from
      // looping forever.
      at += replacement.size();
    }
  }
  return value;
}

}  // namespace vantole

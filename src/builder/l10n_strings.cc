/*
 * Takes the translated values out of Fluent, .properties and DTD text and reduces them to running
 * text. L10nFormatOf picks the format from the file name, and ExtractL10nStrings hands the text to
 * the matching extractor. The extractors pass over values whose keys name keyboard keys and send
 * the rest through AddCleaned. Fluent values are cleaned line by line, so an expression that spans
 * lines reaches CleanL10nString in pieces.
 */
#include "builder/l10n_strings.h"

#include <cctype>

#include "text/trim_blanks.h"
#include "text/utf8.h"

namespace vantole {

namespace {

// Empty lines are visited too, but a newline at the very end of the text gives no extra line.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    visit(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

// The endings must be given in lower case, since only the name's tail is lowered: "open.AccessKey"
// matches "accesskey".
bool EndsWithAny(std::string_view name, std::initializer_list<std::string_view> endings) {
  for (const std::string_view ending : endings) {
    if (name.size() >= ending.size()) {
      std::string lower(name.substr(name.size() - ending.size()));
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lower == ending) return true;
    }
  }
  return false;
}

// Keys whose values are single keys of the keyboard, not text.
bool IsKeyName(std::string_view key) {
  return EndsWithAny(TrimBlanks(key), {"accesskey", "commandkey", ".key", "key2", "keycode"});
}

void AddCleaned(std::vector<std::string>& out, std::string_view value) {
  std::string cleaned = CleanL10nString(value);
  // Blanks left by placeholders are not text: "{$name}" cleans to a single blank and is dropped.
  if (TrimBlanks(cleaned).empty()) return;
  out.push_back(std::move(cleaned));
}

void ExtractFluent(std::string_view text, std::vector<std::string>& out) {
  ForEachLine(text, [&](std::string_view raw) {
    // Taken from the raw line, as trimming loses the indentation that tells a continued value from
    // a new message.
    const bool indented = !raw.empty() && (raw.front() == ' ' || raw.front() == '\t');
    std::string_view line = TrimBlanks(raw);
    if (line.empty() || line.front() == '#') return;
    if (!indented || line.front() == '.') {
      const std::size_t equals = line.find('=');
      // An unindented line without an equals sign, such as a lone closing brace, holds no value.
      if (equals == std::string_view::npos) return;
      if (IsKeyName(line.substr(0, equals))) return;
      line = line.substr(equals + 1);
    } else if (line.front() == '[' || line.starts_with("*[")) {
      // A variant gives what follows its bracket: "*[other] tệp" leaves " tệp".
      const std::size_t close = line.find(']');
      if (close == std::string_view::npos) return;
      line = line.substr(close + 1);
    }
    AddCleaned(out, line);
  });
}

// A .properties value with its escapes read; \n and \t become blanks.
std::string Unescape(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash that ends the value has nothing to escape and stays as it is.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char next = value[++i];
    if (next == 'u' && i + 4 < value.size()) {
      char32_t c = 0;
      bool hex = true;
      for (std::size_t k = 1; k <= 4; ++k) {
        const char h = value[i + k];
        hex = hex && std::isxdigit(static_cast<unsigned char>(h));
        c = c * 16 +
            static_cast<char32_t>(std::isdigit(static_cast<unsigned char>(h))
                                      ? h - '0'
                                      : std::tolower(static_cast<unsigned char>(h)) - 'a' + 10);
      }
      // With a digit that is not hexadecimal the sum is discarded, and the u is kept as a plain
      // character below.
      if (hex) {
        AppendUtf8(out, c);
        i += 4;
        continue;
      }
    }
    out += next == 'n' || next == 't' || next == 'r' ? ' ' : next;
  }
  return out;
}

void ExtractProperties(std::string_view text, std::vector<std::string>& out) {
  std::string pending;  // a value continued by a backslash at the line's end
  // Set while the value of a keyboard key runs over several lines; `pending` stays empty then and
  // cannot show that a value is open.
  bool skipping = false;
  ForEachLine(text, [&](std::string_view raw) {
    std::string_view line = TrimBlanks(raw);
    const bool continued = !line.empty() && line.back() == '\\';
    if (continued) line.remove_suffix(1);
    if (pending.empty() && !skipping) {
      if (line.empty() || line.front() == '#' || line.front() == '!') return;
      const std::size_t separator = line.find_first_of("=:");
      if (separator == std::string_view::npos) return;
      skipping = IsKeyName(line.substr(0, separator));
      line = line.substr(separator + 1);
    }
    if (!skipping) pending += line;
    if (continued) return;
    // Escapes are read once the value is whole. "a=Mở \" followed by an indented "tệp" gives "Mở
    // tệp", as the next line's indentation is trimmed.
    if (!skipping) AddCleaned(out, Unescape(pending));
    pending.clear();
    skipping = false;
  });
}

void ExtractDtd(std::string_view text, std::vector<std::string>& out) {
  constexpr std::string_view kEntity = "<!ENTITY";
  for (std::size_t at = text.find(kEntity); at != std::string_view::npos;
       at = text.find(kEntity, at + 1)) {
    std::size_t name_start = at + kEntity.size();
    while (name_start < text.size() && std::isspace(static_cast<unsigned char>(text[name_start]))) {
      ++name_start;
    }
    const std::size_t name_end = text.find_first_of(" \t\r\n", name_start);
    // A declaration that breaks off ends the search; the strings found before it stay in `out`.
    if (name_end == std::string_view::npos) return;
    const std::size_t open = text.find_first_of("\"'", name_end);
    if (open == std::string_view::npos) return;
    // The value ends at the kind of quote that opened it, so a value in single quotes may hold
    // double ones.
    const std::size_t close = text.find(text[open], open + 1);
    if (close == std::string_view::npos) return;
    if (!IsKeyName(text.substr(name_start, name_end - name_start))) {
      AddCleaned(out, text.substr(open + 1, close - open - 1));
    }
    // The search goes on after the closing quote, so "<!ENTITY" inside a value does not start a
    // declaration.
    at = close;
  }
}

}  // namespace

// The match is case-sensitive, and `format` keeps its old value when the result is false.
bool L10nFormatOf(std::string_view file_name, L10nFormat& format) {
  if (file_name.ends_with(".ftl")) {
    format = L10nFormat::kFluent;
  } else if (file_name.ends_with(".properties")) {
    format = L10nFormat::kProperties;
  } else if (file_name.ends_with(".dtd")) {
    format = L10nFormat::kDtd;
  } else {
    return false;
  }
  return true;
}

std::vector<std::string> ExtractL10nStrings(std::string_view text, L10nFormat format) {
  std::vector<std::string> out;
  if (format == L10nFormat::kFluent) ExtractFluent(text, out);
  if (format == L10nFormat::kProperties) ExtractProperties(text, out);
  if (format == L10nFormat::kDtd) ExtractDtd(text, out);
  return out;
}

// One pass, in which `i` jumps over what is taken out. Markup and placeholders leave a blank so
// that the words around them do not join: "a<br>b" becomes "a b".
std::string CleanL10nString(std::string_view value) {
  std::string out;
  // A depth rather than a flag, since expressions nest: in "{ $n -> {$m} } tệp" the text resumes
  // after the outer brace.
  int braces = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '{') {
      ++braces;
      out += ' ';
    } else if (c == '}') {
      // One with no opening here closes a select expression begun on an earlier line.
      if (braces > 0) --braces;
    } else if (braces > 0) {
      continue;
    } else if (c == '<') {
      // Without a closing bracket the rest of the value is dropped: "a < b" leaves "a ".
      const std::size_t close = value.find('>', i);
      if (close == std::string_view::npos) break;
      i = close;
      out += ' ';
    } else if (c == '&') {
      // An entity reference (&brandShortName; &amp;) or an access key's ampersand.
      std::size_t end = i + 1;
      while (end < value.size() && (std::isalnum(static_cast<unsigned char>(value[end])) ||
                                    value[end] == '.' || value[end] == '#' || value[end] == '-')) {
        ++end;
      }
      // Without the semicolon only the ampersand goes, with no blank, and the letters are read
      // again as text: "&File" becomes "File".
      if (end < value.size() && value[end] == ';') {
        i = end;
        out += ' ';
      }
    } else if (c == '%') {
      // %S, %1$S, %d, %@, %%.
      std::size_t end = i + 1;
      // Steps over the argument number, so that "%1$S" is judged by its S.
      while (end < value.size() &&
             (std::isdigit(static_cast<unsigned char>(value[end])) || value[end] == '$')) {
        ++end;
      }
      if (end < value.size() && (std::isalpha(static_cast<unsigned char>(value[end])) ||
                                 value[end] == '%' || value[end] == '@')) {
        i = end;
        out += ' ';
      } else {
        // A percent sign with no letter, % or @ after it, as at the end of "100%", is text.
        out += c;
      }
    } else if (c == '#' && i + 1 < value.size() &&
               std::isdigit(static_cast<unsigned char>(value[i + 1]))) {
      ++i;
      out += ' ';
    } else if (c == '$' && i + 1 < value.size() &&
               std::isalpha(static_cast<unsigned char>(value[i + 1]))) {
      while (i + 1 < value.size() && std::isalnum(static_cast<unsigned char>(value[i + 1]))) ++i;
      // The name ends at the first character that is neither letter nor digit. "$5" does not come
      // here, as a letter must follow the dollar sign.
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace vantole

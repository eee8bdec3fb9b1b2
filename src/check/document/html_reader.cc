#include "check/document/html_reader.h"

#include <algorithm>
#include <span>
#include <string>

#include "check/document/entities.h"

namespace vantole {

namespace {

// Elements whose text is never prose.
constexpr std::string_view kRawElements[] = {"script", "style",    "pre",     "code", "textarea",
                                             "kbd",    "samp",     "var",     "svg",  "math",
                                             "xmp",    "template", "noscript"};

// Elements that sit inside a line of text.
constexpr std::string_view kInlineElements[] = {
    "a",      "abbr",   "b",   "bdi", "bdo",  "cite", "data", "del",   "dfn",
    "em",     "font",   "i",   "ins", "mark", "q",    "s",    "small", "span",
    "strike", "strong", "sub", "sup", "time", "tt",   "u",    "wbr"};

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string LowerName(std::string_view text, std::size_t& at) {
  std::string name;
  while (at < text.size() && (IsAsciiLetter(text[at]) || (text[at] >= '0' && text[at] <= '9') ||
                              text[at] == '-' || text[at] == ':')) {
    name += static_cast<char>(text[at] | (IsAsciiLetter(text[at]) ? 0x20 : 0));
    ++at;
  }
  return name;
}

bool IsOneOf(std::string_view name, std::span<const std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The offset past the '>' that ends the tag whose attributes start at `at`, quotes respected;
// the end of the text when none does. Tells whether the tag closes itself.
std::size_t TagEnd(std::string_view text, std::size_t at, bool& self_closing) {
  char quote = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      self_closing = at > 0 && text[at - 1] == '/';
      return at + 1;
    }
  }
  return text.size();
}

// The offset past "</name ...>" at or after `at`, case aside; the end of the text when it is
// missing.
std::size_t PastClosingTag(std::string_view text, std::size_t at, std::string_view name) {
  for (std::size_t open = text.find("</", at); open != std::string_view::npos;
       open = text.find("</", open + 2)) {
    std::size_t after = open + 2;
    if (LowerName(text, after) != name) continue;
    bool ignored = false;
    return TagEnd(text, after, ignored);
  }
  return text.size();
}

// The offset past the markup that starts with '<' at `at`, or `at` when the '<' is text;
// `joins` tells whether the markup keeps the words around it in one phrase.
std::size_t PastMarkup(std::string_view text, std::size_t at, bool& joins) {
  joins = false;
  const std::string_view rest = text.substr(at);
  if (rest.starts_with("<!--")) {
    const std::size_t end = text.find("-->", at + 4);
    return end == std::string_view::npos ? text.size() : end + 3;
  }
  if (rest.starts_with("<![CDATA[")) {
    const std::size_t end = text.find("]]>", at + 9);
    return end == std::string_view::npos ? text.size() : end + 3;
  }
  bool ignored = false;
  if (rest.starts_with("<!") || rest.starts_with("<?")) return TagEnd(text, at + 2, ignored);
  const bool closing = rest.starts_with("</");
  std::size_t after = at + (closing ? 2 : 1);
  if (after >= text.size() || !IsAsciiLetter(text[after])) return at;
  const std::string name = LowerName(text, after);
  bool self_closing = false;
  const std::size_t end = TagEnd(text, after, self_closing);
  joins = IsOneOf(name, kInlineElements);
  if (!closing && !self_closing && IsOneOf(name, kRawElements)) {
    return PastClosingTag(text, end, name);
  }
  return end;
}

}  // namespace

CheckableText ReadHtml(std::string_view text, std::size_t begin) {
  CheckableBuilder out(text);
  std::size_t copied_from = begin;
  for (std::size_t at = begin; at < text.size();) {
    while (at < text.size() && text[at] != '<' && text[at] != '&') ++at;
    if (at == text.size()) break;
    bool joins = false;
    std::size_t past = at;
    std::optional<DecodedEntity> entity;
    if (text[at] == '<') {
      past = PastMarkup(text, at, joins);
    } else if ((entity = DecodeEntity(text.substr(at)))) {
      past = at + entity->length;
    }
    if (past == at) {
      ++at;
      continue;
    }
    out.Copy(copied_from, at);
    if (entity) {
      out.Put(entity->text, at, past);
    } else if (!joins) {
      out.Break(at);
    }
    copied_from = at = past;
  }
  out.Copy(copied_from, text.size());
  return std::move(out).Finish();
}

}  // namespace vantole

/*
 * Walks a TeX document once, front to back, and hands its prose to a CheckableBuilder. Read copies
 * the plain stretches between markup characters; at a markup character it moves at_ past the
 * markup, through the command and math methods where needed, and puts a replacement, breaks the
 * phrase or adds nothing. at_ is the next byte to read and copied_from_ the start of the text not
 * yet copied, so plain text has to be flushed before at_ moves over markup. The const helpers only
 * work out offsets and letters, which their callers then use.
 */
#include "check/document/tex_reader.h"

#include <algorithm>
#include <optional>
#include <string>

#include "text/nfc.h"
#include "text/utf8.h"

namespace vantole {

namespace {

// Accents within accents deeper than this are taken for broken markup.
constexpr int kDeepestAccent = 4;

struct Accent {
  std::string_view command;
  char32_t mark;  // the combining mark
};
// No name here may also be in kLetters: DecodeLetter searches that table first and would never
// reach the accent.
constexpr Accent kAccents[] = {{"`", 0x300}, {"'", 0x301}, {"^", 0x302}, {"~", 0x303},
                               {"=", 0x304}, {"u", 0x306}, {".", 0x307}, {"\"", 0x308},
                               {"h", 0x309}, {"r", 0x30A}, {"H", 0x30B}, {"v", 0x30C},
                               {"d", 0x323}, {"c", 0x327}, {"k", 0x328}, {"b", 0x331}};

// \i and \j give plain dotted letters so that an accent over them can compose: \'{\i} becomes i
// with U+0301, then í.
constexpr std::pair<std::string_view, std::string_view> kLetters[] = {
    {"ohorn", "ơ"}, {"OHORN", "Ơ"}, {"uhorn", "ư"}, {"UHORN", "Ư"}, {"dj", "đ"},
    {"DJ", "Đ"},    {"i", "i"},     {"j", "j"},     {"ss", "ß"},    {"o", "ø"},
    {"O", "Ø"},     {"ae", "æ"},    {"AE", "Æ"}};

// Commands that only change the look of the text they stand in.
constexpr std::string_view kFormatting[] = {
    "textbf",  "textit",  "emph",       "textsl",    "textsc",  "textrm",    "textsf", "texttt",
    "textup",  "textmd",  "textnormal", "underline", "uline",   "mbox",      "text",   "bf",
    "it",      "em",      "sl",         "sc",        "rm",      "sf",        "tt",     "bfseries",
    "itshape", "scshape", "slshape",    "mdseries",  "upshape", "normalfont"};

// Commands whose first arguments are never prose (names, keys, lengths, math); how many.
constexpr std::pair<std::string_view, int> kNameArguments[] = {{"label", 1},
                                                               {"ref", 1},
                                                               {"eqref", 1},
                                                               {"pageref", 1},
                                                               {"autoref", 1},
                                                               {"cref", 1},
                                                               {"cite", 1},
                                                               {"citep", 1},
                                                               {"citet", 1},
                                                               {"nocite", 1},
                                                               {"url", 1},
                                                               {"href", 1},
                                                               {"usepackage", 1},
                                                               {"RequirePackage", 1},
                                                               {"documentclass", 1},
                                                               {"includegraphics", 1},
                                                               {"input", 1},
                                                               {"include", 1},
                                                               {"bibliography", 1},
                                                               {"bibliographystyle", 1},
                                                               {"addbibresource", 1},
                                                               {"hspace", 1},
                                                               {"vspace", 1},
                                                               {"pagestyle", 1},
                                                               {"thispagestyle", 1},
                                                               {"color", 1},
                                                               {"textcolor", 1},
                                                               {"hyperref", 1},
                                                               {"geometry", 1},
                                                               {"setlength", 2},
                                                               {"setcounter", 2},
                                                               {"addtocounter", 2},
                                                               {"newcommand", 2},
                                                               {"renewcommand", 2},
                                                               {"providecommand", 2},
                                                               {"newtheorem", 2},
                                                               {"newenvironment", 3},
                                                               {"renewenvironment", 3},
                                                               {"definecolor", 3},
                                                               {"ensuremath", 1}};

// Environments whose body is never prose.
constexpr std::string_view kRawEnvironments[] = {
    "verbatim", "verbatim*", "Verbatim", "lstlisting", "minted",      "comment",
    "equation", "equation*", "align",    "align*",     "gather",      "gather*",
    "multline", "multline*", "eqnarray", "eqnarray*",  "math",        "displaymath",
    "flalign",  "flalign*",  "alignat",  "alignat*",   "tikzpicture", "filecontents"};

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The characters that start markup or stand for something else.
bool IsSpecial(char c) {
  // All of these are ASCII, and no byte of a longer UTF-8 character is, so Read can look for them
  // byte by byte without stopping inside a character.
  return c == '%' || c == '\\' || c == '$' || c == '{' || c == '}' || c == '~' || c == '&';
}

// Searches a table row by row and gives its end when nothing matches. The shape of the row decides
// what is compared: an accent's command, a pair's first, or the row itself.
template <typename Table, typename Key>
auto Find(const Table& table, Key key) {
  return std::find_if(std::begin(table), std::end(table), [&](const auto& row) {
    if constexpr (requires { row.command; }) {
      return row.command == key;
    } else if constexpr (requires { row.first; }) {
      return row.first == key;
    } else {
      return row == key;
    }
  });
}

template <typename Table, typename Key>
bool Has(const Table& table, Key key) {
  return Find(table, key) != std::end(table);
}

// A decoded letter and the offset just past the markup that wrote it.
struct Decoded {
  std::string text;
  std::size_t end;
};

class TexReader {
 public:
  // The document is kept whole even when reading starts at `begin`, so every offset counts from
  // its first byte.
  TexReader(std::string_view document, std::size_t begin)
      : doc_(document), out_(document), at_(begin), copied_from_(begin) {}

  // Only for a temporary, since it moves the builder out at the end and the reader cannot be used
  // again.
  CheckableText Read() && {
    while (at_ < doc_.size()) {
      while (at_ < doc_.size() && !IsSpecial(doc_[at_])) ++at_;
      if (at_ == doc_.size()) break;
      Flush();
      switch (doc_[at_]) {
        case '%':
          // Stops before the line break, which is then copied as plain text. Without one,
          // find_first_of gives npos, and the minimum is the document's end.
          at_ = std::min(doc_.find_first_of("\r\n", at_), doc_.size());
          break;
        case '\\':
          ReadCommand();
          break;
        case '$':
          SkipDollarMath();
          break;
        case '~':
          out_.Put(" ", at_, at_ + 1);
          ++at_;
          break;
        case '&':
          out_.Break(at_++);
          break;
        // Nothing is put and no phrase is broken, so a{b}c reads as abc.
        default:  // braces only group
          ++at_;
          break;
      }
      // Whatever the case passed over must not be copied by the next Flush.
      copied_from_ = at_;
    }
    // Text after the last markup has no special character behind it to set off a copy.
    at_ = doc_.size();
    Flush();
    return std::move(out_).Finish();
  }

 private:
  void Flush() { out_.Copy(copied_from_, at_); }

  // The command name of letters at `at`, or the one character there.
  std::string_view NameAt(std::size_t at) const {
    std::size_t end = at;
    while (end < doc_.size() && IsAsciiLetter(doc_[end])) ++end;
    // Takes a whole character, so that a name never ends inside one. The name is empty only at the
    // document's end.
    if (end == at && at < doc_.size()) end = at + DecodeUtf8(doc_, at).length;
    return doc_.substr(at, end - at);
  }

  std::size_t SkipBlanks(std::size_t at) const {
    while (at < doc_.size() && (doc_[at] == ' ' || doc_[at] == '\t')) ++at;
    return at;
  }

  // The offset past the group that opens with `open` at `at` (nesting counted, escapes
  // skipped), or `at` when none opens there.
  std::size_t PastGroup(std::size_t at, char open, char close) const {
    if (at >= doc_.size() || doc_[at] != open) return at;
    int depth = 0;
    for (; at < doc_.size(); ++at) {
      if (doc_[at] == '\\') {
        // Steps over the escaped byte too, so \} does not close a group nor \{ open one.
        ++at;
      } else if (doc_[at] == open) {
        ++depth;
      } else if (doc_[at] == close && --depth == 0) {
        return at + 1;
      }
    }
    // A group that never closes takes the rest of the document.
    return doc_.size();
  }

  std::size_t PastOptions(std::size_t at) const {
    // Blanks are passed only when a bracket follows them, so those before prose stay in the text.
    // In "[a] [b] x" from 0, `at` goes to 3, then 7, and stays there, before the last blank.
    for (std::size_t past; (past = PastGroup(SkipBlanks(at), '[', ']')) != SkipBlanks(at);)
      at = past;
    return at;
  }

  // The letter that the accent or letter command at `at` (its backslash) stands for.
  std::optional<Decoded> DecodeLetter(std::size_t at, int depth) const {
    // The outermost command has depth 0. Refusing one accent refuses all those around it, because
    // the empty result is handed up.
    if (depth > kDeepestAccent || at + 1 >= doc_.size()) return std::nullopt;
    const std::string_view name = NameAt(at + 1);
    const std::size_t after = at + 1 + name.size();
    if (const auto letter = Find(kLetters, name); letter != std::end(kLetters)) {
      return Decoded{std::string(letter->second), after};
    }
    const auto accent = Find(kAccents, name);
    if (accent == std::end(kAccents)) return std::nullopt;
    // An accent named by a letter may have blanks before its base, as in \d a, because they end
    // its name; one named by a symbol takes what directly follows.
    std::optional<Decoded> base =
        DecodeBase(IsAsciiLetter(name[0]) ? SkipBlanks(after) : after, depth + 1);
    if (!base) return std::nullopt;
    // The mark goes after its base, then both are composed. For \d{\^a} the inner call gives â,
    // and U+0323 added to it composes to ậ. If ToNfc gives nothing, the uncomposed pair stays.
    AppendUtf8(base->text, accent->mark);
    base->text = ToNfc(base->text).value_or(base->text);
    return base;
  }

  // What an accent stands over: a letter, a letter command, or either in braces.
  std::optional<Decoded> DecodeBase(std::size_t at, int depth) const {
    if (at >= doc_.size()) return std::nullopt;
    if (doc_[at] == '{') {
      std::optional<Decoded> inner = DecodeBase(SkipBlanks(at + 1), depth);
      if (!inner) return std::nullopt;
      inner->end = SkipBlanks(inner->end);
      // The braces must hold one letter and nothing more. \'{ab} is refused here, so ReadCommand
      // breaks the phrase at the accent and ab is read as ordinary text.
      if (inner->end >= doc_.size() || doc_[inner->end] != '}') return std::nullopt;
      ++inner->end;
      return inner;
    }
    if (doc_[at] == '\\') return DecodeLetter(at, depth);
    const Utf8Step step = DecodeUtf8(doc_, at);
    // The closing brace is refused for the sake of empty braces, as in \'{}, where no letter
    // stands under the accent.
    if (step.character == kInvalidUtf8 || step.character <= ' ' || step.character == '}') {
      return std::nullopt;
    }
    return Decoded{std::string(doc_.substr(at, step.length)), at + step.length};
  }

  // Moves at_ past the next `closing`, or to the document's end when there is none. The search
  // starts at at_, so an opening delimiter that looks the same must already be behind it.
  void SkipTo(std::string_view closing) {
    const std::size_t end = doc_.find(closing, at_);
    at_ = end == std::string_view::npos ? doc_.size() : end + closing.size();
  }

  // Skips inline code from its opening delimiter at `at_` to the next of the same character, or
  // for `braces` also in braces, as \lstinline takes it.
  void SkipInlineCode(bool braces) {
    if (at_ >= doc_.size()) return;
    if (braces && doc_[at_] == '{') {
      at_ = PastGroup(at_, '{', '}');
      return;
    }
    const std::string_view delimiter = doc_.substr(at_, DecodeUtf8(doc_, at_).length);
    // Past the opening delimiter first, or SkipTo would find that one and skip nothing.
    at_ += delimiter.size();
    SkipTo(delimiter);
  }

  void SkipDollarMath() {
    const std::size_t start = at_;
    const bool display = doc_.substr(at_).starts_with("$$");
    at_ += display ? 2 : 1;
    if (display) {
      SkipTo("$$");
    } else {
      while (at_ < doc_.size() && doc_[at_] != '$') at_ += doc_[at_] == '\\' ? 2 : 1;
      // The loop stops on the closing dollar, which is passed here. It steps over an escape as two
      // bytes, so \$ does not close the math, and a backslash at the very end can carry at_ one
      // past the document; the minimum brings it back.
      at_ = std::min(at_ + 1, doc_.size());
    }
    out_.Break(start);
  }

  void ReadCommand() {
    const std::size_t start = at_;
    // Letters and accents come before the other commands; an accent without a readable base falls
    // through and is treated like any other command.
    if (std::optional<Decoded> letter = DecodeLetter(start, 0)) {
      out_.Put(letter->text, start, letter->end);
      at_ = letter->end;
      return;
    }
    const std::string_view name = NameAt(start + 1);
    // The branches below all count on at_ being just past the name.
    at_ = start + 1 + name.size();
    // A lone backslash ends the document; name[0] below needs at least one character.
    if (name.empty()) return;
    if (!IsAsciiLetter(name[0])) {
      ReadControlSymbol(start, name[0]);
    } else if (Has(kFormatting, name)) {
      // No break here: the word goes on through the command, and \textbf{a}b reads as ab.
      at_ = PastOptions(at_);
    } else if (name == "verb" || name == "lstinline") {
      const bool listing = name == "lstinline";
      if (!listing && at_ < doc_.size() && doc_[at_] == '*') ++at_;
      if (listing) at_ = PastOptions(at_);
      SkipInlineCode(listing);
      out_.Break(start);
    } else if (name == "begin" || name == "end") {
      const std::size_t brace = SkipBlanks(at_);
      const std::size_t past = PastGroup(brace, '{', '}');
      // With {math} at 10, `past` is 16 and the name is the 4 bytes from 11. The test keeps the
      // length from wrapping below zero when no brace opens or a lone one ends the document.
      const std::string_view environment =
          past > brace + 1 ? doc_.substr(brace + 1, past - brace - 2) : std::string_view();
      at_ = PastOptions(past);
      if (name == "begin" && Has(kRawEnvironments, environment)) {
        // Looks for the \end of this very name, so the end of another environment inside does not
        // stop it, and passes that \end as well.
        SkipTo("\\end{" + std::string(environment) + "}");
      }
      out_.Break(start);
    } else {
      const auto names = Find(kNameArguments, name);
      // A command not in the table skips no arguments, so the title in \section{Title} is read as
      // text. \href skips only its first, and its second is read.
      const int skipped = names == std::end(kNameArguments) ? 0 : names->second;
      if (at_ < doc_.size() && doc_[at_] == '*') ++at_;
      at_ = PastOptions(at_);
      // Brackets may also stand between arguments: in \newcommand{\R}[1]{...} the first round
      // passes {\R} and [1], the second the body.
      for (int k = 0; k < skipped; ++k) at_ = PastOptions(PastGroup(SkipBlanks(at_), '{', '}'));
      out_.Break(start);
    }
  }

  // Handles a command named by one character that is not a letter; at_ is already past it, so a
  // case that adds nothing can just end.
  void ReadControlSymbol(std::size_t start, char symbol) {
    switch (symbol) {
      case '\\':
        out_.Put("\n", start, at_);
        // The extra space that may follow a line break, as in \\[2pt], is not prose.
        at_ = PastOptions(at_);
        break;
      case '(':
        SkipTo("\\)");
        out_.Break(start);
        break;
      case '[':
        SkipTo("\\]");
        out_.Break(start);
        break;
      case '%':
      case '&':
      case '$':
      case '#':
      case '_':
      case '{':
      case '}':
        // The symbol itself, without its backslash, is a view of its one byte in the document.
        out_.Put(std::string_view(&doc_[start + 1], 1), start, at_);
        break;
      case ',':
      case ';':
      case ':':
      case '!':
      case ' ':
      case '>':
        out_.Put(" ", start, at_);
        break;
      case '-':  // a place to hyphenate: the word goes on
        break;
      default:
        // Also reached by accents that DecodeLetter refused, and by characters beyond ASCII, of
        // which `symbol` is only the first byte.
        out_.Break(start);
        break;
    }
  }

  std::string_view doc_;
  CheckableBuilder out_;
  std::size_t at_;
  std::size_t copied_from_;
};

}  // namespace

CheckableText ReadTex(std::string_view document, std::size_t begin) {
  return TexReader(document, begin).Read();
}

}  // namespace vantole

// The text that the checker reads out of a document, with the way back to the document's bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantole {

// A run of the checkable text, from `checked` to the next piece's start, standing for the
// document's bytes [original, original + original_size): the same bytes when `copied`, otherwise
// text made from them (a decoded entity or accent, a break put in for a tag).
struct MappedPiece {
  std::size_t checked;
  std::size_t original;
  std::size_t original_size;
  bool copied;
};

struct CheckableText {
  std::string owned;                         // the text, when it is not the document's bytes
  std::optional<std::string_view> borrowed;  // the text, when it is a part of the document
  std::vector<MappedPiece> pieces;           // in order, the first at 0; none for an empty text
};

// What the checker reads.
inline std::string_view CheckedText(const CheckableText& checkable) {
  return checkable.borrowed ? *checkable.borrowed : std::string_view(checkable.owned);
}

// The document offset where checked offset `at` begins.
std::size_t OriginalBegin(const CheckableText& checkable, std::size_t at);

// The document offset just past checked bytes that end at `end`.
std::size_t OriginalEnd(const CheckableText& checkable, std::size_t end);

// Whether the checked bytes [begin, end) are the document's own bytes, in one run, so that
// changing them in the document changes nothing else.
bool IsCopied(const CheckableText& checkable, std::size_t begin, std::size_t end);

// Builds a CheckableText out of a document, piece by piece, in the document's order.
class CheckableBuilder {
 public:
  explicit CheckableBuilder(std::string_view document) : document_(document) {}

  // The document's bytes [begin, end), as they are.
  void Copy(std::size_t begin, std::size_t end);
  // `text` in place of the document's bytes [begin, end).
  void Put(std::string_view text, std::size_t begin, std::size_t end);
  // Ends the phrase, as a blank line does; markup that stands between blocks.
  void Break(std::size_t at);

  CheckableText Finish() &&;

 private:
  void Start(std::size_t original, std::size_t original_size, bool copied);

  std::string_view document_;
  CheckableText out_;
};

}  // namespace vantole

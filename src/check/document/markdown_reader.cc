#include "check/document/markdown_reader.h"

#include <md4c.h>

#include <limits>
#include <string>

#include "check/document/entities.h"

namespace vantole {

namespace {

constexpr MD_SIZE kLongestMadeText = 16;

struct MarkdownRun {
  std::string_view document;
  CheckableBuilder out;
  std::size_t last = 0;  // past the last text seen, for what md4c gives without a place
};

MarkdownRun& RunOf(void* user) {
  return *static_cast<MarkdownRun*>(user);
}

int OnBlock(MD_BLOCKTYPE, void*, void* user) {
  MarkdownRun& run = RunOf(user);
  run.out.Break(run.last);
  return 0;
}

int OnSpan(MD_SPANTYPE type, void*, void* user) {
  MarkdownRun& run = RunOf(user);
  if (type == MD_SPAN_CODE || type == MD_SPAN_LATEXMATH || type == MD_SPAN_LATEXMATH_DISPLAY) {
    run.out.Break(run.last);
  }
  return 0;
}

int OnText(MD_TEXTTYPE type, const MD_CHAR* text, MD_SIZE size, void* user) {
  MarkdownRun& run = RunOf(user);
  const std::string_view document = run.document;
  // md4c hands out most text as a part of the document; what it makes up lies elsewhere and is
  // short (a line end, U+FFFD), so that anything longer from elsewhere is taken for no text.
  const bool inside = text >= document.data() && size <= document.size() &&
                      text - document.data() <= static_cast<std::ptrdiff_t>(document.size() - size);
  if (!inside && size > kLongestMadeText) return 0;
  const std::size_t at = inside ? static_cast<std::size_t>(text - document.data()) : run.last;
  const std::size_t end = inside ? at + size : run.last;
  switch (type) {
    case MD_TEXT_NORMAL:
      if (inside) {
        run.out.Copy(at, end);
      } else {
        run.out.Put(std::string_view(text, size), at, end);
      }
      break;
    case MD_TEXT_ENTITY:
      // md4c hands out any "&name;"; one whose name HTML does not know is no reference.
      if (const std::optional<DecodedEntity> entity = DecodeEntity(std::string_view(text, size));
          entity && entity->length == size) {
        run.out.Put(entity->text, at, end);
      } else {
        run.out.Put("&", at, end);
      }
      break;
    case MD_TEXT_NULLCHAR:
      run.out.Put("\xEF\xBF\xBD", at, end);
      break;
    case MD_TEXT_BR:
    case MD_TEXT_SOFTBR:
      run.out.Put("\n", at, at);
      break;
    case MD_TEXT_HTML:
    case MD_TEXT_CODE:
    case MD_TEXT_LATEXMATH:
      break;
  }
  run.last = end;
  return 0;
}

}  // namespace

CheckableText ReadMarkdown(std::string_view document, std::size_t begin) {
  MarkdownRun run{document, CheckableBuilder(document), begin};
  // md4c counts in 32 bits; a larger document is read as plain text.
  if (document.size() - begin > std::numeric_limits<MD_SIZE>::max()) {
    run.out.Copy(begin, document.size());
    return std::move(run.out).Finish();
  }
  MD_PARSER parser{};
  parser.flags = MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH | MD_FLAG_TASKLISTS |
                 MD_FLAG_PERMISSIVEURLAUTOLINKS | MD_FLAG_PERMISSIVEEMAILAUTOLINKS;
  parser.enter_block = OnBlock;
  parser.leave_block = OnBlock;
  parser.enter_span = OnSpan;
  parser.leave_span = OnSpan;
  parser.text = OnText;
  md_parse(document.data() + begin, static_cast<MD_SIZE>(document.size() - begin), &parser, &run);
  return std::move(run.out).Finish();
}

}  // namespace vantole

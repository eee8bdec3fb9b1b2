/*
 * Turns a document's bytes into the text the checker reads, after choosing the format from the
 * path's extension where a caller asks for it. ReadDocument first measures the byte order mark,
 * then hands the whole document and that offset to a markup reader, so that offsets in the pieces
 * still count from the document's first byte. Text without markup is borrowed, not copied, so the
 * document's bytes must outlive the result.
 */
#include "check/document/document_format.h"

#include <algorithm>
#include <string>

#include "check/document/html_reader.h"
#include "check/document/markdown_reader.h"
#include "check/document/source_lines.h"
#include "check/document/tex_reader.h"

namespace vantole {

namespace {

constexpr std::pair<std::string_view, DocumentFormat> kExtensions[] = {
    {".md", DocumentFormat::kMarkdown}, {".markdown", DocumentFormat::kMarkdown},
    {".html", DocumentFormat::kHtml},   {".htm", DocumentFormat::kHtml},
    {".xhtml", DocumentFormat::kHtml},  {".tex", DocumentFormat::kTex},
    {".txt", DocumentFormat::kText},    {".text", DocumentFormat::kText}};

}  // namespace

std::optional<DocumentFormat> KnownFormatOfPath(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  // A '/' after the last dot means that the dot belongs to a directory: "notes.md/readme" has no
  // extension.
  if (dot == std::string_view::npos || path.find('/', dot) != std::string_view::npos) {
    return std::nullopt;
  }
  std::string extension(path.substr(dot));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  for (const auto& [known, format] : kExtensions) {
    if (known == extension) return format;
  }
  return std::nullopt;
}

DocumentFormat FormatOfPath(std::string_view path) {
  return KnownFormatOfPath(path).value_or(DocumentFormat::kText);
}

CheckableText ReadDocument(std::string_view document, DocumentFormat format) {
  const std::size_t begin = ByteOrderMarkSize(document);
  switch (format) {
    case DocumentFormat::kMarkdown:
      return ReadMarkdown(document, begin);
    case DocumentFormat::kHtml:
      return ReadHtml(document, begin);
    case DocumentFormat::kTex:
      return ReadTex(document, begin);
    case DocumentFormat::kAuto:
    case DocumentFormat::kText:
      break;
  }
  CheckableText plain;
  plain.borrowed = document.substr(begin);
  // After a 3-byte mark, 10 bytes of text give the piece {0, 3, 10, true}; an empty text must have
  // no piece.
  if (begin < document.size()) plain.pieces.push_back({0, begin, document.size() - begin, true});
  return plain;
}

}  // namespace vantole

// The kinds of document the checker reads, and reading one into checkable text.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "check/document/checkable_text.h"

namespace vantole {

enum class DocumentFormat { kAuto, kText, kMarkdown, kHtml, kTex };

// Each format by the name that vantole-check's --format and the browser's module take.
inline constexpr std::pair<std::string_view, DocumentFormat> kDocumentFormatNames[] = {
    {"text", DocumentFormat::kText},
    {"markdown", DocumentFormat::kMarkdown},
    {"html", DocumentFormat::kHtml},
    {"tex", DocumentFormat::kTex},
    {"auto", DocumentFormat::kAuto}};

// The format of the file at `path` by its extension, case aside: .md .markdown, .html .htm
// .xhtml, .tex, and text for .txt and .text; nullopt for any other.
std::optional<DocumentFormat> KnownFormatOfPath(std::string_view path);

// The same, with text for any other.
DocumentFormat FormatOfPath(std::string_view path);

// The text of the valid UTF-8 `document` that the checker reads, in `format` (not kAuto); a
// byte order mark at the start is left out. Plain text is the document's own bytes, not copied.
CheckableText ReadDocument(std::string_view document, DocumentFormat format);

}  // namespace vantole

#include "text/mark_form.h"

#include "text/nfc.h"
#include "text/utf8.h"

namespace vantole {

namespace {

bool IsCombining(char32_t c) {
  return c >= 0x300 && c < 0x370;
}

// Grave, acute, tilde, hook above and dot below: the marks of the tones.
bool IsToneMark(char32_t c) {
  return c == 0x300 || c == 0x301 || c == 0x303 || c == 0x309 || c == 0x323;
}

// `nfd` with each letter's other marks composed with it and its tone mark after them.
std::string WithToneApart(std::string_view nfd) {
  std::string out;
  std::string letter;
  std::string tone;
  const auto flush = [&] {
    out += ToNfc(letter).value_or(letter) + tone;
    letter.clear();
    tone.clear();
  };
  for (std::size_t i = 0; i < nfd.size();) {
    const Utf8Step step = DecodeUtf8(nfd, i);
    if (!IsCombining(step.character)) flush();
    (IsToneMark(step.character) ? tone : letter).append(nfd.substr(i, step.length));
    i += step.length;
  }
  flush();
  return out;
}

}  // namespace

std::string InMarkForm(std::string_view word, MarkForm form) {
  if (form == MarkForm::kComposed) return std::string(word);
  const std::string nfd = ToNfd(word).value_or(std::string(word));
  return form == MarkForm::kDecomposed ? nfd : WithToneApart(nfd);
}

std::optional<MarkForm> MarkFormOf(std::string_view bytes, std::string_view word) {
  if (bytes == word) return MarkForm::kComposed;
  for (const MarkForm form : {MarkForm::kDecomposed, MarkForm::kToneApart}) {
    if (InMarkForm(word, form) == bytes) return form;
  }
  return std::nullopt;
}

}  // namespace vantole

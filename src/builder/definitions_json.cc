// The definitions file read event by event: the parser keeps its own stack, so that no nesting
// can exhaust ours, and each event is checked against the shape and the limits as it comes.
#include <algorithm>
#include <iterator>

#include <nlohmann/json.hpp>

#include "builder/source_error.h"
#include "builder/source_file.h"
#include "builder/sources.h"

namespace vantole {

namespace {

using Json = nlohmann::json;

// An iterator over the text that also records, where the reader can see it, how far the parser
// has read: the place that a message names.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* at, const char** read) : at_(at), read_(read) {}
  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    *read_ = ++at_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const CountingIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  const char** read_;
};

class DefinitionsReader : public nlohmann::json_sax<Json> {
 public:
  // With `texts`, the definitions and examples go there in file order instead of into words.
  DefinitionsReader(std::string_view text, const std::string& name,
                    std::vector<SenseText>* texts = nullptr)
      : text_(text), name_(name), texts_(texts) {}

  std::vector<DefinedWord> Read() {
    const char* begin = text_.data();
    read_ = begin;
    const CountingIterator first(begin, &read_), last(begin + text_.size(), &read_);
    if (!Json::sax_parse(first, last, this)) {
      throw SourceError(name_ + ": " + PlaceOf(text_, failed_at_) + ": " + failure_);
    }
    return std::move(words_);
  }

  bool null() override { return Scalar(); }
  bool boolean(bool) override { return Scalar(); }
  bool number_integer(number_integer_t) override { return Scalar(); }
  bool number_unsigned(number_unsigned_t) override { return Scalar(); }
  bool number_float(number_float_t, const string_t&) override { return Scalar(); }
  bool binary(binary_t&) override { return Scalar(); }
  bool string(string_t& value) override {
    if (!Short(value) || !Scalar()) return false;
    if (depth_ != kSenseDepth || member_ == Member::kOther) return true;
    if (texts_ != nullptr) {
      texts_->push_back({member_ == Member::kExample, std::move(value)});
    } else if (member_ == Member::kDefinition) {
      words_.back().definitions.push_back(std::move(value));
    }
    return true;
  }
  bool key(string_t& value) override {
    if (!Short(value)) return false;
    if (depth_ == kWordsDepth) words_.push_back({std::move(value), {}});
    if (depth_ == kSenseDepth) {
      member_ = value == "definition" ? Member::kDefinition
                : value == "example"  ? Member::kExample
                                      : Member::kOther;
    }
    return true;
  }
  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& error) override {
    return Fail("JSON: " + WithoutLastRead(error.what()));
  }

 private:
  // Containers open around a value: the object of words, a word's array of senses, a sense.
  static constexpr std::size_t kWordsDepth = 1;
  static constexpr std::size_t kSensesDepth = 2;
  static constexpr std::size_t kSenseDepth = 3;
  enum class Member { kDefinition, kExample, kOther };

  // nlohmann's message without its prefix and the text last read, which may be any bytes.
  static std::string WithoutLastRead(std::string message) {
    const std::size_t column = message.find("column ");
    if (const std::size_t text = message.find(": ", column); text != std::string::npos) {
      message.erase(0, text + 2);
    }
    const std::size_t last_read = message.find("; last read: ");
    const std::size_t expected = message.rfind("; expected ");
    if (last_read != std::string::npos) {
      message.erase(last_read, expected == std::string::npos || expected < last_read
                                   ? std::string::npos
                                   : expected - last_read);
    }
    return message;
  }

  bool Fail(const std::string& what) {
    failure_ = what;
    // The byte last read, where the parser stopped.
    failed_at_ = std::max<std::size_t>(static_cast<std::size_t>(read_ - text_.data()), 1) - 1;
    return false;
  }

  // Whether a value of this kind may stand where the parser is; above the sense, only the shape
  // of the file may, below it anything.
  bool Fits(bool is_object, bool is_array) {
    if (depth_ == 0 && !is_object) return Fail("the text is not an object of words");
    if (depth_ == kWordsDepth && !is_array) {
      return Fail("the senses of \"" + words_.back().word + "\" are not an array");
    }
    if (depth_ == kSensesDepth && !is_object) {
      return Fail("a sense of \"" + words_.back().word + "\" is not an object");
    }
    return true;
  }
  bool Scalar() { return Fits(false, false); }
  bool Open(bool is_object) {
    if (!Fits(is_object, !is_object)) return false;
    if (depth_ == kMaxJsonDepth) {
      return Fail("nested more than " + std::to_string(kMaxJsonDepth) + " deep");
    }
    ++depth_;
    return true;
  }
  bool Close() {
    --depth_;
    return true;
  }
  bool Short(const string_t& value) {
    if (value.size() <= kMaxJsonStringBytes) return true;
    return Fail("a string longer than " + std::to_string(kMaxJsonStringBytes) + " bytes");
  }

  std::string_view text_;
  const std::string& name_;
  const char* read_ = nullptr;
  std::size_t depth_ = 0;
  std::vector<SenseText>* texts_;
  Member member_ = Member::kOther;
  std::vector<DefinedWord> words_;
  std::string failure_;
  std::size_t failed_at_ = 0;
};

}  // namespace

std::vector<DefinedWord> ParseDefinitions(std::string_view json, const std::string& name) {
  return DefinitionsReader(json, name).Read();
}

std::vector<SenseText> ParseSenseTexts(std::string_view json, const std::string& name) {
  std::vector<SenseText> texts;
  DefinitionsReader(json, name, &texts).Read();
  return texts;
}

}  // namespace vantole

// A small pull reader of JSON text: enough to walk objects and arrays and take out strings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantole {

class JsonReader {
 public:
  // `name` names the source in messages.
  JsonReader(std::string_view text, std::string name);

  void BeginObject();
  // The next member's key, or false (consuming the "}") after the last member.
  bool NextMember(std::string& key);
  void BeginArray();
  // Whether another element follows; false (consuming the "]") after the last one.
  bool NextElement();
  std::string ReadString();
  bool AtString();
  void SkipValue();
  void ExpectEnd();

 private:
  [[noreturn]] void Fail(const std::string& what) const;
  void SkipBlanks();
  char Peek();
  void Expect(char wanted);
  bool NextInContainer(char closing);
  unsigned ReadHex4();
  void SkipLiteral();

  std::string_view text_;
  std::string name_;
  std::size_t at_ = 0;
  std::vector<bool> first_;  // per open container: no element read yet
};

}  // namespace vantole

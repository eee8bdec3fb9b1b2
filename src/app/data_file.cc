/*
 * Keeps the chosen path in one function-local static, so DataFile's reference shows whatever
 * UseDataFile last stored.
 */
#include "app/data_file.h"

#include "dict/data_location.h"

namespace vantole {

namespace {

std::string& Chosen() {
  static std::string path = kDataFileName;
  return path;
}

}  // namespace

void UseDataFile(std::string path) {
  Chosen() = std::move(path);
}

const std::string& DataFile() {
  return Chosen();
}

}  // namespace vantole

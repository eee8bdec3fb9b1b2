/*
 * Builds a fresh set of settings from the client's JSON, so a member that is absent or null keeps
 * its default and nothing carries over from an earlier call. A bad value throws, and what was read
 * up to then is dropped with the local object.
 */
#include "check/lsp/client_settings.h"

#include <nlohmann/json.hpp>

#include "check/lsp/json_rpc.h"
#include "scan/utf8_validation.h"
#include "text/name_table.h"

namespace vantole {

Settings ReadClientSettings(const nlohmann::json& object) {
  Settings settings;
  if (object.is_null()) return settings;
  if (!object.is_object()) throw RequestError{json_rpc::kInvalidParams, "settings are no object"};
  if (const auto placement = object.find("tonePlacement");
      placement != object.end() && !placement->is_null()) {
    // A value that is no string becomes nullopt, as an unknown name does, so the one check below
    // refuses both.
    settings.tone_placement =
        placement->is_string()
            ? Named(kTonePlacementNames, placement->get_ref<const std::string&>())
            : std::nullopt;
    if (!settings.tone_placement) {
      throw RequestError{json_rpc::kInvalidParams, "tonePlacement takes \"old\", \"new\" or null"};
    }
  }
  if (const auto words = object.find("words"); words != object.end() && !words->is_null()) {
    if (!words->is_array()) throw RequestError{json_rpc::kInvalidParams, "words is no array"};
    for (const nlohmann::json& spelling : *words) {
      // nlohmann refuses bad UTF-8 in a message; this holds for strings made in other ways too.
      if (!spelling.is_string() || FindInvalidUtf8(spelling.get_ref<const std::string&>())) {
        throw RequestError{json_rpc::kInvalidParams, "words holds what is no UTF-8 string"};
      }
      settings.words.merge(ParseOwnWords(spelling.get_ref<const std::string&>()));
    }
  }
  return settings;
}

}  // namespace vantole

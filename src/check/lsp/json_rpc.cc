/*
 * Parses message bodies under a depth limit and builds the bodies sent back, which all go through
 * one dump.
 */
#include "check/lsp/json_rpc.h"

namespace vantole {

using nlohmann::json;

json ParseMessage(std::string_view body) {
  const json::parser_callback_t limit_depth = [](int depth, json::parse_event_t event, json&) {
    // `depth` counts the arrays and objects around the one that starts.
    if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
        depth >= json_rpc::kDeepestMessage) {
      // The outermost array or object has depth 0, so 64 levels pass and the 65th, at depth 64, is
      // refused. RequestError is no json::parse_error, so it leaves the catch below untouched.
      throw RequestError{json_rpc::kParseError,
                         "nested more than " + std::to_string(json_rpc::kDeepestMessage) + " deep"};
    }
    return true;
  };
  try {
    return json::parse(body, limit_depth);
  } catch (const json::parse_error& error) {
    throw RequestError{json_rpc::kParseError, error.what()};
  }
}

std::string Dump(const json& message) {
  // An indent of -1 keeps the body on one line. The default error handler would throw on bytes
  // that are no UTF-8.
  return message.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string ErrorBody(const json& id, const RequestError& error) {
  // A braced list whose elements are all pairs led by a string becomes a JSON object, not an
  // array.
  return Dump({{"jsonrpc", "2.0"},
               {"id", id},
               {"error", {{"code", error.code}, {"message", error.message}}}});
}

std::string ResultBody(const json& id, const json& result) {
  return Dump({{"jsonrpc", "2.0"}, {"id", id}, {"result", result}});
}

std::string NotificationBody(std::string_view method, const json& params) {
  return Dump({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}});
}

}  // namespace vantole

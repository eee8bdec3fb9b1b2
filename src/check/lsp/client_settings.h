// The settings that a client gives the server: at initialize and when they change.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "check/settings.h"

namespace vantole {

// The settings in `object`, initializationOptions or the "vantole" member of
// workspace/didChangeConfiguration's settings: "tonePlacement" ("old", "new" or null) and
// "words" (an array of spellings, each as a line of a word list); other members are left for
// other servers, and null or a missing object is no setting. RequestError (invalid params) for
// a value of another kind.
Settings ReadClientSettings(const nlohmann::json& object);

}  // namespace vantole

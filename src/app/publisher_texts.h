// The fixed texts that name the publisher: the title line's parts, the credits, the F2 page.
#pragma once

#include <array>

#include "text/text.h"

namespace vantole {

inline constexpr int kPageLines = 22;
using PageText = std::array<TextView, kPageLines>;

TextView PublisherName();       // 23 characters
TextView PublisherShortName();  // 5 characters: the F2 legend
TextView HelpCreditsLine();     // 75 characters
const PageText& PublisherPage();

}  // namespace vantole

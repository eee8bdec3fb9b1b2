// The two information pages: help on F1, the publisher on F2.
#pragma once

#include "app/publisher_texts.h"

namespace vantole {

const PageText& HelpPage();
void ShowHelpPage();
void ShowPublisherPage();

}  // namespace vantole

#pragma once

#include "text/TextHolder.h"

namespace Testing {

/// Starts the text store with every category loaded, without running a frame.
void LoadTexts(Multilingual::Language language = Multilingual::Language::English);

} // namespace Testing

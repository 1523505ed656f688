#pragma once

#include "app/text/TextIds.h"

namespace Velk {

/// The player-facing texts, in the player's language.
class TextHolder {
public:
    static std::string CommonTxt(TextIdCommon id);
    static std::string ErrorTxt(TextIdError id);
    static std::string SystemTxt(TextIdSystem id);
    static std::string ButtonTxt(TextIdButton id);
    static std::string HeadingTxt(TextIdHeading id);
};

} // namespace Velk

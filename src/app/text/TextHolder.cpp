/*
 * Offers one lookup for each kind of id, so that a key of one category cannot be passed for
 * another; each calls VELK_PENDING and returns an empty string, whatever the id.
 */
#include "app/text/TextHolder.h"

namespace Velk {

std::string TextHolder::CommonTxt(TextIdCommon) {
    VELK_PENDING("TextHolder::CommonTxt");
    return {};
}

std::string TextHolder::ErrorTxt(TextIdError) {
    VELK_PENDING("TextHolder::ErrorTxt");
    return {};
}

std::string TextHolder::SystemTxt(TextIdSystem) {
    VELK_PENDING("TextHolder::SystemTxt");
    return {};
}

std::string TextHolder::ButtonTxt(TextIdButton) {
    VELK_PENDING("TextHolder::ButtonTxt");
    return {};
}

std::string TextHolder::HeadingTxt(TextIdHeading) {
    VELK_PENDING("TextHolder::HeadingTxt");
    return {};
}

} // namespace Velk

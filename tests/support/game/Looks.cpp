/*
 * Turns "en-1280x720" into "en1280x720", since GoogleTest rejects dashes in parameter names.
 */
#include "support/game/Looks.h"

namespace Testing {

std::string LookTestName(const testing::TestParamInfo<Look>& info) {
    std::string name = info.param.name;
    std::erase(name, '-');
    return name;
}

} // namespace Testing

#include "outgame/tutorial/UITutorial.h"

namespace Velk {

void UITutorial::ForceFinish() {
    VELK_PENDING("UITutorial::ForceFinish");
}

} // namespace Velk

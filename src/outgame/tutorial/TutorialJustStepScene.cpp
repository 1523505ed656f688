#include "outgame/tutorial/TutorialJustStepScene.h"

namespace Velk {

VELK_REGISTER(TutorialJustStepScene) {}

} // namespace Velk

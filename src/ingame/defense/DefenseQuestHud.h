#pragma once

namespace Velk {

class DefenseQuestController;
class LayeredUIController;
class SceneUI;
class UIInstance;

/// The defence quest's HUD as the in-game scene opens and closes it for the controller.
namespace DefenseQuestHud {

constexpr int LAYOUT_PRIORITY = 15;
/// On the header layer: quest-start messages, at 2, send the HUD behind.
constexpr int HEADER_PRIORITY = 0;

/// Opens the HUD's layout in `ui` and gives the instance to the controller; once loaded, the HUD is set up for the
/// controller, given to it, and shown in front on the header layer and hidden behind it until the instance goes.
void Open(SceneUI& ui, const Ptr<LayeredUIController>& header, const Ptr<DefenseQuestController>& controller);
/// Takes the controller's open instance, clearing the controller's HUD and instance; none when no HUD is open.
Ptr<UIInstance> Close(DefenseQuestController& controller);

} // namespace DefenseQuestHud

} // namespace Velk

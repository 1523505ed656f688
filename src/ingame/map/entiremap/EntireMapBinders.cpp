/*
 * Connects bound properties to the map controllers on the same object. The binders look up their
 * controller in OnAwake and pass changed values on to it; the click command works the other way,
 * listening to the controller's tap event while enabled and executing with the tapped icon.
 * Without a controller, values and taps have no effect.
 */
#include "ingame/map/entiremap/EntireMapBinders.h"

#include "ingame/map/entiremap/EntireMapControllers.h"
#include "ingame/map/entiremap/EntireMapMarkers.h"
#include "ingame/map/entiremap/EntireMapParameter.h"

namespace Velk {

VELK_REGISTER(EntireMapControllerBinder) {}
VELK_REGISTER(EntireMapControllerVisualBinder) {}
VELK_REGISTER(EntireMapIconFilterBinder) {}
VELK_REGISTER(EntireMapIconClickCommand) {}

VELK_REGISTER(EntireMapFocusIconActivateBinder) {
    VELK_FIELDS(m_Ctrl);
}

void EntireMapFocusIconActivateBinder::OnAwake() {
    // A controller already set through the registered field is kept; the lookup only fills an
    // empty one.
    if (!m_Ctrl)
        m_Ctrl = GetComponent<UIEntireMapFocusController>();
}

void EntireMapFocusIconActivateBinder::OnValueChanged(const bool& value) {
    if (m_Ctrl)
        m_Ctrl->SetActive(value);
}

void EntireMapControllerBinder::OnAwake() {
    m_Controller = GetComponent<EntireMapController>();
}

void EntireMapControllerBinder::OnValueChanged(const Ptr<EntireMapParameter>& value) {
    if (m_Controller)
        m_Controller->Setup(value);
}

void EntireMapControllerVisualBinder::OnAwake() {
    m_Controller = GetComponent<EntireMapController>();
}

void EntireMapControllerVisualBinder::OnValueChanged(const MapVisualType& value) {
    if (m_Controller)
        m_Controller->SetMapVisualType(value);
}

void EntireMapIconFilterBinder::OnAwake() {
    m_Controller = GetComponent<EntireMapController>();
}

void EntireMapIconFilterBinder::OnValueChanged(const std::vector<MapIconType>& value) {
    if (m_Controller)
        m_Controller->SetFilter(value);
}

void EntireMapIconClickCommand::WhenCreated() {
    m_Controller = GetComponent<EntireMapController>();
}

void EntireMapIconClickCommand::WhenEnabled() {
    // Paired with the removal in WhenDisabled, so enabling the command again does not make one tap
    // execute it twice.
    if (m_Controller)
        m_Controller->OnTapIconEvent.Add(this, &EntireMapIconClickCommand::OnTapIcon);
}

void EntireMapIconClickCommand::WhenDisabled() {
    if (m_Controller)
        m_Controller->OnTapIconEvent.RemoveAll(this);
}

void EntireMapIconClickCommand::OnTapIcon(const Ptr<MapIconInfo>& info) {
    // A tap without an icon executes with no argument rather than with a null one.
    if (info)
        ExecuteWith(Value(info));
    else
        Execute();
}

std::vector<TypeRef> EntireMapIconClickCommand::GetArgumentTypes() const {
    return {TypeOf<Ptr<MapIconInfo>>()};
}

} // namespace Velk

#pragma once

#include "data/quests/QuestEnums.h"
#include "framework/binding/binders/Binder.h"
#include "framework/binding/commands/Command.h"
#include "ingame/map/minimap/MapIconInfo.h"

namespace Velk {

class EntireMapController;
class EntireMapParameter;
class UIEntireMapFocusController;

/// Shows the map that the property holds on the entire map beside it.
class EntireMapControllerBinder : public DataBinding::Binder<Ptr<EntireMapParameter>> {
protected:
    void OnAwake() override;
    void OnValueChanged(const Ptr<EntireMapParameter>& value) override;

private:
    VELK_REFLECT(EntireMapControllerBinder);
    Handle<EntireMapController> m_Controller;
};

/// Day or night behind the entire map beside it.
class EntireMapControllerVisualBinder : public DataBinding::Binder<MapVisualType> {
protected:
    void OnAwake() override;
    void OnValueChanged(const MapVisualType& value) override;

private:
    VELK_REFLECT(EntireMapControllerVisualBinder);
    Handle<EntireMapController> m_Controller;
};

/// The icon types that the entire map beside it shows.
class EntireMapIconFilterBinder : public DataBinding::Binder<std::vector<MapIconType>> {
protected:
    void OnAwake() override;
    void OnValueChanged(const std::vector<MapIconType>& value) override;

private:
    VELK_REFLECT(EntireMapIconFilterBinder);
    Handle<EntireMapController> m_Controller;
};

/// Shows or hides the focus marker of the focus controller beside it, or of the one the layout names.
class EntireMapFocusIconActivateBinder : public DataBinding::Binder<bool> {
protected:
    void OnAwake() override;
    void OnValueChanged(const bool& value) override;

private:
    VELK_REFLECT(EntireMapFocusIconActivateBinder);
    Handle<UIEntireMapFocusController> m_Ctrl;
};

/// Executes with the icon tapped on the entire map beside it, or with none.
class EntireMapIconClickCommand : public DataBinding::Command {
protected:
    std::vector<TypeRef> GetArgumentTypes() const override;

private:
    VELK_REFLECT(EntireMapIconClickCommand);
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnTapIcon(const Ptr<MapIconInfo>& info);

    Handle<EntireMapController> m_Controller;
};

} // namespace Velk

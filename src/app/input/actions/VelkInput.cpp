/*
 * Parses the action asset from JSON and looks up its control schemes by name.
 */
#include "app/input/actions/VelkInput.h"

#include "app/input/actions/InitializeInputSystem.h"

namespace Velk {
namespace {

Ptr<InputActionAsset> ReadAsset(std::string_view json) {
    InitializeInputSystem::Init();
    return InputActionAsset::FromJson(json);
}

} // namespace

VelkInput::VelkInput(std::string_view assetJson)
    : m_Asset(ReadAsset(assetJson)), m_Player(*m_Asset), m_InGameUI(*m_Asset), m_OutGameUI(*m_Asset) {}

const InputControlScheme& VelkInput::Scheme(std::string_view name) const {
    // A negative index becomes a huge size_t, which at rejects by throwing instead of reading
    // outside the list.
    return controlSchemes().at(static_cast<std::size_t>(m_Asset->FindControlSchemeIndex(name)));
}

} // namespace Velk

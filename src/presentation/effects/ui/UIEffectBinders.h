#pragma once

#include "framework/binding/binders/Binder.h"
#include "presentation/effects/ui/UIEffectController.h"

namespace Velk {

/// Plays the effect beside it while the property is true.
class UIEffectControllerBinder : public DataBinding::Binder<bool> {
protected:
    void OnAwake() override { m_EffectController = GetComponent<UIEffectController>(); }
    void OnValueChanged(const bool& isPlaying) override;

private:
    Handle<UIEffectController> m_EffectController;
};

/// Plays the effect beside it while the property is that effect's name.
class UIEffectControllerNameBinder : public DataBinding::Binder<std::string> {
protected:
    void OnAwake() override { m_EffectController = GetComponent<UIEffectController>(); }
    void OnValueChanged(const std::string& name) override;

private:
    Handle<UIEffectController> m_EffectController;
};

} // namespace Velk

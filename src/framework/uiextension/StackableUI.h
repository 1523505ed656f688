#pragma once

#include "engine/scene/Component.h"

namespace Nivora::UIExtension {

class UIStacker;
class UITransitionBase;

/// A panel of a UIStacker.
class IStackableUI {
public:
    virtual ~IStackableUI() = default;
    virtual void SetStacker(const Handle<UIStacker>& stacker) = 0;
    virtual Routine OnOpen(Ptr<Object> param) = 0;
    virtual Routine OnShow() = 0;
    virtual Routine OnHide() = 0;
    virtual Routine OnClose() = 0;
    /// For whoever handles the key; the stacker does not.
    virtual void OnEscape(Action<> onComplete) = 0;
};

class ITransitionUI {
public:
    virtual ~ITransitionUI() = default;
    virtual Handle<UITransitionBase> GetTransition() = 0;
};

/// A panel that is opened with a TParam, a subclass of UIStacker::DefaultParam.
template <class TParam>
class StackableUIBase : public Component, public IStackableUI, public ITransitionUI {
public:
    void SetStacker(const Handle<UIStacker>& stacker) override { m_Stacker = stacker; }
    Handle<UITransitionBase> GetTransition() override { return nullptr; }
    Routine OnOpen(Ptr<Object> param) final { return OnOpen(param.Cast<TParam>()); }
    virtual Routine OnOpen(Ptr<TParam> /*param*/) { return {}; }
    Routine OnShow() override { return {}; }
    Routine OnHide() override { return {}; }
    Routine OnClose() override { return {}; }

protected:
    const Handle<UIStacker>& Stacker() const { return m_Stacker; }

private:
    Handle<UIStacker> m_Stacker;
};

} // namespace Nivora::UIExtension

#pragma once

#include "app/binding/BindingSources.h"
#include "app/widgets/toggles/IUIToggle.h"
#include "assets/ui/ColorSets.h"
#include "engine/ui/graphics/Graphic.h"

namespace Velk {

/// Colours a graphic by a name of the shared colour table.
class DynamicGraphicColor : public Component {
public:
    void Set(ColorDefine define) { m_Target->SetColor(m_ColorDataSet->GetColor(define)); }

private:
    VELK_REFLECT(DynamicGraphicColor);

    Ptr<DynamicGraphicsColorDataSet> m_ColorDataSet;
    Handle<Graphic> m_Target;
};

/// A toggle between two colours of the shared table.
class UIToggleDynamicGraphicColor : public Component, public IUIToggle {
public:
    ColorDefine CurrentDefine() const { return m_IsOn ? m_OnDefine : m_OffDefine; }
    bool IsOn() const override { return m_IsOn; }
    void Set(bool isOn) override;
    void AddOnToggle(const Action<bool>& callback) override { OnToggle.Add(callback); }
    void RemoveOnToggle(const Action<bool>& callback) override { OnToggle.Remove(callback); }

    Action<bool> OnToggle;

private:
    VELK_REFLECT(UIToggleDynamicGraphicColor);

    Ptr<DynamicGraphicsColorDataSet> m_ColorDataSet;
    Handle<Graphic> m_Target;
    ColorDefine m_OnDefine = {};
    ColorDefine m_OffDefine = {};
    bool m_IsOn = false;
};

/// Colours a graphic by an index into a colour set.
class GraphicColorSetter : public Component, public IIntContextSetter {
public:
    void Set(int index) override { m_Target->SetColor(m_ColorDataSet->ElementAt(index)); }

private:
    VELK_REFLECT(GraphicColorSetter);

    Ptr<ColorSetAsset> m_ColorDataSet;
    Handle<Graphic> m_Target;
};

} // namespace Velk

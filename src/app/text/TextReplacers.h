#pragma once

#include "app/text/TextId.h"
#include "engine/scene/Component.h"

namespace Multilingual {

/// Fills the label on its object from the text store when it starts, if the store is there by then.
class ITextReplacer : public Component {
public:
    Category GetCategory() const { return m_Id.m_Category; }
    int Key() const { return m_Id.m_Key; }

    void UpdateText() { SetText(m_Id.Get()); }
    virtual void SetText(const std::string& text) = 0;

protected:
    void WhenStarted() override;

private:
    VELK_REFLECT(ITextReplacer);

    TextId m_Id;
};

/// For a label of the canvas: `"TextReplacer": {"id": "Button.OK"}`.
class TextReplacer final : public ITextReplacer {
public:
    void SetText(const std::string& text) override;
};

/// For a label in the world.
class TextMeshReplacer : public ITextReplacer {
public:
    void SetText(const std::string& text) override;
};

} // namespace Multilingual

namespace Velk {

namespace PlatformUtility {
/// This is the mobile edition, wherever it runs.
constexpr bool IsStandaloneWin = false;
} // namespace PlatformUtility

using PlatformTextSetValue = TextId;

/// A replacer with one text for the mobile edition and one for the desktop's.
class PlatformTextSetText final : public Component {
private:
    VELK_REFLECT(PlatformTextSetText);
    void WhenStarted() override;

    PlatformTextSetValue m_Mobile;
    PlatformTextSetValue m_PC;
};

} // namespace Velk

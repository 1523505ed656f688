#pragma once

#include "engine/ui/canvas/UIComponent.h"
#include "episode/text/EpisodeTextHelper.h"

namespace Engine {
class LayoutElement;
class Text;
} // namespace Engine

namespace Velk {

class EpisodeTextInfo;

/// Draws an analysed episode text on the text element of its object: the element makes a quad for each character
/// of the sentence and of the ruby behind it, and this lays every one out again itself, character by character, so
/// that tags and the reveal can scale, colour and move each. The element shows plain text that does not wrap, with
/// quads for spaces and tabs; line breaks have none.
class EpisodeText final : public UIComponent, public IMeshModifier, public IEpisodeTextHelper, public IHasEpisodeText {
public:
    static constexpr int VERTEX_PAR_CHARACTER = 6;
    using DynamicTextParameter = Velk::DynamicTextParameter;
    using LayoutUtilityParameter = Velk::LayoutUtilityParameter;
    using UILineInfo = Velk::UILineInfo;

    /// Shows the text: the element's font size grows to fit its largest scale, and its string becomes the sentence
    /// followed by the ruby strings.
    void SetTextInfo(const Ptr<EpisodeTextInfo>& info);
    void ResetText();
    void ResetTextParameter();
    void SetVerticesAndLayoutDirty();

    Handle<Engine::Text> Text();
    const Velk::Color& Color() const { return m_CurrentParameter.FontColor; }
    void SetColor(const Velk::Color& color);
    const DynamicTextParameter& DefaultParameter() const { return m_DefaultParameter; }
    int32_t SentenceLength() const;
    const Ptr<EpisodeTextInfo>& CurrentInfo() const { return m_CurrentInfo; }
    /// Of the last rebuild.
    const LayoutUtilityParameter& LastLayout() const { return *m_LayoutUtilityParam; }

    /// Before each character is laid out.
    Action<IEpisodeTextHelper*> OnBeforeLayout;
    /// For each character once the whole sentence is laid out; then RenderRubyCommand, for each again.
    Action<IEpisodeTextHelper*, Ptr<const LayoutUtilityParameter>> OnRepaintEvent;
    Action<IEpisodeTextHelper*, Ptr<const LayoutUtilityParameter>> RenderRubyCommand;

    void ModifyMesh(UIMesh& mesh) override;
    int ReserveFor(int quads) override;

    std::span<UIVertex> GetAllWorkerVerts() override { return m_WorkerVerts; }
    std::array<UIVertex, 4>& GetCharacterQuadVerts() override { return m_Quad; }
    void SetParameter(const DynamicTextParameter& parameter) override { m_CurrentParameter = parameter; }
    const DynamicTextParameter& GetParameter() const override { return m_CurrentParameter; }
    const DynamicTextParameter& GetDefaultParameter() const override { return m_DefaultParameter; }
    const EpisodeTextParameter& GetAdditionalParameter() const override { return m_DefaultAdditionalParameter; }
    int32_t GetCharacterCount() const override { return m_CharacterCount; }
    GlyphMetrics GetCharacterInfo(char32_t character) override;
    Handle<EpisodeText> GetText() override;

private:
    VELK_REFLECT(EpisodeText);

    void WhenStarted() override;
    void WhenEnabled() override { SetVerticesAndLayoutDirty(); }
    void WhenDisabled() override { SetVerticesAndLayoutDirty(); }
    void Initialize();
    void ModifyLayout();
    void LayOutCharacter(char32_t character, float& penX, int vertex);
    void CloseLine(int32_t index, float lineHeight, const Rect& bounds);
    void ApplyTextAnchor();
    void ExecuteSimpleRepaint(const Action<IEpisodeTextHelper*, Ptr<const LayoutUtilityParameter>>& event);
    void ReadQuad(int vertex);
    void WriteQuad(int vertex);

    Handle<Engine::Text> m_Text;
    EpisodeTextParameter m_DefaultAdditionalParameter;
    DynamicTextParameter m_DefaultParameter;
    DynamicTextParameter m_CurrentParameter;
    std::vector<UIVertex> m_WorkerVerts;
    Ptr<LayoutUtilityParameter> m_LayoutUtilityParam = Make<LayoutUtilityParameter>();
    int32_t m_CharacterCount = 0;
    bool m_IsInitialize = false;
    Handle<Engine::LayoutElement> m_LayoutElement;
    Ptr<EpisodeTextInfo> m_CurrentInfo;
    std::array<UIVertex, 4> m_Quad{};
    /// The sentence as characters, for the walks.
    std::u32string m_Characters;
};

} // namespace Velk

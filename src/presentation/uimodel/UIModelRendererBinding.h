#pragma once

#include "app/binding/VelkViewModel.h"
#include "app/binding/commands/ListenerCommands.h"
#include "framework/binding/binders/Binder.h"
#include "presentation/uimodel/UIModelRenderData.h"

namespace Velk {

class Character;
class UIModelRenderer;
struct PlayerSkillModel;

/// The skill a skill preview plays; an empty skill stops the preview.
struct UIModelRendererPlayerSkillBindParam final : Object {
    Ptr<PlayerSkillModel> Skill;
    /// Carried for the screens; the preview plays every level alike.
    int32_t Level = 1;
};

/// A screen's hold on a UI model renderer: the record to show, whether it has loaded, and the image's settings. The
/// renderer's layout binds "ModelRendererTarget", "IsLoaded", "EnableImage", "ImageColor" and "SkillParam", and its
/// load commands report to "OnLoadStart", "OnLoadComplete" and "OnLoadCompleteModel".
class UIModelRendererViewModel final : public VelkViewModel {
public:
    /// Shows the render data's record, and tells the render data of its load; replaces an earlier render data.
    void Setup(const Ptr<UIModelRenderData>& renderData);
    void SetSkillParam(const Ptr<UIModelRendererPlayerSkillBindParam>& param) { m_SkillParam.Set(param); }
    void EnableImage(bool enabled);
    void ChangeImageColor(bool flag) { m_ImageColor.Set(flag); }
    void SetViewModel(const Ptr<ViewModel>& viewModel) { m_ViewModel.Set(viewModel); }

    bool IsLoaded() const { return m_IsLoaded.Get(); }
    Ptr<Object> Target() const { return m_Model.Get(); }

private:
    VELK_REFLECT(UIModelRendererViewModel);
    VELK_EVENT(OnLoadStart) {
        if (const Ptr<UIModelRenderData> data = m_RenderData)
            data->OnLoadStart();
    }
    VELK_EVENT(OnLoadComplete, Handle<Character> character) {
        if (const Ptr<UIModelRenderData> data = m_RenderData)
            data->OnLoadComplete(character);
    }
    VELK_EVENT(OnLoadCompleteModel, Handle<SceneObject> sceneObject) {
        if (const Ptr<UIModelRenderData> data = m_RenderData)
            data->OnLoadComplete(sceneObject);
    }
    void OnLoadStateChange(UIModelRenderData::State state) {
        m_IsLoaded.Set(state == UIModelRenderData::State::Idling);
    }

    Property<Ptr<ViewModel>> m_ViewModel{this, "ViewModel"};
    Property<Ptr<Object>> m_Model{this, "ModelRendererTarget"};
    Property<bool> m_IsLoaded{this, "IsLoaded"};
    Property<bool> m_EnableImage{this, "EnableImage"};
    Property<bool> m_ImageColor{this, "ImageColor"};
    Property<Ptr<UIModelRendererPlayerSkillBindParam>> m_SkillParam{this, "SkillParam"};
    /// The render data last given to `Setup`; forgotten when its binding is released.
    Ptr<UIModelRenderData> m_RenderData;
};

/// Loads the bound record through the renderer's controller, by the record's kind; any other value keeps the model.
class UIModelRendererBinder final : public Binder<Ptr<Object>> {
    VELK_REFLECT(UIModelRendererBinder);
    void OnAwake() override;
    void OnValueChanged(const Ptr<Object>& value) override;

    Handle<UIModelRenderer> m_Renderer;
};

class UIModelRendererBlurBinder final : public Binder<bool> {
    VELK_REFLECT(UIModelRendererBlurBinder);
    void OnAwake() override;
    void OnValueChanged(const bool& isBlurred) override;

    Handle<UIModelRenderer> m_Renderer;
};

class UIModelRendererImageColorBinder final : public Binder<Color> {
    VELK_REFLECT(UIModelRendererImageColorBinder);
    void OnAwake() override;
    void OnValueChanged(const Color& color) override;

    Handle<UIModelRenderer> m_Renderer;
};

/// Executes its event when the renderer starts a load, while the command is enabled.
class UIModelRendererLoadStartCommand final : public ListenerCommand {
    VELK_REFLECT(UIModelRendererLoadStartCommand);
    Subscription Listen() override;

    Handle<UIModelRenderer> m_Renderer;
};

/// With the loaded character, or no argument after a failed load, while the command is enabled.
class UIModelRendererLoadCompleteCommand final : public ListenerCommand {
    VELK_REFLECT(UIModelRendererLoadCompleteCommand);
    Subscription Listen() override;
    std::vector<TypeRef> GetArgumentTypes() const override;

    Handle<UIModelRenderer> m_Renderer;
};

/// With the loaded weapon, egg or building, from creation until the command is destroyed.
class UIModelRendererLoadCompleteModel final : public Command {
    VELK_REFLECT(UIModelRendererLoadCompleteModel);
    void WhenCreated() override;
    void WhenDestroyed() override { m_Subscription.Dispose(); }
    std::vector<TypeRef> GetArgumentTypes() const override;

    Handle<UIModelRenderer> m_Renderer;
    Subscription m_Subscription;
};

} // namespace Velk

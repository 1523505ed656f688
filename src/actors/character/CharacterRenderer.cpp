/*
 * Drives how a character's model looks: visibility, face and blinking, flash, aura, colours,
 * materials and spring bones, for a main model and an optional second one. ResetModel walks both
 * trees and sorts their parts into one RendererSetting per model, a spring manager for each and a
 * list of particle systems. The setters then pass their requests on to those settings, so a model
 * has to be set before they can show. Flash and aura are also remembered, so that a later model
 * takes them on. UpdateFace advances the blink by the frame's time and depends on being called
 * regularly.
 */
#include "actors/character/CharacterRenderer.h"

#include "actors/appearance/SpringBones.h"
#include "actors/character/Character.h"
#include "engine/animation/SpringBone.h"
#include "engine/core/Clock.h"
#include "engine/core/random/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "presentation/graphics/GlobalGraphicsConfig.h"
#include "presentation/graphics/GraphicsManager.h"
#include "presentation/sequences/events/EffectEvents.h"

namespace Velk {

namespace {

/// The first wait before a blink, in seconds.
constexpr float FIRST_BLINK_MIN = 2;
constexpr float FIRST_BLINK_MAX = 3;

// Falls back to a default-built config while there is no graphics manager or it has no config yet,
// so callers can read values without a null check.
const GlobalGraphicsConfig& GraphicsConfig() {
    static const GlobalGraphicsConfig fallback;
    const Ptr<GlobalGraphicsConfig>& config =
        GraphicsManager::IsValid() ? GraphicsManager::I()->GlobalConfig() : nullptr;
    return config ? *config : fallback;
}

// BlinkEye is a mode, not a picture: between blinks it shows the Normal face, so it takes that
// number.
int FaceNumber(CharacterFaceType faceType) {
    return faceType == CharacterFaceType::BlinkEye ? static_cast<int>(CharacterFaceType::Normal)
                                                   : static_cast<int>(faceType);
}

/// What drawing takes from a model, gathered in one walk down its tree, depth first: every renderer, inactive ones
/// too, and the spring managers and particle systems that `inactive` lets in.
struct ModelParts {
    std::vector<Handle<Renderer>> renderers;
    std::vector<Handle<SpringManager>> springManagers;
    std::vector<Handle<ParticleSystem>> particleSystems;
};

// Once a child is found inactive under Inactive::Skip, its whole subtree counts as inactive: its
// renderers are still taken, its springs and particle systems are not. The root's own active flag
// is not asked, so a model that is switched off as a whole still yields its parts.
void GatherParts(const SceneObject& object, Inactive inactive, ModelParts& parts, bool isActive = true) {
    // The transform comes first, and is none of these; most objects are bones, which carry nothing else.
    const std::span<const Ptr<Component>> components = object.Components();
    for (std::size_t index = 1; index < components.size(); ++index) {
        Component* const component = components[index].Get();
        // The three kinds are unrelated: a component found to be one is none of the others.
        if (Renderer* renderer = CachedCast<Renderer>(component)) {
            parts.renderers.emplace_back(renderer);
            continue;
        }
        if (!isActive)
            continue;
        if (SpringManager* spring = CachedCast<SpringManager>(component)) {
            parts.springManagers.emplace_back(spring);
            continue;
        }
        if (ParticleSystem* system = CachedCast<ParticleSystem>(component))
            parts.particleSystems.emplace_back(system);
    }
    for (const Ptr<SceneObject>& child : object.Children())
        GatherParts(*child, inactive, parts, isActive && (inactive == Inactive::Include || child->IsActiveSelf()));
}

} // namespace

// Made up front, so ResetModel, Dispose and the play and stop calls use it without a null check;
// the multi-property animator is made on first use instead.
CharacterRenderer::CharacterRenderer() : shaderPropertyAnimator(Make<ShaderPropertyAnimator>()) {}

// Visits the main setting before the sub one and skips whichever is missing, so without a model
// the call does nothing.
template <class Each>
void CharacterRenderer::ForEachSetting(Each each) const {
    if (mainSetting)
        each(*mainSetting);
    if (subSetting)
        each(*subSetting);
}

// Both handles are replaced before the rebuild, because ResetModel compares the two trees with
// each other.
void CharacterRenderer::SetModel(Handle<SceneObject> main, Handle<SceneObject> sub) {
    mainSceneObject = std::move(main);
    subSceneObject = std::move(sub);
    ResetModel();
}

// The sub model goes first: its renderers and spring manager must be known before the main walk,
// which also meets them when the sub model hangs below the main one. Every part is cached here, so
// a change to the tree shows only after another call.
void CharacterRenderer::ResetModel() {
    ModelParts sub;
    subSetting = nullptr;
    subSpringManager = {};
    if (subSceneObject) {
        subSetting = Make<RendererSetting>();
        GatherParts(*subSceneObject, Inactive::Include, sub);
        subSpringManager = sub.springManagers.empty() ? nullptr : sub.springManagers.front();
        // Passed without a move, since the list is needed again below to filter the main model's
        // renderers.
        subSetting->Init(sub.renderers);
    }
    mainSetting = nullptr;
    mainSpringManager = {};
    cachedParticleSystems.clear();
    if (mainSceneObject) {
        mainSetting = Make<RendererSetting>();
        ModelParts main;
        GatherParts(*mainSceneObject, Inactive::Skip, main);
        // The rider hangs under the main model: its renderers are its own.
        std::erase_if(main.renderers, [&](const Handle<Renderer>& renderer) {
            return std::find(sub.renderers.begin(), sub.renderers.end(), renderer) != sub.renderers.end();
        });
        // Takes the first manager in tree order that is not the sub model's, so that DoStableBone
        // and SetSpringStabilizer reach each of the two separately.
        for (const Handle<SpringManager>& spring : main.springManagers) {
            if (spring != subSpringManager) {
                mainSpringManager = spring;
                break;
            }
        }
        // Not filtered like the renderers: active particle systems of a rider below the main model
        // stay in the list and follow SetVisible with the rest.
        cachedParticleSystems = std::move(main.particleSystems);
        mainSetting->Init(std::move(main.renderers));
    }
    shaderPropertyAnimator->Initialize(mainSetting, subSetting);
    // Fresh settings hold the model's own materials: they take the flash and the aura already asked for, which
    // the cache would otherwise keep from ever reaching them.
    if (opmonFlashEnabled.value_or(false))
        ForEachSetting([](RendererSetting& setting) { setting.SetOpmonFlash(true); });
    if (mainSetting && auraEnabled.value_or(false))
        mainSetting->SetAura(true);
}

// Does not compare with the current state, so a repeated call restarts the particle systems and
// notifies the listeners again. They are told last, when the settings and particles have already
// switched.
void CharacterRenderer::SetVisible(bool visible) {
    m_IsVisible = visible;
    ForEachSetting([visible](RendererSetting& setting) { setting.SetVisible(visible); });
    for (const Handle<ParticleSystem>& system : cachedParticleSystems) {
        // The list is only rebuilt with the model, so a system may have been destroyed since then.
        if (!system)
            continue;
        if (visible) {
            // Emission comes back on before Play, as hiding had turned it off; a system played
            // without it would emit nothing.
            system->SetEmissionEnabled(true);
            system->Play();
        } else {
            system->Stop(ParticleStop::Clear, WithChildren::Yes);
            system->SetEmissionEnabled(false);
        }
    }
    OnChangeVisible.Invoke(visible);
}

bool CharacterRenderer::IsOnCamera() const {
    return mainSetting && mainSetting->IsOnCamera();
}

// The new owner is told the blink state at once, because SetFaceType reports it only when the face
// type changes.
void CharacterRenderer::SetOwner(Handle<Character> owner) {
    m_Owner = std::move(owner);
    if (m_Owner)
        m_Owner->SetRendererBlinks(currentFace == CharacterFaceType::BlinkEye);
}

// The blink timer is left as it is, so a return to BlinkEye resumes the wait where it stopped.
void CharacterRenderer::SetFaceType(CharacterFaceType faceType) {
    if (faceType == currentFace)
        return;
    currentFace = faceType;
    if (m_Owner)
        m_Owner->SetRendererBlinks(faceType == CharacterFaceType::BlinkEye);
    SetFace(faceType);
}

// Leaves currentFace alone, which lets UpdateFace show the frames of a blink without leaving
// BlinkEye mode.
void CharacterRenderer::SetFace(CharacterFaceType faceType) {
    if (const Ptr<RendererSetting>& setting = FaceSetting())
        setting->SetFace(FaceNumber(faceType));
}

void CharacterRenderer::SetFaceAtlas(Ptr<CharacterFaceAtlas> atlas, bool isHighRes) {
    if (const Ptr<RendererSetting>& setting = FaceSetting())
        setting->SetFaceAtlas(std::move(atlas), isHighRes);
}

// The timer first runs through the wait, then through the blink frames. With a wait of 2.5 s and
// two frames of 0.1 s, a timer of 2.55 shows the first frame and 2.65 the second; at 2.75 both are
// over, so the timer restarts, a new wait is drawn and the face returns to Normal.
void CharacterRenderer::UpdateFace() {
    if (currentFace != CharacterFaceType::BlinkEye)
        return;
    // A negative interval means that no wait has been drawn yet.
    if (intervalTime < 0)
        intervalTime = Engine::Random::Range(FIRST_BLINK_MIN, FIRST_BLINK_MAX);
    blinkEyeTimer += Engine::Clock::DeltaTime();
    if (blinkEyeTimer < intervalTime)
        return;
    const float sinceBlink = blinkEyeTimer - intervalTime;
    const GlobalGraphicsConfig& config = GraphicsConfig();
    float sum = 0;
    for (const GlobalGraphicsConfig::BlinkFrame& frame : config.blinkFrames) {
        sum += frame.time;
        // Strictly greater, so a frame with a time of 0 is passed over.
        if (sum > sinceBlink) {
            SetFace(frame.faceType);
            return;
        }
    }
    // An empty frame list never ends the blink: `Normal` stays and the timer runs on.
    if (!config.blinkFrames.empty()) {
        blinkEyeTimer = 0;
        intervalTime = Engine::Random::Range(config.blinkInterval.x, config.blinkInterval.y);
    }
    SetFace(CharacterFaceType::Normal);
}

// The cached state is optional: while it is empty, even a first call with false reaches the
// settings. Without a model the value is still stored, and ResetModel applies it later if it is
// true.
void CharacterRenderer::SetOpmonFlash(bool enabled) {
    if (opmonFlashEnabled == enabled)
        return;
    ForEachSetting([enabled](RendererSetting& setting) { setting.SetOpmonFlash(enabled); });
    opmonFlashEnabled = enabled;
}

// Single has its own colour; values 1 to 3 pick from the list one place lower, so 2 reads entry 1.
// Anything else, or a list that is too short, gives black. The colour is not stored here, so it
// has to be set again after a model change.
void CharacterRenderer::SetOpmonUnitColor(UnitColorType unitColorType) {
    if (!mainSetting)
        return;
    const GlobalGraphicsConfig& config = GraphicsConfig();
    Color color = Color::Black();
    const int index = static_cast<int>(unitColorType);
    if (unitColorType == UnitColorType::Single)
        color = config.opmonFlashColor;
    else if (index >= 1 && index <= static_cast<int>(config.multiOpmonFlashColor.size()) && index <= 3)
        color = config.multiOpmonFlashColor[index - 1];
    mainSetting->SetOpmonFlashColor(color);
}

// Cached like the flash, but only the main model gets an aura.
void CharacterRenderer::SetAura(bool enabled) {
    if (auraEnabled == enabled)
        return;
    if (mainSetting)
        mainSetting->SetAura(enabled);
    auraEnabled = enabled;
}

void CharacterRenderer::SetEmissionColor(const Color& color) {
    if (!mainSetting)
        return;
    mainSetting->SetEmissionColor(color);
    changedEmissionColor = true;
}

// Acts only after SetEmissionColor has changed the colour, so repeated resets cost nothing.
void CharacterRenderer::ResetEmissionColor() {
    if (!mainSetting || !changedEmissionColor)
        return;
    mainSetting->ResetEmissionColor();
    changedEmissionColor = false;
}

// Not remembered, unlike flash and aura: the settings that ResetModel builds start without this
// colour. The same holds for the shadow, transparency and material setters below.
void CharacterRenderer::SetMainMulColor(const Color& color) {
    ForEachSetting([&](RendererSetting& setting) { setting.SetMainMulColor(color); });
}

void CharacterRenderer::SetSelfShadow(RendererSetting::SelfShadowType selfShadowType) {
    ForEachSetting([&](RendererSetting& setting) { setting.SetSelfShadow(selfShadowType); });
}

void CharacterRenderer::SetFaceSelfShadow(RendererSetting::SelfShadowType selfShadowType, bool enableDirectionalLight) {
    ForEachSetting(
        [&](RendererSetting& setting) { setting.SetFaceSelfShadow(selfShadowType, enableDirectionalLight); });
}

void CharacterRenderer::SetTransparency(float alpha) {
    ForEachSetting([alpha](RendererSetting& setting) { setting.SetTransparency(alpha); });
}

void CharacterRenderer::SetPatternTexture(const MountMonsterPatternParameter& patternParam) {
    if (mainSetting)
        mainSetting->SetPatternTexture(patternParam);
}

void CharacterRenderer::SetMaterial(const Ptr<Material>& material) {
    ForEachSetting([&](RendererSetting& setting) { setting.SetMaterial(material); });
}

void CharacterRenderer::ResetMaterial() {
    ForEachSetting([](RendererSetting& setting) { setting.ResetMaterial(); });
}

// The settings take the material by reference, so a null one has to be dropped here.
void CharacterRenderer::ReplaceMaterial(std::string_view baseName, const Ptr<Material>& material) {
    if (material)
        ForEachSetting([&](RendererSetting& setting) { setting.ReplaceMaterials(baseName, *material); });
}

void CharacterRenderer::SetMaterialWithoutTexture(const Ptr<Material>& material) {
    if (material)
        ForEachSetting([&](RendererSetting& setting) { setting.SetMaterialWithoutTexture(material); });
}

void CharacterRenderer::GetMaterialList(std::vector<Ptr<Material>>& list, std::string_view name) const {
    ForEachSetting([&](const RendererSetting& setting) { setting.GetMaterialList(list, name); });
}

Ptr<Material> CharacterRenderer::FindMainMaterial(std::string_view name) const {
    return mainSetting ? mainSetting->FindMaterial(name) : nullptr;
}

Ptr<Material> CharacterRenderer::FindSubMaterial(std::string_view name) const {
    return subSetting ? subSetting->FindMaterial(name) : nullptr;
}

Ptr<Material> CharacterRenderer::GetMainFirstMaterial() const {
    return mainSetting ? mainSetting->GetFirstMaterial() : nullptr;
}

void CharacterRenderer::SetPropertyAnimation(PropertyAnimType type) {
    shaderPropertyAnimator->Play(type);
}

void CharacterRenderer::StopPropertyAnimation() {
    shaderPropertyAnimator->Stop();
}

// The name is looked up in both models, so one event can animate materials of the two together. A
// null event or an empty name starts nothing and leaves a running animation alone.
void CharacterRenderer::PlayMultiPropertyAnimation(const Ptr<ShaderParamChangeEvent>& event) {
    if (!m_ShaderMultiPropertyAnimator)
        m_ShaderMultiPropertyAnimator = Make<ShaderMultiPropertyAnimator>();
    if (!event || event->TargetMaterialName().empty())
        return;
    std::vector<Ptr<Material>> materials;
    GetMaterialList(materials, event->TargetMaterialName());
    m_ShaderMultiPropertyAnimator->Play(materials, *event);
}

void CharacterRenderer::StopMultiPropertyAnimation() {
    if (m_ShaderMultiPropertyAnimator)
        m_ShaderMultiPropertyAnimator->Stop();
}

void CharacterRenderer::DoStableBone() {
    if (mainSpringManager)
        mainSpringManager->Settle();
    if (subSpringManager)
        subSpringManager->Settle();
}

// The stabilizer is added on the first call and found again on later ones, so a manager does not
// collect several. With false the call only makes sure it exists; it does not switch angle
// stabilizing off.
void CharacterRenderer::SetSpringStabilizer(bool doStableAngle) {
    for (const Handle<SpringManager>& manager : {mainSpringManager, subSpringManager}) {
        if (!manager)
            continue;
        Handle<SpringStabilizer> stabilizer = manager->GetComponent<SpringStabilizer>();
        if (!stabilizer)
            stabilizer = manager->GetSceneObject()->AddComponent<SpringStabilizer>();
        if (doStableAngle)
            stabilizer->ActivateAngleStable();
    }
}

// Keeps the model and its settings, and returns only flash, aura, emission colour and transparency
// to their plain state.
void CharacterRenderer::ResetForReuse() {
    SetOpmonFlash(false);
    SetAura(false);
    ResetEmissionColor();
    if (mainSceneObject)
        ResetTransparency();
}

// The animators stop first, since they work on the materials of the settings disposed after them.
void CharacterRenderer::Dispose() {
    shaderPropertyAnimator->Stop();
    StopMultiPropertyAnimation();
    if (mainSetting)
        mainSetting->Dispose();
    if (subSetting)
        subSetting->Dispose();
    cachedParticleSystems.clear();
}

} // namespace Velk

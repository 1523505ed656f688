/*
 * Runs the result window of a quest: a reward part that can be switched on and off, and behind it
 * a frozen picture of the quest's end. SetupBackground makes the main camera draw one extra frame
 * into a temporary render texture, hands that to the picture and plays the clip. The texture is
 * borrowed from a pool, so it has to go back exactly once, through Release when the window closes
 * or a new still is taken, or through WhenDestroyed when it was never closed. UIDungeonResult only
 * passes Deinit on to the background; it does not start the capture itself.
 */
#include "outgame/quests/result/UIDungeonResult.h"

#include "app/animation/SimpleAnimationController.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "presentation/camera/CameraManager.h"

namespace Velk {

VELK_REGISTER(UIDungeonResult) {
    VELK_FIELDS(m_RewardUIRoot, m_Background);
    VELK_METHODS(ShowUI, HideUI);
}

VELK_REGISTER(UIDungeonResultBackground) {
    VELK_FIELDS(m_Background, m_AnimationController);
}

namespace {

// White with no alpha: the picture is hidden without tinting it.
const Color TRANSPARENT_WHITE(1, 1, 1, 0);

/// The picture's own material, never the default one that every picture shares.
Ptr<Material> OwnMaterial(const RawImage& image) {
    const Ptr<Material>& material = image.GetMaterial();
    return material == Material::DefaultUi() ? nullptr : material;
}

} // namespace

void UIDungeonResult::ShowUI() {
    if (m_RewardUIRoot)
        m_RewardUIRoot->SetActive(true);
}

void UIDungeonResult::HideUI() {
    if (m_RewardUIRoot)
        m_RewardUIRoot->SetActive(false);
}

// The background is awaited first, so its texture is back in the pool before the window's own
// closing begins.
Routine UIDungeonResult::Deinit() {
    if (m_Background)
        co_await m_Background->Deinit();
    co_await UIWindowBase::Deinit();
}

void UIDungeonResultBackground::WhenCreated() {
    if (m_Background)
        m_Background->SetColor(TRANSPARENT_WHITE);
}

void UIDungeonResultBackground::SetupBackground() {
    if (!m_Background)
        return;
    // Without a main camera no capture follows, so the picture stays at alpha 0 while the clip
    // still plays.
    m_Background->SetColor(TRANSPARENT_WHITE);
    if (const Handle<Camera> camera = FindMainCamera())
        Capture(*camera);
    if (m_AnimationController)
        m_AnimationController->Play(ANIM_NAME);
}

void UIDungeonResultBackground::Capture(Camera& camera) {
    constexpr int DEPTH_BITS = 32;
    // A second capture would otherwise overwrite the pointer and the first texture would never be
    // returned.
    Release();
    m_RenderTexture = RenderTexture::GetTemporary(camera.PixelWidth(), camera.PixelHeight(), DEPTH_BITS);
    // The camera draws into the texture for a single frame; its usual target is put back right
    // after, or its later frames would keep landing in the still.
    const Ptr<RenderTexture> usualTarget = std::exchange(camera.targetTexture, m_RenderTexture);
    camera.Render();
    camera.targetTexture = usualTarget;
    m_Background->SetTexture(m_RenderTexture);
    m_Background->SetColor(Color::White());
    // A material of its own holds colour and texture separately from the picture, so both are set
    // again here and cleared again in Deinit.
    if (const Ptr<Material> material = OwnMaterial(*m_Background)) {
        material->SetMainColor(Color::White());
        material->SetMainTexture(m_Background->GetTexture());
    }
}

void UIDungeonResultBackground::Release() {
    // The picture drops the texture before the pool gets it back, since the pool may lend it to
    // someone else who draws over it.
    if (m_Background)
        m_Background->SetTexture(nullptr);
    if (m_RenderTexture)
        RenderTexture::ReleaseTemporary(std::exchange(m_RenderTexture, nullptr));
}

Routine UIDungeonResultBackground::Deinit() {
    Release();
    if (m_Background) {
        m_Background->SetColor(TRANSPARENT_WHITE);
        if (const Ptr<Material> material = OwnMaterial(*m_Background)) {
            material->SetMainColor(TRANSPARENT_WHITE);
            material->SetMainTexture(nullptr);
        }
    }
    co_await UIWindowBase::Deinit();
}

void UIDungeonResultBackground::WhenDestroyed() {
    // A window destroyed without closing lets its still go all the same.
    if (m_RenderTexture)
        RenderTexture::ReleaseTemporary(std::exchange(m_RenderTexture, nullptr));
}

} // namespace Velk

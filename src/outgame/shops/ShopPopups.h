#pragma once

#include "app/dialogs/PopupScene.h"
#include "app/sceneui/SceneUI.h"
#include "app/sceneui/UIInstance.h"
#include "app/sceneui/UIWindowBase.h"
#include "presentation/sound/SoundManager.h"

namespace Engine {
class Text;
}

namespace Velk {

/// The orbs that a purchase added, and the free and paid orbs held after it.
class PurchaseResultPopParameter final : public Object {
public:
    int32_t AddedOrbCount = 0;
    int32_t CurrentFreeOrbCount = 0;
    int32_t AddedFreeOrbCount = 0;
    int32_t CurrentPayOrbCount = 0;
    int32_t AddedPayOrbCount = 0;

private:
    VELK_REFLECT(PurchaseResultPopParameter);
};

/// The windows of the shop's notice popups, which set nothing up: their layout says what they say.
class UIShopAlertPopWindow : public UIWindowBase {
public:
    void Setup() {}
    void OnCloseButton() {}

private:
    VELK_REFLECT(UIShopAlertPopWindow);
};

class UIShopWarehousePopWindow : public UIWindowBase {
public:
    void Setup() {}
    void OnCloseButton() {}

private:
    VELK_REFLECT(UIShopWarehousePopWindow);
};

class UIShopWarehouseResultPopWindow : public UIWindowBase {
public:
    void Setup() {}
    void OnCloseButton() {}

private:
    VELK_REFLECT(UIShopWarehouseResultPopWindow);
};

/// The purchase result: the orbs bought in a sentence, and the free and paid orbs held and added.
class UIShopPurchaseResultPopWindow : public UIWindowBase {
public:
    void Setup(const PurchaseResultPopParameter& parameter);
    /// Asks the screen to close.
    void OnCloseButton();

private:
    VELK_REFLECT(UIShopPurchaseResultPopWindow);

    Handle<Engine::Text> m_AddedOrbCountText;
    Handle<Engine::Text> m_CurrentFreeOrbCountText;
    Handle<Engine::Text> m_AddedFreeOrbCountText;
    Handle<Engine::Text> m_CurrentPayOrbCountText;
    Handle<Engine::Text> m_AddedPayOrbCountText;
};

/// A notice of the shop. It closes by its close event or by Escape.
template <class TWindow, class TParam = void>
class ShopPopScene : public PopupScene<TParam> {
public:
    VELK_MEMBER_ENUM(Event, OnCloseButton = 0);
    static constexpr int LAYOUT_PRIORITY = 50;
    static constexpr int32_t OPEN_SOUND_ID = 1000012;

protected:
    /// The layout's name.
    virtual const char* Layout() const = 0;
    /// Sets the window up once its layout has loaded.
    virtual void SetupWindow(const Handle<TWindow>& window) = 0;

    void StartImpl() override {
        this->UI()
            ->Load(Layout(), /*isABLoad=*/false, LAYOUT_PRIORITY)
            ->template Setup<TWindow>({this, [this](const Handle<TWindow>& window) {
                                           SoundManager::PlaySEforUX(OPEN_SOUND_ID, 1, 1, false);
                                           if (window)
                                               SetupWindow(window);
                                       }});
    }
    bool OnClose() {
        this->Complete();
        return true;
    }
};

class ShopAlertPopScene : public ShopPopScene<UIShopAlertPopWindow> {
public:
    static constexpr const char* LAYOUT = "New/Shop/UIShopAlertPopWindow";

protected:
    const char* Layout() const override { return LAYOUT; }
    void SetupWindow(const Handle<UIShopAlertPopWindow>& window) override { window->Setup(); }

private:
    VELK_REFLECT(ShopAlertPopScene);
};

class ShopWarehousePopScene : public ShopPopScene<UIShopWarehousePopWindow> {
public:
    static constexpr const char* LAYOUT = "New/Shop/UIShopWarehousePopWindow";

protected:
    const char* Layout() const override { return LAYOUT; }
    void SetupWindow(const Handle<UIShopWarehousePopWindow>& window) override { window->Setup(); }

private:
    VELK_REFLECT(ShopWarehousePopScene);
};

class ShopWarehouseResultPop : public ShopPopScene<UIShopWarehouseResultPopWindow> {
public:
    static constexpr const char* LAYOUT = "New/Shop/UIShopWarehouseResultPopWindow";

protected:
    const char* Layout() const override { return LAYOUT; }
    void SetupWindow(const Handle<UIShopWarehouseResultPopWindow>& window) override { window->Setup(); }

private:
    VELK_REFLECT(ShopWarehouseResultPop);
};

class ShopPurchaseResultPopScene : public ShopPopScene<UIShopPurchaseResultPopWindow, PurchaseResultPopParameter> {
public:
    using Parameter = PurchaseResultPopParameter;
    static constexpr const char* LAYOUT = "New/Shop/UIShopPurchaseResultPopWindow";

protected:
    const char* Layout() const override { return LAYOUT; }
    void SetupWindow(const Handle<UIShopPurchaseResultPopWindow>& window) override { window->Setup(*Param()); }

private:
    VELK_REFLECT(ShopPurchaseResultPopScene);
};

} // namespace Velk

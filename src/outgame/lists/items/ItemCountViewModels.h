#pragma once

#include "app/binding/VelkViewModel.h"
#include "assets/ui/ColorSets.h"

namespace Engine {
class Material;
}

namespace Velk {

class IDropItemGetter;
class ThumbnailViewModel;

/// What a run has obtained: its coins and experience summed, and a thumbnail for each other item.
class ObtainItemViewModel final : public VelkViewModel {
public:
    void Setup(const IDropItemGetter& obtain);

    int32_t CoinNum() const { return m_CoinNum.Get(); }
    int32_t ExpNum() const { return m_ExpNum.Get(); }
    const DisposableCollection<ThumbnailViewModel>& GetItems() const { return m_GetItems; }

private:
    Property<int32_t> m_CoinNum{this, "CoinNum"};
    Property<int32_t> m_ExpNum{this, "ExpNum"};
    DisposableCollection<ThumbnailViewModel> m_GetItems{this, "GetItems"};
};

/// A count held, and how far a choice has moved it.
class ItemCounter : public Object {
public:
    explicit ItemCounter(int32_t originalCount) : OriginalCount(originalCount) {}

    void AddCount(int32_t num);
    void SubCount(int32_t num);
    int32_t CurrentCount() const { return OriginalCount + m_Count; }
    /// Zero counts as enough.
    bool GreaterThanZero() const { return CurrentCount() >= 0; }

    int32_t OriginalCount = 0;
    Action<Ptr<ItemCounter>> OnChangeCount;

private:
    int32_t m_Count = 0;
};

/// The colour of a counter's text: plain while unchanged, weak while the count stays at zero or more, and the
/// colour of a fall below it.
class ItemCounterTextColorChangerBase : public Object, public IDisposable {
public:
    explicit ItemCounterTextColorChangerBase(Ptr<ItemCounter> counter);
    ~ItemCounterTextColorChangerBase() override;

    ColorDefine GetColor() const;
    void Dispose() override;

    Action<Ptr<ItemCounterTextColorChangerBase>> OnChangeCount;

protected:
    Ptr<ItemCounter> m_Counter;

private:
    void OnCounterChanged(const Ptr<ItemCounter>& counter);
};

template <class T>
class ItemCounterTextColorChanger final : public ItemCounterTextColorChangerBase {
public:
    explicit ItemCounterTextColorChanger(Ptr<T> counter) : ItemCounterTextColorChangerBase(std::move(counter)) {}

    Ptr<T> Counter() const { return m_Counter.template As<T>(); }
};

/// Materials set up in the editor for a model.
class ModelMaterialSet final : public Asset {
public:
    const std::vector<Ptr<Material>>& Materials() const { return m_Materials; }

private:
    VELK_REFLECT(ModelMaterialSet);

    std::vector<Ptr<Material>> m_Materials;
};

} // namespace Velk

/*
 * Keeps a list screen's rows and selection counters in step with a model through its change
 * events. Setup subscribes, lets the subclass prepare, then publishes the first values itself, as
 * no event has to fire for them. After that, a list event rebuilds the rows, and a value event
 * rereads the counters.
 */
#pragma once

#include "app/binding/DisposableMembers.h"
#include "app/binding/VelkViewModel.h"

namespace Velk {

template <class TModel>
class IListChangedEvent {
public:
    virtual ~IListChangedEvent() = default;

    Action<Ptr<TModel>> onListChanged;
};

template <class TModel>
class ISelectableListModel {
public:
    virtual ~ISelectableListModel() = default;
    virtual int SelectedCount() const = 0;
    virtual int SelectLimitCount() const = 0;

    Action<Ptr<TModel>> onValueChanged;
};

/// The base of a list screen's view model: it publishes a row for each item of a model that is an IListChangedEvent
/// and, if the model is selectable too, its counters.
template <class TContext, class TModel>
class ScrollViewModel : public VelkViewModel {
public:
    void Setup(const Ptr<TModel>& model) {
        m_SelectableModel = model.template As<ISelectableListModel<TModel>>();
        const Action<Ptr<TModel>> updateList{this, &ScrollViewModel::UpdateList};
        const Action<Ptr<TModel>> updateValue{this, &ScrollViewModel::UpdateValue};
        const auto bind = [=, selectable = m_SelectableModel](const Ptr<TModel>& bound) {
            bound->onListChanged.Add(updateList);
            if (selectable) {
                selectable->onValueChanged.Add(updateValue);
            }
        };
        // The selectable model is captured by value, so this still unsubscribes from the one that
        // was bound after a later Setup has replaced m_SelectableModel.
        const auto unbind = [=, selectable = m_SelectableModel](const Ptr<TModel>& bound) {
            bound->onListChanged.Remove(updateList);
            if (selectable) {
                selectable->onValueChanged.Remove(updateValue);
            }
        };
        ModelBind(model, bind, unbind);

        // Runs before the first counters and rows are made, so a subclass can store here what
        // CreateList or OnUpdateValue needs.
        OnSetup(model);
        if (m_SelectableModel) {
            UpdateValue(model);
        }
        UpdateList(model);
    }

    // Needs a selectable model; within this class it is reached just when there is one.
    void UpdateSelect() {
        m_SelectCount.Set(m_SelectableModel->SelectedCount());
        m_CountLimit.Set(m_SelectableModel->SelectLimitCount());
    }

protected:
    virtual std::vector<Ptr<TContext>> CreateList(const Ptr<TModel>& model) = 0;
    virtual void OnSetup(const Ptr<TModel>& /*model*/) {}
    virtual void OnUpdateValue(const Ptr<TModel>& /*model*/) {}

    Property<int> m_SelectCount{this, "SelectCount"};
    Property<int> m_CountLimit{this, "CountLimit"};
    DisposableCollection<TContext> m_ScrollItem{this, "ScrollItem"};
    Ptr<ISelectableListModel<TModel>> m_SelectableModel;

private:
    void UpdateValue(const Ptr<TModel>& model) {
        UpdateSelect();
        OnUpdateValue(model);
    }

    void UpdateList(const Ptr<TModel>& model) {
        // Built before the old rows are cleared, so an exception from CreateList leaves the
        // current rows in place.
        const std::vector<Ptr<TContext>> rows = CreateList(model);
        m_ScrollItem.Clear();
        m_ScrollItem.AddRange(rows);
    }
};

} // namespace Velk

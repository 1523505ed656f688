#pragma once

#include "app/binding/VelkViewModel.h"

namespace Velk {

class DetailPopParameterBase;

/// The left cover of a detail popup: whether it shows, and which of its buttons it offers.
class SimpleStatusLeftCoverViewModel final : public VelkViewModel {
public:
    /// The cover and its zoom, generation-diagram and favourite buttons as the parameter's switches say.
    void SetupActives(const DetailPopParameterBase& param);

    void SetActive(bool isActive) { m_IsActive.Set(isActive); }
    void SetActiveZoom(bool isActive) { m_IsActiveZoom.Set(isActive); }
    void SetActiveGenerationDiagram(bool isActive) { m_IsActiveGenerationDiagram.Set(isActive); }
    void SetInteractiveGenerationDiagram(bool isInteractive) { m_IsInteractiveGenerationDiagram.Set(isInteractive); }
    void SetActiveFavorite(bool isActive) { m_IsActiveFavorite.Set(isActive); }
    void SetFavorite(bool isFavorite) { m_FavoriteToggle.Set(isFavorite); }

    bool IsActive() const { return m_IsActive.Get(); }
    bool IsActiveZoom() const { return m_IsActiveZoom.Get(); }
    bool IsActiveGenerationDiagram() const { return m_IsActiveGenerationDiagram.Get(); }
    bool IsInteractiveGenerationDiagram() const { return m_IsInteractiveGenerationDiagram.Get(); }
    bool IsActiveFavorite() const { return m_IsActiveFavorite.Get(); }
    bool FavoriteToggle() const { return m_FavoriteToggle.Get(); }

private:
    Property<bool> m_IsActive{this, "IsActive"};
    Property<bool> m_IsActiveZoom{this, "IsActiveZoom"};
    Property<bool> m_IsActiveGenerationDiagram{this, "IsActiveGenerationDiagram"};
    Property<bool> m_IsInteractiveGenerationDiagram{this, "IsInteractiveGenerationDiagram"};
    Property<bool> m_IsActiveFavorite{this, "IsActiveFavorite"};
    Property<bool> m_FavoriteToggle{this, "FavoriteToggle"};
};

} // namespace Velk

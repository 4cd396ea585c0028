/*
 * Keeps the look of the areas in step with their unlock state. The opened count from MData reaches
 * OnAreasOpened, which only writes each area's CurrentState; the subscription made in
 * OnEntityRegistered hears the change and calls ApplyState, the one place that touches sprites,
 * cities and lock. OnSystemUpdate is a second way in, repainting unopened areas when the ground
 * material changes. Until MConfig is resolved, ApplyState leaves colours alone but still sets
 * border order and visibility.
 */
#include "game/world/systems/ESAreaView.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "game/app/managers/MConfig.h"
#include "game/app/managers/MData.h"
#include "game/app/managers/MWorld.h"
#include "game/world/components/CArea.h"
#include "game/world/components/CCity.h"
#include "game/world/components/CContinent.h"
#include "game/world/components/CRegion.h"

namespace tarnwick {

engine::Task<void> ESAreaView::OnSystemEnable() {
    engine::Ref<MConfig> config = co_await MConfig::ResolveAsync();
    engine::Ref<MData> data = co_await MData::ResolveAsync();
    engine::Ref<MWorld> world = co_await MWorld::ResolveAsync();
    _mConfig = config;
    _mData = data;
    _mWorld = world;
    if (!_mData) co_return;
    // Subscribing comes last because the handler reads _mWorld. The lambda holds a Ref and not a
    // bare pointer, so a call that arrives after the system is gone does nothing.
    engine::Ref<ESAreaView> self = this;
    LifetimeDisposables().Add(_mData->AreasOpened.Subscribe([self](std::int32_t v) {
        if (ESAreaView* system = self.Get()) system->OnAreasOpened(v);
    }));
}

// The count runs on across regions: with 4 opened and regions of 3 and 5 areas, the first region
// opens fully and one area of the second. Any other state an area held is overwritten with Locked
// or Unlocked.
void ESAreaView::OnAreasOpened(int opened) {
    MWorld* world = _mWorld.Get();
    CContinent* continent = world ? world->CurrentContinent.Get() : nullptr;
    if (!continent) return;
    int n = 0;
    for (const auto& regionRef : continent->ChildRegions) {
        CRegion* region = regionRef.Get();
        if (!region) continue;
        for (const auto& areaRef : region->ChildAreas) {
            if (CArea* area = areaRef.Get())
                area->CurrentState = n < opened ? UnlockState::Unlocked : UnlockState::Locked;
            // Also counts a reference that no longer resolves, so the areas behind it keep their
            // place in the order.
            ++n;
        }
    }
}

void ESAreaView::OnEntityRegistered(quillon::Entity& entity) {
    CArea* area = entity.EComponent<CArea>();
    if (!area) return;
    engine::Ref<ESAreaView> self = this;
    engine::Ref<CArea> areaRef = area;
    // Only changes: the authored look is the locked one. An area whose state already changed
    // before it arrived here (the opened count is announced as soon as the system starts) shows
    // that state now, or an opened area would keep looking locked.
    if (area->CurrentState.Value() != UnlockState::Locked) ApplyState(*area, area->CurrentState.Value());
    // Skip(1) drops the current value delivered on subscribing, which the line above has already
    // handled.
    AddToEntityDisposable(entity,
                          area->CurrentState.AsObservable().Skip(1).Subscribe([self, areaRef](UnlockState s) {
                              ESAreaView* system = self.Get();
                              CArea* a = areaRef.Get();
                              if (system && a) system->ApplyState(*a, s);
                          }));
}

void ESAreaView::OnSystemUpdate() {
    // Comparing versions limits the walk over all areas to frames in which the material has
    // changed.
    if (!_groundMaterial || _groundMaterial->Version() == _groundVersion) return;
    _groundVersion = _groundMaterial->Version();
    for (quillon::Entity* entity : AffectedEntities()) {
        CArea* area = entity ? entity->EComponent<CArea>() : nullptr;
        if (!area) continue;
        const UnlockState state = area->CurrentState.Value();
        // Opened areas take their colour from the palette and not from the ground, and ApplyState
        // ignores Hidden, so neither needs a repaint.
        if (state != UnlockState::Unlocked && state != UnlockState::Hidden) ApplyState(*area, state);
    }
}

void ESAreaView::ApplyState(CArea& area, UnlockState state) const {
    const MConfig* config = _mConfig.Get();
    const CoreConfig* core = config ? config->Core() : nullptr;
    bool open = false;
    switch (state) {
        case UnlockState::Hidden:
            // The area keeps the look it had; nothing is switched off.
            return;
        case UnlockState::Unlocked:
            open = true;
            break;
        case UnlockState::Locked:
        case UnlockState::CanUnlockForMoney:
        case UnlockState::CanUnlockForFree:
            break;
        default:
            throw std::out_of_range("v");
    }
    if (core) {
        const AreaColors* colors = &core->MapInactiveColors;
        if (open) {
            if (area.ColorPaletteNumber < 0 ||
                area.ColorPaletteNumber >= static_cast<int>(core->MapAreaColors.size())) {
                engine::Log::Error(area.MyName + " has no colour in MapAreaColors");
                // Drops only the recolouring: the area still opens below, with its cities shown
                // and the lock gone.
                colors = nullptr;
            } else {
                colors = &core->MapAreaColors[static_cast<std::size_t>(area.ColorPaletteNumber)];
            }
        }
        if (colors) {
            engine::Color fillColor = colors->StateColor;
            // The ground colour replaces the fill alone; the border keeps the configured inactive
            // colour. A material without that property falls back to the configured fill.
            if (!open && _groundMaterial)
                fillColor = _groundMaterial->GetColor(SchemeMaterial::ColorProperty).value_or(fillColor);
            if (engine::SpriteRenderer* fill = area.StateSprite.Get()) fill->SetColor(fillColor);
            if (engine::SpriteRenderer* border = area.StateBorderSprite.Get())
                border->SetColor(colors->BorderColor);
        }
    }
    // The higher order draws on top, so where an opened area meets a locked one the opened border
    // wins. Both lie above the fills at -3000.
    if (engine::SpriteRenderer* border = area.StateBorderSprite.Get())
        border->SetSortingOrder(open ? UnlockedBorderOrder : LockedBorderOrder);
    for (const auto& cityRef : area.Cities)
        if (CCity* city = cityRef.Get()) city->GetSceneObject().SetActive(open);
    if (engine::SceneObject* lock = area.LockTransform.Get()) lock->SetActive(!open);
}

}  // namespace tarnwick

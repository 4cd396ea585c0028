/*
 * Holds at most one round-start subscription, disposing the old one when a new one arrives or the
 * component is destroyed.
 */
#include "game/kit/character/CCharacterView.h"

namespace tarnwick {

void CCharacterView::KeepRoundStartWait(engine::DisposablePtr wait) {
    if (_roundStartWait) _roundStartWait->Dispose();
    _roundStartWait = std::move(wait);
}

void CCharacterView::OnDestroy() {
    if (_roundStartWait) _roundStartWait->Dispose();
    _roundStartWait = nullptr;
    EntityComponent<CCharacterView>::OnDestroy();
}

}  // namespace tarnwick

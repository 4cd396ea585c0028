/*
 * Looks the grade up on each call instead of keeping a reference, so a slot out of range, an empty
 * slot or vanished save data falls back to the car's own value.
 */
#include "game/world/components/CCar.h"

#include "game/app/managers/MData.h"

namespace tarnwick {

engine::ReactiveProperty<std::int32_t>& CCar::Grade() {
    MData* data = _data.Get();
    if (!data || _slot < 0 || _slot >= MData::CarSlotCount) return _ownGrade;
    auto& slot = data->CarLevels[static_cast<std::size_t>(_slot)];
    return slot ? *slot : _ownGrade;
}

void CCar::BindGrade(MData& data, int slot) {
    _data = &data;
    _slot = slot;
}

}  // namespace tarnwick

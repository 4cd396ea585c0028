#pragma once
// A developer's probe: logs each press that lands on its object.
#include <string>
#include "engine/core/Behaviour.h"

#include "engine/ui/EventHandlers.h"

namespace features {

class OnMouseTouch : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override;
};

// Calls the store's copy operation, which does nothing; nothing calls it.
struct FileTest {
    static void TestFile(const std::string& key);
};

}  // namespace features

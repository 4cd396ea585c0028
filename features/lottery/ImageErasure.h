#pragma once
// Marks an erasable picture on a card: on creation it takes its object's image, and with
// fitBgOnAwake it scales its object uniformly so its height matches the parent's.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace features {

class ImageErasure : public engine::Behaviour {
public:
    static constexpr const char* MissingImage =
        "You need to drag it onto an object that contains the Image component";

    bool fitBgOnAwake = false;
    engine::Ref<engine::Image> image;

protected:
    void Awake() override;
};

}  // namespace features

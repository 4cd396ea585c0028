#pragma once
// What the shop panels share: the balance reference, the container their rows are built under,
// the close button (sound 2, then hidden) and showing through a canvas group. The panel stays
// active for the whole scene, so the timers of its rows run while it is hidden.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/bases/MBWithLog.h"

namespace tarnwick {

class MData;

// Builds one row under the container and answers its component.
template <typename Row>
using ShopRowTemplate = std::function<Row*(engine::SceneObject* parent)>;

class ShopPanelBase : public quillon::MBWithLog {
public:
    engine::Ref<MData> m_data;
    engine::Ref<engine::SceneObject> ItemShowParents_tf;
    engine::Ref<engine::Button> CloseTaskPanel;
    engine::Ref<engine::CanvasGroup> MyPanelCanvas;
    // Where the configuration's icon paths start.
    std::filesystem::path AssetDir;

    void OpenOrHideMyPanel(bool Show);
    // The close button's listener.
    void InitData();

protected:
    void Start() override;
    // Builds the rows, once, on the panel's first frame.
    virtual void IintChildItems() = 0;
    std::string IconPath(const std::string& relative) const;

private:
    engine::Routine ResolveData();
};

}  // namespace tarnwick

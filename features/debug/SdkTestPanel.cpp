/*
 * Shows a fixed toast, then logs the appid and version fields as they currently stand.
 */
#include "features/debug/SdkTestPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Toast.h"

namespace features {

void SdkTestPanel::test2() {
    engine::Toast::Show("=== 点击了按钮=", engine::ToastPosition::Top);
    engine::Log::Info("===APPid:=" + appid + "== version:" + version + "=");
}

}  // namespace features

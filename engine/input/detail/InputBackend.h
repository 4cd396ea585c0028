#pragma once
// What Input asks of the platform beneath it. The window backend answers; nothing here names its types.
namespace engine::input_backend {

bool TouchDevicePresent();
// The on-screen keyboard or IME, while a text box is being edited.
void StartTextInput();
void StopTextInput();

}  // namespace engine::input_backend

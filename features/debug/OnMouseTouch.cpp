/*
 * Logs a fixed line for each pointer press; the file probe passes constants and ignores its
 * argument.
 */
#include "features/debug/OnMouseTouch.h"

#include "engine/core/Log.h"
#include "services/storage/XFile.h"

namespace features {

void OnMouseTouch::OnPointerDown(engine::PointerEventData&) {
    engine::Log::Info("点击了");
}

void FileTest::TestFile(const std::string&) {
    orvik::XFile::CopyFile("key", 11);
}

}  // namespace features

/*
 * Answers the host's calls with fixed refusals, ignoring the arguments they are given. The
 * callbacks run synchronously, before the call returns, so callers must be ready for the answer by
 * the time they ask. Only the version and the vibration do something else: one reads a setting,
 * the other writes a log line.
 */
#include "platform/host/ShortVideoHost.h"

#include "engine/app/Settings.h"
#include "engine/core/Log.h"

namespace platform {

namespace {
// Callers may pass no callback; invoking an empty std::function would throw.
void Answer(const ShortVideoHost::TextAnswer& answer, bool ok, const std::string& text) {
    if (answer) answer(ok, text);
}
}  // namespace

std::string ShortVideoHost::GameVersion() {
    // The second argument is the version used when the setting is absent.
    return engine::Settings::Get("app.version", "1.0.0");
}

void ShortVideoHost::GetOpenid(const std::string&, const TextAnswer& answer) {
    Answer(answer, false, "This platform does not provide an openid");
}
void ShortVideoHost::StartRec(const TextAnswer& answer) {
    Answer(answer, false, "Rec is disable");
}
void ShortVideoHost::StopRec(const TextAnswer& answer) {
    Answer(answer, false, "Rec is disable");
}
void ShortVideoHost::ShareVideo(const Dictionary&, const TextAnswer& answer) {
    Answer(answer, false, "Share is disable");
}
void ShortVideoHost::ShareMessage(const Dictionary&, const TextAnswer& answer) {
    Answer(answer, false, "Share is disable");
}
void ShortVideoHost::GetUserInfo(const Dictionary&, const DictionaryAnswer& answer) {
    // The default-constructed dictionary is JSON null, not an empty object, so receivers should
    // check the flag before reading keys.
    if (answer) answer(false, Dictionary());
}
void ShortVideoHost::GetLaunchOptions(const DictionaryAnswer& answer) {
    if (answer) answer(false, Dictionary());
}
void ShortVideoHost::ShowRank(const Dictionary&, const TextAnswer& answer) {
    Answer(answer, false, "");
}
void ShortVideoHost::SetRankData(const Dictionary&, const TextAnswer& answer) {
    Answer(answer, false, "");
}
void ShortVideoHost::Vibrate() {
    engine::Log::Info("[ShortVideoHost] vibrate");
}

}  // namespace platform

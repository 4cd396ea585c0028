#pragma once
// What every shop and reward panel of the money layer shares: the button sounds, the top toast,
// paying and earning and the percentage text of a bonus. Their video buttons take the one
// rewarded-video road (game/economy/common/RewardedVideo.h).
#include <gmpxx.h>

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Behaviour;
}  // namespace engine

namespace tarnwick {

class MData;

// The money layer's clip by index; silent when there is no sound player.
void PlayShopSound(int clip);
void ShowTopToast(const std::string& text);
// Recomputes the tap income after a bonus or the base changed.
void RefreshTapIncome();

// A balance equal to the price buys; the debit is exact. False changes nothing.
bool TryPay(MData& data, const mpz_class& price);
// Income: the balance and the lifetime total.
void Earn(MData& data, const mpz_class& amount);

// "{0}%" of fraction × 100 in single precision, at most 7 significant digits (0.15 → "15%").
std::string PercentText(float fraction);

}  // namespace tarnwick

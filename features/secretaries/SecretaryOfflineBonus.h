#pragma once
// Where the secretaries hand their summed offline bonus to the offline income: the offline
// manager's total, which it also stores under "Off_LineGain" and reads at the next start.
namespace features {

void PublishSecretaryOfflineBonus(float total);

}  // namespace features

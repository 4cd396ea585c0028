#pragma once
// Where the secretaries hand their summed offline bonus to the offline income: its stored total
// "Off_LineGain", which the offline income reads at start. One place, so the hand-over can move
// to the offline manager's own setter without touching the secretaries.
namespace features {

void PublishSecretaryOfflineBonus(float total);
float PublishedSecretaryOfflineBonus();

}  // namespace features

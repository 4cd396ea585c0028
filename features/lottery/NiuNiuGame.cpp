#include "features/lottery/NiuNiuGame.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace features {

// Not the usual rule: the first triple summing to a multiple of ten decides; failing that, a
// triple whose last digit is the sum's last digit; failing that, the largest triple below ten.
int NiuNiuGame::CalculateNiu(const std::array<int, 5>& v) {
    const int s = v[0] + v[1] + v[2] + v[3] + v[4];
    if (s <= 10) return 0;
    auto mod10 = [](int x) { return ((x % 10) + 10) % 10; };
    auto niu = [&](int rest) {
        const int r = mod10(rest);
        return r == 0 ? 10 : r;
    };
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            for (int k = j + 1; k < 5; ++k) {
                const int t = v[i] + v[j] + v[k];
                if (mod10(t) == 0) return niu(s - t);
            }
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            for (int k = j + 1; k < 5; ++k) {
                const int t = v[i] + v[j] + v[k];
                if (mod10(t) != 0 && mod10(t) == mod10(s)) return mod10(s);
            }
    int best = -1;
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            for (int k = j + 1; k < 5; ++k) {
                const int t = v[i] + v[j] + v[k];
                if (t < 10 && mod10(t) != 0 && t > best) best = t;
            }
    return niu(s - best);
}

void NiuNiuGame::EnsureDealt() {
    if (_dealt) return;
    if (cardValues.empty()) {
        engine::Log::Error("NiuNiuGame: the deck has no card values", &GetSceneObject());
        return;
    }
    std::array<int, 5> hand{};
    for (int& value : hand) value = cardValues[std::size_t(engine::Random::Range(0, int(cardValues.size())))];
    SetMyPai(hand[0], hand[1], hand[2], hand[3], hand[4]);
}

void NiuNiuGame::SetMyPai(int num1, int num2, int num3, int num4, int num5) {
    NowShow = {num1, num2, num3, num4, num5};
    MyNiu = CalculateNiu(NowShow);
    _dealt = true;
    Show();
}

void NiuNiuGame::Show() {
    for (std::size_t i = 0; i < ShowNums.size(); ++i) {
        engine::Label* label = ShowNums[i].Get();
        if (!label) continue;
        const int value = NowShow[i];
        // A value outside the deck has no name; it shows as its number rather than reading past the names.
        const bool named = value >= 1 && std::size_t(value) <= cardNames.size();
        label->SetText(named ? cardNames[std::size_t(value - 1)] : std::to_string(value));
    }
    if (engine::Label* label = resultText.Get())
        label->SetText(MyNiu == 10 ? "牛牛" : "牛" + std::to_string(MyNiu));
}

}  // namespace features

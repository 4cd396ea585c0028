/*
 * Models the choice of channels as a bit set, so asking whether two sets overlap is one bitwise
 * test.
 */
#pragma once
// The analytics channels, as flags.
namespace orvik {

enum class XAnalyticsType : int { NULL_ = 0, Orvik = 1, TA = 2, ALL = 3, NoOrvik = 2 };

// One shared bit is enough: ALL against TA gives 3 & 2 = 2, hence true.
constexpr bool HasFlag(XAnalyticsType set, XAnalyticsType flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}
constexpr XAnalyticsType operator&(XAnalyticsType a, XAnalyticsType b) {
    return static_cast<XAnalyticsType>(static_cast<int>(a) & static_cast<int>(b));
}

}  // namespace orvik

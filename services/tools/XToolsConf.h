#pragma once
// The start-up configuration handed from XToolsData to XTools.
#include <string>

#include "services/analytics/XAnalyticsType.h"

namespace orvik {

struct XToolsConf {
    XAnalyticsType AnalyticsType = XAnalyticsType::NULL_;
    std::string AdIdReward;
    std::string AdIdInterstitial;
};

}  // namespace orvik

#include "services/storage/XFile.h"

namespace orvik {

void XFile::CopyFile(const std::string& /*key*/, std::int32_t /*value*/) {}

}  // namespace orvik

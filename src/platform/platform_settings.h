// The keys and ids of the platform services, from the profile's settings.
#pragma once

#include "common/config/build_settings.h"

namespace Tessimar::PlatformSettings {

using Quorvane::Common::BuildSettings;

// clang-format off
inline std::string ConfigKey() { return BuildSettings::Current().ScrambledKey("SdkConfigKey"); }
inline std::string CipherVector() { return BuildSettings::Current().ScrambledKey("SdkCipherVector"); }
inline std::string PurchaseRecordKey() { return BuildSettings::Current().Text("PurchaseRecordKey"); }
inline std::string AdAppId() { return BuildSettings::Current().Text("AdAppId"); }
inline std::string AdAppName() { return BuildSettings::Current().Text("AdAppName"); }
inline std::string AdPlacementId() { return BuildSettings::Current().Text("AdPlacementId"); }
inline std::string NtpServer() { return BuildSettings::Current().Text("NtpServer"); }
// clang-format on

}  // namespace Tessimar::PlatformSettings

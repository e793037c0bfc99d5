/*
 * Looks up each setting by parsing the profile's settings text anew, so a BuildSettings holds
 * nothing but that text.
 */
#include "common/config/build_settings.h"

#include <nlohmann/json.hpp>

#include "common/crypto/text_ciphers.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/process_state.h"

namespace Quorvane::Common {
namespace {

template <class T>
T Setting(const std::string& json, const std::string& name) {
    try {
        // value() also throws when the text is not an object or the setting has another type, such
        // as a number where a string is wanted, so these give an empty result too.
        return nlohmann::json::parse(json).value(name, T{});
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

}  // namespace

const BuildSettings& BuildSettings::Current() {
    // Of the profile, which a test program changes between games.
    static Engine::ProcessState::Lazy<const BuildSettings> current;
    return current.Get([] {
        return new BuildSettings(
            Engine::Files::ReadShipped(Engine::Device::ProfileFolder() + "/settings.json").value_or(""));
    });
}

std::string BuildSettings::Text(const std::string& name) const {
    return Setting<std::string>(json, name);
}

std::vector<std::string> BuildSettings::List(const std::string& name) const {
    return Setting<std::vector<std::string>>(json, name);
}

std::string BuildSettings::ScrambledKey(const std::string& name) const {
    // XORCrypt refuses an empty password for a text that is not empty, so a missing "KeyPassword"
    // throws here, while a missing key comes out empty.
    return Utils::XORCrypt::Instance().Decrypt(Text(name), Text("KeyPassword"), "");
}

}  // namespace Quorvane::Common

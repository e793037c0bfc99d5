// The keys, host names and web addresses of a build, from its profile's settings.json.
#pragma once

#include <string>
#include <vector>

namespace Quorvane::Common {

class BuildSettings {
public:
    // Those of the running profile.
    static const BuildSettings& Current();

    explicit BuildSettings(std::string json) : json(std::move(json)) {}

    // A setting that is missing or damaged is empty.
    std::string Text(const std::string& name) const;
    std::vector<std::string> List(const std::string& name) const;

    // A key that the settings hold scrambled with their "KeyPassword".
    std::string ScrambledKey(const std::string& name) const;

private:
    std::string json;
};

}  // namespace Quorvane::Common

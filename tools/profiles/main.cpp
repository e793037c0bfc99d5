// Turns the readable sources of the profiles into what each one ships: tessimar-profiles SOURCES OUTPUT.
//
// Each folder of SOURCES is a profile. A JSON file beside the folders belongs to them all, and a profile's file of the
// same name is laid over it. The channel files are enciphered with the keys of the profile's settings.json; the
// others are shipped as they are.
#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "common/config/build_settings.h"
#include "common/crypto/text_ciphers.h"

namespace {

namespace fs = std::filesystem;
using Documents = std::map<std::string, nlohmann::ordered_json>;

// The names of the settings that hold a channel file's key and its vector; without a vector it is all zeros.
struct Cipher {
    std::string keySetting;
    std::string vectorSetting;
};

const std::map<std::string, Cipher> ChannelFiles = {
    {"cmjax", {"CommonConfigKey"}},
    {"rnjax", {"RealNameConfigKey"}},
    {"yrm", {"SdkConfigKey", "SdkCipherVector"}},
    {"project_config", {"SdkConfigKey", "SdkCipherVector"}},
};

void LayOver(Documents& documents, const fs::path& folder) {
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() != ".json") continue;
        try {
            documents[file.stem()].merge_patch(nlohmann::ordered_json::parse(std::ifstream(file)));
        } catch (const nlohmann::json::exception& failure) {
            throw std::runtime_error(fmt::format("{}: {}", file.string(), failure.what()));
        }
    }
}

void Write(const fs::path& file, const std::string& content) {
    if (!(std::ofstream(file) << content << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

void BuildProfile(const fs::path& source, const fs::path& output) {
    Documents documents;
    LayOver(documents, source.parent_path());
    LayOver(documents, source);
    const Quorvane::Common::BuildSettings settings(documents["settings"].dump());

    fs::remove_all(output);
    fs::create_directories(output);
    for (const auto& [name, document] : documents) {
        const auto channelFile = ChannelFiles.find(name);
        if (channelFile == ChannelFiles.end()) {
            Write(output / (name + ".json"), document.dump(2));
            continue;
        }
        const auto& [keySetting, vectorSetting] = channelFile->second;
        Write(output / (name + ".bytes"),
              Quorvane::Utils::DESCrypt::Instance().Encrypt(document.dump(), settings.ScrambledKey(keySetting),
                                                            settings.ScrambledKey(vectorSetting)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::invalid_argument("usage: tessimar-profiles SOURCES OUTPUT");
        for (const fs::path& profile : fs::directory_iterator(argv[1])) {
            if (fs::is_directory(profile)) BuildProfile(profile, argv[2] / profile.filename());
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}

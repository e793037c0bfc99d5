#include "common/data/localization.h"

#include "common/text.h"
#include "engine/device/localization.h"

namespace Quorvane::Localize {

std::string Localization::GetNetLocalization(const std::string& key, const std::string& language,
                                             const std::string& defaultStr) {
    return _localization ? _localization->GetNetLocalization(key, language, defaultStr) : defaultStr;
}

std::string Localization::GetNetLocalization(const std::string& key, const std::string& defaultStr) {
    return GetNetLocalization(key, "", defaultStr);
}

std::string Localization::GetErrorCodeLocalization(Net::Err err, const std::string& defaultStr) {
    return _localization ? _localization->GetErrorCodeLocalization(err, defaultStr) : defaultStr;
}

ServerLanguage Localization::ClientLanguage2ServerLanguage(std::string_view clientLanguageString) {
    constexpr std::string_view Names[] = {
        "English", "Chinese", "ChineseTraditional", "Japanese", "Russian",   "Korean",      "Spanish",    "Portuguese",
        "French",  "German",  "Indonesian",         "Polish",   "FarsiIran", "ArabicEgypt", "Vietnamese", "Thai"};
    for (int i = 0; i < std::ssize(Names); ++i) {
        if (EqualsIgnoringCase(clientLanguageString, Names[i]) || ParseNumber<int>(clientLanguageString) == i) {
            return ClientLanguage2ServerLanguage(static_cast<ClientLanguage>(i));
        }
    }
    return ServerLanguage::En;
}

ServerLanguage Localization::ClientLanguage2ServerLanguage(ClientLanguage clientLanguage) {
    return static_cast<ServerLanguage>(clientLanguage);
}

std::string NetText::operator()() const {
    return Localization::Instance().GetNetLocalization(key, Engine::Localization::Translate(term));
}

std::string NetText::operator()(std::string_view argument) const {
    return ReplaceAll((*this)(), "{0}", argument);
}

}  // namespace Quorvane::Localize

// Texts for server messages and error codes. Every caller brings a default, which is what the player sees unless a
// host injects a source of translations; a `NetText` takes its default from the game's texts, in the language chosen.
#pragma once

#include <string>

#include "common/contracts.h"
#include "common/net/err.h"
#include "common/singleton.h"

namespace Quorvane::Localize {

// A client language is the server language of the same number.
enum class ClientLanguage {
    English,
    Chinese,
    ChineseTraditional,
    Japanese,
    Russian,
    Korean,
    Spanish,
    Portuguese,
    French,
    German,
    Indonesian,
    Polish,
    FarsiIran,
    ArabicEgypt,
    Vietnamese,
    Thai
};
enum class ServerLanguage { En, Zh, Zh_Hant, Jp, Ru, Kr, Es, Pt_Br, Fr, De, Id, Po, Fa, Ar, Viet, Thai };

class ILocalization {
public:
    virtual ~ILocalization() = default;

    virtual std::string GetNetLocalization(const std::string& key, const std::string& language,
                                           const std::string& defaultStr) = 0;
    virtual std::string GetErrorCodeLocalization(Net::Err err, const std::string& defaultStr) = 0;
};

class Localization final : public Common::Singleton<Localization>,
                           public Common::IInject<ILocalization>,
                           public ILocalization {
public:
    void Inject(std::shared_ptr<ILocalization> source) override { _localization = std::move(source); }

    std::string GetNetLocalization(const std::string& key, const std::string& language,
                                   const std::string& defaultStr) override;
    std::string GetNetLocalization(const std::string& key, const std::string& defaultStr);
    std::string GetErrorCodeLocalization(Net::Err err, const std::string& defaultStr) override;

    // Takes a language's name in any case, or its number; anything else is English.
    static ServerLanguage ClientLanguage2ServerLanguage(std::string_view clientLanguageString);
    static ServerLanguage ClientLanguage2ServerLanguage(ClientLanguage clientLanguage);

private:
    std::shared_ptr<ILocalization> _localization;
};

// A text's key together with the term of the game's texts that gives its default.
struct NetText {
    const char* key;
    const char* term;

    std::string operator()() const;

    // The text with the argument in place of "{0}".
    std::string operator()(std::string_view argument) const;
};

}  // namespace Quorvane::Localize

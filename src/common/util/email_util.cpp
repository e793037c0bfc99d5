/*
 * Picks the page by searching the domain, less its last label, for known provider words; the build
 * settings hold the addresses.
 */
#include "common/util/email_util.h"

#include <fmt/format.h>

#include "common/config/build_settings.h"
#include "common/net/url.h"

namespace Quorvane::Utils::EmailUtil {
namespace {

struct Provider {
    std::string_view word;
    const char* setting;
};

constexpr Provider emailUrlData[] = {
    {"qq", "Webmail.qq"},     {"163", "Webmail.163"},   {"gmail", "Webmail.gmail"},     {"126", "Webmail.126"},
    {"sina", "Webmail.sina"}, {"sohu", "Webmail.sohu"}, {"hotmail", "Webmail.hotmail"}, {"Outlook", "Webmail.hotmail"}};

}  // namespace

std::string GetEmailMainUrl(const std::string& confirmEmail) {
    // Without an "@", npos + 1 wraps to 0 and the whole text is taken as the domain.
    const std::string domain = confirmEmail.substr(confirmEmail.rfind('@') + 1);
    const auto dot = domain.rfind('.');
    const std::string word = dot == 0 ? domain : domain.substr(0, dot);

    const auto& settings = Common::BuildSettings::Current();
    for (const Provider& provider : emailUrlData) {
        if (word.find(provider.word) != word.npos) return settings.Text(provider.setting);
    }
    return fmt::format("{0}/s?wd={1}", settings.Text("SearchUrl"), EscapeDataString(word));
}

}  // namespace Quorvane::Utils::EmailUtil

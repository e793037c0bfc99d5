/*
 * Converts between characters beyond ASCII and JSON escapes, going through UTF-16 because an
 * escape holds one UTF-16 unit.
 */
#include "platform/kit/json_util.h"

#include <regex>

#include "common/utf8.h"

namespace Yrm::JsonUtil {

std::string EscapeString(std::string_view text) {
    constexpr char16_t LastAscii = 127;
    std::string escaped;
    for (const char16_t unit : Quorvane::Utf8::ToUtf16(text))
        escaped += unit > LastAscii ? fmt::format("\\u{:04x}", static_cast<int>(unit))
                                    : std::string(1, static_cast<char>(unit));
    return escaped;
}

std::string UnescapeString(std::string_view text) {
    // A character beyond U+FFFF is a pair of escapes, which the JSON reader joins.
    static const std::regex Escapes(R"(\\u[dD][89abAB][0-9a-fA-F]{2}\\u[0-9a-fA-F]{4}|\\u[0-9a-fA-F]{4})");
    std::string unescaped;
    const char* rest = text.data();
    const char* end = rest + text.size();
    for (std::cmatch escape; std::regex_search(rest, end, escape, Escapes); rest = escape[0].second) {
        // Parsing without exceptions gives no string for half a pair, and that escape is then
        // copied unchanged.
        const auto characters = Tessimar::RecordJson::Json::parse('"' + escape.str() + '"', nullptr, false);
        unescaped += escape.prefix().str() + (characters.is_string() ? characters.get<std::string>() : escape.str());
    }
    return unescaped.append(rest, end);
}

}  // namespace Yrm::JsonUtil

/*
 * Checks account input with regular expressions and a chain of password rules. Matches is the one
 * way to std::regex and tests the size first, so an overlong text simply does not match.
 * ValidatePassword turns the first fault that PasswordFault finds into a result and a message.
 */
#include "common/util/regex_util.h"

#include <algorithm>
#include <regex>

#include "common/data/localization.h"
#include "common/text.h"
#include "common/utf8.h"

namespace Quorvane::Utils::RegexUtil {
namespace {

constexpr auto PhoneNumberRegex = "^[1][0,1,2,3,4,5,6,7,8,9][0-9]{9}$";
constexpr auto EmailRegex =
    R"(^([\w\-\.]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w\-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?)$)";
constexpr auto SixNumberRegex = "^[0-9]{6}$";
constexpr const char* CharacterKinds[] = {"[0-9]+", "[A-Za-z]+", R"([`~!@#$%^&*()_+=\[{\]};:<>|./?,-])"};

// std::regex recurses for each character; no address is longer than this anyway.
constexpr std::size_t LongestMatch = 320;
constexpr std::size_t ShortestPassword = 6;
constexpr std::size_t LongestPassword = 32;

constexpr Localize::NetText HasBlank{"cloudsave/password_cannot_contain_blank", "password_has_blank"};
constexpr Localize::NetText TooPlain{"cloudsave/password_content_rule", "password_too_plain"};
constexpr Localize::NetText TooShort{"cloudsave/pass_short", "password_too_short"};
constexpr Localize::NetText TooLong{"cloudsave/pass_long", "password_too_long"};

bool Matches(const std::string& text, const char* pattern) {
    return text.size() <= LongestMatch && std::regex_search(text, std::regex(pattern));
}

std::optional<std::string> PasswordFault(const std::string& password) {
    // IsBlank is also true for an empty password, so that gets the message about blanks, not the
    // one about length.
    if (Utf8::IsBlank(password) || password.find(' ') != password.npos) return HasBlank();
    // Length is counted in UTF-16 units: a Chinese character of three bytes usually counts 1, an
    // emoji above U+FFFF counts 2.
    const std::size_t length = Utf8::ToUtf16(password).size();
    if (length < ShortestPassword) return TooShort();
    if (length > LongestPassword) return TooLong();
    // This refuses without words: the message is empty although the result is false, so callers
    // must go by the result.
    if (password.find('\n') != password.npos) return "";
    // "abc123" shows two kinds and passes; "abcdef" shows one. Characters outside the three
    // patterns add no kind.
    const auto kinds = std::ranges::count_if(CharacterKinds, [&](auto kind) { return Matches(password, kind); });
    if (kinds < 2) return TooPlain();
    return std::nullopt;
}

}  // namespace

bool IsPhoneNumber(const std::string& phoneNumber) {
    return Matches(phoneNumber, PhoneNumberRegex);
}

bool IsEmail(const std::string& email) {
    return Matches(email, EmailRegex);
}

bool IsSixNumber(const std::string& number) {
    return Matches(number, SixNumberRegex);
}

std::string EmailToLowerCase(const std::string& email) {
    const auto at = email.rfind('@');
    if (at == email.npos || at == 0) return email;
    return email.substr(0, at) + ToLower(email.substr(at));
}

bool ValidatePassword(const std::string& password, std::string& errorMessage) {
    const auto fault = PasswordFault(password);
    errorMessage = fault.value_or("");
    return !fault;
}

}  // namespace Quorvane::Utils::RegexUtil

#include "identity/rules/identity_input.h"

#include <cctype>

#include "common/text.h"
#include "identity/prelude.h"

namespace Quorvane::RealName::RealNameSundry {
namespace {

constexpr std::size_t LongLength = 18, ShortLength = 15;
constexpr std::size_t DateOffset = 6;

// Two-digit years below this lie in the 2000s.
constexpr int CenturyPivot = 30;

constexpr int Regions[] = {11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43,
                           44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};

// ISO 7064 MOD 11-2.
constexpr int Weights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view CheckCharacters = "10x98765432";

bool IsDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == text.npos;
}

bool HasKnownRegion(const std::string& id) {
    return std::ranges::count(Regions, ParseNumber<int>(id.substr(0, 2))) > 0;
}

std::optional<DateTime> BirthDateIn(const std::string& id) {
    if (id.size() != LongLength && id.size() != ShortLength) return std::nullopt;
    const bool isLong = id.size() == LongLength;
    const std::string date = id.substr(DateOffset, isLong ? 8 : 6);
    if (!IsDigits(date)) return std::nullopt;

    const int digits = std::stoi(date);
    const int year = digits / 10000;
    const int century = isLong ? 0 : year < CenturyPivot ? 2000 : 1900;
    return DateTime::TryDate(century + year, digits / 100 % 100, digits % 100);
}

char CheckCharacterOf(const std::string& id) {
    std::size_t sum = 0;
    for (std::size_t i = 0; i < std::size(Weights); ++i) sum += static_cast<std::size_t>((id[i] - '0') * Weights[i]);
    return CheckCharacters[sum % CheckCharacters.size()];
}

// The log line for the first thing that is wrong with the number; null when nothing is.
const char* FaultOfLongNumber(const std::string& id) {
    const bool isNumber = id.size() == LongLength && id.front() != '0' && IsDigits(id.substr(0, LongLength - 1)) &&
                          (IsDigits(id) || id.back() == 'x');
    if (!isNumber) return "[实名认证][18位身份证格式校验]不足17位或者含有非数字符号";
    if (!HasKnownRegion(id)) return "[实名认证][18位身份证格式校验]省份代码校验失败";
    if (!BirthDateIn(id)) return "[实名认证][18位身份证格式校验]出生日期格式错误";
    if (id.back() != CheckCharacterOf(id)) return "[实名认证][18位身份证格式校验]校验码校验错误";
    return nullptr;
}

const char* FaultOfShortNumber(const std::string& id) {
    if (id.size() != ShortLength || id.front() == '0' || !IsDigits(id))
        return "[实名认证][15位身份证格式校验]非全数字或者位数不足";
    if (!HasKnownRegion(id)) return "[实名认证][15位身份证格式校验]省份代码校验失败";
    if (!BirthDateIn(id)) return "[实名认证][15位身份证格式校验]出生日期格式错误";
    return nullptr;
}

bool Judge(const char* fault, std::string& failReason) {
    if (fault) LogInfo("{}", fault);
    failReason = fault ? Translate("identity_card_bad_form") : "";
    return !fault;
}

}  // namespace

bool CheckIdCardForm(const std::string& id, std::string& failReason) {
    failReason.clear();
    if (!NeedConfirmIdCardLocal) return true;
    if (id.size() == LongLength) return CheckIDCard18(id, failReason);
    if (id.size() == ShortLength) return CheckIDCard15(id, failReason);
    LogInfo("[实名认证]身份证长度错误");
    failReason = Translate("identity_card_bad_length");
    return false;
}

bool CheckIDCard18(const std::string& id, std::string& failReason) {
    return Judge(FaultOfLongNumber(ToLower(id)), failReason);
}

bool CheckIDCard15(const std::string& id, std::string& failReason) {
    return Judge(FaultOfShortNumber(id), failReason);
}

std::optional<std::int64_t> GetIDCardBirthUnix(const std::string& id) {
    std::string failReason;
    const auto birth = CheckIdCardForm(id, failReason) ? BirthDateIn(id) : std::nullopt;
    return birth ? std::optional(TimeUtil::Unix(*birth)) : std::nullopt;
}

bool IsCardName(const std::string& name) {
    return std::ranges::none_of(name,
                                [](unsigned char c) { return c == ' ' || c == '_' || (c < 0x80 && std::isalnum(c)); });
}

bool HasDateShape(const std::string& text) {
    return Split(text, '/').size() == 3;
}

std::optional<DateTime> ReadBirthDate(const std::string& text) {
    if (!HasDateShape(text)) return std::nullopt;
    const auto number = [pieces = Split(text, '/')](std::size_t i) { return ParseNumber<int>(pieces[i]).value_or(0); };
    return DateTime::TryDate(number(0), number(1), number(2));
}

}  // namespace Quorvane::RealName::RealNameSundry

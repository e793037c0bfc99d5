// The id that a store gives a paid order. An order is reported, granted, counted in the spending record and confirmed
// by this id, and each of those keeps it exactly: so an id is taken only when every file writes it as it stands, with
// nothing escaped and nothing cut. A text that is not such an id is refused whole, never kept under another key.
#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Quorvane {

class OrderId {
public:
    // No store makes an id this long; and the files that keep ids are bounded by it.
    static constexpr std::size_t Longest = 64;

    // 1 to 64 printable ASCII characters, neither '"' nor '\\'. Anything else gives none.
    static std::optional<OrderId> Of(std::string_view text);

    // Whether the text would be taken as an id.
    static bool IsValid(std::string_view text);

    const std::string& Text() const { return _text; }

    friend bool operator==(const OrderId&, const OrderId&) = default;
    friend auto operator<=>(const OrderId&, const OrderId&) = default;

private:
    explicit OrderId(std::string_view text) : _text(text) {}

    std::string _text;
};

}  // namespace Quorvane

/*
 * Of goes through IsValid before it constructs anything, so a refused text never reaches the
 * private constructor.
 */
#include "common/util/order_id.h"

#include <algorithm>

namespace Quorvane {

bool OrderId::IsValid(std::string_view text) {
    return !text.empty() && text.size() <= Longest && std::ranges::all_of(text, [](char letter) {
        // Bytes of non-ASCII characters fail here whether char is signed or not.
        return letter >= ' ' && letter <= '~' && letter != '"' && letter != '\\';
    });
}

std::optional<OrderId> OrderId::Of(std::string_view text) {
    if (!IsValid(text)) return std::nullopt;
    return OrderId(text);
}

}  // namespace Quorvane

#include "host/platform/desktop_store.h"

#include <sys/random.h>

#include <array>

#include "common/style/widgets.h"
#include "common/text.h"
#include "core/json/record_json.h"
#include "core/save/save_file.h"
#include "core/save/save_health.h"
#include "engine/device/files.h"
#include "engine/device/json_nesting.h"
#include "engine/task/task.h"
#include "host/platform/sheet.h"
#include "platform/local_time.h"
#include "platform/sdk/host_bridge.h"

namespace Host {

using namespace Engine;
using namespace Style;
using Tessimar::HostBridge;

void Fields(auto& field, DesktopStore::Order& order) {
    field("id", order.Id);
    field("product", order.ProductId);
    field("name", order.Name);
    field("price", order.Price);
    field("extra", order.Extra);
    field("paid_at", order.PaidAt);
    field("confirmed", order.IsConfirmed);
}

namespace {

constexpr float ReplyDelay = 0.1f;

using Tessimar::RecordJson::Json;

// No order that the game places prints longer than this (one holds a product's id, name and price, and a date), and
// a full list of the longest orders still lies within the bound of what is written and read back. Once the list is
// full, a new order makes way for the oldest confirmed one: those are history, while one that is not confirmed is
// still owed.
constexpr std::size_t LargestOrder = 320;
constexpr std::size_t MostOrders = 800;
static_assert(MostOrders * (LargestOrder + 1) + 2 <= Files::LargestRecord);

// A list longer than the store keeps, as a file written by hand or by another store may hold, is read within this
// bound and cut as it is read to the orders that the store keeps, so that the owed orders in it are not lost.
constexpr std::size_t LargestOrdersFile = 4 << 20;

std::size_t PrintedSize(const DesktopStore::Order& order) {
    return Tessimar::RecordJson::Print(order).size();
}

// An order that the store could have made, as it prints once read: padding, a row the store would not know again,
// or one that would print longer than any the store makes, is dropped as it is read.
std::optional<DesktopStore::Order> AsOrder(const Json& row) {
    const auto id = row.find("id"), product = row.find("product");
    if (id == row.end() || !id->is_string() || id->get_ref<const std::string&>().empty() || product == row.end() ||
        !product->is_string())
        return std::nullopt;
    try {
        auto order = Tessimar::RecordJson::Parse<DesktopStore::Order>(row.dump());
        if (PrintedSize(order) <= LargestOrder) return order;
    } catch (const std::exception&) {
        // A field of the wrong kind: no order of the store's.
    }
    return std::nullopt;
}

// The orders of a list, cut as they are read to what the store keeps: every owed order, and the newest confirmed
// ones that leave room for. The first pass counts, the second keeps.
std::vector<DesktopStore::Order> ParsedOrders(const std::string& text) {
    using Tessimar::RecordJson::Parse;
    std::size_t owed = 0, confirmed = 0;
    Parse<std::vector<DesktopStore::Order>>(text, {{"", {.Takes = [&](const Json& row) {
                                                        if (const auto order = AsOrder(row))
                                                            ++(order->IsConfirmed ? confirmed : owed);
                                                        return false;
                                                    }}}});
    const std::size_t room = MostOrders - std::min(owed, MostOrders);
    std::size_t confirmedSeen = 0;
    return Parse<std::vector<DesktopStore::Order>>(text, {{"", {.Most = MostOrders, .Takes = [&](const Json& row) {
                                                                    const auto order = AsOrder(row);
                                                                    if (!order) return false;
                                                                    return !order->IsConfirmed ||
                                                                           confirmedSeen++ + room >= confirmed;
                                                                }}}});
}

// Makes room for one more order, if the list is full and holds a confirmed one.
bool MakeRoom(std::vector<DesktopStore::Order>& orders) {
    while (orders.size() >= MostOrders) {
        const auto oldest = std::ranges::find(orders, true, &DesktopStore::Order::IsConfirmed);
        if (oldest == orders.end()) return false;
        orders.erase(oldest);
    }
    return true;
}
constexpr Vec2 ButtonSize{116, 48};
constexpr Place LeftButton{{-63, 46}, ButtonSize, Anchor::Bottom}, RightButton{{63, 46}, ButtonSize, Anchor::Bottom};

std::string OrdersPath() {
    return Device::Info().InternalFolder + "/store_orders.json";
}

void SendSoon(const char* operation, std::string text) {
    Delay(ReplyDelay).Then([operation, text = std::move(text)] { HostBridge::Send(operation, text); });
}

// The game names its products in Chinese; a store has a listing in each language.
std::string ListedName(const DesktopStore::Order& order) {
    const std::string term = "product_" + order.Extra;
    return Localization::HasTerm(term) ? Localization::Translate(term) : order.Name;
}

void AddOrderList(ObjectRef window, const std::vector<DesktopStore::Order>& orders) {
    std::string lines;
    for (auto order = orders.rbegin(); order != orders.rend(); ++order)
        lines += fmt::format("{}  {}\n<color=#B7A9F2>{}</color>\n", ListedName(*order),
                             Localization::TranslateWith("price_in_yuan", order->Price), order->PaidAt);

    constexpr Vec2 ListSize{240, 220};
    constexpr float TextWidth = 216;
    const ObjectRef list = AddScrollView(window, "HostOrderList", {{0, 10}, ListSize})->Object;
    const ObjectRef content = list->RequireChild("Viewport/Content");
    const Handle<Text> text = AddLabel(content, "HostOrders", Place::Fill(), "", Paragraph);
    text->SetContent(lines);
    content->Rect()->SetHeight(text->Measure(TextWidth).y);
}

}  // namespace

void DesktopStore::Start() {
    int cause = 0;
    const std::optional<std::string> text = Files::Read(OrdersPath(), LargestOrdersFile, cause);
    // Orders still owed may lie in a file that this user may not read: it is left as it is, never written over, and
    // no payment is taken until it can be read.
    if (const int refusal = Files::RefusalOf(cause)) {
        _isLeftAlone = true;
        Log::Warning("the store's orders may not be read; they are left as they are, and no payment is taken");
        return Tessimar::SaveHealth::NoteRefused(OrdersPath(), refusal);
    }
    try {
        if (text) {
            _orders = ParsedOrders(*text);
            // Each order is reported and confirmed by its id, so one that repeats another's is given one of its own;
            // and those are on disk before any of them is reported, since a later start would name it anew.
            std::set<std::string> ids;
            for (Order& order : _orders)
                if (!ids.insert(order.Id).second) _renamed.insert(*ids.insert(order.Id = NewId()).first);
            if (!_renamed.empty()) Save();
        } else if (Files::Exists(OrdersPath())) {
            throw std::runtime_error("it is no file, or too large");
        }
    } catch (const std::exception& error) {
        // A damaged list that can't be moved aside may still hold owed orders, which a save would write over: it is
        // left as it is, like one that may not be read.
        const std::optional<std::string> aside = Files::SetAside(OrdersPath());
        if (!aside) {
            Log::Warning(
                "the store's orders are damaged ({}) and can't be set aside; they are left as they are, and "
                "no payment is taken",
                error.what());
            _isLeftAlone = true;
            return Tessimar::SaveHealth::NoteLeft(OrdersPath());
        }
        Log::Warning("the store's orders are damaged ({}); the old file is {}", error.what(), *aside);
    }
    RestoreUnconfirmed();
}

void DesktopStore::Request(Order order) {
    const auto fail = [productId = order.ProductId] { SendSoon("onPayFail", productId); };
    if (Sheet::IsAnyOpen()) return fail();
    if (_isLeftAlone) {
        ShowToast(Localization::Translate("host_orders_refused"));
        return fail();
    }

    const Handle<Sheet> sheet = Sheet::Open(Palette::Night.WithAlpha(0.94f), fail);
    const ObjectRef window = sheet->AddWindow(290, "host_pay_title");
    const ObjectRef card = AddCard(window, "HostOrder", Place::Row(-98, 72, 1, 18))->Object;
    AddLabel(card, "HostProduct", Place::Row(16, 24, 0.5f, 8), "")->SetContent(ListedName(order));
    AddLabel(card, "HostPrice", Place::Row(-14, 30), "", Tinted(Title, Palette::Gold))
        ->SetContent(Localization::TranslateWith("price_in_yuan", order.Price));
    AddLabel(window, "HostNote", Place::Row(-174, 60, 1, 20), "host_pay_note", Note);
    sheet->DismissWith(AddButton(window, "HostCancelButton", LeftButton, "pay_cancel"));
    sheet->CloseWith(AddButton(window, "HostPayButton", RightButton, "host_pay", ButtonKind::Main),
                     [this, order] { Pay(order); });
}

// Drawn at random from the system's source, as a store's token is: however the list was lost and the clock set, no
// two orders share an id.
std::string DesktopStore::NewId() {
    std::array<unsigned char, 16> bits{};
    for (std::size_t drawn = 0; drawn < bits.size();) {
        const ssize_t count = getrandom(bits.data() + drawn, bits.size() - drawn, 0);
        if (count < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "cannot draw an id");
        drawn += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }
    std::string id = "order-";
    for (const unsigned char bit : bits) id += fmt::format("{:02x}", bit);
    return id;
}

void DesktopStore::Pay(Order order) {
    order.Id = NewId();
    order.PaidAt = Tessimar::LocalTimeText();
    if (PrintedSize(order) > LargestOrder || !MakeRoom(_orders)) {
        Log::Error("the store cannot keep the order for {}", order.ProductId);
        ShowToast(Localization::Translate("host_pay_not_recorded"));
        return SendSoon("onPayFail", order.ProductId);
    }
    _orders.push_back(order);
    if (Save()) return Report("onPayCheckSuccess", {&_orders.back()});
    _orders.pop_back();
    // A write that failed is made again later: the list it makes is to be the one without the order.
    Save();
    ShowToast(Localization::Translate("host_pay_not_recorded"));
    SendSoon("onPayFail", order.ProductId);
}

void DesktopStore::Confirm(const std::string& orderId) {
    _beingReported.erase(orderId);
    const auto order = std::ranges::find(_orders, orderId, &Order::Id);
    if (order == _orders.end() || std::exchange(order->IsConfirmed, true)) return;
    // Many orders confirmed at once, as the game holds its saves for them, are saved together.
    Tessimar::HeldSaves::Write(this, [this] { Save(); });
}

void DesktopStore::RestoreUnconfirmed() {
    std::vector<const Order*> owed;
    for (const Order& order : _orders)
        if (!order.IsConfirmed) owed.push_back(&order);
    Report("onRestoreOrders", owed);
}

void DesktopStore::ForgetUnconfirmed() {
    if (std::erase_if(_orders, [](const Order& order) { return !order.IsConfirmed; }) > 0) Save();
}

void DesktopStore::Report(const char* operation, const std::vector<const Order*>& orders) {
    // A new id goes out only once it is on disk.
    if (!_renamed.empty() && !Files::IsWritePending(OrdersPath())) _renamed.clear();
    std::vector<std::string> texts;
    for (const Order* order : orders)
        if (!_renamed.contains(order->Id) && _beingReported.insert(order->Id).second)
            texts.push_back(order->Id + ";" + order->ProductId);
    if (texts.empty()) return;
    Delay(ReplyDelay).Then([operation, texts = std::move(texts)] { HostBridge::Send(operation, texts); });
}

void DesktopStore::ShowHistory() {
    if (Sheet::IsAnyOpen()) return;
    const Handle<Sheet> sheet = Sheet::Open(Palette::Shade, {});
    if (_orders.empty()) {
        const ObjectRef window = sheet->AddWindow(200, "host_orders_title");
        AddLabel(window, "HostNote", Place::Row(8, 50, 0.5f, 20), "host_orders_none", Note);
        const Place centred{{0, LeftButton.Position.y}, ButtonSize, Anchor::Bottom};
        return sheet->DismissWith(AddButton(window, "HostCancelButton", centred, "host_close", ButtonKind::Main));
    }

    const ObjectRef window = sheet->AddWindow(370, "host_orders_title");
    AddOrderList(window, _orders);
    sheet->DismissWith(AddButton(window, "HostCancelButton", LeftButton, "host_close"));
    sheet->CloseWith(AddButton(window, "HostRestoreButton", RightButton, "host_orders_restore", ButtonKind::Main),
                     [this] { RestoreOwned(); });
}

// What is still owed or stays the player's goes back to the game; a store says what it found, even when that is
// nothing, since a spent pack leaves nothing to restore.
void DesktopStore::RestoreOwned() {
    std::vector<const Order*> found;
    for (const Order& order : _orders)
        if (!order.IsConfirmed || _unrepeatable.contains(order.ProductId)) found.push_back(&order);
    Report("onRestoreOrders", found);
    ShowToast(found.empty() ? Localization::Translate("host_restore_none")
                            : fmt::format(fmt::runtime(Localization::Translate("host_restore_found")), found.size()));
}

bool DesktopStore::Save() {
    if (_isLeftAlone) return false;
    try {
        Files::Write(OrdersPath(), Tessimar::RecordJson::Print(_orders));
        return true;
    } catch (const std::exception& error) {
        Log::Error("the store's orders could not be saved: {}", error.what());
        return false;
    }
}

}  // namespace Host

#include "platform/sdk/default_agent.h"

#include "common/text.h"
#include "core/save/save_file.h"
#include "engine/device/files.h"
#include "platform/kit/file_util.h"
#include "platform/store/order_ledger.h"

namespace Tessimar::SdkAgent {
namespace {

constexpr int RestoresBeforeClearing = 3;

std::string RestoreCounterPath() {
    return Device::Info().PersistentFolder + "/order_restore_times";
}

int ReadRestoreCounter() {
    return Quorvane::ParseNumber<int>(Files::Read(RestoreCounterPath(), Files::LargestLine).value_or("")).value_or(0);
}

// The counter is not worth losing an order for. One that this user may not read is left alone, and counts from 0.
void WriteRestoreCounter(int count) {
    int cause = 0;
    if (!Files::Read(RestoreCounterPath(), Files::LargestLine, cause) && Files::RefusalOf(cause)) return;
    Guarded("order_restore_times",
            [&] { Yrm::FileUtil::WriteFile(RestoreCounterPath(), std::to_string(count), Files::LargestLine); });
}

}  // namespace

void DefaultAgent::onPayCheckSuccess(Arg args) {
    const std::vector<std::string> parts = Quorvane::Split(args, ';');
    if (parts.size() != 2) return;
    Deliver(parts[0], parts[1], SdkCallback::onPaySuccess);
}

void DefaultAgent::onRestoreOrders(Arg args) {
    const std::vector<std::string> parts = Quorvane::Split(args, ';');
    if (parts.size() < 2) return;
    Deliver(parts[0], parts[1], SdkCallback::onRestoreSuccess);
    if (parts.size() > 2) toast(parts[2]);
}

void DefaultAgent::Deliver(Arg orderId, Arg product, const SdkCallback::Hook& hook) {
    OrderLedger::Instance().Report(orderId, product, hook,
                                   [this](const OrderId& order) { confirmOrder(order.Text(), ""); });
    Settle();
}

void DefaultAgent::Settle() {
    if (OrderLedger::Instance().Settle() && _settling.IsDone()) _settling = StartRoutine(SettleLater());
}

// The saves held for a burst are written at its end, so the first look comes a frame later. A write that failed is
// made again within seconds, and the later looks come each second.
Routine DefaultAgent::SettleLater() {
    constexpr float Interval = 1;
    co_await NextFrame();
    while (OrderLedger::Instance().Settle()) co_await RealSeconds(Interval);
}

void DefaultAgent::requestOrder(Arg productId, Arg productName, Arg price, Arg payChannel, Arg extra) {
    WriteRestoreCounter(0);
    CallHost("requestOrder", {productId, productName, price, payChannel, extra});
}

void DefaultAgent::restoreAllOrders(Arg extra) {
    const int tries = ReadRestoreCounter();
    const bool givesUp = tries >= RestoresBeforeClearing;
    WriteRestoreCounter(givesUp ? 0 : tries + 1);
    CallHost("restoreAllOrders", {givesUp ? "clear" : extra});
}

void DefaultAgent::onStartGame(Arg) {
    WriteRestoreCounter(0);
}

void DefaultAgent::logPay(Arg orderId, Arg productId, Arg productName, double CNY, Arg channel, Arg extra) {
    CallHost("logPay", {orderId, productId, productName, fmt::format("{}", CNY), channel, extra});
}

void DefaultAgent::logBuyVirtualProduct(Arg productId, Arg productName, Arg value) {
    CallHost("logBuyVirtualProduct", {productId, productName, value});
}

void DefaultAgent::logConsumnVirtualProduct(Arg productId, Arg productName, Arg value) {
    CallHost("logConsumnVirtualProduct", {productId, productName, value});
}

}  // namespace Tessimar::SdkAgent

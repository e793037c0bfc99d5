#include "platform/sdk/default_agent.h"

#include "common/text.h"
#include "engine/device/files.h"
#include "platform/kit/file_util.h"

namespace Tessimar::SdkAgent {
namespace {

constexpr int RestoresBeforeClearing = 3;

std::string RestoreCounterPath() {
    return Device::Info().PersistentFolder + "/order_restore_times";
}

int ReadRestoreCounter() {
    return Quorvane::ParseNumber<int>(Files::Read(RestoreCounterPath(), Files::LargestLine).value_or("")).value_or(0);
}

// The counter is not worth losing an order for.
void WriteRestoreCounter(int count) {
    Guarded("order_restore_times",
            [&] { Yrm::FileUtil::WriteFile(RestoreCounterPath(), std::to_string(count), Files::LargestLine); });
}

}  // namespace

void DefaultAgent::onPayCheckSuccess(Arg args) {
    const std::vector<std::string> parts = Quorvane::Split(args, ';');
    if (parts.size() != 2) return;
    SdkCallback::OnPaySuccess(parts[1]);
    confirmOrder(parts[0], "");
}

void DefaultAgent::onRestoreOrders(Arg args) {
    const std::vector<std::string> parts = Quorvane::Split(args, ';');
    if (parts.size() < 2) return;
    SdkCallback::OnRestoreSuccess(parts[1]);
    confirmOrder(parts[0], "");
    if (parts.size() > 2) toast(parts[2]);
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

// The six kinds of service that a platform's development kit offers. `extra` is free text that the game leaves to the
// channel; the operations that begin with "on" are the host's answers.
#pragma once

#include <cstdint>
#include <string>

namespace Tessimar {

// Nearly everything that crosses to the host is text.
using Arg = const std::string&;

class IAdAgent {
public:
    // Virtual, so that deleting an agent through this interface also runs the destructor of the
    // derived class.
    virtual ~IAdAgent() = default;

    virtual void initAd(Arg extra) = 0;
    virtual void loadAd(Arg adTag, Arg extra) = 0;
    virtual void showAd(Arg adTag, Arg extra) = 0;
    // DefaultAgent takes only the exact host answer "true" as yes; an empty answer means no.
    virtual bool canShowAd(Arg adTag, Arg extra) = 0;
    virtual void onAdShow(Arg adTag) = 0;
    virtual void onAdClick(Arg adTag) = 0;
    virtual void onAdClose(Arg adTag) = 0;
    virtual void onAdComplete(Arg adTag) = 0;
};

class ILoginAgent {
public:
    virtual ~ILoginAgent() = default;

    virtual std::string uid() = 0;
    virtual void SetUid(Arg uid) = 0;
    // AgentBase derives this from the stored uid, so SetUid with an empty text makes it false
    // again.
    virtual bool hasLogin(Arg extra) = 0;
    virtual void initLogin(Arg extra) = 0;
    virtual void login(Arg extra) = 0;
    // HostBridge finds this by the text "onLogin" in its message table, so a host message must use
    // that exact spelling.
    virtual void onLogin(Arg args) = 0;
    virtual void logout(Arg extra) = 0;
    virtual void onLogout(Arg args) = 0;
    virtual void switchUser(Arg extra) = 0;
    virtual void onSwitchUser(Arg args) = 0;
};

class IOrderAgent {
public:
    virtual ~IOrderAgent() = default;

    virtual void initOrder(Arg extra) = 0;
    virtual void restoreAllOrders(Arg extra) = 0;
    // DevAgent overrides this to do nothing, while AgentBase passes it to the host's activity.
    virtual void restoreAllUnConsunmeProduct(Arg extra) = 0;
    virtual void clearPendingOrders(Arg extra) = 0;
    // DefaultAgent sets its restore counter back to 0 before it calls the host, so a new purchase
    // starts the count of restores afresh.
    virtual void requestOrder(Arg productId, Arg productName, Arg price, Arg payChannel, Arg extra) = 0;
    virtual void confirmOrder(Arg orderId, Arg extra) = 0;
    // DefaultAgent splits the text at ";" and needs at least two parts: "A1;gems;Hello" delivers
    // order A1 for gems and toasts "Hello", while "A1" alone is dropped.
    virtual void onRestoreOrders(Arg args) = 0;
    virtual void showHistoryOrders() = 0;
    // True schedules a request to the host; false only cancels one that is still waiting.
    virtual void restorePayingOrders(bool isFocus) = 0;
};

class IPayAgent {
public:
    virtual ~IPayAgent() = default;

    virtual void initPay(Arg extra) = 0;
    virtual void onPayFail(Arg args) = 0;
    // Stricter than onRestoreOrders in DefaultAgent: exactly two parts are needed, so
    // "A1;gems;Hello" is ignored here.
    virtual void onPayCheckSuccess(Arg args) = 0;
    virtual void onPayInfoSuccess(Arg data) = 0;
    virtual void requestPayInfo(Arg priceType, Arg requestIds) = 0;
    virtual void initPayInfo() = 0;
};

class IStatisticsAgent {
public:
    virtual ~IStatisticsAgent() = default;

    virtual void initStatistics(Arg extra) = 0;
    // The amount is a number here, but DefaultAgent turns it into text for the host, so 4.99
    // crosses as "4.99".
    virtual void logPay(Arg orderId, Arg productId, Arg productName, double CNY, Arg channel, Arg extra) = 0;
    virtual void logBuyVirtualProduct(Arg productId, Arg productName, Arg value) = 0;
    virtual void logConsumnVirtualProduct(Arg productId, Arg productName, Arg value) = 0;
    // AgentBase adds shorter overloads of this name and needs a using declaration to keep this one
    // visible beside them.
    virtual void logEvent(Arg eventCategory, Arg eventAction, Arg eventLabel, std::int64_t value, Arg extra, Arg extra1,
                          Arg extra2, float valueFloat) = 0;
};

class ILifeCycle {
public:
    virtual ~ILifeCycle() = default;

    virtual void onCreate(Arg extra) = 0;
    virtual void onStartGame(Arg extra) = 0;
    virtual void showExitDialog(Arg extra) = 0;
    virtual void onConfirmExit(Arg extra) = 0;
    virtual void toast(Arg message) = 0;
};

// The bases share no common ancestor, so each has its own place in the object, and a pointer to an
// agent may change when it is converted to one of them.
class IAgent : public IAdAgent,
               public ILoginAgent,
               public IOrderAgent,
               public IPayAgent,
               public IStatisticsAgent,
               public ILifeCycle {};

}  // namespace Tessimar

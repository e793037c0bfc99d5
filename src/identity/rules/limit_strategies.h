// What each kind of player may do: a visitor nothing, an adult everything, and a minor play in the allowed hours and
// pay within the limits of their age. A refusal is an answer, never an error.
#pragma once

#include "engine/device/localization.h"
#include "identity/records/player_birth_name_data.h"

namespace Quorvane::RealName {

struct PlayVerdict {
    static constexpr std::int64_t Unlimited = std::numeric_limits<std::int64_t>::max();
    static PlayVerdict Allowed(std::int64_t secondsLeft);

    bool allowed = false;
    std::string message;
    std::int64_t secondsLeft = 0;
};

struct PurchaseVerdict {
    static constexpr float Unlimited = std::numeric_limits<float>::max();
    static PurchaseVerdict Allowed(float yuanLeft);

    bool allowed = false;
    std::string message;
    float yuanLeft = 0;
};

class IPlayTimePurchaseStrategy {
public:
    virtual ~IPlayTimePurchaseStrategy() = default;

    virtual RealName::PlayerType PlayerType() const = 0;
    virtual PurchaseVerdict CanPurchase(float purchaseValue) const = 0;
    virtual PlayVerdict CanPlay(DateTime now) const = 0;
};

class VisitorStrategy final : public IPlayTimePurchaseStrategy {
public:
    RealName::PlayerType PlayerType() const override { return PlayerType::Visitor; }
    PurchaseVerdict CanPurchase(float) const override {
        return {false, Engine::Localization::Translate("identity_verify_before_paying")};
    }
    PlayVerdict CanPlay(DateTime) const override {
        return {false, Engine::Localization::Translate("identity_verify_before_playing")};
    }

    // For a host that reports visitors' play time.
    static std::int64_t LastReportPlayTimeUnix();
    static void SetLastReportPlayTimeUnix(std::int64_t time);
};

class AdultStrategy final : public IPlayTimePurchaseStrategy {
public:
    RealName::PlayerType PlayerType() const override { return PlayerType::Adult; }
    PurchaseVerdict CanPurchase(float) const override { return PurchaseVerdict::Allowed(PurchaseVerdict::Unlimited); }
    PlayVerdict CanPlay(DateTime) const override { return PlayVerdict::Allowed(PlayVerdict::Unlimited); }
};

// The rules for minors in force since 1 September 2021.
class Children20210901Strategy final : public IPlayTimePurchaseStrategy {
public:
    RealName::PlayerType PlayerType() const override { return PlayerType::Children; }
    PurchaseVerdict CanPurchase(float purchaseValue) const override;

    // Also reports the day's play time to the server when a report is due.
    PlayVerdict CanPlay(DateTime now) const override;

    // The seconds to the end of the allowed hours that hold this moment; none outside them.
    static std::optional<std::int64_t> CanPlayInLimitDayAndHour(DateTime now);
};

}  // namespace Quorvane::RealName

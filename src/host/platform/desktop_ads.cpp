/*
 * Puts a sheet with a countdown in the place of a reward video. LoadRewardVideoAd hands the game a
 * CountdownAd; its Show opens the sheet and starts CountDown, which reports the video's end and
 * the reward. The game hears of these steps through the listener that it set, and OnAdClose comes
 * from the sheet's closing.
 */
#include "host/platform/desktop_ads.h"

#include "common/style/widgets.h"
#include "engine/task/task.h"
#include "host/platform/sheet.h"

namespace Host {

using namespace Engine;
using namespace Style;
using namespace Tessimar;

namespace {

using Listener = std::shared_ptr<IRewardAdInteractionListener>;

constexpr int AdSeconds = 5;

// The parameters are copied into the routine, so the listener lives on through the count even if
// the ad is disposed of meanwhile. With 5 seconds the player sees 5 down to 1, never 0.
Routine CountDown(Handle<Text> number, ObjectRef claimButton, Listener listener) {
    for (int left = AdSeconds; left > 0; --left) {
        number->SetContent(std::to_string(left));
        co_await RealSeconds(1);
    }
    number->Object->SetActive(false);
    claimButton->SetActive(true);
    listener->OnVideoComplete();
    listener->OnRewardVerify(true, 1, "reward");
}

class CountdownAd final : public IRewardVideoAd {
public:
    void SetListeners(Listener interaction, AppDownloadListener) override { _listener = std::move(interaction); }
    void Dispose() override { _listener.reset(); }

    void Show() override {
        if (!_listener || Sheet::IsAnyOpen()) return;
        const Handle<Sheet> sheet = Sheet::Open(Palette::Night, [listener = _listener] { listener->OnAdClose(); });
        const ObjectRef window = sheet->AddWindow(340, "host_ad_title");
        const ObjectRef screen = AddCard(window, "HostAdScreen", Place::Row(-128, 124, 1, 22))->Object;
        AddImage(screen, "Icon", {{0, 0}, {96, 96}}, "icon_ad", Palette::Lavender);
        AddLabel(window, "HostNote", Place::Row(-226, 56, 1, 20), "host_ad_note", Note);

        const Place bottom{{0, 48}, {200, 50}, Anchor::Bottom};
        const Handle<Text> number =
            AddLabel(window, "HostAdCountdown", bottom, "", Tinted(Sized(Title, 36), Palette::Gold));
        const Handle<Button> claim = AddButton(window, "HostAdClaimButton", bottom, "host_ad_claim", ButtonKind::Main);
        claim->Object->SetActive(false);
        // Claiming only closes the sheet: CountDown reports the reward itself, right after it
        // shows this button.
        sheet->DismissWith(claim);
        sheet->DismissWith(
            AddIconButton(sheet->Object, "HostAdCloseButton", {{-36, -36}, {44, 44}, Anchor::TopRight}, "ui_close"));

        sheet->StartRoutine(CountDown(number, claim->Object, _listener));
        _listener->OnAdShow();
    }

private:
    Listener _listener;
};

}  // namespace

void DesktopAds::LoadRewardVideoAd(const RewardedAdRequest&, std::shared_ptr<IRewardVideoAdListener> listener) {
    // Whether there is an ad is settled at the request, and the task holds no pointer to this
    // object.
    Delay(0).Then([listener, hasAd = HasAds] {
        if (!hasAd) return listener->OnError(0, "no ad is available");
        listener->OnRewardVideoAdLoad(std::make_shared<CountdownAd>());
        listener->OnRewardVideoCached();
    });
}

}  // namespace Host

// How the library writes a duration for the player, in each language, with the texts that come with the game.
#include <gmock/gmock.h>

#include "common/time/time_util.h"
#include "support/engine_test.h"

namespace {

using namespace std::chrono;
namespace TimeUtil = Quorvane::Utils::TimeUtil;

using Durations = EngineTest;

TEST_F(Durations, ReadInTheLanguageChosenWithMinutesRoundedUpPastHalf) {
    struct Case {
        seconds span;
        const char *english, *chinese;
    };
    const Case cases[] = {
        {seconds{90}, "1 min", "1分钟"},
        {seconds{91}, "2 min", "2分钟"},
        {seconds{30}, "30 s", "30秒"},
        {seconds{0}, "0 s", "0秒"},
        {hours{1} + seconds{45}, "1 h", "1小时"},
        {days{1} + hours{2} + minutes{3} + seconds{31}, "1 d 2 h 4 min", "1天2小时4分钟"},
    };
    for (const auto& [language, pick] : {std::pair{"en", &Case::english}, {"zh-Hans", &Case::chinese}}) {
        Engine::Localization::SetLanguage(language);
        for (const Case& each : cases)
            EXPECT_EQ(TimeUtil::ToReadableString(each.span), each.*pick)
                << language << ", " << each.span.count() << " s";
    }
}

}  // namespace

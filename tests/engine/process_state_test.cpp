// A reset of the process state leaves what a fresh process has: no scene, template or listener of an earlier game,
// services that are made again on their next use, and statics at the values that they start with.
#include <gtest/gtest.h>

#include <memory>

#include "common/events/event.h"
#include "common/log/log_helper.h"
#include "common/singleton.h"
#include "common/ui/common_ui_util.h"
#include "core/data_manager.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/process_state.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "identity/agent/easy_real_name_agent.h"
#include "player/movement/move_ctrl.h"
#include "scenes/run/game_scene_ui_ctrl.h"

using namespace Engine;

namespace {

struct Tally {
    int Made = 0, Gone = 0;
};

Tally serviceTally, lazyTally;

struct Service : Quorvane::Common::Singleton<Service> {
    Service() { ++serviceTally.Made; }
    ~Service() { ++serviceTally.Gone; }
};

struct Cached {
    Cached() { ++lazyTally.Made; }
    ~Cached() { ++lazyTally.Gone; }
};

Cached& TheCached() {
    static ProcessState::Lazy<Cached> cached;
    return cached.Get([] { return new Cached; });
}

// A file's own state, with its reset beside it.
struct FileState {
    int Counter = 0;
} fileState;
const ProcessState::Resets resets([] { fileState = {}; });

// Static events that no reset step names.
Quorvane::StaticEvent<int> libraryEvent;
Quorvane::TextHook libraryHook;
Engine::StaticEvent<> engineEvent;

// What statics that the game's headers declare hold as the program starts, read from their declarations.
struct Declared {
    Tessimar::MoveState Move = Tessimar::MoveCtrl::State;
    float UiMoveTime = Tessimar::GameSceneUiCtrl::UiMoveTime;
    int BigBallChance = Tessimar::DataManager::BigbloodRate;
    Tessimar::Point Start = Tessimar::DataManager::RoleBeginPoint;
    bool IsShowingLog = Quorvane::Log::LogHelper::IsShowLog;
    bool WarnsMinors = Quorvane::RealName::EasyRealNameAgent::NeedWarChild;
};
const Declared declared;

}  // namespace

// An earlier game's scene, template and listeners captured what died with it; the next game must not call them.
TEST(ProcessState, ForgetsScenesTemplatesAndListenersThatAGameLeftBehind) {
    int calls = 0;
    Scenes::Register("Left", [&] { ++calls; });
    RegisterTemplates({{"Left/thing", [&](ObjectRef) { ++calls; }}});
    Scenes::FirstSceneCreated().Add([&] { ++calls; });
    Application::Quitting().Add([&] { ++calls; });
    Application::FocusChanged().Add([&](bool) { ++calls; });
    Input::KeyChanged().Add([&](Key, bool) { ++calls; });
    Quorvane::UI::CommonUiUtil::ShowMsgAction.Add([&](Quorvane::UI::Target, std::string, float) { ++calls; });
    Quorvane::UI::CommonUiUtil::FixMsgTextEvent.Add([](const std::string& text) { return text; });
    libraryEvent.Add([&](int) { ++calls; });
    libraryHook.Add([](const std::string&) { return std::string("rewritten"); });
    engineEvent.Add([&] { ++calls; });

    ProcessState::Reset();
    const int quitting = calls;
    EXPECT_THROW(Scenes::Load("Left"), std::runtime_error);
    EXPECT_FALSE(HasTemplate("Left/thing"));
    EXPECT_TRUE(Scenes::FirstSceneCreated().IsEmpty());
    EXPECT_TRUE(Application::Quitting().IsEmpty());
    EXPECT_TRUE(Input::KeyChanged().IsEmpty());
    EXPECT_TRUE(Quorvane::UI::CommonUiUtil::ShowMsgAction.Empty());
    EXPECT_TRUE(Quorvane::UI::CommonUiUtil::FixMsgTextEvent.Empty());
    Application::FocusChanged().Raise(true);
    libraryEvent.Raise(1);
    engineEvent.Raise();
    EXPECT_EQ(calls, quitting) << "a listener of the earlier game was told";
    EXPECT_EQ(libraryHook.Apply("text"), "text");
}

// An event of any lifetime is emptied by a reset while it lives, and is left alone once it is gone: a reset never
// reaches into one that was destroyed, however many came and went.
TEST(ProcessState, EmptiesTheEventsThatLiveAndLeavesThoseThatAreGone) {
    int calls = 0;
    for (int round = 0; round < 100; ++round) {
        Quorvane::StaticEvent<int> library;
        Quorvane::TextHook hook;
        Engine::StaticEvent<> engine;
        library.Add([&](int) { ++calls; });
        engine.Add([&] { ++calls; });
    }
    auto library = std::make_unique<Quorvane::StaticEvent<int>>();
    auto engine = std::make_unique<Engine::StaticEvent<>>();
    library->Add([&](int) { ++calls; });
    engine->Add([&] { ++calls; });

    ProcessState::Reset();
    EXPECT_TRUE(library->Empty());
    EXPECT_TRUE(engine->IsEmpty());
    library->Raise(1);
    engine->Raise();
    EXPECT_EQ(calls, 0);
}

TEST(ProcessState, ServicesMadeOnFirstUseAreMadeAgainAfterAReset) {
    const Tally services = serviceTally, lazies = lazyTally;
    Service& first = Service::Instance();
    EXPECT_EQ(&Service::Instance(), &first);
    TheCached();
    TheCached();
    fileState.Counter = 3;
    EXPECT_EQ(serviceTally.Made - services.Made, 1);
    EXPECT_EQ(lazyTally.Made - lazies.Made, 1);

    ProcessState::Reset();
    EXPECT_EQ(serviceTally.Gone - services.Gone, 1);
    EXPECT_EQ(lazyTally.Gone - lazies.Gone, 1);
    EXPECT_EQ(fileState.Counter, FileState{}.Counter);

    Service::Instance();
    TheCached();
    EXPECT_EQ(serviceTally.Made - services.Made, 2);
    EXPECT_EQ(lazyTally.Made - lazies.Made, 2);

    // A service that was not made again is not taken down again.
    ProcessState::Reset();
    ProcessState::Reset();
    EXPECT_EQ(serviceTally.Gone - services.Gone, 2);
    EXPECT_EQ(lazyTally.Gone - lazies.Gone, 2);
}

// What a game set, through the calls and the statics that it uses, is what a fresh process has after a reset.
TEST(ProcessState, PutsWhatAGameChangedBackToItsFirstValue) {
    DeviceInfo phone;
    phone.Language = "zh-Hans";
    phone.ScreenSize = {1080, 2400};
    phone.Model = "Phone";
    Device::Configure(phone);
    Tessimar::MoveCtrl::State = Tessimar::MoveState::UpLeft;
    Tessimar::GameSceneUiCtrl::UiMoveTime = declared.UiMoveTime * 2 + 1;
    Tessimar::DataManager::BigbloodRate = declared.BigBallChance + 40;
    Tessimar::DataManager::RoleBeginPoint = declared.Start + Tessimar::Point(3, 4);
    Quorvane::Log::LogHelper::IsShowLog = !declared.IsShowingLog;
    Quorvane::RealName::EasyRealNameAgent::NeedWarChild = !declared.WarnsMinors;

    ProcessState::Reset();
    const DeviceInfo fresh;
    EXPECT_EQ(Device::Info().Language, fresh.Language);
    EXPECT_EQ(Device::Info().ScreenSize, fresh.ScreenSize);
    EXPECT_EQ(Device::Info().Model, fresh.Model);
    EXPECT_EQ(Tessimar::MoveCtrl::State, declared.Move);
    EXPECT_EQ(Tessimar::GameSceneUiCtrl::UiMoveTime, declared.UiMoveTime);
    EXPECT_EQ(Tessimar::DataManager::BigbloodRate, declared.BigBallChance);
    EXPECT_EQ(Tessimar::DataManager::RoleBeginPoint, declared.Start);
    EXPECT_EQ(Quorvane::Log::LogHelper::IsShowLog, declared.IsShowingLog);
    EXPECT_EQ(Quorvane::RealName::EasyRealNameAgent::NeedWarChild, declared.WarnsMinors);
}

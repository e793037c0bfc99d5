// A reset of the process state leaves what a fresh process has: no scene, template or listener of an earlier game,
// and services that are made again on their next use.
#include <gtest/gtest.h>

#include "common/singleton.h"
#include "engine/device/device.h"
#include "engine/process_state.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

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
int fileCounter = 0;
const ProcessState::Resets resets([] { fileCounter = 0; });

}  // namespace

// An earlier game's scene, template and listeners captured what died with it; the next game must not call them.
TEST(ProcessState, ForgetsScenesTemplatesAndListenersThatAGameLeftBehind) {
    int calls = 0;
    Scenes::Register("Left", [&] { ++calls; });
    RegisterTemplates({{"Left/thing", [&](ObjectRef) { ++calls; }}});
    Scenes::FirstSceneCreated().Add([&] { ++calls; });
    Application::Quitting().Add([&] { ++calls; });
    Application::FocusChanged().Add([&](bool) { ++calls; });

    ProcessState::Reset();
    const int quitting = calls;
    EXPECT_THROW(Scenes::Load("Left"), std::runtime_error);
    EXPECT_FALSE(HasTemplate("Left/thing"));
    EXPECT_TRUE(Scenes::FirstSceneCreated().IsEmpty());
    EXPECT_TRUE(Application::Quitting().IsEmpty());
    Application::FocusChanged().Raise(true);
    EXPECT_EQ(calls, quitting) << "a listener of the earlier game was told";
}

TEST(ProcessState, ServicesMadeOnFirstUseAreMadeAgainAfterAReset) {
    const Tally services = serviceTally, lazies = lazyTally;
    Service& first = Service::Instance();
    EXPECT_EQ(&Service::Instance(), &first);
    TheCached();
    TheCached();
    fileCounter = 3;
    EXPECT_EQ(serviceTally.Made - services.Made, 1);
    EXPECT_EQ(lazyTally.Made - lazies.Made, 1);

    ProcessState::Reset();
    EXPECT_EQ(serviceTally.Gone - services.Gone, 1);
    EXPECT_EQ(lazyTally.Gone - lazies.Gone, 1);
    EXPECT_EQ(fileCounter, 0);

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

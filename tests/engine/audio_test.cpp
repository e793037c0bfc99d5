/*
 * Runs the audio tests once with a sound driver that opens and once with one that does not.
 * Sources must report the same playing state, and the record of started clips must read the same,
 * whether or not there is a device.
 */
#include <cstdlib>

#include "support/engine_test.h"

using namespace Engine;

namespace {

// The parameter is the sound driver: one that plays to nowhere, and one that does not exist.
class AudioTest : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // SDL reads this variable when it picks a driver, so it has to be set before Audio::Open.
        setenv("SDL_AUDIODRIVER", GetParam().c_str(), 1);
        ASSERT_EQ(Audio::Open(), GetParam() == "dummy");
    }

    void TearDown() override {
        Audio::Close();
        EngineTest::TearDown();
    }
};

TEST_P(AudioTest, EveryClipPlaysPausesAndEndsWithItsSource) {
    EXPECT_FALSE(AudioClip::Load("Audio/SFX/nothing"));
    for (const char* folder : {"Audio/SFX", "Audio/BGM"}) {
        const std::vector<AudioClip> clips = AudioClip::LoadAll(folder);
        ASSERT_FALSE(clips.empty());
        for (const AudioClip& clip : clips) {
            SCOPED_TRACE(clip.Name());
            const auto source = GameObject::Create("Speaker")->Add<AudioSource>();
            source->Clip = clip;
            // Looping keeps a very short clip from ending before the checks below.
            source->Loops = true;
            source->Play();
            source->Pause();
            EXPECT_FALSE(source->IsPlaying());
            source->Resume();
            EXPECT_TRUE(source->IsPlaying());
            source->Object->SetActive(false);
            EXPECT_FALSE(source->IsPlaying());
        }
    }
}

TEST_P(AudioTest, RemembersWhatWasStartedHeardOrNot) {
    Audio::ForgetStarted();
    const auto source = GameObject::Create("Speaker")->Add<AudioSource>();
    source->Clip = AudioClip::Load("Audio/SFX/sfx_pause");
    source->Play();
    source->Object->SetActive(false);
    // A second Play, now on an inactive object, must not add another entry to the record.
    source->Play();
    EXPECT_EQ(Audio::Started(), std::vector<std::string>{"sfx_pause"});
    Audio::ForgetStarted();
    EXPECT_TRUE(Audio::Started().empty());
}

// The parameter becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, AudioTest, testing::Values("dummy", "absent"), [](const auto& run) { return run.param; });

}  // namespace

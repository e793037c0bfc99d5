// Sound. With no sound device everything here still works, silently.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

struct AudioClipData;

// A baked sound or piece of music. Cheap to copy; its samples are read when it first plays.
class AudioClip {
public:
    AudioClip() = default;

    // By path, such as "Audio/SFX/sfx_pause"; empty when there is none.
    static AudioClip Load(std::string_view path);

    // Every clip of a folder, such as "Audio/BGM", sorted by name.
    static std::vector<AudioClip> LoadAll(std::string_view folder);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const AudioClip&) const = default;
    const std::string& Name() const;

private:
    friend class AudioSource;

    AudioClipData* _data = nullptr;
};

// Plays one clip at a time: playing again cuts the one before. An object may have several sources.
class AudioSource final : public Component {
public:
    AudioClip Clip;
    bool Loops = false;

    float Volume() const { return _volume; }
    void SetVolume(float volume);

    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;

    // A loop ends with its source; a one-shot sound plays out, so that a pick-up is heard though it vanishes.
    void OnDisable() override;

private:
    enum class Transport { Stopped, Playing, Paused };

    float _volume = 1;
    Transport _transport = Transport::Stopped;
};

namespace Audio {

// For the host. Returns false, and the game stays silent, when there is no sound device.
bool Open();
void Close();

// The clips that sources began, oldest first, whether a device heard them or not: what the game had to say lately.
// Keeps the last hundred or so.
const std::vector<std::string>& Started();
void ForgetStarted();

}  // namespace Audio
}  // namespace Engine

// The game's music and sound effects, by name, at the volumes of the settings. An unknown name plays silence.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/prelude.h"

namespace Tessimar {

class AudioManager {
public:
    static AudioManager& GetInstance();

    // Stores the step (0 is off, 2 is on), applies it and saves the settings.
    static void SetMusic(int step);
    static void SetSound(int step);

    // Does nothing for the name that was played last, even when that music has been stopped since.
    void PlayMusic(const std::string& name);
    void PlayNextMusic();
    void StopMusic();
    void PauseMusic();
    void UnPauseMusic();
    std::string MusicNameNowPlaying() const { return _musicNameNowPlaying.value_or(""); }

    // On the one shared source, cutting the sound before.
    void PlayGlobalOneSfx(const std::string& name);
    void PlayArrowSfx(const std::string& name);
    void PlayThornOutSound();

    // On the caller's source, if it still exists; with an owner, only while that object is active.
    void PlaySound(Handle<AudioSource> source, const std::string& name);
    void PlaySound(Handle<AudioSource> source, const std::string& name, ObjectRef owner);
    void PlaySoundSource(Handle<AudioSource> source);

    // On a source that is added to the object, one more with every call.
    void PlayNewSound(ObjectRef object, const std::string& name);

    AudioClip GetSoundClip(const std::string& name) const;
    AudioClip GetMusicClip(const std::string& name) const;
    float SoundVolume() const { return _soundVolume; }

    // The music of this level's main room, to come back to from a side room.
    std::string _gameMusicNameThisFloor;

private:
    using ClipsByName = std::map<std::string, AudioClip>;

    AudioManager();

    void StartMusic(AudioClip clip);

    float _musicVolume = 0;
    float _soundVolume = 0;
    Handle<AudioSource> _musicSource, _arrowSource, _globalSource, _thornSource;
    std::vector<AudioClip> _musicClipList;
    std::size_t _musicClipListIndex = 0;
    ClipsByName _musicClipsDictionary;
    ClipsByName _soundClipsDictionary;
    std::optional<std::string> _musicNameNowPlaying;
};

// The short way to play a sound on the shared source.
inline void PlaySfx(const std::string& name) {
    AudioManager::GetInstance().PlayGlobalOneSfx(name);
}

// The click of every button.
inline void PlayButtonSound() {
    PlaySfx("sfx_sounds_button1");
}

}  // namespace Tessimar

/*
 * Plays clips through SDL_mixer by lending a source one voice at a time, recorded in voiceOwners
 * under the voice's index. Play stops the source, loads the clip if needed, picks a voice and
 * records its owner; the other controls find the voice again through that record and leave the
 * mixer alone when there is none. The transport is kept apart from the voice, so a source that got
 * no voice still goes through its states. Clips live in one map by file, and an AudioClip points
 * into it.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/device/files.h"
#include "engine/device/time.h"
#include "engine/scene/game_object.h"

namespace Engine {

// Music is streamed from its file; an effect is read whole.
struct AudioClipData {
    std::string Name, File;
    bool IsMusic = false;
    Mix_Music* Stream = nullptr;
    Mix_Chunk* Samples = nullptr;
    // The frame in which a voice last began this clip, by which FreeVoiceFor spots copies; -1
    // until then.
    int StartedInFrame = -1;
};

namespace {

constexpr int SampleRate = 44100, Speakers = 2, BufferSamples = 1024;
constexpr std::string_view MusicExtension = ".ogg", EffectExtension = ".wav";

// A voice is one of the mixer's channels or, after those, its one music stream.
constexpr int EffectVoices = 24, MusicVoice = EffectVoices;

bool isOpen = false;
// A source stays the owner after its sound has run out, until it stops or another source is given
// the voice. It owns one voice at most, since Play stops it first.
std::array<Handle<AudioSource>, EffectVoices + 1> voiceOwners;

// By file.
std::map<std::string, AudioClipData> clips;

constexpr std::size_t StartedKept = 128;
std::vector<std::string> started;

void NoteStarted(const std::string& name) {
    if (started.size() == StartedKept) started.erase(started.begin());
    started.push_back(name);
}

// The source must not be null: a voice without a live owner also reads as null and would match.
std::optional<int> VoiceOf(const AudioSource* source) {
    const auto owner = std::ranges::find(voiceOwners, source, &Handle<AudioSource>::Get);
    if (owner == voiceOwners.end()) return {};
    return static_cast<int>(owner - voiceOwners.begin());
}

// Does to the source's voice, if it has one, what the mixer has one function for with music and another with effects.
template <class ForMusic, class ForEffect, class... Args>
void Steer(const AudioSource* source, ForMusic forMusic, ForEffect forEffect, Args... args) {
    const std::optional<int> voice = VoiceOf(source);
    if (voice == MusicVoice)
        forMusic(args...);
    else if (voice)
        forEffect(*voice, args...);
}

// Reads the sound once and keeps it. After a failure the pointer stays null, so the next play
// tries, and logs, again.
bool Prepare(AudioClipData& clip) {
    if (clip.IsMusic && !clip.Stream) clip.Stream = Mix_LoadMUS(clip.File.c_str());
    if (!clip.IsMusic && !clip.Samples) clip.Samples = Mix_LoadWAV(clip.File.c_str());
    if (!clip.Stream && !clip.Samples) Log::Error("cannot play {}: {}", clip.File, Mix_GetError());
    return clip.Stream || clip.Samples;
}

// None when all are busy. Copies of an effect that start together would only add up to a louder one.
std::optional<int> FreeVoiceFor(const AudioClipData& clip, bool loops) {
    // Music gets its voice even when that is taken: the new piece replaces the old, whose source
    // then no longer steers the stream.
    if (clip.IsMusic) return MusicVoice;
    for (int voice = 0; voice < EffectVoices; ++voice) {
        // A channel may still name the chunk it played last, so the chunk counts only while the
        // channel is playing.
        const bool isCopy = Mix_Playing(voice) && Mix_GetChunk(voice) == clip.Samples;
        if (isCopy && !loops && clip.StartedInFrame == Time::FrameCount()) return {};
    }
    const int voice = Mix_GroupAvailable(-1);
    return voice < 0 ? std::nullopt : std::optional(voice);
}

}  // namespace

AudioClip AudioClip::Load(std::string_view path) {
    AudioClip clip;
    // Both extensions are tried to the end, so where both files exist the music is the one
    // returned.
    for (const std::string_view extension : {EffectExtension, MusicExtension}) {
        const std::string file = fmt::format("{}/{}{}", Device::Info().AssetFolder, path, extension);
        if (!Files::Exists(file)) continue;
        const AudioClipData data{std::filesystem::path(file).stem(), file, extension == MusicExtension};
        // An entry that exists is kept, so loading a path twice gives equal clips that share their
        // samples. The pointer stays good because a map does not move its entries and none is
        // erased.
        clip._data = &clips.try_emplace(file, data).first->second;
    }
    return clip;
}

std::vector<AudioClip> AudioClip::LoadAll(std::string_view folder) {
    std::vector<AudioClip> found;
    for (const std::filesystem::path file : Files::List(fmt::format("{}/{}", Device::Info().AssetFolder, folder)))
        if (const AudioClip clip = Load(fmt::format("{}/{}", folder, file.stem().string()))) found.push_back(clip);
    return found;
}

const std::string& AudioClip::Name() const {
    static const std::string none;
    return _data ? _data->Name : none;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    // The mixer's volume is a whole number up to 128, so 0.5 becomes 64. Without a voice the value
    // is only remembered, and Play applies it later.
    Steer(this, Mix_VolumeMusic, Mix_Volume, static_cast<int>(_volume * MIX_MAX_VOLUME));
}

void AudioSource::Play() {
    Stop();
    if (!Clip || !Enabled() || !Object->IsActiveInScene()) return;
    // Set before a voice is sought, so that a loop counts as playing even when it gets none.
    _transport = Transport::Playing;

    AudioClipData& clip = *Clip._data;
    NoteStarted(clip.Name);
    // Prepare has to run first, as FreeVoiceFor compares the loaded samples.
    const std::optional<int> voice = isOpen && Prepare(clip) ? FreeVoiceFor(clip, Loops) : std::nullopt;
    if (!voice) return;
    voiceOwners[*voice] = this;
    clip.StartedInFrame = Time::FrameCount();
    // A channel keeps the volume of its last user, so each play sets it anew. The owner must be
    // recorded by now, or Steer would not find the voice.
    SetVolume(_volume);

    const int repeats = Loops ? -1 : 0;
    if (clip.IsMusic) {
        Mix_PlayMusic(clip.Stream, repeats);
        // A pause would otherwise outlast the piece it was meant for.
        Mix_ResumeMusic();
    } else {
        Mix_PlayChannel(*voice, clip.Samples, repeats);
    }
}

void AudioSource::Stop() {
    _transport = Transport::Stopped;
    Steer(this, Mix_HaltMusic, Mix_HaltChannel);
    // Ownership is given up only after the halt, which needs it to find the voice.
    if (const std::optional<int> voice = VoiceOf(this)) voiceOwners[*voice] = {};
}

void AudioSource::Pause() {
    if (_transport != Transport::Playing) return;
    _transport = Transport::Paused;
    Steer(this, Mix_PauseMusic, Mix_Pause);
}

void AudioSource::Resume() {
    // Only a pause can be resumed, so this does not start a stopped source.
    if (_transport != Transport::Paused) return;
    _transport = Transport::Playing;
    Steer(this, Mix_ResumeMusic, Mix_Resume);
}

bool AudioSource::IsPlaying() const {
    if (_transport != Transport::Playing) return false;
    const std::optional<int> voice = VoiceOf(this);
    // A loop plays until it is stopped, heard or not. A one-shot lasts as long as its voice
    // sounds, so without a voice it is over at once.
    return Loops || (voice && (voice == MusicVoice ? Mix_PlayingMusic() : Mix_Playing(*voice)));
}

void AudioSource::OnDisable() {
    // A paused one-shot cannot play itself out and would keep its channel, so it is stopped too.
    if (Loops || _transport == Transport::Paused) Stop();
}

bool Audio::Open() {
    if (isOpen) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // If the device does not open, the subsystem is shut down again, and a later call can start
    // afresh.
    isOpen = Mix_OpenAudio(SampleRate, AUDIO_S16SYS, Speakers, BufferSamples) == 0;
    if (isOpen)
        Mix_AllocateChannels(EffectVoices);
    else
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return isOpen;
}

void Audio::Close() {
    if (!std::exchange(isOpen, false)) return;
    // With no owners left, a source that stops later does not reach the closed mixer.
    voiceOwners = {};
    for (auto& [file, clip] : clips) {
        // The entries stay, because clips point at them; the null pointers make Prepare read the
        // files again after a new Open.
        Mix_FreeMusic(std::exchange(clip.Stream, nullptr));
        Mix_FreeChunk(std::exchange(clip.Samples, nullptr));
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const std::vector<std::string>& Audio::Started() {
    return started;
}

void Audio::ForgetStarted() {
    started.clear();
}

}  // namespace Engine

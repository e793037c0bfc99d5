/*
 * Loads the music and effect clips into maps by name at construction, then plays them on four
 * lasting sources or on one that the caller supplies. Music, chosen by name or by list index, goes
 * through StartMusic; effects end in PlaySoundSource, which applies the sound volume. Both volumes
 * start at 0, so nothing is heard until SetMusic and SetSound have been given a step.
 */
#include "core/audio_manager.h"

#include "core/data_manager.h"
#include "core/save/game_set_manager.h"
#include "engine/process_state.h"

namespace Tessimar {
namespace {

// Step 2 gives 1.0 for music but 0.5 for sounds.
constexpr float MusicVolumePerStep = 0.5f;
constexpr float SoundVolumePerStep = 0.25f;

Handle<AudioSource> AddLastingSource(const char* name) {
    const ObjectRef object = GameObject::Create(name);
    object->KeepAcrossScenes();
    return object->Add<AudioSource>();
}

// A name that was never baked plays nothing, and says so.
AudioClip ClipNamed(const std::map<std::string, AudioClip>& clips, const std::string& name) {
    const auto found = clips.find(name);
    if (found != clips.end()) return found->second;
    if (!name.empty()) Log::Error("there is no sound or music \"{}\"", name);
    return AudioClip();
}

}  // namespace

AudioManager& AudioManager::GetInstance() {
    static Engine::ProcessState::Lazy<AudioManager> instance;
    // The constructor is private; the lambda may call it because it stands inside a member
    // function.
    return instance.Get([] { return new AudioManager; });
}

AudioManager::AudioManager()
    : _musicSource(AddLastingSource("MusicPlayer")),
      _arrowSource(AddLastingSource("sfxArrow")),
      _globalSource(AddLastingSource("sfxGlobal1")),
      _thornSource(AddLastingSource("thornAudioSource")),
      _musicClipList(AudioClip::LoadAll("Audio/BGM")) {
    _musicSource->Loops = true;
    _thornSource->Clip = AudioClip::Load("Audio/SFX/sfx_thorn_out");
    for (const AudioClip& clip : _musicClipList) _musicClipsDictionary[clip.Name()] = clip;
    for (const AudioClip& clip : AudioClip::LoadAll("Audio/SFX")) _soundClipsDictionary[clip.Name()] = clip;
}

void AudioManager::SetMusic(int step) {
    AudioManager& audio = GetInstance();
    audio._musicVolume = MusicVolumePerStep * static_cast<float>(step);
    audio._musicSource->SetVolume(audio._musicVolume);
    Game().Settings().Music = step;
    Game().GameSetManager->SaveSetToJson();
}

// Unlike SetMusic, this touches no source: a sound already playing keeps its volume, and the new
// one counts from the next PlaySoundSource.
void AudioManager::SetSound(int step) {
    GetInstance()._soundVolume = SoundVolumePerStep * static_cast<float>(step);
    Game().Settings().Sound = step;
    Game().GameSetManager->SaveSetToJson();
}

void AudioManager::PlayMusic(const std::string& name) {
    // Before the first call the optional is unset and equals no string, so that call always gets
    // through.
    if (name == _musicNameNowPlaying) return;
    StartMusic(GetMusicClip(name));
    _musicNameNowPlaying = name;
}

void AudioManager::PlayNextMusic() {
    if (_musicClipList.empty()) return;
    // The index moves before it is used: from the start, three clips play in the order 1, 2, 0.
    // The check above also keeps the modulo from dividing by zero.
    _musicClipListIndex = (_musicClipListIndex + 1) % _musicClipList.size();
    StartMusic(_musicClipList[_musicClipListIndex]);
}

void AudioManager::StartMusic(AudioClip clip) {
    _musicSource->Clip = clip;
    _musicSource->SetVolume(_musicVolume);
    _musicSource->Play();
}

void AudioManager::StopMusic() {
    _musicSource->Stop();
}

void AudioManager::PauseMusic() {
    _musicSource->Pause();
}

void AudioManager::UnPauseMusic() {
    _musicSource->Resume();
}

void AudioManager::PlayGlobalOneSfx(const std::string& name) {
    // The source's own object is passed as the owner, so nothing plays while that object is
    // inactive.
    PlaySound(_globalSource, name, _globalSource->Object);
}

void AudioManager::PlayArrowSfx(const std::string& name) {
    PlaySound(_arrowSource, name, _arrowSource->Object);
}

void AudioManager::PlayThornOutSound() {
    // The clip was set in the constructor, so no name is looked up here.
    PlaySoundSource(_thornSource);
}

void AudioManager::PlaySound(Handle<AudioSource> source, const std::string& name) {
    if (!source) return;
    // An unknown name puts an empty clip here, so the sound played before is not heard again in
    // its place.
    source->Clip = GetSoundClip(name);
    PlaySoundSource(source);
}

void AudioManager::PlaySound(Handle<AudioSource> source, const std::string& name, ObjectRef owner) {
    if (owner && owner->IsActiveInScene()) PlaySound(source, name);
}

void AudioManager::PlaySoundSource(Handle<AudioSource> source) {
    if (!source) return;
    // Set at each play, because SetSound only stores the volume.
    source->SetVolume(_soundVolume);
    source->Play();
}

void AudioManager::PlayNewSound(ObjectRef object, const std::string& name) {
    PlaySound(object->Add<AudioSource>(), name);
}

AudioClip AudioManager::GetSoundClip(const std::string& name) const {
    return ClipNamed(_soundClipsDictionary, name);
}

AudioClip AudioManager::GetMusicClip(const std::string& name) const {
    return ClipNamed(_musicClipsDictionary, name);
}

}  // namespace Tessimar

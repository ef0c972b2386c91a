/*
 * Plays clips through OpenAL, each `Channel` owning one source and `SoundDevice` owning the
 * context and the buffers that channels share. A short clip is decoded once into a buffer kept
 * under its path; a longer one is read piece by piece into a queue of the channel's own.
 * `Channel::update` has to be called regularly, since it both applies the settings and refills
 * that queue. Channels must be gone before the device, whose destructor deletes the shared buffers
 * and then the context.
 */
#include "platform/audio/private/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "platform/audio/audio.h"
#include "platform/core/log.h"

namespace redoubt {
namespace {

// Together they outlast the longest frame, which is one that loads a scene.
constexpr int streamBufferCount = 8;
// Eight of these make 4 seconds at pitch 1, but only 2 at pitch 2.
constexpr float streamBufferSeconds = 0.5f;
/// Several times that of real air, so that a far shot is plainly duller than a near one.
constexpr float airAbsorption = 4;

/// OpenAL's space is right-handed.
Vec3 mirrored(Vec3 vector) {
    return {vector.x, vector.y, -vector.z};
}

/// False when nothing was left to read.
bool fill(ALuint buffer, VorbisReader& reader, float seconds, bool wrap) {
    // The buffer must not be in a source's queue at this point, because OpenAL refuses new data
    // for one in use.
    const auto samples = reader.read(seconds, wrap);
    if (samples.empty()) return false;
    alBufferData(buffer, reader.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof samples[0]), reader.rate());
    return true;
}

ALint property(ALuint source, ALenum name) {
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

} // namespace

Channel::Channel(unsigned source, unsigned buffer, const SoundClip& clip) : source_(source) {
    alSourcef(source_, AL_AIR_ABSORPTION_FACTOR, airAbsorption);
    if (buffer != 0) {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
        return;
    }
    stream_.emplace(clip.path());
    streamBuffers_.resize(streamBufferCount);
    alGenBuffers(streamBufferCount, streamBuffers_.data());
    // All of them start out spare, so the first `update` decodes up to 4 seconds at once.
    spareBuffers_ = streamBuffers_;
}

Channel::~Channel() {
    // The source goes first, since a buffer can't be deleted while a source still holds it.
    alDeleteSources(1, &source_);
    if (stream_) alDeleteBuffers(streamBufferCount, streamBuffers_.data());
}

void Channel::update(const ChannelSettings& settings, bool paused) {
    // Without a position the sound sits at 0 relative to the listener, which is inside the head.
    // OpenAL places only mono sounds in space; stereo ones ignore the position.
    const Vec3 position = mirrored(settings.position.value_or(Vec3(0)));
    alSourcef(source_, AL_GAIN, clamp01(settings.volume));
    alSourcef(source_, AL_PITCH, std::max(settings.pitch, 0.01f));
    // A stream loops in its reader instead. With this flag on, its buffers would never count as
    // processed and none could be refilled.
    alSourcei(source_, AL_LOOPING, settings.loop && !stream_);
    alSourcei(source_, AL_SOURCE_RELATIVE, !settings.position);
    alSourcefv(source_, AL_POSITION, &position.x);
    // Under OpenAL's default distance model the gain is the minimum distance over the actual one:
    // with 6, a sound 60 metres away has a tenth of its volume.
    alSourcef(source_, AL_REFERENCE_DISTANCE, settings.minDistance);
    alSourcef(source_, AL_MAX_DISTANCE, settings.maxDistance);

    // Read before the stream is fed, so a stream that ran dry shows as stopped here, has buffers
    // queued again below, and is restarted at the end.
    const ALint state = property(source_, AL_SOURCE_STATE);
    if (stream_) feedStream(settings.loop);
    // A stream that stopped with more to play only ran dry.
    finished_ = state == AL_STOPPED && (!stream_ || property(source_, AL_BUFFERS_QUEUED) == 0);
    if (paused && state == AL_PLAYING) alSourcePause(source_);
    // Playing a source that already plays would start it over, hence the check of the state.
    if (!paused && state != AL_PLAYING && !finished_) alSourcePlay(source_);
}

void Channel::feedStream(bool loop) {
    // Only processed buffers can be taken back, and OpenAL writes the name of each straight into
    // the new spare entry.
    for (int played = property(source_, AL_BUFFERS_PROCESSED); played > 0; --played)
        alSourceUnqueueBuffers(source_, 1, &spareBuffers_.emplace_back());
    // A buffer leaves the spare list only once it is queued, so at the end of the clip the
    // unfilled one stays there.
    while (!spareBuffers_.empty() && fill(spareBuffers_.back(), *stream_, streamBufferSeconds, loop)) {
        alSourceQueueBuffers(source_, 1, &spareBuffers_.back());
        spareBuffers_.pop_back();
    }
}

struct SoundDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool isLoopback = false;
};

SoundDevice::SoundDevice() : handles_(std::make_unique<Handles>()) {}

std::unique_ptr<SoundDevice> SoundDevice::open(SoundOutput output) {
    if (output == SoundOutput::none) return nullptr;
    std::unique_ptr<SoundDevice> opened(new SoundDevice);
    // These refer to the handles inside `opened`, so on a failure its destructor closes whatever
    // was opened.
    auto& [device, context, isLoopback] = *opened->handles_;
    isLoopback = output == SoundOutput::loopback;

    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (isLoopback)
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, Audio::loopbackRate});
    // OpenAL reads the attributes in pairs up to a 0.
    attributes.push_back(0);

    device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, attributes.data());
    if (context && alcMakeContextCurrent(context)) return opened;
    logWarning("No sound device could be opened: playing without sound");
    return nullptr;
}

SoundDevice::~SoundDevice() {
    // Needs the context to be current still. Streamed clips have an entry of 0 here, which OpenAL
    // ignores.
    for (const auto& [path, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    if (handles_->context) alcDestroyContext(handles_->context);
    if (handles_->device) alcCloseDevice(handles_->device);
}

std::unique_ptr<Channel> SoundDevice::openChannel(const SoundClip& clip) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return nullptr;
    // A path seen for the first time gets 0, which stands for no buffer. It stays 0 for a long
    // clip and so tells `Channel` to stream.
    ALuint& buffer = buffers_[clip.path()];
    if (buffer == 0 && clip.length() <= longestBufferedClip) {
        VorbisReader reader(clip.path());
        alGenBuffers(1, &buffer);
        // The extra hundredth covers rounding in the length. It adds no silence, because `read`
        // returns only what there is, and wrapping would append the clip's first samples.
        fill(buffer, reader, clip.length() + 0.01f, false);
    }
    return std::make_unique<Channel>(source, buffer, clip);
}

void SoundDevice::setListener(Vec3 position, Quat rotation, float volume) {
    const Vec3 place = mirrored(position);
    // OpenAL reads six floats in a row, forward and then up.
    const Vec3 axes[] = {mirrored(rotation * worldForward), mirrored(rotation * worldUp)};
    alListenerfv(AL_POSITION, &place.x);
    alListenerfv(AL_ORIENTATION, &axes[0].x);
    // Leaves room for a blast on top of gunfire and music, which would otherwise lean on the limiter.
    constexpr float headroom = 0.62f;
    alListenerf(AL_GAIN, volume * headroom);
}

std::vector<Vec2> SoundDevice::render(int frames) {
    // Each `Vec2` is one stereo frame of floats, matching the format asked for in `open`. Real
    // speakers give an empty result.
    std::vector<Vec2> samples(handles_->isLoopback ? frames : 0);
    if (!samples.empty()) alcRenderSamplesSOFT(handles_->device, samples.data(), frames);
    return samples;
}

} // namespace redoubt

// Usage: audio_bench [song.ogg]   (run from the repository root for the default song;
// QUOVEL_BENCH_SOUND_CARD=1 measures the default sound card instead of the wave writer)
//
// For the null device and for OpenAL Soft's loopback device, plays a song for 60 s of frames and
// reports how long play() takes until the first sample can be heard, and how far FlxSound-level
// `time` strays from the clock of what is actually output. The loopback device also reports the
// naive reading (the mixer offset without the latency correction) as the peer.
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/OggDecoder.h"
#include "engine/audio/OpenALAudioDevice.h"
#include "engine/audio/OpenALAudioVoice.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

namespace {

constexpr double kSeconds = 60;
constexpr int32_t kRate = 44100;

struct Stats {
    double sum = 0, sumSq = 0, worst = 0;
    int n = 0;
    void add(double d) {
        sum += d;
        sumSq += d * d;
        worst = std::max(worst, std::fabs(d));
        ++n;
    }
    double mean() const { return n ? sum / n : 0; }
    double deviation() const { return n ? std::sqrt(std::max(0.0, sumSq / n - mean() * mean())) : 0; }
    void print(const char* what) const {
        std::printf("  %-34s mean %+8.4f ms  sd %7.4f ms  worst %7.4f ms  %s\n", what, mean(), deviation(),
                    worst, worst < 1.0 ? "(under 1 ms)" : "(OVER 1 ms)");
    }
};

double microsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t).count();
}

// Frames of uneven length, as a real loop produces.
double frameSeconds(int i) {
    return (1.0 / 60) * (0.8 + 0.4 * ((i * 7919) % 13) / 12.0);
}

void nullDevice(const rt::Ref<Sound>& song) {
    NullAudioDevice device;
    auto voice = device.createVoice(song);
    voice->setLooping(true);
    auto start = std::chrono::steady_clock::now();
    voice->play();
    double playUs = microsSince(start);
    Stats error;
    double clock = 0, length = song->get_length();
    for (int i = 0; clock < kSeconds; ++i) {
        double dt = frameSeconds(i);
        device.update(dt);
        clock += dt;
        error.add(voice->time() - std::fmod(clock * 1000, length));
    }
    std::printf("null device:\n  play() call %.1f us, first sample at once (no output)\n", playUs);
    error.print("time - game clock");
}

void loopback(const rt::Ref<Sound>& song) {
    auto device = OpenALAudioDevice::openLoopback(kRate);
    if (!device) {
        std::printf("OpenAL loopback: not available here\n");
        return;
    }
    auto voice = device->createVoice(song);
    voice->setLooping(true);
    auto start = std::chrono::steady_clock::now();
    voice->play();
    double playUs = microsSince(start);
    // Render in small blocks until the first audible sample.
    std::vector<int16_t> out(2 * 4096);
    int64_t rendered = 0, first = -1;
    while (first < 0 && rendered < kRate) {
        device->pump();
        device->render(out.data(), 64);
        for (int i = 0; i < 64 && first < 0; ++i)
            if (std::abs(out[size_t(i) * 2]) > 16 || std::abs(out[size_t(i) * 2 + 1]) > 16)
                first = rendered + i;
        rendered += 64;
    }
    if (first < 0) {
        std::printf("OpenAL loopback: the song stayed silent for a second; pick another song\n");
        return;
    }
    // The song's own leading silence is not latency: find where its first sound is.
    auto probe = OggDecoder(song->bytes, song->name);
    std::vector<int16_t> pcm(size_t(4096) * size_t(probe.channels()));
    int64_t songFirst = -1, at = 0;
    while (songFirst < 0) {
        size_t n = probe.read(pcm.data(), 4096);
        if (n == 0) break;
        for (size_t i = 0; i < n * size_t(probe.channels()) && songFirst < 0; ++i)
            if (std::abs(pcm[i]) > 16) songFirst = at + int64_t(i) / probe.channels();
        at += int64_t(n);
    }
    double mixerMs = (first - songFirst * double(kRate) / song->sampleRate) * 1000.0 / kRate;
    Stats ours, naive;
    double length = song->get_length();
    int64_t lead = first - int64_t(songFirst * double(kRate) / song->sampleRate);
    for (int i = 0; rendered < int64_t(kSeconds * kRate); ++i) {
        int32_t block = int32_t(frameSeconds(i) * kRate);
        device->pump();
        device->render(out.data(), std::min<int32_t>(block, 4096));
        rendered += std::min<int32_t>(block, 4096);
        double heard = std::fmod((rendered - lead) * 1000.0 / kRate, length);
        double mixed = std::fmod(rendered * 1000.0 / kRate, length);
        double t = voice->time();
        auto wrap = [&](double d) { return d > length / 2 ? d - length : d < -length / 2 ? d + length : d; };
        ours.add(wrap(t - heard));
        naive.add(wrap(mixed - heard));
    }
    std::printf("OpenAL loopback (%s latency clock):\n", device->hasLatencyClock() ? "with" : "WITHOUT");
    std::printf("  play() call %.1f us, then %.3f ms of mixer delay to the first sample: %.3f ms in all\n",
                playUs, mixerMs, playUs / 1000 + mixerMs);
    ours.print("time - heard (latency corrected)");
    naive.print("peer: mixer offset - heard");
    if (ours.worst < 1e-3)
        std::printf("  peer / ours: the peer is off by %.3f ms, ours by under 0.001 ms\n", naive.worst);
    else
        std::printf("  peer / ours worst error: %.1fx\n", naive.worst / ours.worst);
}

// A real-time output: OpenAL Soft's wave writer (no sound card needed) unless the caller set up
// OpenAL otherwise. What is heard is not observable here, so the spread of time against the wall
// clock (after taking out the clock's offset) stands for the jitter.
void realTime(const rt::Ref<Sound>& song) {
    auto device = OpenALAudioDevice::openDefault();
    if (!device) {
        std::printf("OpenAL real-time output: none could be opened\n");
        return;
    }
    auto voice = device->createVoice(song);
    auto* al = static_cast<OpenALAudioVoice*>(voice.get());
    auto start = std::chrono::steady_clock::now();
    voice->play();
    double playUs = microsSince(start);
    Stats ours, raw;
    double firstOurs = 0, firstRaw = 0;
    for (int i = 0; i < 600; ++i) { // 10 s at 60 frames a second
        std::this_thread::sleep_for(std::chrono::microseconds(int(frameSeconds(i) * 1e6)));
        double wall = microsSince(start) / 1000;
        double t = voice->time() - wall, r = al->rawTime() - wall;
        if (i == 60) firstOurs = t, firstRaw = r; // after a second of settling
        if (i > 60) ours.add(t - firstOurs), raw.add(r - firstRaw);
    }
    std::printf("OpenAL real-time output (%s):\n  play() call %.1f us\n",
                std::getenv("ALSOFT_CONF") ? "wave writer" : "default device", playUs);
    ours.print("time - wall clock (smoothed)");
    raw.print("peer: raw device reading - wall");
    if (ours.worst > 0) std::printf("  peer / ours worst spread: %.1fx\n", raw.worst / ours.worst);
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("ALSOFT_CONF") && !std::getenv("QUOVEL_BENCH_SOUND_CARD")) {
        // Without a sound card to hand, OpenAL Soft writes what it plays to a file in real time.
        // OpenAL reads its configuration once, at its first call: this comes before any.
        std::ofstream("/tmp/quovel-audio-bench.conf")
            << "[general]\ndrivers=wave\n[wave]\nfile=/tmp/quovel-audio-bench.wav\n";
        setenv("ALSOFT_CONF", "/tmp/quovel-audio-bench.conf", 1);
    }
    const char* path = argc > 1 ? argv[1] : "assets/music/overdrive_Inst.ogg";
    rt::Ref<Sound> song;
    try {
        song = Sound::fromFile(path);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("%s: %.1f s, %d Hz, %d channel(s); %g s of frames\n", path, song->get_length() / 1000,
                song->sampleRate, song->channels, kSeconds);
    nullDevice(song);
    loopback(song);
    realTime(song);
    return 0;
}

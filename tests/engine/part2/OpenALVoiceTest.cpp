#include "engine/audio/OpenALAudioDevice.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int32_t kRate = 44100;

struct Loopback : ::testing::Test {
    std::unique_ptr<OpenALAudioDevice> device = OpenALAudioDevice::openLoopback(kRate);
    std::vector<int16_t> out;
    void SetUp() override {
        if (!device) GTEST_SKIP() << "OpenAL Soft offers no loopback device here";
    }
    // Renders frames and returns the index of the first non-silent one, or -1.
    int64_t render(int32_t frames) {
        device->pump();
        out.assign(size_t(frames) * 2, 0);
        device->render(out.data(), frames);
        for (size_t i = 0; i < out.size(); ++i)
            if (std::abs(out[i]) > 64) return int64_t(i / 2);
        return -1;
    }
};

TEST_F(Loopback, TimeTracksWhatIsRendered) {
    auto voice = device->createVoice(Sound::fromFile("sounds/tone1s.ogg"));
    voice->play();
    // The mixer's own delay before the first sample comes out: time must not count it.
    int64_t lead = render(512);
    ASSERT_GE(lead, 0);
    ASSERT_LT(lead, 256);
    int64_t rendered = 512;
    for (int i = 0; i < 60; ++i) { // 0.7 s in uneven blocks, through buffer boundaries
        int32_t block = 300 + (i % 7) * 97;
        render(block);
        rendered += block;
        EXPECT_NEAR(voice->time(), (rendered - lead) * 1000.0 / kRate, 0.5)
            << "after " << rendered << " frames";
    }
    voice->pause();
    double paused = voice->time();
    render(4410);
    EXPECT_NEAR(voice->time(), paused, 1e-9);
    voice->seek(900);
    EXPECT_NEAR(voice->time(), 900, 0.05);
    voice->play();
    for (int i = 0; i < 10; ++i)
        render(882); // 200 ms: past the end
    EXPECT_TRUE(voice->ended());
    EXPECT_FALSE(voice->playing());
    EXPECT_EQ(voice->time(), 0);
}

TEST_F(Loopback, LoopingWrapsTheClockAndCountsLoops) {
    auto voice = device->createVoice(Sound::fromFile("sounds/blip.ogg"));
    voice->setLooping(true);
    voice->play();
    int64_t lead = render(1470);
    int64_t rendered = 1470;
    for (int i = 1; i < 30; ++i) {
        render(1470);
        rendered += 1470;
    }
    double seconds = double(rendered - lead) / kRate; // about 1 s over a 0.25 s sound
    double length = 5512.0 / 22050;
    EXPECT_EQ(voice->loopsDone(), int64_t(seconds / length));
    EXPECT_NEAR(voice->time(), std::fmod(seconds, length) * 1000, 0.5);
    EXPECT_TRUE(voice->playing());
}

// While the streaming side refills (decodes) voices, a voice's clock and controls answer at once:
// the game thread reads the song position every frame and must never wait on decoding.
TEST_F(Loopback, ReadingsDoNotWaitOnARefill) {
    auto voice = device->createVoice(Sound::fromFile("sounds/tone1s.ogg"));
    voice->play();
    render(2048);
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"time", [&] { voice->time(); }},           {"playing", [&] { voice->playing(); }},
        {"loopsDone", [&] { voice->loopsDone(); }}, {"ended", [&] { voice->ended(); }},
        {"setGain", [&] { voice->setGain(0.5); }},  {"pause", [&] { voice->pause(); }},
    };
    for (const auto& [name, call] : calls) {
        std::unique_lock<std::mutex> refilling(device->context().mutex);
        auto done = std::async(std::launch::async, call);
        bool answered = done.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        refilling.unlock();
        done.wait();
        EXPECT_TRUE(answered) << name << " waited for the refill";
    }
}

// A seek while the streaming side is decoding the old place: what it decoded is dropped, so the
// clock and the next sound come from the new place.
TEST_F(Loopback, SeekDuringARefillStartsFromTheNewPlace) {
    auto voice = device->createVoice(Sound::fromFile("sounds/tone1s.ogg"));
    voice->play();
    std::atomic<bool> stop{false};
    std::thread streaming([&] {
        while (!stop)
            device->pump();
    });
    for (int i = 0; i < 200; ++i) {
        double target = (i * 37) % 900;
        voice->seek(target);
        EXPECT_NEAR(voice->time(), target, 0.05) << "seek " << i;
    }
    stop = true;
    streaming.join();
}

} // namespace

// Sound heard through the loopback mixer: generated tone files are played, faded, looped and
// mixed, and the mix is measured. The silent backend keeps the same channel states.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/sdl/host.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// Writes a sine tone; the format decides between a plain wave file and Ogg Vorbis.
void writeTone(const fs::path& file, double hz, double seconds, int rate, int format) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = format;
    SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
    // The levels expected below are worked out from this peak of 0.5: the rms at full volume is
    // 0.5 / sqrt(2) = 0.354, and two such tones add up to at most 1.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(2 * kPi * hz * i / rate);
    sf_writef_float(f, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(f);
}

double rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    // A window past the end of the samples is cut to what is there, and one with nothing left
    // counts as silence instead of dividing by zero.
    to = std::min(to, s.size());
    if (from >= to) return 0;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += s[i] * s[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

// Strength of one frequency in a stretch of samples (Goertzel), as an amplitude.
double tone(const std::vector<float>& s, std::size_t from, std::size_t to, double hz) {
    to = std::min(to, s.size());
    // w is the phase step per sample, so the result holds only for samples at kRate.
    const double w = 2 * kPi * hz / kRate, k = 2 * std::cos(w);
    double a = 0, b = 0;
    for (std::size_t i = from; i < to; ++i) {
        const double c = s[i] + k * a - b;
        b = a;
        a = c;
    }
    // For a sine of amplitude A over N samples the root of this is near A * N / 2, which is why
    // the next line doubles it and divides by N. Rounding can take it just below zero, hence the
    // clamp before the root. The window must hold at least one sample, since there is no early
    // return as in rms.
    const double power = a * a + b * b - k * a * b;
    return 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(to - from);
}

// Turns milliseconds into a sample index, rounded down: at(450) is 9922.
std::size_t at(double ms) {
    return static_cast<std::size_t>(ms * kRate / 1000);
}

class Loopback : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // files.
        dir_ = fs::temp_directory_path() / ("aventura_audio_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        writeTone(dir_ / "la.wav", 440, 1.0, kRate, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        writeTone(dir_ / "short.wav", 440, 0.2, kRate, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        // Written at 44100, twice the mix rate, so 660 Hz is measured at its pitch only if the
        // mixer resamples it.
        writeTone(dir_ / "mi_ogg.ogg", 660, 2.0, 44100, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
        writeTone(dir_ / "la_mp3.mp3", 440, 1.0, kRate, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III);
        host_ = newHost({.headless = true,
                         .loopbackAudio = true,
                         .dataFolder = (dir_ / "save").string(),
                         .resourceFolder = dir_.string()});
        ASSERT_NE(host_, nullptr);
        audio_ = host_->platform().audio.get();
    }
    void TearDown() override {
        // The host goes first because its save and resource folders lie in dir_; audio_ points
        // into it and is not valid after this.
        host_.reset();
        fs::remove_all(dir_);
    }
    fs::path dir_;
    std::unique_ptr<Host> host_;
    Audio* audio_ = nullptr;
};

}  // namespace

TEST_F(Loopback, AToneIsHeardAtItsPitchAndVolume) {
    struct Case {
        const char* file;
        bool stream;
        double hz;
    } cases[] = {{"la.wav", false, 440},
                 {"la_mp3.mp3", false, 440},
                 {"la_mp3.mp3", true, 440},
                 {"mi_ogg.ogg", true, 660},
                 {"mi_ogg.ogg", false, 660}};
    for (const Case& c : cases) {
        const AudioHandle h = c.stream ? audio_->loadStream(c.file) : audio_->loadSound(c.file);
        ASSERT_TRUE(h);
        const int ch = audio_->findFreeChannel();
        // Set before play, which has to leave the channel's volume alone for the tone to come out
        // at half level.
        audio_->setVolume(ch, 0.5f);
        ASSERT_EQ(audio_->play(h, {.channel = ch}), ch);
        EXPECT_TRUE(audio_->isPlaying(ch));
        host_->advance(500);
        const std::vector<float> mix = host_->takeMixedAudio();
        ASSERT_GE(mix.size(), at(450));
        // Half volume of a tone of amplitude 0.5, and nothing at the other pitch.
        EXPECT_NEAR(tone(mix, at(100), at(450), c.hz), 0.25, 0.05) << c.file << " " << c.stream;
        // 440 + 660 is 1100, so 1100 - hz picks the tone that the case does not play.
        EXPECT_LT(tone(mix, at(100), at(450), 1100 - c.hz), 0.02) << c.file << " " << c.stream;
        audio_->stop(ch);
        audio_->dispose(h);
    }
}

TEST_F(Loopback, FadeInRisesFromSilence) {
    const int ch = audio_->play(audio_->loadSound("la.wav"), {.fadeInMs = 300});
    ASSERT_GT(ch, 0);
    host_->advance(450);
    const std::vector<float> mix = host_->takeMixedAudio();
    // The windows lie at the start of the 300 ms fade, around its middle and after its end.
    const double early = rms(mix, 0, at(60)), middle = rms(mix, at(140), at(200)),
                 full = rms(mix, at(350), at(410));
    EXPECT_LT(early, middle);
    EXPECT_LT(middle, full);
    EXPECT_NEAR(full, 0.5 / std::sqrt(2), 0.03);
}

TEST_F(Loopback, StreamFadesOutToSilenceAndReportsIt) {
    const AudioHandle h = audio_->loadStream("mi_ogg.ogg");
    int endedOn = 0;
    bool completed = true;
    // An endless loop cannot finish by itself, so the end reported here comes from the fade, with
    // done false. completed starts as true so that the callback has to change it.
    const int ch = audio_->play(h, {.loops = -1, .onComplete = [&](int c, bool done) {
                                        endedOn = c;
                                        completed = done;
                                    }});
    ASSERT_GT(ch, 0);
    host_->advance(300);
    audio_->fadeOut(ch, 600);
    host_->advance(1000);
    const std::vector<float> mix = host_->takeMixedAudio();
    // The fade runs from 300 to 900 ms, so these three windows fall before it, around its middle
    // and near its end.
    const double before = rms(mix, at(100), at(300));
    const double during = rms(mix, at(550), at(650));
    const double late = rms(mix, at(800), at(880));
    EXPECT_GT(before, 0.2);
    EXPECT_LT(during, before * 0.8);
    EXPECT_LT(late, during);
    EXPECT_LT(rms(mix, at(950), at(1300)), 1e-4);  // silent once the fade is over
    EXPECT_FALSE(audio_->isPlaying(ch));
    EXPECT_EQ(endedOn, ch);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(audio_->volume(ch), 1);  // the channel's own volume is left as it was
}

TEST_F(Loopback, TwoChannelsMixAndStopApart) {
    const int a = audio_->play(audio_->loadSound("la.wav"), {.loops = -1});
    const int b = audio_->play(audio_->loadStream("mi_ogg.ogg"), {.loops = -1});
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    ASSERT_NE(a, b);
    host_->advance(400);
    audio_->stop(a);
    // Stopping a at 400 ms splits the mix: both tones before, only 660 Hz after. The windows keep
    // 50 ms away from the cut.
    host_->advance(400);
    const std::vector<float> mix = host_->takeMixedAudio();
    EXPECT_GT(tone(mix, at(50), at(350), 440), 0.35);
    EXPECT_GT(tone(mix, at(50), at(350), 660), 0.35);
    EXPECT_LT(tone(mix, at(450), at(750), 440), 0.02);
    EXPECT_GT(tone(mix, at(450), at(750), 660), 0.35);

    audio_->pause(b);
    EXPECT_TRUE(audio_->isPaused(b));
    host_->advance(200);
    // Taking the mix also empties it, so this holds just the 200 ms of the pause and not the 800
    // ms already measured.
    EXPECT_LT(rms(host_->takeMixedAudio(), 0, at(200)), 1e-4);
    audio_->resume(b);
    host_->advance(200);
    EXPECT_GT(rms(host_->takeMixedAudio(), at(50), at(200)), 0.2);
}

TEST_F(Loopback, LoopCountsPlayOneMoreTimeAndCallBackOnce) {
    int calls = 0;
    bool completed = false;
    // loops counts the repeats after the first play: 2 gives three plays of 200 ms, 600 ms in all,
    // so the sound is still on at 500 and over at 800.
    const int ch =
        audio_->play(audio_->loadSound("short.wav"),
                     {.loops = 2, .onComplete = [&](int, bool done) { ++calls, completed = done; }});
    host_->advance(500);
    EXPECT_TRUE(audio_->isPlaying(ch));
    host_->advance(300);
    EXPECT_FALSE(audio_->isPlaying(ch));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(completed);
    const std::vector<float> mix = host_->takeMixedAudio();
    EXPECT_GT(rms(mix, at(420), at(580)), 0.2);  // the third play
    EXPECT_LT(rms(mix, at(620), at(780)), 1e-4);
    EXPECT_EQ(audio_->findFreeChannel(), 1);
}

TEST_F(Loopback, MissingFilePlaysAsSilenceAndIsLoggedOnce) {
    ::testing::internal::CaptureStderr();
    // A missing file still gives a usable handle, so callers play it like a real one. The second
    // load shows that the warning is not repeated.
    const AudioHandle h = audio_->loadSound("no_esta_ogg.ogg");
    audio_->loadSound("no_esta_ogg.ogg");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "WARNING: missing audio no_esta_ogg.ogg\n");
    ASSERT_TRUE(h);
    int calls = 0;
    // Played once, the silence ends within the 100 ms and still calls back; looped, it keeps its
    // channel and goes on counting as playing.
    const int once = audio_->play(h, {.onComplete = [&](int, bool) { ++calls; }});
    const int endless = audio_->play(h, {.loops = -1});
    EXPECT_GT(once, 0);
    host_->advance(100);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(audio_->isPlaying(once));
    EXPECT_TRUE(audio_->isPlaying(endless));
    EXPECT_LT(rms(host_->takeMixedAudio(), 0, at(100)), 1e-6);
}

TEST(SilentAudio, KeepsChannelStatesAndFileLengths) {
    Clock clock;
    auto audio = newSilentAudio([](const std::string& path) { return path == "long" ? 1000.0 : -1.0; });
    const AudioHandle h = audio->loadSound("long");
    int done = 0;
    // One repeat of 1000 ms makes 2000 ms of play. done adds up the completed flag, so an end that
    // was cut short would not count.
    const int a = audio->play(h, {.loops = 1, .onComplete = [&](int, bool c) { done += c; }});
    const int b = audio->play(h, {.loops = -1});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(audio->findFreeChannel(), 3);
    audio->setVolume(b, 0.75f);
    // update takes the current time, not the time passed since the last call.
    audio->update(1500);
    EXPECT_TRUE(audio->isPlaying(a));
    // Channel 0 stands for all channels in pause, resume and stop; the real ones start at 1.
    audio->pause(0);
    EXPECT_TRUE(audio->isPaused(a));
    EXPECT_TRUE(audio->isPaused(b));
    audio->update(5000);  // time spent paused does not count
    audio->resume(0);
    // 500 ms of play were left when the pause began at 1500, so after the resume at 5000 the end
    // falls at 5500, between these two updates.
    audio->update(5400);
    EXPECT_EQ(done, 0);
    audio->update(5600);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(audio->isPlaying(b));
    EXPECT_FLOAT_EQ(audio->volume(b), 0.75f);

    // Every channel busy: nothing more plays.
    for (int i = 0; i < Audio::kChannels; ++i) audio->play(h, {.loops = -1});
    // b already holds a channel, so the loop asks for one play more than there is room for. From
    // here 0 means that no channel is left.
    EXPECT_EQ(audio->findFreeChannel(), 0);
    EXPECT_EQ(audio->play(h), 0);
    audio->stop(0);
    EXPECT_EQ(audio->findFreeChannel(), 1);
}

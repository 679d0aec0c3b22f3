// The music as a player hears it: whole games mixed on the loopback device with the built
// tracks, and the mix compared with the track files themselves. A track that two scenes share
// plays on where it was, a stopped one fades over its second, muting silences music and
// effects, and a scene build leaves no hole in the sound, even when it holds up the frame for
// as long as it really takes.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/juego.h"
#include "core/carpeta_temporal.h"
#include "platform/sdl/audio_openal.h"
#include "platform/sdl/host.h"

namespace aventura {
namespace {

using prueba::CarpetaTemporal;

constexpr double kRate = plat::kMixRate;
constexpr double kLogoMs = 7100;

std::size_t Muestras(double ms) {
    return static_cast<std::size_t>(ms * kRate / 1000);
}
double Ms(std::size_t muestras) {
    return static_cast<double>(muestras) * 1000 / kRate;
}

// A built audio file folded to mono, as the mono loopback device hears it.
std::vector<float> LeePista(const std::string& nombre) {
    const auto ruta = std::filesystem::path(AVENTURA_BUILD_DIR) / "assets" / nombre;
    SF_INFO info{};
    SNDFILE* f = sf_open(ruta.c_str(), SFM_READ, &info);
    if (!f) return {};
    std::vector<float> x(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(f, x.data(), info.frames);
    sf_close(f);
    std::vector<float> mono(static_cast<std::size_t>(info.frames));
    for (std::size_t i = 0; i < mono.size(); ++i) {
        float s = 0;
        for (int c = 0; c < info.channels; ++c) s += x[i * static_cast<std::size_t>(info.channels) + c];
        mono[i] = s / static_cast<float>(info.channels);
    }
    return mono;
}

// A track placed in the mix: its first sample sounds at mix sample `inicio`; it loops.
struct Colocada {
    const std::vector<float>* pista = nullptr;
    long inicio = 0;
    float en(std::size_t i) const {
        const long n = static_cast<long>(pista->size());
        const long k = ((static_cast<long>(i) - inicio) % n + n) % n;
        return (*pista)[static_cast<std::size_t>(k)];
    }
};

double Rms(const std::vector<float>& s, std::size_t desde, std::size_t hasta) {
    hasta = std::min(hasta, s.size());
    if (desde >= hasta) return 0;
    double e = 0;
    for (std::size_t i = desde; i < hasta; ++i) e += static_cast<double>(s[i]) * s[i];
    return std::sqrt(e / static_cast<double>(hasta - desde));
}

double Db(double rms) {
    return 20 * std::log10(std::max(rms, 1e-12));
}

// How strongly each placed track sounds in a stretch of the mix (least squares), and how much
// of the mix they leave unexplained, as a fraction of its energy.
struct Ajuste {
    std::vector<double> ganancia;
    double resto = 1;
};

Ajuste Ajusta(const std::vector<float>& mix, const std::vector<Colocada>& pistas, std::size_t desde,
              std::size_t hasta) {
    const std::size_t n = pistas.size();
    std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0));
    double em = 0;
    for (std::size_t i = desde; i < hasta; ++i) {
        em += static_cast<double>(mix[i]) * mix[i];
        for (std::size_t p = 0; p < n; ++p) {
            const double rp = pistas[p].en(i);
            a[p][n] += rp * mix[i];
            for (std::size_t q = 0; q < n; ++q) a[p][q] += rp * pistas[q].en(i);
        }
    }
    // Gauss-Jordan on the normal equations (one or two unknowns).
    for (std::size_t c = 0; c < n; ++c) {
        const double piv = a[c][c];
        if (std::fabs(piv) < 1e-12) return {std::vector<double>(n, 0), 1};
        for (auto& v : a[c]) v /= piv;
        for (std::size_t r = 0; r < n; ++r)
            if (r != c) {
                const double f = a[r][c];
                for (std::size_t k = 0; k <= n; ++k) a[r][k] -= f * a[c][k];
            }
    }
    Ajuste r;
    for (std::size_t p = 0; p < n; ++p) r.ganancia.push_back(a[p][n]);
    double eres = 0;
    for (std::size_t i = desde; i < hasta; ++i) {
        double e = mix[i];
        for (std::size_t p = 0; p < n; ++p) e -= r.ganancia[p] * pistas[p].en(i);
        eres += e * e;
    }
    r.resto = em > 0 ? eres / em : 1;
    return r;
}

// Where in the mix a track's first sample lies, searched within radio samples of cerca by the
// best match over the stretch [desde, hasta) of the mix.
long Alinea(const std::vector<float>& mix, const std::vector<float>& pista, long cerca, long radio,
            std::size_t desde, std::size_t hasta) {
    long mejor = cerca;
    double mejorC = -2;
    for (long k = cerca - radio; k <= cerca + radio; ++k) {
        const Colocada c{&pista, k};
        double xy = 0, yy = 0, xx = 0;
        for (std::size_t i = desde; i < hasta; i += 2) {
            const double y = c.en(i);
            xy += mix[i] * y;
            yy += y * y;
            xx += static_cast<double>(mix[i]) * mix[i];
        }
        const double corr = xy / std::sqrt(std::max(xx * yy, 1e-20));
        if (corr > mejorC) mejorC = corr, mejor = k;
    }
    return mejor;
}

// The longest run of output at or below -60 dBFS, measured in 5 ms windows.
double SilencioMasLargoMs(const std::vector<float>& mix, std::size_t desde, std::size_t hasta) {
    const std::size_t v = Muestras(5);
    std::size_t racha = 0, peor = 0;
    for (std::size_t i = desde; i + v <= hasta; i += v) {
        racha = Rms(mix, i, i + v) <= 1e-3 ? racha + v : 0;
        peor = std::max(peor, racha);
    }
    return Ms(peor);
}

// The platform's sound, with the time it is given pushed ahead by the wall-clock length of
// every stall: what a sound card plays on its own while the game's thread is busy.
class ConAtascos : public plat::Audio {
  public:
    explicit ConAtascos(std::unique_ptr<plat::Audio> a) : a_(std::move(a)) {}
    void Atasca(double ms) { adelanto_ += ms; }
    plat::AudioHandle loadStream(const std::string& p) override { return a_->loadStream(p); }
    plat::AudioHandle loadSound(const std::string& p) override { return a_->loadSound(p); }
    void dispose(plat::AudioHandle h) override { a_->dispose(h); }
    int play(plat::AudioHandle h, const plat::PlayOptions& o = {}) override { return a_->play(h, o); }
    int findFreeChannel() const override { return a_->findFreeChannel(); }
    void setVolume(int c, float v) override { a_->setVolume(c, v); }
    float volume(int c) const override { return a_->volume(c); }
    void pause(int c) override { a_->pause(c); }
    void resume(int c) override { a_->resume(c); }
    void stop(int c) override { a_->stop(c); }
    void fadeOut(int c, double ms) override { a_->fadeOut(c, ms); }
    bool isPlaying(int c) const override { return a_->isPlaying(c); }
    bool isPaused(int c) const override { return a_->isPaused(c); }
    void update(double now) override { a_->update(now + adelanto_); }

  private:
    std::unique_ptr<plat::Audio> a_;
    double adelanto_ = 0;
};

class Mezcla : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::HostOptions o;
        o.headless = true;
        o.loopbackAudio = true;
        o.seed = 5;
        o.language = "en";
        o.dataFolder = datos_.str();
        o.resourceFolder = std::string(AVENTURA_BUILD_DIR) + "/assets/";
        h_ = plat::newHost(o);
        ASSERT_TRUE(h_);
        auto& audio = h_->platform().audio;
        auto atascos = std::make_unique<ConAtascos>(std::move(audio));
        atascos_ = atascos.get();
        audio = std::move(atascos);
        j_ = std::make_unique<Juego>(h_->platform());
        Avanza(kLogoMs);
        ASSERT_FALSE(mix_.empty()) << "no loopback mixing here";
        j_->menu().PreDestroy(nullptr, false, false);
    }
    void TearDown() override {
        j_.reset();
        h_.reset();
    }

    void Avanza(double ms) {
        h_->advance(ms);
        const auto m = h_->takeMixedAudio();
        mix_.insert(mix_.end(), m.begin(), m.end());
    }
    // Builds a scene as the scene change does; answers the mix sample where it happened.
    std::size_t Construye(const std::string& escena, bool atascada = false) {
        const auto t0 = std::chrono::steady_clock::now();
        j_->motor().CambiarNivel(escena);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        construccionMasLargaMs_ = std::max(construccionMasLargaMs_, ms);
        if (atascada) atascos_->Atasca(ms);
        EXPECT_EQ(j_->motor().GetNombreEscenarioActual(), escena);
        return mix_.size();
    }
    const std::vector<float>& Pista(const std::string& nombre) {
        auto& p = pistas_[nombre];
        if (p.empty()) p = LeePista(nombre);
        return p;
    }
    // Places a track that started at about mix sample cerca, matched over a second from desde.
    Colocada Coloca(const std::string& nombre, std::size_t cerca, std::size_t desde) {
        const auto& p = Pista(nombre);
        EXPECT_FALSE(p.empty()) << nombre;
        const long k = Alinea(mix_, p, static_cast<long>(cerca), 1500, desde, desde + Muestras(1000));
        return {&p, k};
    }

    CarpetaTemporal datos_;
    std::unique_ptr<plat::Host> h_;
    ConAtascos* atascos_ = nullptr;
    std::unique_ptr<Juego> j_;
    std::vector<float> mix_;
    std::map<std::string, std::vector<float>> pistas_;
    double construccionMasLargaMs_ = 0;
};

TEST_F(Mezcla, ATrackBothScenesAskForPlaysOnUnbrokenWhereItWas) {
    const std::size_t s0 = Construye("Habitacion");
    Avanza(3000);
    // The menu's track has faded by now: the room's track alone, from where it started.
    const Colocada fondo1 = Coloca("fondo1_ogg.ogg", s0, s0 + Muestras(1500));
    const std::size_t cambio = Construye("Rellano");
    Avanza(3000);
    // Matched afresh after the change, the track still lies where it was: a restart would put
    // its start at the change.
    const long despues = Alinea(mix_, Pista("fondo1_ogg.ogg"), fondo1.inicio, 1500, cambio + Muestras(1000),
                                cambio + Muestras(2000));
    EXPECT_EQ(despues, fondo1.inicio)
        << "moved by " << Ms(static_cast<std::size_t>(std::abs(despues - fondo1.inicio))) << " ms";
    const double g0 = Ajusta(mix_, {fondo1}, s0 + Muestras(1500), cambio).ganancia[0];
    ASSERT_GT(g0, 0.3);
    // Block by block across the change: the same gain, nothing else heard, no gap.
    double peorGanancia = 0, peorResto = 0;
    for (std::size_t i = cambio - Muestras(1000); i + Muestras(50) <= mix_.size(); i += Muestras(50)) {
        const Ajuste a = Ajusta(mix_, {fondo1}, i, i + Muestras(50));
        peorGanancia = std::max(peorGanancia, std::fabs(a.ganancia[0] / g0 - 1));
        peorResto = std::max(peorResto, a.resto);
    }
    std::cout << "carry-over: gain " << g0 << ", worst block off by " << peorGanancia * 100
              << " %, worst unexplained energy " << peorResto * 100 << " %, silent run "
              << SilencioMasLargoMs(mix_, cambio - Muestras(1000), mix_.size()) << " ms\n";
    EXPECT_LT(peorGanancia, 0.02);
    EXPECT_LT(peorResto, 0.01);
    EXPECT_LT(SilencioMasLargoMs(mix_, cambio - Muestras(1000), mix_.size()), 10);
}

TEST_F(Mezcla, AStoppedTrackFadesOutOverItsSecondWhileTheNextOneSoundsInFull) {
    const std::size_t s0 = Construye("Rellano");
    Avanza(3000);
    const Colocada fondo1 = Coloca("fondo1_ogg.ogg", s0, s0 + Muestras(1500));
    // The street stops the landing's track and starts its own.
    const std::size_t cambio = Construye("CalleGeneral");
    Avanza(3000);
    const Colocada fondo3 = Coloca("fondo3_ogg.ogg", cambio, cambio + Muestras(1200));
    EXPECT_LT(std::abs(fondo3.inicio - static_cast<long>(cambio)), static_cast<long>(Muestras(40)));
    const double g1 = Ajusta(mix_, {fondo1}, s0 + Muestras(1500), cambio).ganancia[0];
    const double g3 = Ajusta(mix_, {fondo3}, cambio + Muestras(1200), mix_.size()).ganancia[0];
    ASSERT_GT(g1, 0.3);
    ASSERT_GT(g3, 0.3);

    // Both tracks' gains in 20 ms blocks from the change on.
    const std::size_t bloque = Muestras(20);
    double fin = -1;
    std::vector<std::pair<double, double>> curva;  // ms after the change, the old track's share
    for (std::size_t i = cambio; i + bloque <= cambio + Muestras(1600); i += bloque) {
        const Ajuste a = Ajusta(mix_, {fondo1, fondo3}, i, i + bloque);
        const double t = Ms(i + bloque / 2 - cambio), viejo = a.ganancia[0] / g1;
        curva.emplace_back(t, viejo);
        EXPECT_NEAR(a.ganancia[1] / g3, 1, 0.05) << "the new track at " << t << " ms";
        if (fin < 0 && viejo < 0.02) fin = t;
        if (fin >= 0) {
            EXPECT_LT(std::fabs(viejo), 0.02) << "the old track back at " << t << " ms";
        }
    }
    auto en = [&](double ms) {
        for (const auto& [t, g] : curva)
            if (t >= ms) return g;
        return -1.0;
    };
    std::cout << "fade: old track at 100 ms " << en(100) << ", 500 ms " << en(500) << ", 900 ms " << en(900)
              << ", gone from " << fin << " ms\n";
    // Not cut: it is still heard late in the second, falling in a straight line.
    EXPECT_NEAR(en(100), 0.9, 0.06);
    EXPECT_NEAR(en(500), 0.5, 0.06);
    EXPECT_NEAR(en(900), 0.1, 0.06);
    // And not longer than its second (the last step lands on the frame after it).
    EXPECT_GE(fin, 950);
    EXPECT_LE(fin, 1000 + 1000 / 30.0 + 20);
}

TEST_F(Mezcla, MutingSilencesMusicAndEffectsAndUnmutingBringsThemBack) {
    const std::size_t s0 = Construye("Habitacion");
    Avanza(2500);
    const Colocada fondo1 = Coloca("fondo1_ogg.ogg", s0, s0 + Muestras(1300));
    const double g0 = Ajusta(mix_, {fondo1}, s0 + Muestras(1300), mix_.size()).ganancia[0];
    ASSERT_GT(g0, 0.3);
    const double antes = Rms(mix_, s0 + Muestras(1300), mix_.size());

    j_->verbos().MuteAudio(true, IDs::MUSIC);
    std::size_t t = mix_.size();
    Avanza(1500);
    // The first frame after the switch may still carry the old gain.
    const double callada = Rms(mix_, t + Muestras(50), mix_.size());
    j_->verbos().MuteAudio(false, IDs::MUSIC);
    t = mix_.size();
    Avanza(1500);
    const Ajuste vuelta = Ajusta(mix_, {fondo1}, t + Muestras(50), mix_.size());
    std::cout << "music: " << Db(antes) << " dBFS playing, " << Db(callada) << " dBFS muted, gain "
              << vuelta.ganancia[0] / g0 << " of before once unmuted\n";
    EXPECT_LT(callada, 1e-4);
    // It comes back where it would have been: it played on, silently.
    EXPECT_NEAR(vuelta.ganancia[0] / g0, 1, 0.02);
    EXPECT_LT(vuelta.resto, 0.01);

    // Effects, heard over muted music so that nothing else sounds.
    j_->verbos().MuteAudio(true, IDs::MUSIC);
    Avanza(200);
    const std::string efecto = "happy_ogg.ogg";
    const auto& sonido = Pista(efecto);
    ASSERT_FALSE(sonido.empty());
    auto toca = [&] {
        const std::size_t desde = mix_.size();
        j_->verbos().ReproduceSonido(efecto, std::nullopt, 0.75f);
        // Played out before the next try: muting leaves an effect that already sounds alone.
        Avanza(static_cast<double>(sonido.size()) * 1000 / kRate + 500);
        return Rms(mix_, desde, desde + Muestras(1500));
    };
    const double oido = toca();
    j_->verbos().MuteAudio(true, IDs::FX);
    const double calladoFx = toca();
    j_->verbos().MuteAudio(false, IDs::FX);
    const double otraVez = toca();
    std::cout << "effects: " << Db(oido) << " dBFS heard, " << Db(calladoFx) << " dBFS muted, " << Db(otraVez)
              << " dBFS unmuted\n";
    EXPECT_GT(oido, 0.03);
    EXPECT_LT(calladoFx, 1e-4);
    EXPECT_NEAR(otraVez / oido, 1, 0.05);
}

TEST_F(Mezcla, SceneBuildsLeaveNoHoleInTheSoundEvenWhenTheyHoldUpTheFrame) {
    // Scenes that keep their track and scenes that change it, each build holding up the sound
    // card's clock for as long as it took on this machine.
    const std::vector<std::string> escenas = {"Habitacion", "Rellano",      "CalleGeneral", "EntradaBar",
                                              "Bar",        "Cocina",       "Bar",          "EntradaBar",
                                              "Callejon",   "CalleGeneral", "Metro1",       "Trabajo"};
    std::size_t inicio = 0;
    double peor = 0;
    std::string donde;
    for (std::size_t n = 0; n < escenas.size(); ++n) {
        const std::size_t s = Construye(escenas[n], n > 0);
        if (n == 0) inicio = s;
        Avanza(2500);
        const double silencio = SilencioMasLargoMs(mix_, s - (n > 0 ? Muestras(500) : 0), mix_.size());
        if (n > 0 && silencio > peor) peor = silencio, donde = escenas[n - 1] + " -> " + escenas[n];
    }
    std::cout << "scene builds: longest " << construccionMasLargaMs_
              << " ms of wall clock, longest silent run " << peor << " ms"
              << (donde.empty() ? "" : " (" + donde + ")") << "\n";
    EXPECT_GT(Rms(mix_, inicio, mix_.size()), 0.05);
    EXPECT_LT(peor, 10);
}

}  // namespace
}  // namespace aventura

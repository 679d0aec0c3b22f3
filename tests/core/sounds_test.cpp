/*
 * Checks how music and effects react to scene loads, muting, stopping and pausing, by comparing
 * the track list with the state of a silent audio device. A track's name gives its channel, and
 * the channel is then asked whether it plays, is paused and how loud it is; a track that has left
 * the list can still be followed that way while it fades. Time moves only when a test advances the
 * bench's virtual clock. Mute changes reach a callback that collects them, which shows what would
 * be saved.
 */
#include "core/sounds.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "plataforma_prueba.h"

namespace aventura {
namespace {

using prueba::Banco;

struct SoundsTest : ::testing::Test {
    Banco b;
    std::vector<std::pair<IDs, bool>> guardados;
    // Declared last because it is built from the bench's platform and log and its callback writes
    // to guardados; members are created in this order and destroyed in reverse.
    Sounds s{b.p, b.reg, [this](IDs id, bool v) { guardados.emplace_back(id, v); }};

    plat::Audio& audio() { return *b.p.audio; }
    // Returns 0 for a name that is not listed. Real channels start at 1, so a result above 0 means
    // the track was found.
    int Canal(const std::string& nombre) const {
        for (const auto& t : s.Pistas())
            if (t.nombre == nombre) return t.canal;
        return 0;
    }
    static Multimedia Escena(std::vector<std::string> musica,
                             std::optional<std::vector<std::string>> parar = {}) {
        Multimedia m;
        for (auto& n : musica) m.musica.push_back({.nombre = n, .loop = -1});
        m.stopMusica = std::move(parar);
        return m;
    }
};

TEST_F(SoundsTest, MusicCarriesAcrossScenesAndTheStopListFadesOverOneSecond) {
    s.Load(Escena({"fondo2_ogg.ogg"}));
    int canal = Canal("fondo2_ogg.ogg");
    ASSERT_GT(canal, 0);
    EXPECT_TRUE(audio().isPlaying(canal));
    EXPECT_FLOAT_EQ(audio().volume(canal), 0.75f);

    // The next scene asks for the same track and stops one that is not playing.
    b.Avanza(300);
    // The repeated track keeps its channel and is not started again, and an unknown name in the
    // stop list is just logged.
    s.Load(Escena({"fondo2_ogg.ogg"}, std::vector<std::string>{"viento_ogg.ogg"}));
    EXPECT_TRUE(b.reg.Contiene("Musica no estaba sonando: viento_ogg.ogg"));
    EXPECT_TRUE(b.reg.Contiene("La misma musica aun se esta reproduciendo, ignorando: fondo2_ogg.ogg"));
    ASSERT_EQ(s.Pistas().size(), 1u);
    EXPECT_EQ(Canal("fondo2_ogg.ogg"), canal);
    EXPECT_TRUE(audio().isPlaying(canal));

    // A scene that stops it and starts another: the old one fades out over a second, and the
    // name is free again at once.
    s.Load(Escena({"fondo3_ogg.ogg"}, std::vector<std::string>{"fondo2_ogg.ogg"}));
    ASSERT_EQ(s.Pistas().size(), 1u);
    int nuevo = Canal("fondo3_ogg.ogg");
    EXPECT_NE(nuevo, canal);
    // 990 ms and then 20 more put the two checks on either side of the 1000 ms fade.
    b.Avanza(990);
    EXPECT_TRUE(audio().isPlaying(canal)) << "still fading";
    b.Avanza(20);
    EXPECT_FALSE(audio().isPlaying(canal));
    EXPECT_TRUE(audio().isPlaying(nuevo));
}

TEST_F(SoundsTest, StoppingAndStartingTheSameTrackRestartsItOnANewChannel) {
    s.ReproduceMusica("cine_ogg.ogg", -1);
    int viejo = Canal("cine_ogg.ogg");
    // The stop list must be handled before the music list. In the other order the track would be
    // ignored as already playing and then stopped, leaving silence.
    s.Load(Escena({"cine_ogg.ogg"}, std::vector<std::string>{"cine_ogg.ogg"}));
    int nuevo = Canal("cine_ogg.ogg");
    ASSERT_GT(nuevo, 0);
    EXPECT_NE(nuevo, viejo);
    EXPECT_EQ(s.Pistas().size(), 1u);
    EXPECT_TRUE(audio().isPlaying(viejo));  // fading out beside the new one
}

TEST_F(SoundsTest, MutingMusicSilencesListedTracksAndLaterOnes) {
    s.ReproduceMusica("fondo1_ogg.ogg", -1);
    s.ReproduceMusica("fondo2_ogg.ogg", -1);
    s.MuteAudio(true, IDs::MUSIC);
    EXPECT_TRUE(s.IsAudioMuted(IDs::MUSIC));
    EXPECT_FALSE(s.IsAudioMuted(IDs::FX));
    // Started while muted, the track is still listed and plays at volume 0, so unmuting can bring
    // it up without starting it again.
    s.ReproduceMusica("fondo3_ogg.ogg", -1);
    ASSERT_EQ(s.Pistas().size(), 3u);
    for (const auto& t : s.Pistas()) {
        EXPECT_FLOAT_EQ(audio().volume(t.canal), 0.0f) << t.nombre;
        EXPECT_TRUE(audio().isPlaying(t.canal)) << t.nombre;
    }
    s.MuteAudio(false, IDs::MUSIC);
    for (const auto& t : s.Pistas()) EXPECT_FLOAT_EQ(audio().volume(t.canal), 0.75f) << t.nombre;
    // Start-up re-applies the saved setting without writing it again.
    s.MuteAudio(true, IDs::MUSIC, true);
    EXPECT_EQ(guardados, (std::vector<std::pair<IDs, bool>>{{IDs::MUSIC, true}, {IDs::MUSIC, false}}));
}

TEST_F(SoundsTest, MutedEffectsPlayNothingAndAStoredPendingSoundWaits) {
    s.ReproduceSonido("puerta_ogg.ogg", std::string("alarma_ogg.ogg"), 0.5f, 0.3f);
    EXPECT_TRUE(b.reg.Contiene("sonido reproducido ok: puerta_ogg.ogg"));
    ASSERT_EQ(s.SonidoPendiente(), std::optional<std::string>("alarma_ogg.ogg"));

    s.MuteAudio(true, IDs::FX);
    EXPECT_EQ(guardados.back(), std::make_pair(IDs::FX, true));
    // Asked for beforehand, this is the channel a new sound would take, so finding it idle shows
    // that nothing was played.
    int libre = audio().findFreeChannel();
    s.ReproduceSonido("grito_ogg.ogg", std::string("otro_ogg.ogg"), 1.0f, 1.0f);
    EXPECT_FALSE(b.reg.Contiene("grito_ogg.ogg"));
    EXPECT_FALSE(audio().isPlaying(libre));
    s.ReproduceSonidoPendiente();  // a scene load while muted: the sound waits
    // The muted call did not put its own pending sound in place of the stored one either.
    EXPECT_EQ(s.SonidoPendiente(), std::optional<std::string>("alarma_ogg.ogg"));

    s.MuteAudio(false, IDs::FX);
    libre = audio().findFreeChannel();
    s.ReproduceSonidoPendiente();
    EXPECT_FALSE(s.SonidoPendiente());
    EXPECT_TRUE(audio().isPlaying(libre));
    // 0.3 is the last argument of the first call, kept together with the pending name.
    EXPECT_FLOAT_EQ(audio().volume(libre), 0.3f);
    // Playing the pending sound uses it up, so a second request finds none.
    s.ReproduceSonidoPendiente();
    EXPECT_TRUE(b.reg.Contiene("INFO: No hay sonidos pendientes para reproducir"));
}

TEST_F(SoundsTest, EffectWithoutVolumeOrFileIsLoggedAndTakesTheDefault) {
    int libre = audio().findFreeChannel();
    s.ReproduceSonido("golpe_ogg.ogg");
    EXPECT_TRUE(b.reg.Contiene("KOLVER_INFO: No hay volumen para sonido:golpe_ogg.ogg"));
    EXPECT_FLOAT_EQ(audio().volume(libre), 0.75f);
    s.ReproduceSonido(std::nullopt);
    EXPECT_TRUE(b.reg.Contiene("No puedo reproducir sonido!"));
}

TEST_F(SoundsTest, SuspendPausesEveryTrackAndResumeBringsThemBack) {
    s.ReproduceMusica("fondo1_ogg.ogg", -1);
    s.ReproduceMusica("mercado_ogg.ogg", -1);
    s.PausaAllMusica();
    for (const auto& t : s.Pistas()) EXPECT_TRUE(audio().isPaused(t.canal)) << t.nombre;
    EXPECT_TRUE(b.reg.Contiene("PAUSANDO: mercado_ogg.ogg"));
    s.ResumeAllMusica();
    for (const auto& t : s.Pistas()) EXPECT_FALSE(audio().isPaused(t.canal)) << t.nombre;

    // No time passes before the checks, so this stop is immediate, without the one-second fade of
    // a stop list.
    s.StopAllMusica();
    EXPECT_TRUE(s.Pistas().empty());
    EXPECT_TRUE(b.reg.Contiene("Forzado apagado musica: fondo1_ogg.ogg"));
    for (int c = 1; c <= plat::Audio::kChannels; ++c) EXPECT_FALSE(audio().isPlaying(c));
}

}  // namespace
}  // namespace aventura

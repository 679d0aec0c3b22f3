// Every piece of music and every sting the game can ask for is in the built resource folder,
// decodes, runs at the mixer's 22050 Hz and has the length its use needs. The names come from the
// game itself: the scenes' music lists, the comics' vignette sounds, and what a headless game
// plays on its main menu and in the first comic of a new game.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "app/juego.h"
#include "catalogue/niveles.h"
#include "core/carpeta_temporal.h"
#include "core/motor.h"
#include "platform/sdl/host.h"
#include "screens/comics/comics.h"

namespace aventura {
namespace {

using prueba::CarpetaTemporal;

constexpr int kFrecuencia = 22050;

struct Nombres {
    std::set<std::string> pistas;       // music tracks: looped, at least a minute
    std::set<std::string> sonidos;      // vignette stings: played once, 1 to 4 s
    std::set<std::string> soloParadas;  // named in a stop list and never played
};

Nombres NombresDelJuego() {
    Nombres n;
    std::set<std::string> paradas;
    const CtxCatalogo ctx{.texto = [](int) { return std::string{}; },
                          .evento = [](IDs, bool porDefecto) { return porDefecto; },
                          .extAudio = GetExtAudio(),
                          .log = [](const std::string&) {},
                          .setNodosEscenarioPosPJ = {}};
    for (const auto& escena : NombresEscenarios()) {
        const Nivel nivel = NuevoNivel(escena, ctx);
        if (!nivel.multimedia) continue;
        for (const auto& p : nivel.multimedia->musica) n.pistas.insert(p.nombre);
        for (const auto& s : nivel.multimedia->stopMusica.value_or(std::vector<std::string>{}))
            paradas.insert(s);
    }
    for (const auto& comic : comics::CreaComics(1280, 720, comics::TablasComic{}))
        for (const auto& v : comic.vinyeta)
            if (v.sonido) n.sonidos.insert(*v.sonido + GetExtAudio());

    // The menu's track, then the comic track that a new game's opening comic starts.
    CarpetaTemporal datos;
    plat::HostOptions o;
    o.headless = true;
    o.silent = true;
    o.seed = 3;
    o.language = "en";
    o.dataFolder = datos.str();
    o.resourceFolder = std::string(AVENTURA_BUILD_DIR) + "/assets/";
    auto h = plat::newHost(o);
    {
        Juego j(h->platform());
        h->advance(7100);
        EXPECT_FALSE(j.sonidos().Pistas().empty()) << "the main menu plays no music";
        for (const auto& p : j.sonidos().Pistas()) n.pistas.insert(p.nombre);
        j.menu().PreDestroy(nullptr, false, false);
        j.verbos().IniciarCapituloNuevo();
        h->advance(8000);
        EXPECT_TRUE(j.comic().IsComicAbierto());
        EXPECT_FALSE(j.sonidos().Pistas().empty()) << "the opening comic plays no music";
        for (const auto& p : j.sonidos().Pistas()) n.pistas.insert(p.nombre);
    }
    for (const auto& s : paradas)
        if (!n.pistas.contains(s)) n.soloParadas.insert(s);
    return n;
}

struct Medida {
    std::string error;  // empty when the file reads whole
    int frecuencia = 0;
    double segundos = 0;
    double pico = 0;
};

Medida Lee(const std::filesystem::path& ruta) {
    Medida m;
    if (!std::filesystem::exists(ruta)) return {.error = "missing"};
    SF_INFO info{};
    SNDFILE* f = sf_open(ruta.c_str(), SFM_READ, &info);
    if (!f) return {.error = std::string("cannot be opened: ") + sf_strerror(nullptr)};
    std::vector<float> x(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    const sf_count_t leidos = sf_readf_float(f, x.data(), info.frames);
    sf_close(f);
    if (leidos != info.frames) return {.error = "decodes only part of its length"};
    m.frecuencia = info.samplerate;
    m.segundos = static_cast<double>(info.frames) / info.samplerate;
    for (float v : x) m.pico = std::max(m.pico, static_cast<double>(std::fabs(v)));
    return m;
}

TEST(MusicaArchivos, EveryTrackAndStingTheGameAsksForIsBuiltDecodesAndFitsItsUse) {
    const Nombres n = NombresDelJuego();
    // A catalogue or comic table that lost its audio would make this test pass on nothing.
    ASSERT_GE(n.pistas.size(), 10u);
    ASSERT_FALSE(n.sonidos.empty());
    if (!n.soloParadas.empty()) {
        std::string lista;
        for (const auto& s : n.soloParadas) lista += " " + s;
        std::cout << "Only ever stopped, need not exist:" << lista << "\n";
    }

    const std::filesystem::path assets = std::filesystem::path(AVENTURA_BUILD_DIR) / "assets";
    auto comprueba = [&](const std::string& nombre, double minimo, double maximo) {
        SCOPED_TRACE(nombre);
        const Medida m = Lee(assets / nombre);
        ASSERT_EQ(m.error, "");
        EXPECT_EQ(m.frecuencia, kFrecuencia);
        EXPECT_GE(m.segundos, minimo);
        EXPECT_LE(m.segundos, maximo);
        EXPECT_GT(m.pico, 0.01) << "silent";
    };
    for (const auto& p : n.pistas) comprueba(p, 60.0, 1e9);
    for (const auto& s : n.sonidos) comprueba(s, 1.0, 4.0);
}

}  // namespace
}  // namespace aventura

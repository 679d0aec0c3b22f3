// The comic records (every comic complete, each bubble text used once, the stings) and the
// player on a virtual clock: fades, bubble timing and skipping, paging, the back key's rule and
// the two ways a comic ends.
#include "screens/comic.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/carpeta_temporal.h"
#include "core/plataforma_prueba.h"

namespace aventura {
namespace {

using comics::Comic;
using prueba::Banco;

// Records are laid out on a 480 by 320 grid, so this size scales x by 1280/480 and y by 720/320.
constexpr float W = 1280, H = 720;

// Builds text tables by hand: English goes in table 0, Spanish in table 1, and the rest stay
// without text. Each table has one slot more than there are texts so that a text's id is its
// index; ids must lie between 0 and NUM_TEXTOS_COMIC, as the writes are unchecked.
comics::TablasComic TablasCon(std::map<int, std::string> ingles, std::map<int, std::string> espanol = {}) {
    comics::TablasComic t;
    for (auto& tabla : t) tabla.assign(comics::NUM_TEXTOS_COMIC + 1, std::nullopt);
    for (auto& [id, s] : ingles) t[0][static_cast<std::size_t>(id)] = s;
    for (auto& [id, s] : espanol) t[1][static_cast<std::size_t>(id)] = s;
    return t;
}

TEST(Comics, EveryRecordIsCompleteAndUsesEachTextOnceInOrder) {
    const auto c = comics::CreaComics(W, H, TablasCon({}));
    // Twelve comics plus the unused slot 0, so that a comic's id is its index.
    ASSERT_EQ(c.size(), 13u);
    struct Esperado {
        int vinyetas;
        std::optional<std::string> escena;
        int bocadillos;
    };
    // For each comic: vignettes, the scene loaded afterwards and the bubbles. Comic 11 names no
    // scene because it ends through its end function. The bubble counts add up to 186, the id of
    // the last text.
    const std::map<int, Esperado> tabla = {
        {1, {4, "Habitacion", 10}},     {2, {14, "CalleGeneral", 37}}, {3, {12, "CalleGeneral", 18}},
        {4, {5, "Banco", 21}},          {5, {8, "Playa", 32}},         {6, {6, "GuaridaMalotes", 38}},
        {7, {1, "CiudadRicaZoom", 1}},  {8, {1, "Trabajo", 0}},        {9, {1, "TunelAlcantarilla", 0}},
        {10, {1, "MercadoPasillo", 1}}, {11, {15, std::nullopt, 28}},  {12, {1, "Habitacion", 0}},
    };
    const std::set<std::string> stings = {"amenazador",  "heroe",     "alarma",
                                          "inquietante", "divertido", "happy"};
    std::map<std::pair<int, int>, std::string> sonidos;
    std::set<std::pair<int, int>> vacias;
    // Runs on across comics and is not reset: comic 1 uses texts 1 to 10, so comic 2 must begin at
    // 11. A text skipped, repeated or out of order breaks the match.
    int siguiente = 1;
    for (int id = 1; id <= comics::NUM_COMICS; ++id) {
        const Comic& k = c[static_cast<std::size_t>(id)];
        SCOPED_TRACE(id);
        EXPECT_EQ(k.id, id);
        EXPECT_EQ(k.numVinyetas, tabla.at(id).vinyetas);
        // Fatal on a mismatch, because the checks below index the vignettes.
        ASSERT_EQ(static_cast<int>(k.vinyeta.size()), k.numVinyetas);
        EXPECT_EQ(k.cargarEscenario, tabla.at(id).escena);
        // Only the first comic carries an action for after the scene change; it shows up as the
        // 570 in "cambia Habitacion 570" in the player test.
        EXPECT_EQ(k.accionDespues, id == 1 ? std::optional<int>(570) : std::nullopt);
        EXPECT_TRUE(k.tieneFundido);
        EXPECT_EQ(k.tieneFundidoIN, id != 1);
        EXPECT_FALSE(k.vinyeta[0].sonido.has_value());
        int n = 0;
        for (std::size_t v = 0; v < k.vinyeta.size(); ++v) {
            if (k.vinyeta[v].sonido) {
                EXPECT_TRUE(stings.count(*k.vinyeta[v].sonido)) << *k.vinyeta[v].sonido;
                sonidos[{id, static_cast<int>(v) + 1}] = *k.vinyeta[v].sonido;
            }
            // Comics 8, 9 and 12 have a single vignette and no bubbles by design, so only longer
            // comics are searched for silent vignettes.
            if (k.vinyeta[v].frase.empty() && k.numVinyetas > 1) vacias.insert({id, static_cast<int>(v) + 1});
            for (const auto& b : k.vinyeta[v].frase) {
                EXPECT_EQ(b.idTexto, siguiente++);
                // A bubble marked this way must also say which way its tail points.
                if (b.arriba) {
                    EXPECT_TRUE(b.direccion.has_value()) << b.idTexto;
                }
                EXPECT_GE(b.posX, 0);
                EXPECT_LE(b.posX, W);
                EXPECT_GE(b.posY, 0);
                EXPECT_LE(b.posY, H);
                ++n;
            }
        }
        EXPECT_EQ(n, tabla.at(id).bocadillos);
    }
    // The counter stands one past the last id used, so this proves that no text is left over.
    EXPECT_EQ(siguiente - 1, comics::NUM_TEXTOS_COMIC);
    const std::map<std::pair<int, int>, std::string> esperados = {
        {{1, 3}, "amenazador"},  {{1, 4}, "heroe"},      {{2, 3}, "alarma"},      {{2, 6}, "inquietante"},
        {{2, 9}, "amenazador"},  {{2, 14}, "divertido"}, {{3, 2}, "inquietante"}, {{3, 5}, "happy"},
        {{3, 7}, "inquietante"}, {{3, 11}, "amenazador"}};
    // Comparing whole maps also catches a sound on a vignette that should have none.
    EXPECT_EQ(sonidos, esperados);
    const std::set<std::pair<int, int>> sinBocadillos = {{2, 4},  {4, 4},   {4, 5},  {6, 2},
                                                         {11, 7}, {11, 11}, {11, 12}};
    EXPECT_EQ(vacias, sinBocadillos);

    // Grid to screen, widths as fractions of the screen, tails and their turning.
    const auto& b70 = c[4].vinyeta[0].frase[4];
    // 800/12 is about 66.67 grid units, which is about 177.78 pixels at this width. The tolerance
    // absorbs float rounding.
    EXPECT_NEAR(b70.posX, (800.0f / 12) * W / 480, 0.01);
    EXPECT_NEAR(*b70.ancho, W / 6, 0.01);
    const auto& b157 = c[7].vinyeta[0].frase[0];
    // 175 grid units become about 466.67 pixels across, and 200 become 450 down.
    EXPECT_FLOAT_EQ(b157.posX, 175 * W / 480);
    EXPECT_FLOAT_EQ(b157.posY, 200 * H / 320);
    EXPECT_FALSE(b157.ancho.has_value());
    EXPECT_EQ(b157.direccion, -1);
    EXPECT_TRUE(b157.arriba);
    const auto& b158 = c[10].vinyeta[0].frase[0];
    EXPECT_EQ(b158.direccion, 1);
    EXPECT_FALSE(b158.arriba);
    EXPECT_FLOAT_EQ(*b158.ancho, W / 4);
}

TEST(Comics, TextsAreCopiedFromTheTablesFile) {
    prueba::CarpetaTemporal carpeta;
    // Only the English and French files are written, so the Spanish one is missing on purpose.
    carpeta.Escribe("comicEN.tsv", "1\tWake up!\n186\tThe end\n");
    carpeta.Escribe("comicFR.tsv", "1\tR\xc3\xa9veille-toi\xc2\xa0!\n");
    Registro log;
    // Switched off, the log must still keep its lines: the last check of this test reads them.
    log.SetActivo(false);
    const auto c = comics::CreaComics(W, H, comics::CargaTextosComic(carpeta.str(), log));
    const auto& t1 = c[1].vinyeta[0].frase[0].t;
    EXPECT_EQ(t1[0], "Wake up!");
    // The accented letter and the no-break space before the exclamation mark must come through as
    // the same UTF-8 bytes.
    EXPECT_EQ(t1[2], "R\xc3\xa9veille-toi\xc2\xa0!");
    EXPECT_FALSE(t1[1].has_value());
    // Text 186 is the last bubble of comic 11's fifteenth vignette, so both ends of the id range
    // are covered.
    EXPECT_EQ(c[11].vinyeta[14].frase.back().t[0], "The end");
    EXPECT_TRUE(log.Contiene("comicES.tsv"));  // the missing file is reported
}

// A player over the real records with a recording environment.
struct Prueba {
    // The callbacks below hold a pointer to this object, so it must not be copied or moved. The
    // player is declared after the bench, the call list and the language, and is therefore
    // destroyed before them.
    Banco b;
    std::vector<std::string> llamadas;
    Idioma idioma = Idioma::EN;
    std::optional<ReproductorComic> comic;
    // Counts the runs of the end function in the tests that pass one.
    int fin = 0;

    explicit Prueba(comics::TablasComic textos = TablasCon({})) {
        // Each call to the game becomes one short string in order, and tests compare the exact
        // text, so a change of wording here must be made in the checks too.
        auto apunta = [this](std::string s) { llamadas.push_back(std::move(s)); };
        EntornoComic e{
            .HabilitaTouchJuego = [apunta](bool h) { apunta(std::string("juego ") + (h ? "on" : "off")); },
            .HabilitaTouchInventario = [apunta](bool h) { apunta(std::string("inv ") + (h ? "on" : "off")); },
            .SetVisibleInventario = [apunta](bool v) { apunta(std::string("panel ") + (v ? "on" : "off")); },
            .OcultaBotonPausa = [apunta] { apunta("pausa off"); },
            .MenuSalirAlFrente = [apunta] { apunta("ventana al frente"); },
            .BorrarNivelActual = [apunta] { apunta("borra nivel"); },
            .PreCambiarNivel =
                [apunta](const std::string& e, std::optional<int> t) {
                    // The action number is added only when there is one: "cambia Habitacion 570",
                    // but plain "cambia Trabajo".
                    apunta("cambia " + e + (t ? " " + std::to_string(*t) : ""));
                },
            .StopMusica = [apunta](const std::string& m) { apunta("stop " + m); },
            .ReproduceMusica = [apunta](const std::string& m,
                                        int l) { apunta("musica " + m + " " + std::to_string(l)); },
            .ReproduceSonido = [apunta](const std::string& s) { apunta("sonido " + s); },
            .GetIdiomaSeleccionado = [this] { return idioma; },
            .extAudio = "_ogg.ogg"};
        comic.emplace(b.p, b.reg, W, H, comics::CreaComics(W, H, textos), std::move(e));
        // At this setting a byte of text lasts 66 ms and the shortest bubble 2490 ms; the timing
        // test depends on both.
        comic->UpdateTiempoPalabra(70);
    }
    bool Llamo(const std::string& s) const {
        return std::find(llamadas.begin(), llamadas.end(), s) != llamadas.end();
    }
    void Toca(float x, float y) { b.p.stage.dispatchTap({.x = x, .y = y}); }
    void Toca(const std::shared_ptr<plat::Image>& boton) { Toca(boton->x, boton->y); }
    // 0 when no bubble shows, so a test can compare one number instead of checking a pointer
    // first.
    int Bocadillo() const { return comic->Bocadillo() ? comic->Bocadillo()->numBocadillo : 0; }
    // Taps away every bubble of the vignette, each as soon as a tap may skip it.
    void PasaBocadillos() {
        // A bubble must already be up, or the loop ends at once and only the wait for the arrows
        // is left. Each step of 1001 ms passes the 1000 ms guard but stays well below the 2490 ms
        // minimum, so the tap, not the timer, removes the bubble.
        while (comic->Bocadillo()) {
            b.Avanza(1001);
            Toca(5, 5);
        }
        b.Avanza(1000);  // the arrows come in
    }
};

TEST(ComicPlayer, FirstComicRunsFromBlackThroughItsVignettesToItsSceneChange) {
    Prueba t;
    t.comic->New(1, OpcionesMusica{.reproduceMusica = "comic_musica", .stopMusica = std::nullopt, .loop = -1},
                 [&] { ++t.fin; });
    EXPECT_TRUE(t.comic->IsComicAbierto());
    // All of this happens inside New, before the clock has moved.
    for (const char* s : {"juego off", "inv off", "panel off", "pausa off", "ventana al frente"})
        EXPECT_TRUE(t.Llamo(s)) << s;
    EXPECT_FALSE(t.Llamo("borra nivel"));  // the opening comic fades no scene out
    // The first picture is there at once, whereas comic 8 shows none until its fade-out is over.
    ASSERT_EQ(t.comic->Imagenes()->size(), 1u);
    EXPECT_EQ(t.comic->Imagenes()->front()->path, "Comic/1/1.jpg");
    t.b.Avanza(1000);
    // The player adds the audio ending to the bare name and passes the loop count through.
    EXPECT_TRUE(t.Llamo("musica comic_musica_ogg.ogg -1"));
    t.b.Avanza(499);
    // The clock stands at 1499 ms. The bubble comes at 1500, so the next step of 2 ms must bring
    // it.
    EXPECT_EQ(t.Bocadillo(), 0);
    t.b.Avanza(2);
    ASSERT_EQ(t.Bocadillo(), 1);

    // Skipping: ignored up to 1000 ms after the bubble appeared, taken after it; then at once.
    t.b.Avanza(999);
    // Now at 2500 ms, exactly 1000 after the bubble came: the limit itself still refuses the tap.
    t.Toca(5, 5);
    EXPECT_EQ(t.Bocadillo(), 1);
    EXPECT_TRUE(t.b.reg.Contiene("IGNORANDO TAP"));
    // At 2501 ms the same tap is taken.
    t.b.Avanza(1);
    t.Toca(5, 5);
    EXPECT_EQ(t.Bocadillo(), 2);
    // No time passes between these taps: once one bubble has been skipped, the next needs no wait.
    // The vignette has two bubbles, so none is left.
    t.Toca(5, 5);
    EXPECT_EQ(t.Bocadillo(), 0);

    // Vignette 1: only the next arrow comes in; the back key's rule finds no previous arrow.
    t.b.Avanza(1000);
    EXPECT_EQ(t.comic->BotonNext()->alpha, 1);
    EXPECT_EQ(t.comic->BotonPrev()->alpha, 0);
    EXPECT_FALSE(t.comic->IsBotonPrevVisible());
    EXPECT_FALSE(t.comic->CambiaVinyeta(-1));

    // Page on: a slide of 1000 ms, a second tap during it refused.
    t.Toca(t.comic->BotonNext());
    EXPECT_TRUE(t.comic->IsOcupado());
    EXPECT_FALSE(t.comic->CambiaVinyeta(1));
    t.b.Avanza(1000);
    EXPECT_EQ(t.comic->VinyetaActual(), 2);
    // The old picture is gone once the slide ends; only the new one stays.
    ASSERT_EQ(t.comic->Imagenes()->size(), 1u);
    EXPECT_EQ(t.comic->Imagenes()->front()->path, "Comic/1/2.jpg");
    // After a slide the first bubble needs its 1000 ms again.
    t.b.Avanza(500);
    t.Toca(5, 5);
    EXPECT_EQ(t.Bocadillo(), 1);
    t.PasaBocadillos();
    // That sound belongs to vignette 3, so it must not be heard while vignette 2 is still up.
    EXPECT_FALSE(t.Llamo("sonido amenazador_ogg.ogg"));
    t.Toca(t.comic->BotonNext());
    t.b.Avanza(1000);
    EXPECT_TRUE(t.Llamo("sonido amenazador_ogg.ogg"));

    // Back while a bubble shows does nothing; once the previous arrow is fully in, it pages back
    // and the vignette replays its sound.
    EXPECT_FALSE(t.comic->IsBotonPrevVisible());
    t.PasaBocadillos();
    ASSERT_TRUE(t.comic->IsBotonPrevVisible());
    // Cleared so that an empty list after paging back proves that nothing at all was called.
    t.llamadas.clear();
    EXPECT_TRUE(t.comic->CambiaVinyeta(-1));
    t.b.Avanza(1000);
    EXPECT_EQ(t.comic->VinyetaActual(), 2);
    EXPECT_TRUE(t.llamadas.empty());  // vignette 2 has no sound
    // From here the test pages forward again through vignette 3 to the last one, which has its own
    // sound.
    t.PasaBocadillos();
    t.Toca(t.comic->BotonNext());
    t.b.Avanza(1000);
    t.PasaBocadillos();
    t.Toca(t.comic->BotonNext());
    t.b.Avanza(1000);
    EXPECT_TRUE(t.Llamo("sonido heroe_ogg.ogg"));
    t.PasaBocadillos();

    // The last vignette shows the end button in place of the next arrow; two taps end once.
    EXPECT_EQ(t.comic->BotonNext()->alpha, 0);
    EXPECT_EQ(t.comic->BotonFin()->alpha, 1);
    t.llamadas.clear();
    t.Toca(t.comic->BotonFin());
    t.Toca(t.comic->BotonFin());
    // The second tap lands while the comic is still open and must not ask for the scene change
    // again.
    EXPECT_EQ(std::count(t.llamadas.begin(), t.llamadas.end(), "cambia Habitacion 570"), 1);
    // Asking for the scene change does not end the comic; the end function waits for Destroy.
    EXPECT_EQ(t.fin, 0);
    EXPECT_TRUE(t.comic->IsComicAbierto());
    // The scene change's panels remove the comic: the end function runs once.
    t.comic->Destroy();
    // A second call must do nothing, or the end function would run twice.
    t.comic->Destroy();
    EXPECT_EQ(t.fin, 1);
    EXPECT_FALSE(t.comic->IsComicAbierto());
    EXPECT_TRUE(t.Llamo("inv on"));
    // The calls were cleared before the end button, so this covers the closing only: the inventory
    // gets its touch back, the game does not.
    EXPECT_FALSE(t.Llamo("juego on"));
    // Nothing of the comic may stay on the stage.
    EXPECT_EQ(t.b.p.stage.root().numChildren(), 0u);
}

TEST(ComicPlayer, SingleSilentVignetteFadesTheSceneOutAndShowsOnlyTheEndButton) {
    Prueba t;
    t.comic->New(8, std::nullopt, nullptr);
    t.b.Avanza(1499);
    // At 1499 ms the fade-out still runs and the level must stay. It is removed at 1500, and only
    // then does the picture appear.
    EXPECT_FALSE(t.Llamo("borra nivel"));
    EXPECT_EQ(t.comic->Imagenes()->size(), 0u);
    t.b.Avanza(2);
    EXPECT_TRUE(t.Llamo("borra nivel"));
    EXPECT_EQ(t.comic->Imagenes()->size(), 1u);
    // 1500 ms for the picture's fade-in and 1000 for the button.
    t.b.Avanza(1500 + 1000);
    EXPECT_EQ(t.comic->BotonFin()->alpha, 1);
    EXPECT_EQ(t.comic->BotonNext()->alpha, 0);
    EXPECT_EQ(t.comic->BotonPrev()->alpha, 0);
    t.Toca(t.comic->BotonFin());
    // This comic has no action for afterwards, so no number follows the scene.
    EXPECT_TRUE(t.Llamo("cambia Trabajo"));
}

TEST(ComicPlayer, TheStoryEndingComicClosesItselfAndRunsItsEndFunction) {
    Prueba t;
    t.comic->New(11, std::nullopt, [&] { ++t.fin; });
    // Just past the fade-out and the fade-in, 1500 ms each, when the first bubble is up and
    // PasaBocadillos has something to tap.
    t.b.Avanza(3001);
    // Fourteen page turns lead through fifteen vignettes. The silent ones pass too, since
    // PasaBocadillos then only waits for the arrows.
    for (int v = 1; v < 15; ++v) {
        t.PasaBocadillos();
        ASSERT_TRUE(t.comic->CambiaVinyeta(1)) << v;
        t.b.Avanza(1000);
    }
    t.PasaBocadillos();
    t.Toca(t.comic->BotonFin());
    // Unlike comic 1, no Destroy is called: with no scene to load, the end button itself closes
    // the comic.
    EXPECT_EQ(t.fin, 1);
    EXPECT_FALSE(t.comic->IsComicAbierto());
    // rfind from position 0 matches only at the start of the string, so this rejects a change to
    // any scene.
    for (const auto& l : t.llamadas) EXPECT_NE(l.rfind("cambia", 0), 0u) << l;
}

TEST(ComicPlayer, BubbleTextFallsBackAndTimesByBytes) {
    // Bubble 1 has English only; bubble 2 Spanish only; comic 7's bubble has no text at all.
    Prueba t(TablasCon({{1, std::string(50, 'a')}}, {{2, "Hola"}}));
    // French has no texts here, so the player must fall back to English for bubble 1 and to
    // Spanish for bubble 2.
    t.idioma = Idioma::FR;
    t.comic->New(1, std::nullopt, nullptr);
    t.b.Avanza(1501);
    ASSERT_TRUE(t.comic->Bocadillo());
    EXPECT_EQ(t.comic->Bocadillo()->texto->text(), std::string(50, 'a'));
    EXPECT_TRUE(t.b.reg.Contiene("WARNING: texto no encontrado, idioma sel: 3"));
    // Over 40 bytes without a width: wrapped at half the screen.
    EXPECT_FLOAT_EQ(t.comic->Bocadillo()->texto->wrapWidth, W / 2);
    // 50 bytes at 66 ms a byte is 3300 ms, counted from the end of the 250 ms fade-in; the
    // bubble appeared at 1500 ms.
    t.b.Hasta(1500 + 250 + 3299);
    // The clock is at 5049 ms and the bubble ends at 5050, so the next 2 ms bring on the second
    // one.
    EXPECT_EQ(t.Bocadillo(), 1);
    t.b.Avanza(2);
    EXPECT_EQ(t.Bocadillo(), 2);
    EXPECT_EQ(t.comic->Bocadillo()->texto->text(), "Hola");
    EXPECT_FLOAT_EQ(t.comic->Bocadillo()->texto->wrapWidth, 0);
    // Short texts last the minimum.
    EXPECT_DOUBLE_EQ(t.comic->TiempoBocadillo("Hola"), 83 * 30);
    t.comic->UpdateTiempoPalabra(100);  // counts as 95
    // At 95 a byte lasts 11 ms, so 100 bytes take 1100. A single byte would take 11 and is raised
    // to the minimum of 415, which is 83 * 5 just as 2490 is 83 * 30.
    EXPECT_DOUBLE_EQ(t.comic->TiempoBocadillo(std::string(100, 'x')), 1100);
    EXPECT_DOUBLE_EQ(t.comic->TiempoBocadillo("x"), 415);

    // A fresh player with empty tables: when no language has the text, a visible marker is shown
    // in its place.
    Prueba sin;
    sin.comic->New(7, std::nullopt, nullptr);
    sin.b.Avanza(3001);
    ASSERT_TRUE(sin.comic->Bocadillo());
    EXPECT_EQ(sin.comic->Bocadillo()->texto->text(), "<NO TEXT>");
}

TEST(ComicPlayer, BubbleOfExactlyFortyBytesStaysOnOneLine) {
    Prueba t(TablasCon({{1, std::string(40, 'a')}, {2, std::string(41, 'b')}}));
    t.comic->New(1, std::nullopt, nullptr);
    t.b.Avanza(1501);
    // 40 bytes is the last length that is not wrapped; the 41 bytes of the second bubble get half
    // the screen.
    EXPECT_FLOAT_EQ(t.comic->Bocadillo()->texto->wrapWidth, 0);
    t.b.Avanza(1001);
    t.Toca(5, 5);
    EXPECT_FLOAT_EQ(t.comic->Bocadillo()->texto->wrapWidth, W / 2);
}

TEST(ComicPlayer, RefusesAMissingIdAndKeepsTheEndFunctionUnstored) {
    Prueba t;
    t.comic->New(std::nullopt, std::nullopt, [&] { ++t.fin; });
    EXPECT_TRUE(t.b.reg.Contiene("ERROR: ID pasada a comic es nulo!"));
    EXPECT_FALSE(t.comic->IsComicAbierto());
    // Nothing was opened, so Destroy must not run the function handed to the refused call.
    t.comic->Destroy();
    EXPECT_EQ(t.fin, 0);
    // The refusal comes before any side effect: touch, panels and music are left as they were.
    EXPECT_TRUE(t.llamadas.empty());
}

}  // namespace
}  // namespace aventura

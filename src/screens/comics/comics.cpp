/*
 * Loads the bubble texts of each language and turns the grid-based comic data into finished
 * records in screen pixels. CreaComics passes one Constructor through the story-place functions;
 * each calls Define to size a comic's panel list and may then call Vinyeta to fill panels. The
 * Constructor only refers to the text tables, so they must outlive it, but the finished comics
 * hold their own copies.
 */
#include "screens/comics/comics.h"

#include <filesystem>

namespace aventura::comics {

std::string NombreArchivoComic(Idioma idioma) {
    return "comic" + std::string(EtiquetaIdioma(idioma)) + ".tsv";
}

TablasComic CargaTextosComic(const std::string& carpetaTextos, Registro& log) {
    TablasComic tablas;
    for (int i = 1; i <= NUM_IDIOMAS; ++i) {
        const auto idioma = static_cast<Idioma>(i);
        // Language 1 goes to slot 0; Vinyeta relies on this order when it uses one index for both
        // the tables and a bubble's texts.
        tablas[static_cast<std::size_t>(i - 1)] =
            CargaTablaTextos((std::filesystem::path(carpetaTextos) / NombreArchivoComic(idioma)).string(),
                             NUM_TEXTOS_COMIC, log);
    }
    return tablas;
}

// The extra entry lets an id index the list directly: 12 comics make 13 entries.
Constructor::Constructor(float anchoPantalla, float altoPantalla, const TablasComic& textos)
    : W_(anchoPantalla), H_(altoPantalla), textos_(textos), comics_(NUM_COMICS + 1) {}

void Constructor::Define(int idComic, DefComic def) {
    // An id outside the list makes at() throw. Defining the same id again replaces its panels and
    // drops their bubbles.
    Comic& c = comics_.at(static_cast<std::size_t>(idComic));
    c.id = idComic;
    c.numVinyetas = def.numVinyetas;
    c.tieneFundido = true;
    c.tieneFundidoIN = def.tieneFundidoIN;
    c.cargarEscenario = std::move(def.cargarEscenario);
    c.accionDespues = def.accionDespues;
    c.vinyeta.assign(static_cast<std::size_t>(def.numVinyetas), {});
}

void Constructor::Vinyeta(int idComic, int v, std::initializer_list<B> bocadillos,
                          std::optional<std::string> sonido) {
    // Panels count from 1. A v of 0 wraps to a huge index, so it throws just like a panel past
    // numVinyetas.
    auto& vinyeta = comics_.at(static_cast<std::size_t>(idComic)).vinyeta.at(static_cast<std::size_t>(v - 1));
    for (const B& b : bocadillos) {
        // On a 960 x 640 screen, grid point (175, 200) becomes (350, 400) and a divisor of 4 gives
        // a 240 px wrap width.
        Bocadillo nuevo{.idTexto = b.id,
                        .posX = b.x * W_ / 480,
                        .posY = b.y * H_ / 320,
                        .ancho = b.divisorAncho ? std::optional<float>(W_ / *b.divisorAncho) : std::nullopt,
                        .direccion = b.dir,
                        .arriba = b.up,
                        .t = {}};
        for (std::size_t i = 0; i < nuevo.t.size(); ++i) {
            // A table too short for this id leaves that language's text empty instead of being
            // read past its end.
            const auto& tabla = textos_[i];
            if (b.id >= 1 && static_cast<std::size_t>(b.id) < tabla.size())
                nuevo.t[i] = tabla[static_cast<std::size_t>(b.id)];
        }
        vinyeta.frase.push_back(std::move(nuevo));
    }
    // A later call for the same panel appends bubbles and keeps the earlier sound unless it brings
    // its own.
    if (sonido) vinyeta.sonido = std::move(sonido);
}

std::vector<Comic> CreaComics(float anchoPantalla, float altoPantalla, const TablasComic& textos) {
    Constructor c(anchoPantalla, altoPantalla, textos);
    ComicsHabitacion(c);
    ComicsCalle(c);
    ComicsBanco(c);
    ComicsPlaya(c);
    ComicsGuarida(c);
    ComicsCiudadRica(c);
    ComicsTrabajo(c);
    ComicsAlcantarilla(c);
    ComicsMercado(c);
    ComicsFinal(c);
    return std::move(c).Resultado();
}

}  // namespace aventura::comics

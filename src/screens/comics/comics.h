// The comic-strip cutscenes as data: each comic's vignettes, their sounds and speech bubbles,
// and where the comic leads at its end. Comics are built once at start-up, with bubble
// positions and widths already in screen pixels and every bubble's texts copied in.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/idioma.h"
#include "core/registro.h"
#include "core/textos.h"

namespace aventura::comics {

inline constexpr int NUM_COMICS = 12;
// Comic texts have ids of their own, each the text of exactly one bubble.
inline constexpr int NUM_TEXTOS_COMIC = 186;

// One bubble's text by language (index = language number - 1); a language without it is empty.
using TextosIdiomas = std::array<std::optional<std::string>, NUM_IDIOMAS>;

// The five comic text tables, by language.
using TablasComic = std::array<TablaTextos, NUM_IDIOMAS>;

// Reads comicEN.tsv, comicES.tsv, comicFR.tsv, comicIT.tsv and comicGR.tsv from the folder.
TablasComic CargaTextosComic(const std::string& carpetaTextos, Registro& log);
std::string NombreArchivoComic(Idioma idioma);

struct Bocadillo {
    int idTexto = 0;
    float posX = 0, posY = 0;      // centre, screen pixels
    std::optional<float> ancho;    // wrap width, screen pixels; none: the player decides
    std::optional<int> direccion;  // tail side: -1 left, 1 right; none: a caption box
    bool arriba = false;           // tail turned upside down
    TextosIdiomas t;
};

struct Vinyeta {
    std::vector<Bocadillo> frase;
    std::optional<std::string> sonido;  // base name of the sting played when it slides in
};

struct Comic {
    int id = 0;
    int numVinyetas = 0;
    bool tieneFundido = true;                    // the first vignette comes up from black
    bool tieneFundidoIN = true;                  // the scene fades to black and is torn down first
    std::optional<std::string> cargarEscenario;  // none: the end button just closes the comic
    std::optional<int> accionDespues;            // title card shown before that scene
    std::vector<Vinyeta> vinyeta;                // vignette v at index v - 1
};

// A bubble as the data gives it: text id and centre on a 480 x 320 grid, then its options.
struct B {
    int id;
    float x, y;
    std::optional<float> divisorAncho;  // wrap width W / divisor
    std::optional<int> dir;
    bool up = false;

    B(int idTexto, float gx, float gy) : id(idTexto), x(gx), y(gy) {}
    B Ancho(float divisor) const {
        B b = *this;
        b.divisorAncho = divisor;
        return b;
    }
    B Izq() const {
        B b = *this;
        b.dir = -1;
        return b;
    }
    B Der() const {
        B b = *this;
        b.dir = 1;
        return b;
    }
    B Arriba() const {
        B b = *this;
        b.up = true;
        return b;
    }
};

struct DefComic {
    int numVinyetas = 1;
    std::optional<std::string> cargarEscenario;
    bool tieneFundidoIN = true;
    std::optional<int> accionDespues;
};

// Builds the records: scales the grid to the screen and copies each bubble's five texts.
class Constructor {
  public:
    Constructor(float anchoPantalla, float altoPantalla, const TablasComic& textos);
    void Define(int idComic, DefComic def);
    // Appends the bubbles to vignette v, in showing order, and gives it its sting if any.
    void Vinyeta(int idComic, int v, std::initializer_list<B> bocadillos,
                 std::optional<std::string> sonido = std::nullopt);
    // Indexed by comic id; entry 0 is unused.
    std::vector<Comic> Resultado() && { return std::move(comics_); }

  private:
    float W_, H_;
    const TablasComic& textos_;
    std::vector<Comic> comics_;
};

// One function per story place, each defining the comics that lead there.
void ComicsHabitacion(Constructor& c);
void ComicsCalle(Constructor& c);
void ComicsBanco(Constructor& c);
void ComicsPlaya(Constructor& c);
void ComicsGuarida(Constructor& c);
void ComicsCiudadRica(Constructor& c);
void ComicsTrabajo(Constructor& c);
void ComicsAlcantarilla(Constructor& c);
void ComicsMercado(Constructor& c);
void ComicsFinal(Constructor& c);

// All twelve, indexed by id (entry 0 unused).
std::vector<Comic> CreaComics(float anchoPantalla, float altoPantalla, const TablasComic& textos);

}  // namespace aventura::comics

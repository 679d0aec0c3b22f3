// Every text the game can show, laid out where the game shows it, in the five languages and on a
// wide and a small screen: no text may leave the screen or its frame, no word may be wider than
// the width its text wraps at (the layout would cut it between letters), and the face of the
// font in use must have every character. The places are built by the game's own classes in a
// whole headless game, so the check breaks when either the texts or the layout change.
//
// Texts that no screen shows are not laid out: general texts 45, 318, 487, 562, 613 (shown
// nowhere) and 596 (an address opened by a menu button). The button labels "Yes", "No", "Ok" and
// the options window's labels are fixed English words, not texts of the tables.
//
// AVENTURA_ENCAJE_RECURSOS names another resource folder to check (texts not yet in the
// repository); AVENTURA_ENCAJE_INFORME names a file that gets the whole list of faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/juego.h"
#include "catalogue/niveles.h"
#include "core/carpeta_temporal.h"
#include "core/textos.h"
#include "dialogue/textos_dialogos.h"
#include "platform/renderer.h"
#include "platform/sdl/host.h"
#include "screens/comics/comics.h"

namespace aventura {
namespace {

using prueba::CarpetaTemporal;

struct Pantalla {
    int ancho, alto;
};
constexpr Pantalla kPantallas[] = {{1280, 720}, {800, 480}};
constexpr Idioma kIdiomas[] = {Idioma::EN, Idioma::ES, Idioma::FR, Idioma::IT, Idioma::GR};

// General texts that do not go through the bubble: each has a place of its own below.
constexpr int kEtiquetasMenu[] = {41, 42, 43, 44};
constexpr int kVolverCreditos = 563;
constexpr int kParadasMapa[] = {566, 567, 568};
constexpr int kPreguntas[] = {571, 572, 597};
constexpr int kBotonesVotar[] = {611, 612};
constexpr int kTutorial[] = {598, 599, 600, 601, 602, 603, 604};
constexpr int kTitulosCreditos[] = {573, 574, 575, 576, 577, 578, 579, 580, 581, 582};
// Title cards shown by scripts, reactions and the start of a new game; the comics' own cards are
// read from their records.
constexpr int kTarjetas[] = {349, 486, 564, 569, 570};
constexpr int kContactos[] = {69, 99, 565};
constexpr int kSinPistas = 605;
constexpr int kUsar = 511, kCon = 512;
// Hints, shown on the phone's hint screen; like remarks, they are also laid out under the
// protagonist's portrait.
constexpr int kPrimeraPista = 524, kUltimaPista = 561;
constexpr int kNuncaVistos[] = {45, 318, 487, 562, 596, 613};

struct Fallo {
    std::string idioma, pantalla, tabla;
    int id = 0;
    std::string lugar, texto, exceso;
};

std::string Redondea(float v) {
    std::ostringstream s;
    s << std::lround(std::ceil(v)) << " px";
    return s.str();
}

// How far a box passes a frame, side by side; empty when it lies inside.
std::string Exceso(const plat::Bounds& caja, const plat::Bounds& marco) {
    constexpr float kTolerancia = 0.5f;
    std::string r;
    auto lado = [&](const char* nombre, float d) {
        if (d <= kTolerancia) return;
        if (!r.empty()) r += ", ";
        r += std::string(nombre) + " " + Redondea(d);
    };
    lado("left", marco.xMin - caja.xMin);
    lado("right", caja.xMax - marco.xMax);
    lado("top", marco.yMin - caja.yMin);
    lado("bottom", caja.yMax - marco.yMax);
    return r;
}

void Textos(const plat::Node& n, std::vector<const plat::Text*>& out) {
    if (auto* t = dynamic_cast<const plat::Text*>(&n)) out.push_back(t);
    if (auto* g = dynamic_cast<const plat::Group*>(&n))
        for (const auto& c : g->children()) Textos(*c, out);
}

std::shared_ptr<plat::Node> BuscaNodo(const plat::Group& g, const std::string& nombre) {
    std::shared_ptr<plat::Node> hallado;
    for (const auto& c : g.children()) {
        if (c->removed()) continue;
        if (c->name == nombre) hallado = c;
        if (auto* sub = dynamic_cast<const plat::Group*>(c.get()))
            if (auto n = BuscaNodo(*sub, nombre)) hallado = n;
    }
    return hallado;
}

// A comic bubble without the outer half of its box's outline. The outline is drawn centred on the
// box's edge, and a bubble placed flush with the screen's edge loses that half off the screen,
// which takes nothing from it: the text, the inside of the box and the tail must be on the screen,
// the outline may touch its edge.
plat::Bounds SinTrazo(const plat::Group& g) {
    bool alguno = false;
    plat::Bounds b;
    for (const auto& c : g.children()) {
        plat::Bounds cb = c->contentBounds();
        if (auto* r = dynamic_cast<const plat::Rect*>(c.get()); r && r->stroke && r->width > 0) {
            const float medio = r->strokeWidth / 2 * c->contentWidth() / r->width;
            cb = {cb.xMin + medio, cb.yMin + medio, cb.xMax - medio, cb.yMax - medio};
        }
        if (!alguno) {
            b = cb;
            alguno = true;
            continue;
        }
        b.xMin = std::min(b.xMin, cb.xMin);
        b.yMin = std::min(b.yMin, cb.yMin);
        b.xMax = std::max(b.xMax, cb.xMax);
        b.yMax = std::max(b.yMax, cb.yMax);
    }
    return b;
}

std::vector<std::string> Palabras(const std::string& s) {
    std::vector<std::string> r;
    std::string p;
    for (char c : s) {
        if (c == ' ' || c == '\n') {
            if (!p.empty()) r.push_back(p);
            p.clear();
        } else {
            p += c;
        }
    }
    if (!p.empty()) r.push_back(p);
    return r;
}

std::vector<std::string> Caracteres(const std::string& s) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        r.push_back(s.substr(i, n));
        i += n;
    }
    return r;
}

// One whole game in one language on one screen, and the checks made in it.
class Revision {
  public:
    Revision(const std::string& recursos, Idioma idioma, Pantalla pantalla, std::vector<Fallo>& fallos)
        : idioma_(idioma),
          W_(static_cast<float>(pantalla.ancho)),
          H_(static_cast<float>(pantalla.alto)),
          fallos_(fallos) {
        plat::HostOptions o;
        o.width = pantalla.ancho;
        o.height = pantalla.alto;
        o.headless = true;
        o.silent = true;
        o.seed = 3;
        o.language = std::string(CodigoIdioma(idioma));
        o.dataFolder = datos_.str();
        o.resourceFolder = recursos;
        h_ = plat::newHost(o);
        j_ = std::make_unique<Juego>(h_->platform());
        nombrePantalla_ = std::to_string(pantalla.ancho) + "x" + std::to_string(pantalla.alto);
    }
    ~Revision() {
        j_.reset();
        h_.reset();
    }

    Juego& j() { return *j_; }
    plat::Host& h() { return *h_; }
    plat::Bounds Pantalla() const { return {0, 0, W_, H_}; }
    float W() const { return W_; }
    float H() const { return H_; }
    Idioma idioma() const { return idioma_; }

    // The text of a general id as the game answers it, and the table it came from.
    std::string General(int id, std::string& tabla) const {
        tabla = TextosPJ::NombreArchivo(j_->textos().Tiene(idioma_, id) ? idioma_ : Idioma::EN);
        return j_->textos().Texto(id);
    }
    std::optional<std::string> Dialogo(int id, std::string& tabla) {
        const auto& t = j_->dialogos().textos();
        tabla = TextosDialogos::NombreArchivo(t.GetTexto(id, idioma_) ? idioma_ : Idioma::EN);
        return t.GetTextoFrase(id, idioma_);
    }

    // A text laid out in a node: the node (or the box given for it, where the place measures it
    // otherwise) must lie inside its frame, each wrapped word within its wrap width, and each
    // character in the face of its font.
    void Revisa(const std::string& tabla, int id, const std::string& lugar, const std::string& texto,
                const plat::Node& nodo, const plat::Bounds& marco, std::optional<plat::Bounds> caja = {}) {
        ++revisados_;
        const std::string exceso = Exceso(caja ? *caja : nodo.contentBounds(), marco);
        if (!exceso.empty()) Anota(tabla, id, lugar, texto, "leaves its frame: " + exceso);
        std::vector<const plat::Text*> textos;
        Textos(nodo, textos);
        auto* medidor = plat::textMeasurer();
        for (const plat::Text* t : textos) {
            if (t->wrapWidth > 0) {
                for (const auto& p : Palabras(t->text())) {
                    const float ancho = medidor->measure(t->font, t->size, p, 0).width;
                    if (ancho > t->wrapWidth + 0.5f)
                        Anota(tabla, id, lugar, texto,
                              "the word \"" + p + "\" is wider than its line by " +
                                  Redondea(ancho - t->wrapWidth) + " and is cut");
                }
            }
            std::string faltan;
            for (const auto& c : Caracteres(t->text())) {
                if (c == " " || c == "\n") continue;
                const auto clave = std::make_pair(t->font, c);
                auto it = glifos_.find(clave);
                if (it == glifos_.end()) it = glifos_.emplace(clave, medidor->hasGlyphs(t->font, c)).first;
                if (!it->second && faltan.find(c) == std::string::npos) faltan += c;
            }
            if (!faltan.empty())
                Anota(tabla, id, lugar, texto,
                      "the face of " + t->font + " has no glyph for \"" + faltan + "\"");
        }
    }

    int Revisados() const { return revisados_; }

  private:
    void Anota(const std::string& tabla, int id, const std::string& lugar, const std::string& texto,
               const std::string& exceso) {
        fallos_.push_back(
            {std::string(CodigoIdioma(idioma_)), nombrePantalla_, tabla, id, lugar, texto, exceso});
    }

    Idioma idioma_;
    float W_, H_;
    std::vector<Fallo>& fallos_;
    CarpetaTemporal datos_;
    std::unique_ptr<plat::Host> h_;
    std::unique_ptr<Juego> j_;
    std::string nombrePantalla_;
    std::map<std::pair<std::string, std::string>, bool> glifos_;
    int revisados_ = 0;
};

// --- The places --------------------------------------------------------------------------------

// The main menu's button labels on their buttons, then the credits: the titles across the screen
// and the back button's label on its button.
void MenuYCreditos(Revision& r) {
    auto& j = r.j();
    r.h().advance(7000 + 1000 + 1000 + 1375 + 100);
    std::string tabla;
    for (int id : kEtiquetasMenu) {
        const auto cual = static_cast<MenuPrincipal::Cual>(id - kEtiquetasMenu[0]);
        auto boton = j.menu().Boton(cual);
        ASSERT_TRUE(boton);
        const std::string texto = r.General(id, tabla);
        std::vector<const plat::Text*> textos;
        Textos(*boton, textos);
        ASSERT_EQ(textos.size(), 1u);
        r.Revisa(tabla, id, "main menu button", texto, *textos[0],
                 boton->children().front()->contentBounds());
    }
    bool creditosListos = false;
    j.menu().PreDestroy([&] { creditosListos = true; }, true, true);
    r.h().advance(1100);
    ASSERT_TRUE(creditosListos);
    j.ventanas().MuestraCreditos();
    r.h().advance(900);
    auto bloque = j.creditos().GetTextoCreditos();
    std::vector<const plat::Text*> lineas;
    Textos(*bloque, lineas);
    for (int id : kTitulosCreditos) {
        const std::string texto = r.General(id, tabla);
        const auto it = std::find_if(lineas.begin(), lineas.end(),
                                     [&](const plat::Text* t) { return t->text() == texto; });
        ASSERT_NE(it, lineas.end()) << id;
        plat::Bounds ancho = r.Pantalla();
        ancho.yMin = -1e9f;
        ancho.yMax = 1e9f;  // the block scrolls: only its width is bounded
        r.Revisa(tabla, id, "credits title", texto, **it, ancho);
    }
    auto volver = j.ventanas().BotonAbajo();
    ASSERT_TRUE(volver);
    std::vector<const plat::Text*> textos;
    Textos(*volver, textos);
    ASSERT_EQ(textos.size(), 1u);
    r.Revisa(tabla, kVolverCreditos, "credits back button", r.General(kVolverCreditos, tabla), *textos[0],
             volver->children().front()->contentBounds());
    j.ventanas().Destroy(false, nullptr, true, nullptr);
}

// The question windows and the tutorial pages: the text box inside the panel, the panel on the
// screen, and the rating question's button labels on their buttons.
void Ventanas(Revision& r) {
    auto& j = r.j();
    auto& v = j.ventanas();
    std::string tabla;
    auto revisaCaja = [&](int id, const std::string& lugar) {
        auto grupo = v.Grupo();
        ASSERT_TRUE(grupo);
        auto caja = BuscaNodo(*grupo, "cajaTexto");
        ASSERT_TRUE(caja);
        const auto panel = grupo->children().front()->contentBounds();
        r.Revisa(tabla, id, lugar, r.General(id, tabla), *caja, panel);
        r.Revisa(tabla, id, lugar + " (panel on the screen)", r.General(id, tabla),
                 *grupo->children().front(), r.Pantalla());
    };
    for (int id : kPreguntas) {
        if (id == 571) v.VentanaConfirmar(true, nullptr, true, false);
        if (id == 572) v.VentanaConfirmar(false, nullptr, false, false);
        if (id == 597) v.VentanaConfirmar(false, nullptr, true, true);
        r.h().advance(1700);
        revisaCaja(id, "question window");
        if (id == 597) {
            for (int b : kBotonesVotar) {
                auto boton = b == 612 ? v.BotonIzquierdo() : v.BotonDerecho();
                ASSERT_TRUE(boton);
                std::vector<const plat::Text*> textos;
                Textos(*boton, textos);
                ASSERT_EQ(textos.size(), 1u);
                r.Revisa(tabla, b, "rating question button", r.General(b, tabla), *textos[0],
                         boton->children().front()->contentBounds());
            }
        }
        v.Destroy(false, nullptr, true, nullptr);
    }
    for (int id : kTutorial) {
        v.MuestraTutorial({id});
        r.h().advance(1900);
        revisaCaja(id, "tutorial window");
        v.Destroy(false, nullptr, true, nullptr);
    }
}

// One line per card, centred on the black screen.
void Tarjetas(Revision& r) {
    std::set<int> ids(std::begin(kTarjetas), std::end(kTarjetas));
    for (const auto& c : r.j().comic().Comics())
        if (c.accionDespues) ids.insert(*c.accionDespues);
    std::string tabla;
    for (int id : ids) {
        const std::string texto = r.General(id, tabla);
        r.j().verbos().CreaFundidoIngame(nullptr, texto, nullptr);
        r.h().advance(1100);
        auto t = BuscaNodo(r.h().platform().stage.root(), "fundido texto");
        ASSERT_TRUE(t) << id;
        r.Revisa(tabla, id, "title card", texto, *t, r.Pantalla());
        r.h().advance(4000);
    }
}

// The stop labels inside the map's dark panel.
void Mapa(Revision& r) {
    auto& m = r.j().mapa();
    m.New();
    r.h().advance(900);
    auto exterior = BuscaNodo(r.h().platform().stage.root(), "mapaMetro");
    ASSERT_TRUE(exterior);
    const auto panel = static_cast<plat::Group&>(*exterior).children().front()->contentBounds();
    std::string tabla;
    for (int i = 1; i <= 3; ++i) {
        auto t = m.Etiqueta(i);
        ASSERT_TRUE(t);
        const int id = kParadasMapa[i - 1];
        r.Revisa(tabla, id, "metro map stop label", r.General(id, tabla), *t, panel);
    }
    m.Destroy();
}

// Every comic bubble at its own place on the screen, paged through as a player taps. The places
// follow the screen, not the picture, which is narrower than a wide screen: a bubble may stand
// over the bars beside the picture, but not beyond the screen; its box is measured without the outer
// half of its outline.
void Comics(Revision& r, Idioma idioma) {
    auto& c = r.j().comic();
    const std::string tabla = comics::NombreArchivoComic(idioma);
    const std::string tablaEN = comics::NombreArchivoComic(Idioma::EN);
    for (const auto& comic : c.Comics()) {
        if (comic.id == 0) continue;
        c.New(comic.id, std::nullopt, nullptr);
        r.h().advance(3200);
        for (int v = 1; v <= comic.numVinyetas; ++v) {
            ASSERT_EQ(c.VinyetaActual(), v);
            const auto& frases = comic.vinyeta[static_cast<std::size_t>(v - 1)].frase;
            for (std::size_t n = 1; n <= frases.size(); ++n) {
                const auto& b = c.Bocadillo();
                ASSERT_TRUE(b) << "comic " << comic.id << " vignette " << v << " bubble " << n;
                ASSERT_EQ(b->numBocadillo, static_cast<int>(n));
                const auto& dato = frases[n - 1];
                const auto& propio = dato.t[static_cast<std::size_t>(static_cast<int>(idioma) - 1)];
                r.Revisa(propio ? tabla : tablaEN, dato.idTexto,
                         "comic " + std::to_string(comic.id) + " vignette " + std::to_string(v) + " bubble " +
                             std::to_string(n),
                         b->texto->text(), *b->grupo, r.Pantalla(), SinTrazo(*b->grupo));
                // The first tap of a vignette must wait; the ones after it skip at once.
                if (n == 1) r.h().advance(1050);
                r.h().tap(r.W() / 2, r.H() / 4);
                r.h().advance(40);
            }
            if (v < comic.numVinyetas) {
                r.h().advance(300);
                ASSERT_TRUE(c.CambiaVinyeta(1)) << "comic " << comic.id << " vignette " << v;
                r.h().advance(1100);
            }
        }
        c.Destroy();
        r.h().advance(40);
    }
}

// Every line of every conversation beside its speaker's portrait, the speaker taken from the
// conversation's data; the protagonist's portrait on either side (it takes the side the player
// stands on) and at the top or the bottom (away from him, or by the phone). Then each
// conversation's questions, all unlocked, as the entries of its list.
void Conversaciones(Revision& r) {
    auto& d = r.j().dialogos();
    auto& b = d.bocadillos();
    const std::string prota = b.IdProta();
    const AnclaPJ abajo{.x = r.W() / 2, .y = 0.75f * r.H()}, arriba{.x = r.W() / 2, .y = 0.25f * r.H()};
    auto capa = plat::newGroup();
    r.h().platform().stage.root().insert(capa);
    ListaPreguntas lista(r.h().platform(), r.j().log(), *capa, r.W(), r.H());
    std::set<int> vistas;
    std::string tabla;
    for (int id = 1; id <= NUM_CONVERSACIONES; ++id) {
        const Dialogo* dg = d.tabla().Busca(id);
        if (!dg) continue;
        std::vector<std::pair<NPC, int>> lineas;
        if (dg->inicial) lineas.emplace_back(dg->inicial->npc, dg->inicial->t);
        for (const auto& resp : dg->respuesta)
            for (const auto& l : resp.frase)
                if (l.t) lineas.emplace_back(l.npc, *l.t);
        for (Orientacion lado : {Orientacion::IZQUIERDA, Orientacion::DERECHA}) {
            for (const AnclaPJ* ancla : {&abajo, &arriba}) {
                b.PosicionaAvatar(prota, lado, *ancla, false);
                std::vector<std::string> rutas;
                for (NPC n : dg->avatares) rutas.push_back(RutaAvatar(n));
                b.CreaAvatares(rutas, *GetDirContraria(lado), b.GetPosAvatar(prota)->y);
                for (const auto& [npc, t] : lineas) {
                    const auto texto = r.Dialogo(t, tabla);
                    if (!texto) continue;
                    const std::string ruta = npc == NPC::X ? prota : RutaAvatar(npc);
                    // A conversation reached only by a jump speaks with the portraits of the one
                    // it came from, which stay loaded; such a speaker's portrait is loaded here.
                    if (!b.GetPosAvatar(ruta))
                        b.CreaAvatares({ruta}, *GetDirContraria(lado), b.GetPosAvatar(prota)->y);
                    b.MuestraAvatar(ruta);
                    const auto pos = b.GetPosAvatar(ruta);
                    ASSERT_TRUE(pos);
                    b.CreaBocadillo(*texto, pos->x, pos->y, pos->tamX, 0, true, false);
                    auto burbuja = BuscaNodo(r.h().platform().stage.root(), "bocadillo:dialogo");
                    ASSERT_TRUE(burbuja);
                    const std::string lugar =
                        std::string("conversation ") + std::to_string(id) + " line, " +
                        (npc == NPC::X ? "the hero" : "an NPC") + " speaking, hero's portrait " +
                        (lado == Orientacion::IZQUIERDA ? "left" : "right") +
                        (ancla == &abajo ? ", portraits at the top" : ", portraits at the bottom");
                    r.Revisa(tabla, t, lugar, *texto, *burbuja, r.Pantalla());
                    b.BorrarBocadillo(false);
                }
                b.BorraAvataresNPC();
            }
        }
        if (!dg->pregunta) continue;
        std::vector<ItemPregunta> items;
        int indice = 0;
        for (const auto& q : *dg->pregunta) {
            ++indice;
            if (!q.t) continue;
            const auto texto = r.Dialogo(*q.t, tabla);
            if (!texto) continue;
            items.push_back({.texto = *texto, .indice = indice});
        }
        lista.Construye(items, nullptr);
        for (const auto& it : lista.Items()) {
            const int t = *(*dg->pregunta)[static_cast<std::size_t>(it.indice - 1)].t;
            auto item = BuscaNodo(*capa, "pregunta:" + std::to_string(it.indice));
            ASSERT_TRUE(item);
            r.Dialogo(t, tabla);
            // The list scrolls, so an entry needs only to fit the screen's height by itself.
            plat::Bounds marco = r.Pantalla();
            const auto caja = item->contentBounds();
            marco.yMin = caja.yMin;
            marco.yMax = caja.yMin + r.H();
            r.Revisa(tabla, t, "question list entry of conversation " + std::to_string(id), it.texto, *item,
                     marco);
        }
        lista.Borra();
    }
    capa->removeSelf();
}

// The phone, opened as the player opens it. The contact names in their rows, between the portrait
// and the call button; the "no hints" label and the hints on the hint screen, above the tab bar.
// A hint takes the first free line and the three lines start over when all are taken, so the
// hints are read twice: one stage at a time, the phone opened afresh for each (as a player mostly
// reads them), and all in one sitting, the stage raised while the phone stays open (as a call made
// from it can do), which puts the first hints of a stage under the last ones of the stage before.
void Movil(Revision& r) {
    auto& j = r.j();
    auto& m = j.movil();
    std::string tabla;
    const std::pair<int, IDs> contactos[] = {
        {kContactos[0], IDs::VIEJA}, {kContactos[1], IDs::COLEGA}, {kContactos[2], IDs::MVL_CRIMINALES}};
    for (const auto& [id, npc] : contactos) m.CreaContacto(r.General(id, tabla), npc, 1, false, std::nullopt);
    j.estado().SetPistas(0, 0);

    auto abre = [&] {
        m.New();
        r.h().advance(MovilPantalla::kMsZoom + 100);
    };
    auto cierra = [&] {
        m.PreDestroy();
        r.h().advance(MovilPantalla::kMsZoom + 100);
        j.dialogos().bocadillos().BorrarBocadillo(true);
    };
    auto pestanya = [&](MovilPantalla::Pestanya p) {
        const auto& boton = m.BotonesPestanya()[static_cast<std::size_t>(p)];
        boton->onTap({.x = boton->x, .y = boton->y});
        r.h().advance(MovilPantalla::kMsZoom + 100);
        ASSERT_EQ(m.PestanyaActual(), p);
    };
    abre();
    ASSERT_TRUE(m.IsAbierto());
    pestanya(MovilPantalla::Pestanya::Contactos);
    const auto& hijos = m.Pantalla(MovilPantalla::Pestanya::Contactos)->children();
    int filas = 0;
    for (std::size_t i = 0; i + 3 < hijos.size(); ++i) {
        if (hijos[i]->name.rfind("contacto_", 0) != 0) continue;
        ++filas;
        // A row: its backing, the portrait, the name and the call button.
        auto* nombre = dynamic_cast<const plat::Text*>(hijos[i + 2].get());
        ASSERT_TRUE(nombre) << hijos[i]->name;
        plat::Bounds marco = hijos[i]->contentBounds();
        marco.xMin = hijos[i + 1]->contentBounds().xMax;
        marco.xMax = hijos[i + 3]->contentBounds().xMin;
        const auto it = std::find_if(std::begin(contactos), std::end(contactos), [&](const auto& c) {
            return r.General(c.first, tabla) == nombre->text();
        });
        ASSERT_NE(it, std::end(contactos)) << nombre->text();
        r.Revisa(tabla, it->first, "phone contact name in its row", nombre->text(), *nombre, marco);
    }
    ASSERT_EQ(filas, static_cast<int>(m.Contactos().size()));

    auto barra = BuscaNodo(r.h().platform().stage.root(), "movil_barra");
    ASSERT_TRUE(barra);
    plat::Bounds panel = r.Pantalla();
    panel.yMax = barra->contentBounds().yMin;
    pestanya(MovilPantalla::Pestanya::Pistas);
    ASSERT_GT(m.SinPistas()->alpha, 0);
    r.Revisa(tabla, kSinPistas, "phone hint screen, no hints yet", m.SinPistas()->text(), *m.SinPistas(),
             panel);

    std::map<std::string, int> pistas;
    for (int id = kPrimeraPista; id <= kUltimaPista; ++id) pistas["- " + r.General(id, tabla)] = id;
    std::set<int> leidas;
    // Presses the next-hint button and checks the line that shows the new hint, if one came.
    auto siguiente = [&](const std::string& lugar) {
        std::vector<std::string> antes;
        for (const auto& t : m.LineasPistas()) antes.push_back(t->alpha > 0 ? t->text() : "");
        m.BotonProxPista()->onTap({});
        r.h().advance(100);
        j.dialogos().bocadillos().BorrarBocadillo(true);
        for (std::size_t i = 0; i < m.LineasPistas().size(); ++i) {
            const auto& t = m.LineasPistas()[i];
            if (t->alpha == 0 || t->text() == antes[i]) continue;
            const auto id = pistas.find(t->text());
            ASSERT_NE(id, pistas.end()) << t->text();
            leidas.insert(id->second);
            r.Revisa(tabla, id->second, lugar + ", line " + std::to_string(i + 1), t->text(), *t, panel);
        }
    };
    constexpr int kPrimeraEtapa = 4, kUltimaEtapa = 40, kPistasPorEtapa = 3;
    cierra();
    for (int limite = kPrimeraEtapa; limite <= kUltimaEtapa; limite += kPistasPorEtapa) {
        j.verbos().SetPistaDesbloqueada(limite);
        abre();
        pestanya(MovilPantalla::Pestanya::Pistas);
        for (int n = 0; n < kPistasPorEtapa; ++n) siguiente("phone hint screen, stage by stage");
        cierra();
    }
    EXPECT_EQ(leidas.size(), pistas.size());
    leidas.clear();
    j.estado().SetPistas(0, 0);
    abre();
    pestanya(MovilPantalla::Pestanya::Pistas);
    for (int limite = kPrimeraEtapa; limite <= kUltimaEtapa; limite += kPistasPorEtapa) {
        j.verbos().SetPistaDesbloqueada(limite);
        for (int n = 0; n < kPistasPorEtapa; ++n) siguiente("phone hint screen, in one sitting");
    }
    EXPECT_EQ(leidas.size(), pistas.size());
    cierra();
}

// The scenes' object names, as the game builds its scenes in this language.
std::set<int> NombresDeObjetos(Revision& r) {
    std::set<int> ids;
    CtxCatalogo ctx;
    ctx.texto = [&r](int id) { return r.j().textos().Texto(id); };
    ctx.evento = [](IDs, bool porDefecto) { return porDefecto; };
    ctx.log = [](const std::string&) {};
    for (const auto& escena : NombresEscenarios()) {
        const Nivel n = NuevoNivel(escena, ctx);
        if (!n.objetos) continue;
        for (const auto& o : *n.objetos) {
            if (o.IDnombre) ids.insert(*o.IDnombre);
            if (o.nombre.id > 0) ids.insert(o.nombre.id);
        }
    }
    return ids;
}

// Object names on the label of the action menu and, joined as the game joins them while an
// item is dragged over a target, on the drag label; every other general text as the
// protagonist's remark, beside him where he stands highest on the screen at the start of a scene
// (the least room above him) and under his portrait, where remarks made with the inventory open
// and the phone's hints stand.
void Comentarios(Revision& r, const std::set<int>& apartados) {
    auto& j = r.j();
    j.menu().PreDestroy(nullptr, false, false);
    r.h().advance(1000);
    std::string alto;
    float arribaMin = 1e9f;
    for (const auto& escena : NombresEscenarios()) {
        j.motor().CambiarNivel(escena);
        r.h().advance(100);
        const AnclaPJ a = j.personaje().getInfoAnimActual();
        if (a.contentHeight <= 0) continue;
        const float arriba = a.y - a.contentHeight / 2;
        if (arriba < arribaMin) {
            arribaMin = arriba;
            alto = escena;
        }
    }
    ASSERT_FALSE(alto.empty());
    j.motor().CambiarNivel(alto);
    r.h().advance(100);
    auto& raiz = r.h().platform().stage.root();

    const std::set<int> nombres = NombresDeObjetos(r);
    std::string tabla, tablaNombre;
    std::string masLargo;
    for (int id : nombres) {
        const std::string t = r.General(id, tabla);
        if (t.size() > masLargo.size()) masLargo = t;
    }
    auto minusculas = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s;
    };
    // Labels stand beside their object: the one nearest the middle of the screen here.
    ObjetoPtr centro;
    float mejor = 1e9f;
    for (const auto& o : j.objetos().Lista()) {
        if (!o || !o->vista || o->vista->removed()) continue;
        const auto b = o->vista->contentBounds();
        const float d = std::hypot((b.xMin + b.xMax) / 2 - r.W() / 2, (b.yMin + b.yMax) / 2 - r.H() / 2);
        if (d < mejor) {
            mejor = d;
            centro = o;
        }
    }
    ASSERT_TRUE(centro) << alto;
    const float cx = centro->x(), cy = centro->y();
    auto etiqueta = [&](int id, const std::string& texto, const std::string& lugar) {
        j.contextual().CreaInfoComb(cx, cy, texto, centro);
        auto g = j.contextual().Grupo();
        ASSERT_TRUE(g);
        r.Revisa(tablaNombre, id, lugar, texto, *g, r.Pantalla());
        j.contextual().Ocultar(false, false);
    };
    for (int id : nombres) {
        const std::string nombre = r.General(id, tablaNombre);
        etiqueta(id, nombre, "object label beside an object (" + alto + ")");
        etiqueta(id,
                 r.General(kUsar, tabla) + minusculas(nombre) + r.General(kCon, tabla) + minusculas(masLargo),
                 "drag label beside an object (" + alto + "), the longest name as the target");
    }

    for (int id = 1; id <= NUM_TEXTOS_PJ; ++id) {
        if (apartados.count(id) || nombres.count(id)) continue;
        const std::string texto = r.General(id, tabla);
        if (texto.empty()) continue;
        const bool pista = id >= kPrimeraPista && id <= kUltimaPista;
        if (!pista) {
            j.verbos().MuestraTextoPJ(texto, false);
            auto g = BuscaNodo(raiz, "bocadillo");
            ASSERT_TRUE(g) << id;
            r.Revisa(tabla, id, "remark beside the hero (" + alto + ")", texto, *g, r.Pantalla());
        }
        j.verbos().MuestraTextoPJ(texto, true);
        auto g = BuscaNodo(raiz, "bocadillo");
        ASSERT_TRUE(g) << id;
        r.Revisa(tabla, id, "remark under the hero's portrait", texto, *g, r.Pantalla());
        j.dialogos().bocadillos().BorrarBocadillo(true);
    }
}

std::set<int> ConLugarPropio() {
    std::set<int> s;
    for (int id : kEtiquetasMenu) s.insert(id);
    for (int id : kParadasMapa) s.insert(id);
    for (int id : kPreguntas) s.insert(id);
    for (int id : kBotonesVotar) s.insert(id);
    for (int id : kTutorial) s.insert(id);
    for (int id : kTitulosCreditos) s.insert(id);
    for (int id : kTarjetas) s.insert(id);
    for (int id : kNuncaVistos) s.insert(id);
    for (int id : {kVolverCreditos, kSinPistas, kUsar, kCon}) s.insert(id);
    for (int id : kContactos) s.insert(id);
    return s;
}

std::string Recursos() {
    if (const char* r = std::getenv("AVENTURA_ENCAJE_RECURSOS")) return std::string(r) + "/";
    return std::string(AVENTURA_BUILD_DIR) + "/assets/";
}

TEST(EncajeTextos, CadaTextoCabeDondeSeMuestra) {
    std::vector<Fallo> fallos;
    int revisados = 0;
    for (Idioma idioma : kIdiomas) {
        for (const Pantalla& pantalla : kPantallas) {
            Revision r(Recursos(), idioma, pantalla, fallos);
            ASSERT_EQ(r.j().idioma(), idioma);
            std::set<int> apartados = ConLugarPropio();
            for (const auto& c : r.j().comic().Comics())
                if (c.accionDespues) apartados.insert(*c.accionDespues);
            MenuYCreditos(r);
            Ventanas(r);
            Mapa(r);
            Tarjetas(r);
            Conversaciones(r);
            Comics(r, idioma);
            Comentarios(r, apartados);
            Movil(r);
            revisados += r.Revisados();
            std::cout << CodigoIdioma(idioma) << " " << pantalla.ancho << "x" << pantalla.alto << ": "
                      << r.Revisados() << " texts laid out\n";
        }
    }
    // Every place was reached: five languages, two screens, thousands of texts.
    EXPECT_GT(revisados, 10 * 3000);

    std::ostringstream lista;
    for (const auto& f : fallos)
        lista << f.idioma << "\t" << f.pantalla << "\t" << f.tabla << "\t" << f.id << "\t" << f.lugar << "\t"
              << f.texto << "\t" << f.exceso << "\n";
    if (const char* informe = std::getenv("AVENTURA_ENCAJE_INFORME")) {
        std::ofstream out(informe, std::ios::binary);
        out << "language\tscreen\ttable\tid\tplace\ttext\toverflow\n" << lista.str();
    }
    EXPECT_TRUE(fallos.empty()) << fallos.size() << " texts do not fit:\n" << lista.str();
}

}  // namespace
}  // namespace aventura

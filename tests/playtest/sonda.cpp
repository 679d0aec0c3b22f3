/*
 * Answers questions about the running game: yes/no states, a one-line account of what is going on,
 * and screen points where a tap or a drop would reach a given thing. Most point queries look up a
 * node, then hand it to PuntoLibre, which samples its box and accepts only a spot where the stage
 * gives the tap to that node. Names go through Id or, for scene objects, BuscaObjeto, and a name
 * that matches nothing gives an empty or false answer, not an error. Nothing is cached: an answer
 * holds only until the game next moves, so ask again after the clock advances.
 */
#include "sonda.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/ids.h"

namespace playtest {
namespace {

using aventura::IDs;

// Whether a tap on this node falls through to the next one: the hit areas of blocked objects
// stay on the display list but turn every tap down.
bool DejaPasar(aventura::Juego& j, const plat::Node* n) {
    // A blocked object lets taps through with its whole subtree, so the walk goes from the node up
    // through its parents and compares each with the object's view. Objects without a view have
    // nothing on the display list and are skipped.
    for (const auto& o : j.objetos().Lista()) {
        if (!o->bloqueado || !o->vista) continue;
        for (const plat::Node* a = n; a; a = a->parent())
            if (a == o->vista.get()) return true;
    }
    return false;
}

// Samples a box for a point whose first taker of a tap is the wanted node (or inside it).
std::optional<Punto> PuntoLibre(aventura::Juego& j, const plat::Platform& p, const plat::Node& nodo,
                                float ancho, float alto) {
    // A node that is not visible is given up at once, unless it is flagged to take hits while
    // invisible.
    if (!nodo.effectivelyVisible() && !nodo.hitTestInvisible) return std::nullopt;
    const auto b = nodo.contentBounds();
    constexpr int kMuestras = 7;
    // From the centre outwards, so that the tap lands where a finger would aim first.
    static constexpr float kOrden[kMuestras] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.1f, 0.9f};
    for (float fy : kOrden) {
        // The x fraction changes fastest, so the whole centre row is tried before any other. For a
        // box from (100, 300) to (200, 340) the first points are (150, 320), (135, 320) and (165,
        // 320), and at most 49 are sampled.
        for (float fx : kOrden) {
            const float x = b.xMin + b.width() * fx, y = b.yMin + b.height() * fy;
            // A point off the screen only skips that sample, so a thing that is partly on screen
            // can still be found. The right and bottom edges count as outside.
            if (x < 0 || y < 0 || x >= ancho || y >= alto) continue;
            for (const plat::Node* h : const_cast<plat::Stage&>(p.stage).hitsAt(x, y)) {
                if (DejaPasar(j, h)) continue;
                // A hit on a child counts as a hit on the wanted node, hence the climb through the
                // parents.
                for (const plat::Node* n = h; n; n = n->parent())
                    if (n == &nodo) return Punto{x, y};
                // The first node that does not let the tap through takes it. When that is another
                // node this sample is covered, and what lies deeper does not matter.
                break;
            }
        }
    }
    return std::nullopt;
}

std::optional<IDs> Id(const std::string& nombre) {
    return aventura::IDPorNombre(nombre);
}

}  // namespace

// Empty while no level is loaded, which Haciendo prints as "(none)".
std::string Sonda::Escena() const {
    const auto& n = j_.motor().nivelActual();
    return n.cargado ? n.nombreEscenario : std::string();
}

// Both halves are needed: the menu can exist while its touch is still off, and a tap would then be
// lost.
bool Sonda::MenuPrincipalListo() const {
    return j_.menu().ExisteMenuPrincipal() && j_.menu().IsMenuTouchHabilitado();
}

// Every condition must hold at once, so one open panel, pending action or walking step is enough
// to make the scene not ready. An open inventory is not tested here; callers ask InventarioAbierto
// for that.
bool Sonda::EscenaTomaToques() const {
    const auto& m = j_.motor();
    // The in-game sequence flag lasts as long as the scene; it only lets scripted walks run.
    return m.IsTouchJuegoHabilitado() && j_.personaje().IsPjParado() && !j_.personaje().IsAnimEnMarcha() &&
           !m.AccionPendiente() && !j_.comic().IsComicAbierto() && !j_.ventanas().IsAbierto() &&
           !j_.dialogos().ExisteDialogo() && !j_.movil().IsAbierto() && !j_.mapa().Abierto() &&
           !j_.contextual().HayMenu();
}

// The flag alone is not enough: with an empty list there would be no question to tap.
bool Sonda::PreguntasVisibles() const {
    return j_.dialogos().IsPreguntasMostrandose() && !j_.dialogos().lista().Items().empty();
}

bool Sonda::MapaAbierto() const {
    return j_.mapa().Abierto() && j_.mapa().Listo();
}

bool Sonda::ComicAbierto() const {
    return j_.comic().IsComicAbierto();
}

bool Sonda::LineaDeDialogo() const {
    return j_.dialogos().ExisteDialogo() && !j_.dialogos().IsPreguntasMostrandose();
}

// A right button without a left one marks the single-button window. PreguntaVotar demands both
// buttons, so the two can never be true together.
bool Sonda::VentanaConOk() const {
    return j_.ventanas().IsAbierto() && j_.ventanas().ExisteBotonContinuar() &&
           j_.ventanas().BotonDerecho() && !j_.ventanas().BotonIzquierdo();
}

bool Sonda::PreguntaVotar() const {
    // The rating question is the only two-button window that opens over a scene by itself.
    return j_.ventanas().IsAbierto() && j_.ventanas().BotonIzquierdo() && j_.ventanas().BotonDerecho() &&
           !j_.menu().ExisteMenuPrincipal();
}

std::string Sonda::Haciendo() const {
    std::ostringstream s;
    s << "scene " << (Escena().empty() ? "(none)" : Escena()) << "; game touch "
      << (j_.motor().IsTouchJuegoHabilitado() ? "on" : "off")
      << (j_.motor().nivelActual().isSecuenciaIngame ? " (a sequence runs)" : "") << "; player "
      << (j_.personaje().IsPjParado() ? "standing" : "walking")
      << (j_.personaje().IsAnimEnMarcha() ? ", carrying out an action" : "")
      << (j_.motor().AccionPendiente() ? "; an action pending" : "")
      << (j_.menu().ExisteMenuPrincipal() ? "; main menu up" : "")
      << (j_.comic().IsComicAbierto() ? "; comic " + std::to_string(j_.comic().ComicActual()) + " open" : "")
      << (j_.ventanas().IsAbierto() ? "; a window open" : "")
      << (j_.movil().IsAbierto() ? "; the phone open" : "")
      << (j_.mapa().Abierto() ? "; the metro map open" : "")
      << (j_.inventario().IsInventarioAbierto() ? "; the inventory open" : "")
      << (j_.contextual().HayMenu() ? "; an action menu open" : "");
    // The conversation number is followed by the indices of the listed questions, the same numbers
    // that Pregunta and PreguntaY take.
    if (auto d = j_.dialogos().IDdiagActual()) {
        s << "; conversation " << *d;
        if (j_.dialogos().IsPreguntasMostrandose()) {
            s << " asking:";
            for (const auto& i : j_.dialogos().lista().Items()) s << " " << i.indice;
        }
    }
    s << "; holds";
    // Rows and columns count from 1. Empty slots and items without an ID are left out.
    for (int f = 1; f <= aventura::InventarioPanel::kFilas; ++f)
        for (int c = 1; c <= aventura::InventarioPanel::kColumnas; ++c)
            if (auto* it = j_.inventario().EnHueco(f, c); it && it->obj && it->obj->ID)
                s << " " << aventura::NombreID(*it->obj->ID);
    s << "; objects";
    int n = 0;
    for (const auto& o : j_.objetos().Lista()) {
        // Counted up before printing, so the first object is "@1". These are the numbers
        // BuscaObjeto accepts, so an object shown as "@3=-" has no ID but can still be named "@3".
        ++n;
        s << " @" << n << "=" << (o->ID ? std::string(aventura::NombreID(*o->ID)) : std::string("-"))
          << (o->bloqueado ? "(blocked)" : "");
    }
    return s.str();
}

std::optional<Punto> Sonda::BotonMenu(const std::string& cual) const {
    using C = aventura::MenuPrincipal::Cual;
    std::shared_ptr<plat::Node> b;
    // "yes" is the left button of whatever window is open, and only while one is. Any other word
    // leaves the pointer empty and gives nullopt.
    if (cual == "new-game")
        b = j_.menu().Boton(C::NuevaPartida);
    else if (cual == "continue")
        b = j_.menu().Boton(C::Continuar);
    else if (cual == "yes" && j_.ventanas().IsAbierto())
        b = j_.ventanas().BotonIzquierdo();
    if (!b) return std::nullopt;
    return PuntoLibre(j_, p_, *b, Ancho(), Alto());
}

namespace {

// Finds a scene object by its ID name or by "@n", its place in the list counted from 1. The place
// can shift when the list changes, so "@n" is only good for the list as it stands.
aventura::ObjetoPtr BuscaObjeto(aventura::Juego& j, const std::string& nombre) {
    const auto& lista = j.objetos().Lista();
    if (!nombre.empty() && nombre[0] == '@') {
        // Digits must follow the "@", since std::stoi throws on anything else. With five objects
        // "@5" is lista[4], while "@0" and "@6" give null.
        const auto n = static_cast<std::size_t>(std::stoi(nombre.substr(1)));
        return n >= 1 && n <= lista.size() ? lista[n - 1] : nullptr;
    }
    auto id = Id(nombre);
    if (!id) return nullptr;
    // Several objects may share an ID. One that is both blocked and resolved is passed over so
    // that a later one can be found, but an object that is only blocked is still returned, and
    // callers that need a tap must test for it.
    for (const auto& o : lista)
        if (o->ID == id && !(o->bloqueado && o->resuelto)) return o;
    return nullptr;
}

}  // namespace

std::optional<Punto> Sonda::Objeto(const std::string& nombre) const {
    auto o = BuscaObjeto(j_, nombre);
    // A blocked object has no tap point even in plain view; Bloqueado tells that case from a
    // missing or covered one.
    if (!o || !o->vista || o->bloqueado) return std::nullopt;
    return PuntoLibre(j_, p_, *o->vista, Ancho(), Alto());
}

std::string Sonda::QueCubre(const std::string& nombre) const {
    auto o = BuscaObjeto(j_, nombre);
    if (!o || !o->vista) return "nothing";
    const auto b = o->vista->contentBounds();
    const float x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
    // The raw list of hits at the centre, for reports. Unlike PuntoLibre it does not step over
    // blocked objects, so they show up here too.
    auto hits = const_cast<plat::Stage&>(p_.stage).hitsAt(x, y);
    std::ostringstream s;
    s << "at " << x << "," << y << ":";
    for (const plat::Node* n : hits) s << " [" << (n->name.empty() ? "?" : n->name) << "]";
    return s.str();
}

std::optional<Punto> Sonda::PuntoSoltar(const std::string& nombre) const {
    // A dropped item goes to the first object in the scene's list whose box holds the point, so
    // the aim is a part of the box that no earlier object's box overlaps.
    auto o = BuscaObjeto(j_, nombre);
    if (!o || !o->vista || o->bloqueado) return std::nullopt;
    const auto b = o->vista->contentBounds();
    // Two more fractions than in PuntoLibre, close to the edges, reach thin strips left free by
    // overlapping boxes. That makes up to 81 points.
    static constexpr float kOrden[] = {0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.1f, 0.9f, 0.03f, 0.97f};
    for (float fy : kOrden)
        for (float fx : kOrden) {
            const float x = b.xMin + b.width() * fx, y = b.yMin + b.height() * fy;
            if (x < 0 || y < 0 || x >= Ancho() || y >= Alto()) continue;
            // The game's own drop lookup decides, not the display list, so a node drawn over the
            // object does not rule a point out.
            if (j_.objetos().QueObjetoDebajo(x, y) == o) return Punto{x, y};
        }
    return std::nullopt;
}

bool Sonda::Bloqueado(const std::string& nombre) const {
    auto o = BuscaObjeto(j_, nombre);
    return o && o->bloqueado;
}

// A position in the scene, not on the screen, and given for blocked objects too.
std::optional<float> Sonda::ObjetoEscenaX(const std::string& nombre) const {
    auto o = BuscaObjeto(j_, nombre);
    if (!o || !o->vista) return std::nullopt;
    return o->x();
}

std::optional<Punto> Sonda::NodoHacia(float pantallaX) const {
    // The free node on screen nearest the target's screen x, where nothing but the floor lies.
    const auto& nodos = j_.camara().nodosActual();
    const auto& rejilla = j_.motor().nivelActual().pathNodes;
    std::optional<Punto> mejor;
    float dMejor = 1e9f;
    // The camera's grid holds the screen positions and the level's grid the blocked flags. They
    // are walked in step, and both sizes are checked so that the shorter one ends the loop.
    for (std::size_t f = 0; f < nodos.size() && f < rejilla.size(); ++f)
        for (std::size_t c = 0; c < nodos[f].size() && c < rejilla[f].size(); ++c) {
            if (rejilla[f][c].bloqueado) continue;
            const float x = nodos[f][c].x, y = nodos[f][c].y;
            // A margin of one pixel keeps the tap off the very edge of the screen.
            if (x < 1 || y < 1 || x >= Ancho() - 1 || y >= Alto() - 1) continue;
            if (j_.objetos().QueObjetoDebajo(x, y)) continue;
            // Only the horizontal distance counts. For a target at 600, a node at 580 (20 away)
            // beats one at 630 (30 away); on a tie the first one met stays.
            const float d = std::fabs(x - pantallaX);
            if (d < dMejor) dMejor = d, mejor = Punto{x, y};
        }
    return mejor;
}

std::optional<Punto> Sonda::Icono(aventura::INF_OBJ accion) const {
    const auto& c = j_.contextual();
    if (!c.HayMenu()) return std::nullopt;
    for (const auto& i : c.Iconos())
        if (i.accion.accion == accion && i.imagen) return PuntoLibre(j_, p_, *i.imagen, Ancho(), Alto());
    return std::nullopt;
}

std::optional<Punto> Sonda::IconoMapa() const {
    const auto& c = j_.contextual();
    if (!c.HayMenu()) return std::nullopt;
    // Either a map icon or one that goes straight to a scene will do; the first with an image is
    // taken.
    for (const auto& i : c.Iconos())
        if ((i.accion.mostrarMapa || i.accion.irEscenario) && i.imagen)
            return PuntoLibre(j_, p_, *i.imagen, Ancho(), Alto());
    return std::nullopt;
}

bool Sonda::MenuAccionesAbierto() const {
    return j_.contextual().HayMenu() && !j_.contextual().Iconos().empty();
}

std::optional<Punto> Sonda::AsaInventario() const {
    const auto& a = j_.inventario().Asa();
    if (!a) return std::nullopt;
    return PuntoLibre(j_, p_, *a, Ancho(), Alto());
}

bool Sonda::InventarioAbierto() const {
    return j_.inventario().IsInventarioAbierto();
}

std::optional<Punto> Sonda::Item(const std::string& id) const {
    auto i = Id(id);
    if (!i) return std::nullopt;
    const auto* it = j_.inventario().Busca(*i);
    if (!it || !it->imagen) return std::nullopt;
    return PuntoLibre(j_, p_, *it->imagen, Ancho(), Alto());
}

std::optional<Punto> Sonda::Pregunta(int n) const {
    for (const auto& i : j_.dialogos().lista().Items()) {
        // The match is on the question's own index, not on its place in the list.
        if (i.indice != n) continue;
        // Only the middle band of the item, so that a tap does not land on a neighbour.
        const float y0 = std::max(i.y - i.alto / 4, j_.dialogos().lista().Arriba());
        const float y1 = std::min(i.y + i.alto / 4, Alto());
        // Tries the middle first, then points inside the band. With y 400, height 80 and the list
        // top above 380, the band is 380 to 420 and the order is 400, 390, 410, 381, 419. Only the
        // list top and the screen height are checked, not what covers the point.
        for (float y : {i.y, (y0 + i.y) / 2, (i.y + y1) / 2, y0 + 1, y1 - 1})
            if (y >= 0 && y < Alto() && y >= j_.dialogos().lista().Arriba()) return Punto{i.x, y};
        // The question exists but is scrolled out of reach. PreguntaY still gives its y, which
        // tells which way to drag the list.
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<float> Sonda::PreguntaY(int n) const {
    for (const auto& i : j_.dialogos().lista().Items())
        if (i.indice == n) return i.y;
    return std::nullopt;
}

std::optional<Punto> Sonda::ParadaMetro(const std::string& escena) const {
    for (const auto& p : aventura::MapaMetro::kParadas) {
        if (escena != p.escenario) continue;
        auto img = j_.mapa().Parada(p.indice);
        // The stop is in the table but the map holds no image for it now.
        if (!img) return std::nullopt;
        return PuntoLibre(j_, p_, *img, Ancho(), Alto());
    }
    return std::nullopt;
}

std::optional<Punto> Sonda::SiguienteComic() const {
    const auto& c = j_.comic();
    // An alpha of exactly 1 means the button has fully faded in; before that it is not offered.
    // The end button is tried before the next arrow, and with no button or bubble ready the answer
    // is nullopt, so the caller has to wait.
    if (c.BotonFin() && c.BotonFin()->alpha == 1) return PuntoLibre(j_, p_, *c.BotonFin(), Ancho(), Alto());
    if (c.BotonNext() && c.BotonNext()->alpha == 1)
        return PuntoLibre(j_, p_, *c.BotonNext(), Ancho(), Alto());
    // A bubble yields to a tap anywhere.
    if (c.Bocadillo()) return Punto{5, 5};
    return std::nullopt;
}

std::optional<Punto> Sonda::OkVentana() const {
    const auto& b = j_.ventanas().BotonDerecho();
    if (!b) return std::nullopt;
    return PuntoLibre(j_, p_, *b, Ancho(), Alto());
}

// In the rating window the right button is the refusal, the same node that OkVentana taps.
std::optional<Punto> Sonda::NoVotar() const {
    return OkVentana();
}

// The phone can be held under either of two IDs, and one is enough.
bool Sonda::PuedeLlamar() const {
    return j_.inventario().Busca(IDs::MOVIL) || j_.inventario().Busca(IDs::MOVIL_SINSONAR);
}

bool Sonda::MovilAbierto() const {
    return j_.movil().IsAbierto() && !j_.movil().IsEnAnim();
}

// Tabs count from 0; a negative or too large number, or a missing button, gives nullopt.
std::optional<Punto> Sonda::PestanyaMovil(int n) const {
    const auto& b = j_.movil().BotonesPestanya();
    if (n < 0 || static_cast<std::size_t>(n) >= b.size() || !b[static_cast<std::size_t>(n)])
        return std::nullopt;
    return PuntoLibre(j_, p_, *b[static_cast<std::size_t>(n)], Ancho(), Alto());
}

std::optional<Punto> Sonda::Contacto(const std::string& id) const {
    auto i = Id(id);
    if (!i) return std::nullopt;
    const auto& c = j_.movil().Contactos();
    const auto& filas = j_.movil().FilasContactos();
    // Contacts and their rows are parallel lists, so index k must stay inside both.
    for (std::size_t k = 0; k < c.size() && k < filas.size(); ++k)
        if (c[k].IDnpc == *i && filas[k]) return PuntoLibre(j_, p_, *filas[k], Ancho(), Alto());
    return std::nullopt;
}

std::optional<Punto> Sonda::BotonPista() const {
    const auto& b = j_.movil().BotonProxPista();
    if (!b) return std::nullopt;
    return PuntoLibre(j_, p_, *b, Ancho(), Alto());
}

std::string Sonda::QuePreguntas() const {
    std::string s;
    for (const auto& i : j_.dialogos().lista().Items()) s += " " + std::to_string(i.indice);
    return s;
}

// Asks the game's rules, not the panel, so the answer does not depend on an item image being there
// to tap, as Item's does.
bool Sonda::Tiene(const std::string& id) const {
    auto i = Id(id);
    return i && j_.verbos().ExisteObjetoInventario(*i);
}

// An unknown name answers false, just like an event that has not happened, so a misspelt name
// looks like an unmet condition.
bool Sonda::Evento(const std::string& id) const {
    auto i = Id(id);
    return i && j_.verbos().GetEstadoEvento(*i, false);
}

// 0 stands for no conversation.
int Sonda::ConversacionActual() const {
    return j_.dialogos().IDdiagActual().value_or(0);
}

float Sonda::Ancho() const {
    return static_cast<float>(p_.device->screenWidth());
}

float Sonda::Alto() const {
    return static_cast<float>(p_.device->screenHeight());
}

}  // namespace playtest

/*
 * Plays the game without a screen or sound, in simulated time. Juega lets the game settle, then
 * sends each move through Uno, which has Haz turn it into taps, drags and keys on the host and
 * then has Asienta run the game until it wants a decision again. Time passes only in Avanza, which
 * also notes scenes, conversations and overlapping music after each frame. The probe tells where
 * to tap and what state the game is in. Failures travel up as false, with the text left in fallo_.
 */
#include "probador.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "core/ids.h"

namespace playtest {
namespace {

using aventura::INF_OBJ;

// How long the game may run without wanting a decision before the move counts as stuck.
constexpr double kPaciencia = 240000;
// A conversation line or a comic bubble yields to a tap once it has shown this long.
constexpr double kEntreToques = 1100;
// Walking towards an object that is off screen: at most this many steps.
constexpr int kPasosHaciaObjeto = 6;
constexpr double kPasoMs = plat::kFrameMs;
// The game counts as settled once it has wanted a decision for this long without a change: a
// script often turns touch back on and follows up a second later (a call, a remark).
constexpr double kQuieto = 1200;
// An action menu pops in, and an item's menu or a phone tab answers, within this time.
constexpr double kMenuMs = 450;

}  // namespace

// PLAYTEST_TRACE only has to be set, even to nothing. PLAYTEST_COMIC_SHOTS holds the folder for
// the comic pictures, and an empty one means none are taken.
Probador::Probador(Ajustes a) : a_(std::move(a)), traza_(std::getenv("PLAYTEST_TRACE") != nullptr) {
    if (const char* d = std::getenv("PLAYTEST_COMIC_SHOTS")) fotosComic_ = d;
    Arranca();
}

Probador::~Probador() {
    Pierde();
}

void Probador::Arranca() {
    plat::HostOptions o;
    o.width = a_.ancho;
    o.height = a_.alto;
    o.headless = true;
    o.silent = true;
    o.seed = a_.semilla;
    o.language = a_.idioma;
    o.dataFolder = a_.carpetaDatos;
    if (!a_.recursos.empty()) o.resourceFolder = a_.recursos;
    host_ = plat::newHost(o);
    auto& audio = host_->platform().audio;
    // The platform's audio is wrapped and put back before the game is built, so music started
    // during construction is noted too. The platform owns the wrapper from then on; escucha_ only
    // borrows it.
    auto escucha = std::make_unique<Escucha>(std::move(audio));
    escucha_ = escucha.get();
    audio = std::move(escucha);
    juego_ = std::make_unique<aventura::Juego>(
        host_->platform(), aventura::Juego::Opciones{.provocaFalloGuardado = a_.provocaFalloGuardado});
    // The set of scripts, like the scenes and conversations, is not cleared by Pierde, so the
    // summary covers the whole run across restarts.
    juego_->combinaciones().SetObservador([this](int n) { guiones_.insert(n); });
    sonda_ = std::make_unique<Sonda>(*juego_, host_->platform());
}

// Releases users before what they use: the probe was built on the game and the platform, and the
// game on the platform, which belongs to the host. escucha_ points into that platform, so it is
// cleared along with it.
void Probador::Pierde() {
    sonda_.reset();
    juego_.reset();
    escucha_ = nullptr;
    host_.reset();
}

// Runs whole frames, so the time is rounded up: any ms above zero gives at least one frame, and
// zero or less gives none.
void Probador::Avanza(double ms) {
    for (double t = 0; t < ms; t += kPasoMs) {
        host_->advance(kPasoMs);
        Anota();
        if (alAvanzar_) alAvanzar_();
    }
}

void Probador::Anota() {
    const auto e = sonda_->Escena();
    if (!e.empty()) escenas_.insert(e);
    if (int c = sonda_->ConversacionActual(); c > 0) conversaciones_.insert(c);
    const auto pistas = escucha_->PistasSonando();
    // Streams that are fading out are not in the list, so a cross-fade does not count as an
    // overlap.
    if (pistas.size() > 1) {
        std::string juntas;
        for (const auto& p : pistas) juntas += (juntas.empty() ? "" : " + ") + p;
        // Each combination is kept once, with the place where it was first heard. The names are
        // joined in channel order, so the same two tracks on swapped channels make a second entry.
        if (!solapes_.contains(juntas)) {
            std::ostringstream donde;
            donde << "scene " << e;
            if (actual_) donde << ", " << actual_->archivo << ":" << actual_->linea << ": " << actual_->texto;
            solapes_[juntas] = donde.str();
        }
    }
}

// Asked once the moves are through: an overlap does not stop the file midway, but it still fails
// the run.
bool Probador::SinSolapes() {
    if (solapes_.empty()) return true;
    std::ostringstream s;
    s << "music tracks that went on playing together:";
    for (const auto& [pistas, donde] : solapes_) s << "\n  " << pistas << " (" << donde << ")";
    actual_ = nullptr;
    fallo_ = s.str();
    return false;
}

// Sends the touch pair and the tap with no frame between them, then runs one frame. Callers that
// expect a menu have to wait kMenuMs on top of that.
void Probador::Toca(Punto p) {
    host_->touch(p.x, p.y, plat::Phase::Began);
    host_->touch(p.x, p.y, plat::Phase::Ended);
    host_->tap(p.x, p.y);
    Avanza(kPasoMs);
}

// Starts at step 1, since the finger is already at the first point, and reaches the second at step
// 12, where f is 1. It neither presses nor lifts, so a caller can chain several stretches into one
// drag, as the drop move does.
void Probador::Mueve(Punto desde, Punto hasta) {
    constexpr int kTramos = 12;
    for (int i = 1; i <= kTramos; ++i) {
        const float f = static_cast<float>(i) / kTramos;
        host_->touch(desde.x + (hasta.x - desde.x) * f, desde.y + (hasta.y - desde.y) * f,
                     plat::Phase::Moved);
        Avanza(kPasoMs);
    }
}

void Probador::Arrastra(Punto desde, Punto hasta) {
    host_->touch(desde.x, desde.y, plat::Phase::Began);
    Avanza(kPasoMs);
    Mueve(desde, hasta);
    host_->touch(hasta.x, hasta.y, plat::Phase::Ended);
    Avanza(kPasoMs);
}

// Serves both call and hint, reaching the phone through the inventory and its use icon. The held
// phone may go by either of two item names; the first wins when it is held. A call returns with
// the call still running, for Asienta to see through, while a hint closes the phone again before
// it returns.
bool Probador::Telefono(const Movimiento& m) {
    const char* cual = sonda_->Tiene("MOVIL") ? "MOVIL" : "MOVIL_SINSONAR";
    if (!sonda_->PuedeLlamar()) return Falla("a phone held");
    if (!AbreInventario()) return false;
    auto item = sonda_->Item(cual);
    if (!item) return Falla(std::string("the held phone ") + cual);
    Toca(*item);
    Avanza(kMenuMs);
    auto icono = sonda_->Icono(INF_OBJ::USAR);
    if (!icono) return Falla("the use icon on the phone");
    Toca(*icono);
    // Goes on as soon as the phone is open and gives up after 5000 ms of game time. The test after
    // the loop tells the two apart.
    for (double t = 0; t < 5000 && !sonda_->MovilAbierto(); t += kPasoMs) Avanza(kPasoMs);
    if (!sonda_->MovilAbierto()) return Falla("the phone to open");
    if (m.tipo == Tipo::Llamar) {
        auto tab = sonda_->PestanyaMovil(0);
        if (!tab) return Falla("the phone's contacts tab");
        Toca(*tab);
        Avanza(kMenuMs);
        auto c = sonda_->Contacto(m.a);
        if (!c) return Falla("the contact " + m.a + " in the phone");
        Toca(*c);
        Avanza(kPasoMs);
        return juego_->movil().IsEnLlamada() || Falla("a call to " + m.a + ", whose contact turned it down");
    }
    auto tab = sonda_->PestanyaMovil(1);
    if (!tab) return Falla("the phone's hints tab");
    Toca(*tab);
    Avanza(kMenuMs);
    auto b = sonda_->BotonPista();
    if (!b) return Falla("the phone's next-hint button");
    Toca(*b);
    Avanza(1000);
    host_->key(plat::Key::Back);
    for (double t = 0; t < 5000 && juego_->movil().IsAbierto(); t += kPasoMs) Avanza(kPasoMs);
    return !juego_->movil().IsAbierto() || Falla("the phone to close");
}

// Returns false in every case, so callers can write a condition followed by || Falla(...), and the
// message is built only when the condition does not hold. It asks the probe what the game was
// doing, so it needs a running game.
bool Probador::Falla(const std::string& porque) {
    std::ostringstream s;
    if (actual_) s << actual_->archivo << ":" << actual_->linea << ": " << actual_->texto << "\n";
    s << "  waited for: " << porque << "\n  the game was: " << sonda_->Haciendo();
    fallo_ = s.str();
    // PLAYTEST_SHOT names a picture of the screen at the failure.
    if (const char* foto = std::getenv("PLAYTEST_SHOT")) host_->savePNG(foto);
    return false;
}

// Runs the game until it has wanted a decision for kQuieto without a break, tapping away comics,
// vote requests, notices and dialogue lines on the way. Questions, the map, the main menu and a
// scene that takes touches are left for the next move. The text passed in is used only in the
// failure message.
bool Probador::Asienta(const char* esperando) {
    // One full interval in the past, so the first tap can go out at once.
    double ultimoToque = -kEntreToques;
    double quieto = 0;
    for (double t = 0; t < kPaciencia; t += kPasoMs) {
        auto& s = *sonda_;
        // A scene does not count as waiting while a comic lies over it, so the comic gets tapped
        // through below.
        const bool decide = s.PreguntasVisibles() || s.MapaAbierto() || s.MenuPrincipalListo() ||
                            (s.EscenaTomaToques() && !s.ComicAbierto());
        if (decide) {
            if (quieto >= kQuieto) return true;
            quieto += kPasoMs;
            Avanza(kPasoMs);
            continue;
        }
        // One busy frame starts the count again: after 1100 ms of calm, a call coming in means
        // another full 1200 ms to wait.
        quieto = 0;
        if (t - ultimoToque >= kEntreToques) {
            std::optional<Punto> p;
            if (s.ComicAbierto()) {
                p = s.SiguienteComic();
                // Taken before the tap, while the bubble is still on screen.
                if (p && !fotosComic_.empty()) FotoComic();
            } else if (s.PreguntaVotar())
                p = s.NoVotar();
            else if (s.VentanaConOk())
                p = s.OkVentana();
            else if (s.LineaDeDialogo())
                p = Punto{a_.ancho / 2.0f, a_.alto / 2.0f};
            if (p) {
                Toca(*p);
                ultimoToque = t;
                // Toca has already run this round's frame, so the one below is skipped to keep t
                // in step with the game's time.
                continue;
            }
        }
        Avanza(kPasoMs);
    }
    return Falla(std::string("the game to settle after ") + esperando);
}

void Probador::FotoComic() {
    // Named by comic and by tap within the run, so a contact sheet reads in story order.
    char nombre[64];
    // The count runs on across comics: if the fifth picture of the run is of comic 3, it is named
    // comic03_0005.png.
    std::snprintf(nombre, sizeof nombre, "/comic%02d_%04d.png", juego_->comic().ComicActual(),
                  ++fotosComicHechas_);
    if (host_->savePNG(fotosComic_ + nombre)) return;
    // A folder that cannot be written to would otherwise leave the run looking as if it had shot.
    std::cerr << "PLAYTEST_COMIC_SHOTS: cannot write " << fotosComic_ << nombre << "; no more comic shots\n";
    // Asienta takes no pictures while this is empty, so the warning appears only once.
    fotosComic_.clear();
}

// The mirror of AbreInventario: drags the handle left by the panel's width, then waits out the
// slide with 100 ms to spare. A closed panel counts as success.
bool Probador::CierraInventario() {
    if (!sonda_->InventarioAbierto()) return true;
    auto asa = sonda_->AsaInventario();
    if (!asa) return Falla("the inventory handle, to close it");
    Arrastra(*asa, {asa->x - juego_->inventario().AnchoFondo(), asa->y});
    Avanza(aventura::InventarioPanel::kMsDeslizar + 100);
    return !sonda_->InventarioAbierto() || Falla("the inventory to close");
}

// Gets the object to where it can be tapped, walking if needed. Each pass looks before it walks,
// so an object already in view costs no step. A blocked object, or one that is not in the scene,
// fails at once; one with no point to walk to ends in the last message, which tells what covers
// it. On true, Objeto has a point for this name.
bool Probador::TraeAVista(const std::string& nombre, const char* que) {
    if (!CierraInventario()) return false;
    for (int paso = 0; paso <= kPasosHaciaObjeto; ++paso) {
        if (sonda_->Objeto(nombre)) return true;
        if (sonda_->Bloqueado(nombre)) return Falla(std::string(que) + ": " + nombre + " is blocked");
        auto x = sonda_->ObjetoEscenaX(nombre);
        if (!x) return Falla(std::string(que) + ": no object " + nombre + " in scene " + sonda_->Escena());
        auto nodo = sonda_->NodoHacia(*x);
        if (!nodo) break;
        Toca(*nodo);
        if (!Asienta("a walk towards the object")) return false;
    }
    return Falla(std::string(que) + ": " + nombre + " never came uncovered into view (" +
                 sonda_->QueCubre(nombre) + ")");
}

bool Probador::TocaObjeto(const std::string& nombre, const char* que) {
    if (!TraeAVista(nombre, que)) return false;
    // No frame has run since TraeAVista found the object, so the point is still there to
    // dereference.
    Toca(*sonda_->Objeto(nombre));
    return true;
}

// Takes two taps, one on the object and one on the icon, with the menu's pop-in time between them.
// It does not wait for the action itself; that is left to Uno.
bool Probador::AccionSobre(const std::string& nombre, INF_OBJ accion) {
    if (!TocaObjeto(nombre, "its action menu")) return false;
    Avanza(kMenuMs);
    auto icono = sonda_->Icono(accion);
    if (!icono) return Falla("an icon of that action on " + nombre);
    Toca(*icono);
    return true;
}

bool Probador::AbreInventario() {
    if (sonda_->InventarioAbierto()) return true;
    auto asa = sonda_->AsaInventario();
    if (!asa) return Falla("the inventory handle");
    // The panel follows the finger out of the left edge.
    Arrastra(*asa, {asa->x + juego_->inventario().AnchoFondo(), asa->y});
    Avanza(aventura::InventarioPanel::kMsDeslizar + 100);
    return sonda_->InventarioAbierto() || Falla("the inventory to open");
}

// Carries out one move without waiting for its consequences. The expect moves read the state as it
// stands and let no time pass. Each false has gone through Falla, here or in a helper, so fallo_
// is set.
bool Probador::Haz(const Movimiento& m) {
    switch (m.tipo) {
        case Tipo::NuevaPartida:
        case Tipo::Continuar: {
            auto b = sonda_->BotonMenu(m.tipo == Tipo::NuevaPartida ? "new-game" : "continue");
            if (!b) return Falla("the main menu's button");
            Toca(*b);
            // A saved game makes the menu ask first; the question slides in and then takes taps.
            for (double t = 0; t < 3000; t += kPasoMs) {
                Avanza(kPasoMs);
                // When no question opens, the loop runs out its 3000 ms and the move still
                // succeeds.
                if (!juego_->ventanas().IsAbierto()) continue;
                Avanza(aventura::VentanasMenu::kDeslizaMs + 300);
                auto si = sonda_->BotonMenu("yes");
                if (!si) return Falla("the Yes of the new game's question");
                Toca(*si);
                break;
            }
            return true;
        }
        case Tipo::Reinicia:
            // The old game goes first, so two never share the data folder. The settings stay the
            // same, and what was saved there is found again.
            Pierde();
            Arranca();
            return true;
        case Tipo::Mirar:
            return AccionSobre(m.a, INF_OBJ::MIRAR);
        case Tipo::Coger:
            return AccionSobre(m.a, INF_OBJ::COGER);
        case Tipo::Usar:
            return AccionSobre(m.a, INF_OBJ::USAR);
        case Tipo::Hablar:
            return AccionSobre(m.a, INF_OBJ::HABLAR);
        case Tipo::Ir: {
            if (!TocaObjeto(m.a, "the way out")) return false;
            Avanza(kMenuMs);
            // An exit walks at once; a door or the metro's way in asks for its icon.
            if (!sonda_->MenuAccionesAbierto()) return true;
            if (auto icono = sonda_->Icono(INF_OBJ::ABRIR_CERRAR))
                Toca(*icono);
            else if (auto mapa = sonda_->IconoMapa())
                Toca(*mapa);
            else
                return Falla("a door's icon or a way out on " + m.a);
            return true;
        }
        case Tipo::ItemMirar:
        case Tipo::ItemUsar: {
            if (!AbreInventario()) return false;
            auto item = sonda_->Item(m.a);
            if (!item) return Falla("the held item " + m.a);
            Toca(*item);
            Avanza(kMenuMs);
            auto icono = sonda_->Icono(m.tipo == Tipo::ItemMirar ? INF_OBJ::MIRAR : INF_OBJ::USAR);
            if (!icono) return Falla("an icon on the item " + m.a);
            Toca(*icono);
            return true;
        }
        case Tipo::Soltar: {
            // Has to come before the inventory opens: it closes the panel and may walk, which
            // would put the item out of reach again.
            if (!TraeAVista(m.b, "a drop")) return false;
            if (!AbreInventario()) return false;
            auto item = sonda_->Item(m.a);
            if (!item) return Falla("the held item " + m.a);
            // The panel slides away once the item has left it; the target is aimed at after.
            host_->touch(item->x, item->y, plat::Phase::Began);
            Avanza(kPasoMs);
            Punto aqui = *item;
            // Past the panel's right edge, where the panel slides away.
            const float borde = juego_->inventario().AnchoFondo();
            // On a screen 1000 wide with a panel of 300, this is the larger of 600 and 350, so
            // 600. A panel of 700 gives 750. The outer limit, here 998, keeps the finger on the
            // screen.
            const Punto fuera{std::min(a_.ancho - 2.0f, std::max(a_.ancho * 0.6f, borde + a_.ancho * 0.05f)),
                              a_.alto * 0.5f};
            Mueve(aqui, fuera);
            Avanza(aventura::InventarioPanel::kMsDeslizar + 200);
            auto destino = sonda_->PuntoSoltar(m.b);
            if (!destino) {
                // Lifts the finger before failing, so no touch stays held down.
                host_->touch(fuera.x, fuera.y, plat::Phase::Ended);
                Avanza(kPasoMs);
                return Falla(m.b + " uncovered in view to drop on");
            }
            Mueve(fuera, *destino);
            host_->touch(destino->x, destino->y, plat::Phase::Ended);
            Avanza(kPasoMs);
            return true;
        }
        case Tipo::Combinar: {
            if (!AbreInventario()) return false;
            auto a = sonda_->Item(m.a);
            auto b = sonda_->Item(m.b);
            if (!a || !b) return Falla("both held items " + m.a + " and " + m.b);
            Arrastra(*a, *b);
            return true;
        }
        case Tipo::Preguntar: {
            // A long list scrolls: drag it until the question is on screen.
            for (int i = 0; i < 8 && !sonda_->Pregunta(m.n); ++i) {
                auto y = sonda_->PreguntaY(m.n);
                // No position means the question is not in the list at all, so dragging would not
                // help.
                if (!y) break;
                const Punto desde{a_.ancho / 2.0f, a_.alto * 0.85f};
                // Drags by the distance between the question and 85% of the height, limited to 30%
                // either way. On a screen 1000 high, a question at 1400 gives 850 - 1400 = -550,
                // cut to -300, so the finger goes from 850 up to 550 and the next round measures
                // again.
                const float dy = std::clamp(a_.alto * 0.85f - *y, -a_.alto * 0.3f, a_.alto * 0.3f);
                Arrastra(desde, {desde.x, desde.y + dy});
                Avanza(500);
            }
            auto p = sonda_->Pregunta(m.n);
            if (!p)
                return Falla("question " + std::to_string(m.n) + " in the list (it holds" +
                             sonda_->QuePreguntas() + ")");
            Toca(*p);
            return true;
        }
        case Tipo::Llamar:
        case Tipo::Pista:
            return Telefono(m);
        case Tipo::Metro: {
            auto p = sonda_->ParadaMetro(m.a);
            if (!p) return Falla("the metro stop " + m.a);
            Toca(*p);
            return true;
        }
        case Tipo::Toque:
            Toca({m.x, m.y});
            return true;
        case Tipo::Atras:
            host_->key(plat::Key::Back);
            Avanza(kPasoMs);
            return true;
        case Tipo::Espera:
            Avanza(m.n);
            return true;
        case Tipo::Foto:
            return host_->savePNG(m.a) || Falla("the picture to be written to " + m.a);
        case Tipo::EsperaEscena:
            return sonda_->Escena() == m.a || Falla("scene " + m.a);
        case Tipo::EsperaTiene:
            return sonda_->Tiene(m.a) || Falla("the item " + m.a + " held");
        case Tipo::EsperaFalta:
            return !sonda_->Tiene(m.a) || Falla("the item " + m.a + " not held");
        case Tipo::EsperaEvento:
            return sonda_->Evento(m.a) || Falla("event " + m.a + " set");
        case Tipo::EsperaMenu:
            return sonda_->MenuPrincipalListo() || Falla("the main menu");
    }
    // Each Tipo has a case that returns, so this is reached only by a value added to the enum
    // without one here.
    return Falla("a move it knows");
}

// Stops at the first move that fails. An empty list still checks that the game starts and settles.
bool Probador::Juega(const std::vector<Movimiento>& movimientos) {
    if (!Inicia()) return false;
    for (const auto& m : movimientos)
        if (!Uno(m)) return false;
    return SinSolapes();
}

bool Probador::Inicia() {
    return Asienta("the start");
}

bool Probador::Uno(const Movimiento& m) {
    // Lets Falla and Anota name the line being played. It is only a pointer, so the move must
    // outlive the call.
    actual_ = &m;
    ++movimientos_;
    if (!Haz(m)) return false;
    // Depends on the order of the enum: EsperaEscena and all that follows it are checks, so a new
    // type that acts on the game has to be declared before it. Checks and pictures look at the
    // moment as it is and do not settle afterwards, but a plain wait does.
    const bool comprueba = m.tipo >= Tipo::EsperaEscena || m.tipo == Tipo::Foto;
    if (!m.ahora && !comprueba && !Asienta("that move")) return false;
    if (traza_) {
        std::cerr << m.linea << ": " << m.texto << "\n    " << sonda_->Haciendo() << "\n";
        for (const auto& l : juego_->log().Lineas()) std::cerr << "      | " << l << "\n";
        // Emptied after printing, so the next move's trace shows only new lines.
        juego_->log().Limpia();
    }
    actual_ = nullptr;
    return true;
}

// Throws random input at the game. Rolls 0 to 69 tap, 70 to 84 drag, 85 to 91 press back, and 92
// to 99 wait for up to 2999 ms. The first point is drawn in each round, even when the roll does
// not use it. Nothing is checked, so it returns true; an exception from the game still reaches
// main.
bool Probador::Azar(int cuantos) {
    auto& dado = *host_->platform().device;
    for (int i = 0; i < cuantos; ++i) {
        const auto r = dado.random() % 100;
        const float x = static_cast<float>(dado.random() % static_cast<std::uint32_t>(a_.ancho));
        const float y = static_cast<float>(dado.random() % static_cast<std::uint32_t>(a_.alto));
        if (r < 70) {
            Toca({x, y});
        } else if (r < 85) {
            const float x2 = static_cast<float>(dado.random() % static_cast<std::uint32_t>(a_.ancho));
            const float y2 = static_cast<float>(dado.random() % static_cast<std::uint32_t>(a_.alto));
            Arrastra({x, y}, {x2, y2});
        } else if (r < 92) {
            host_->key(plat::Key::Back);
            Avanza(kPasoMs);
        } else {
            Avanza(static_cast<double>(dado.random() % 3000));
        }
    }
    return true;
}

// Moves are counted in Uno, so checks and waits are included and random input is not.
std::string Probador::Resumen() const {
    std::ostringstream s;
    s << movimientos_ << " moves, " << escenas_.size() << " scenes, " << conversaciones_.size()
      << " conversations, " << guiones_.size() << " scripts";
    return s.str();
}

}  // namespace playtest

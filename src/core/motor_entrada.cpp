// The four global handlers: every frame walks the player and scrolls the camera after him, a
// tap becomes a walk or an action, the back key means what the screen in front says, and the
// system events close the save and pause the music.
#include <cmath>

#include "core/camara.h"
#include "core/efecto_pulsado.h"
#include "core/efectos_escenario.h"
#include "core/estado_mem.h"
#include "core/fundidos.h"
#include "core/motor.h"
#include "core/otros_personajes.h"
#include "core/personaje.h"
#include "core/registro.h"
#include "core/ruta.h"
#include "core/sounds.h"

namespace aventura {

Motor::Motor(const Constantes& constantes, ModulosMotor m) : c_(constantes), m_(std::move(m)) {
    // Until the first build every touch test answers "off".
    nivel_.cargado = false;
}

// The listeners capture this, so they must go before the object does. The platform is reached
// through its pointer here and therefore has to outlive the engine.
Motor::~Motor() {
    auto& st = m_.plataforma->stage;
    st.removeListener(oyenteTecla_);
    st.removeListener(oyenteSistema_);
    st.removeListener(oyenteFrame_);
    st.removeListener(oyenteToque_);
    st.removeListener(oyenteGuardado_);
}

void Motor::Log(std::string_view linea) {
    m_.log->Linea(linea);
}

// Restarting the clock baseline keeps the time spent on start-up out of the first frame's step.
void Motor::PreparaEstado() {
    baseReloj_ = m_.plataforma->clock.now();
    nivel_ = Nivel{};
    nivel_.cargado = false;
    bbddCerrada_ = false;
    hackPoli_ = false;
}

// Meant to be called once: a second call would overwrite the handles, and those are what the
// destructor uses to remove the listeners.
void Motor::RegistraManejadores() {
    auto& st = m_.plataforma->stage;
    oyenteTecla_ = st.addKeyListener([this](const plat::KeyEvent& e) { return onKey(e); });
    oyenteSistema_ = st.addSystemListener([this](const plat::SystemEvent& e) { onSystem(e); });
    oyenteFrame_ = st.addFrameListener([this](double ahora) { onEnterFrame(ahora); });
    oyenteToque_ =
        st.addTapListener([this](const plat::TapEvent& e) { return Tocar(e.x, e.y, false, false); });
    // Registered last, so that it runs after every other frame handler of the start-up; the
    // timers and tweens of a tick fire before the frame handlers, and input arrives between ticks.
    oyenteGuardado_ = st.addFrameListener([this](double) { ConfirmaGuardado(); });
}

// The cheap tests come first, so the question of control is asked only when an open store has
// something pending.
void Motor::ConfirmaGuardado() {
    if (!bbddCerrada_ && m_.estado->HayCambiosPendientes() && JugadorTieneControl()) m_.estado->Confirma();
}

// The first three tests grant control even with no playable scene behind them. The question list
// has to be tested before ExisteDialogo, which would otherwise refuse control if a conversation is
// still open under the questions.
bool Motor::JugadorTieneControl() const {
    const auto& s3 = m_.servicios;
    if (s3.menu && s3.menu->ExisteMenuPrincipal() && s3.menu->IsMenuTouchHabilitado()) return true;
    if (s3.dialogos && s3.dialogos->IsPreguntasMostrandose()) return true;
    if (s3.mapa && s3.mapa->Abierto()) return true;
    // Otherwise only a scene that takes taps, with nothing under way in front of it.
    if (!IsTouchJuegoHabilitado() || !personajeCreado_ || accionPendiente_) return false;
    if (m_.paneles && m_.paneles->IsActivo()) return false;
    if (s3.comic && s3.comic->IsComicAbierto()) return false;
    if (s3.menuSecundario && s3.menuSecundario->IsAbierto()) return false;
    if (s3.dialogos && s3.dialogos->ExisteDialogo()) return false;
    if (s3.movil && s3.movil->IsAbierto()) return false;
    // Standing is not enough: a running animation or a route still set also counts as something
    // under way.
    const auto& pj = *m_.personaje;
    return pj.IsPjParado() && !pj.IsAnimEnMarcha() && !pj.getRutaActual();
}

void Motor::HabilitaTouchInventario(bool habilitar) {
    if (m_.servicios.inventario) m_.servicios.inventario->HabilitaTouch(habilitar);
}

void Motor::SalirJuego() {
    Log("\nINFO: Peticion de usuario para salir del juego. Cerrando la BBDD.\n");
    // The commit has to precede Cierra. The flag set afterwards stops the frame handler from
    // committing to a closed store and sends a later Exit event down its already-closed branch.
    ConfirmaGuardado();
    if (!bbddCerrada_) m_.estado->Cierra();
    bbddCerrada_ = true;
    m_.plataforma->device->requestExit();
}

void Motor::onEnterFrame(double ahoraMs) {
    const double dt = ahoraMs - baseReloj_;
    // The baseline moves on even in frames that return early below. After two seconds with touch
    // off, at 16 ms a frame, the first walking step gets 16 ms and not 2000.
    baseReloj_ = ahoraMs;
    if (!IsTouchJuegoHabilitado() && !nivel_.isSecuenciaIngame) return;
    auto& pj = *m_.personaje;
    if (accionPendiente_) {
        // Cleared before the call, so that a request made during AccionObjeto survives to the next
        // frame. The action takes up this frame and no walking is done in it.
        accionPendiente_ = false;
        pj.AccionObjeto();
        return;
    }
    if (!pj.getRutaActual()) return;

    // The walk runs first because the camera follows the x it returns. The scroll is then measured
    // as the change in the background's position: from -100 to -104 gives dx = -4, which is passed
    // on to whatever has to shift along with the background.
    const float x = pj.Movimiento(nivel_, dt);
    m_.camara->Transforma(x, c_.anchoPantalla, c_.altoPantalla, nivel_, &pj);
    const float s = m_.camara->escala();
    if (!antPropor_) antPropor_ = s;
    const float dx = m_.camara->fondoX() - antFondoX_;
    const float dy = m_.camara->fondoY() - antFondoY_;
    auto& s3 = m_.servicios;
    if (dx != 0 || dy != 0) {
        if (s3.objetos) s3.objetos->onScroll(s, dx, dy);
        m_.efectos->onScroll(dx, dy);
        m_.npcs->onScroll(dx, dy);
        if (s3.contextual && !(s3.inventario && s3.inventario->IsInventarioAbierto()))
            s3.contextual->PosicionaMenuEnPantalla(dx);
        if (m_.pulsado) m_.pulsado->Scroll(dx, dy, s);
    }
    // PostCargarNivel sets the same baseline after a build, so the jump to a new scene's start is
    // not taken for scrolling.
    antFondoX_ = m_.camara->fondoX();
    antFondoY_ = m_.camara->fondoY();
    antPropor_ = s;
    // Outside the scroll test on purpose of position: the player can move while the background
    // stays still.
    if (s3.dialogos) s3.dialogos->onScrollBocadillo(pj.getInfoAnimActual());
}

// A tap passes a series of gates, then picks a destination node, then becomes a route or an
// action. Each path returns true, whether or not anyone moves.
bool Motor::Tocar(float x, float y, bool forzado, bool haciaObjeto) {
    auto& s3 = m_.servicios;
    auto& pj = *m_.personaje;
    const bool inventarioAbierto = s3.inventario && s3.inventario->IsInventarioAbierto();

    // This comes before the forzado test, so with the inventory open even a forced tap outside it
    // only closes it.
    if (inventarioAbierto && !s3.inventario->isTocandoInventario(x, y) &&
        !(s3.contextual && s3.contextual->IsPulsandoAccionObjInventario())) {
        if (s3.contextual) s3.contextual->Ocultar(false, true);
        s3.inventario->MuestraInventario(false);
        return true;
    }
    if (!personajeCreado_) return true;
    // forzado skips the touch, inventory and animation tests, but not the need for a player and a
    // grid.
    if (!(forzado || (IsTouchJuegoHabilitado() && !inventarioAbierto && !pj.IsAnimEnMarcha()))) return true;
    // A tap that reaches here outside a built scene (or on a scene without a grid) moves nothing.
    if (nivel_.pathNodes.empty()) return true;

    const float s = m_.camara->escala();
    if (s3.contextual) {
        // The pressed mark is read and then cleared, so it holds back the nearby objects for a
        // single tap.
        if (!s3.contextual->IsPulsado() && s3.objetos) s3.objetos->MuestraObjetosCercanos(s, x, y);
        s3.contextual->SetPulsado(false);
    } else if (s3.objetos) {
        s3.objetos->MuestraObjetosCercanos(s, x, y);
    }

    auto destino = getPathNode(m_.camara->nodosActual(), x, y, c_.anchoPantalla, c_.altoPantalla);
    NodoObj inicio = pj.getNodoActual();
    // A plain tap drops the object he was heading for, so he does not act on it when he arrives.
    // With haciaObjeto the object stays, and its node replaces the tapped one below.
    if (!haciaObjeto) pj.setObjetoActual(nullptr);
    ObjetoPtr objeto = pj.getObjetoActual();
    if (objeto) {
        destino = objeto->nodo;
    } else if (s3.contextual) {
        s3.contextual->Ocultar(false, true);
    }
    if (!destino) return true;

    const auto rutaActual = pj.getRutaActual();
    // While walking, the new route is planned from the front node of the current one. If that is B
    // and getValidRoute answers C, D, he is given B, C, D.
    if (rutaActual) inicio = rutaActual->front();
    Ruta ruta = getValidRoute(nivel_.pathNodes, inicio, *destino);
    if (rutaActual) {
        // He first finishes the step he is in.
        ruta.insert(ruta.begin(), rutaActual->front());
        pj.setRutaActual(ruta);
    }
    if (!ruta.empty()) {
        pj.preMovimiento(ruta);
    } else if (objeto) {
        // An empty route means that he is already there or that no way was found. He acts in the
        // first case; in the second the target is dropped so that it does not linger.
        if (pj.getNodoActual() == objeto->nodo)
            pj.AccionObjeto();
        else
            pj.setObjetoActual(nullptr);
    }
    return true;
}

// Screens are tested from the front backwards and the first one open takes the key. Only the press
// of Back is handled; other keys and its release return false.
bool Motor::onKey(const plat::KeyEvent& e) {
    if (e.key != plat::Key::Back || e.phase != plat::KeyPhase::Down) return false;
    auto& s3 = m_.servicios;
    if (s3.comic && s3.comic->IsComicAbierto()) {
        // Without a previous button the press is still consumed, so Back does not reach what lies
        // behind the comic.
        if (s3.comic->IsBotonPrevVisible()) s3.comic->CambiaVinyeta(-1);
        return true;
    }
    if (s3.dialogos && s3.dialogos->IsPreguntasMostrandose()) {
        s3.dialogos->BorraPreguntas(true);
        if (s3.movil && s3.movil->IsAbierto()) s3.movil->Destroy();
        if (hackPoli_) {
            m_.npcs->GiraNPC(IDs::POLI);
            hackPoli_ = false;
        }
        return true;
    }
    if (s3.movil && s3.movil->IsAbierto()) {
        // A press during the phone's animation is swallowed, so the closing is not started twice.
        if (!s3.movil->IsEnAnim()) s3.movil->PreDestroy();
        return true;
    }
    auto* ms = s3.menuSecundario;
    auto* menu = s3.menu;
    const bool ventanaAbierta = ms && ms->IsAbierto();
    const bool menuListo = menu && menu->ExisteMenuPrincipal() && menu->IsMenuTouchHabilitado();
    if (!ventanaAbierta && (IsTouchJuegoHabilitado() || menuListo)) {
        if (menuListo) {
            // Copied before PreDestroy, because the callback needs it without going back to the
            // menu being taken down.
            auto fondo = menu->fondo();
            menu->PreDestroy(
                [ms, fondo] {
                    if (ms) ms->VentanaConfirmar(true, fondo, false, false);
                },
                true, false);
        } else if (ms) {
            ms->CreaOpciones(true);
        }
        return true;
    }
    // Reached with a window open, or with neither scene nor menu taking touches. A continue button
    // takes precedence over the back one.
    if (ms && !ms->IsBotonBackBloqueado()) {
        if (ms->ExisteBotonContinuar())
            ms->PulsaBotonContinuar();
        else
            ms->PulsaBotonVolver();
    }
    return true;
}

void Motor::onSystem(const plat::SystemEvent& e) {
    switch (e.type) {
        case plat::SystemEventType::Exit:
            // The flag keeps Cierra from running twice when SalirJuego has already closed the
            // store.
            if (!bbddCerrada_) {
                ConfirmaGuardado();
                m_.estado->Cierra();
                bbddCerrada_ = true;
                Log("INFO: BBDD cerrada sin forzar");
            } else {
                Log("INFO: la BBDD ya estaba cerrada");
            }
            Log("INFO: Se ha salido del juego");
            break;
        case plat::SystemEventType::Suspend:
            m_.sonidos->PausaAllMusica();
            break;
        case plat::SystemEventType::Resume:
            Log("Resumiento juego: venimos de fuera de la aplicacion");
            m_.sonidos->ResumeAllMusica();
            break;
    }
}

}  // namespace aventura

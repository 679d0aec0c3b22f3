/*
 * Plays a conversation as a chain of steps: Muestra picks the record and sets up the portraits,
 * TrasInicial turns to the question list or straight to the first answer, and MuestraDialogoLineal
 * walks an answer line by line. Between texts the chain waits on a timer or a tap, whichever comes
 * first; MuestraTexto arms the timer and stores the step for the tap. Conversations end through
 * Destroy, which raises sesion_, so a step still waiting from an ended conversation finds its
 * captured value out of date and does nothing.
 */
#include "dialogue/dialogos.h"

#include <sstream>

#include "core/verbos.h"

namespace aventura {

dialogos::dialogos(plat::Platform& p, Verbos& v, Registro& log, float W, float H,
                   const std::string& carpetaTextos, TablaDialogos tabla)
    : p_(p),
      v_(v),
      log_(log),
      W_(W),
      H_(H),
      capa_([&p] {
          // The layer must exist before bocadillos_ and lista_, which are built on a reference to
          // it; the order of the members in the class ensures that.
          auto g = plat::newGroup();
          g->name = "dialogos";
          p.stage.root().insert(g);
          return g;
      }()),
      textos_(carpetaTextos, log),
      tabla_(std::move(tabla)),
      bocadillos_(p, log, *capa_, W, H, {.inventarioAbierto = [&v] { return v.IsInventarioAbierto(); }}),
      lista_(p, log, *capa_, W, H) {}

dialogos::~dialogos() {
    // The tap listener and the timer both call back through this, so they have to go before the
    // members do.
    p_.stage.removeListener(oyenteSalto_);
    p_.timers.cancel(anim_);
    lista_.Borra();
    if (ventanaDialogo_) ventanaDialogo_->removeSelf();
    capa_->removeSelf();
}

void dialogos::UpdateTiempoPalabra(int porcentaje) {
    velocidad_ = porcentaje;
    // MuestraTexto reads the speed when it sets its timer, so a text already on screen keeps the
    // time it was given.
    bocadillos_.tiempo().Update(porcentaje);
}

void dialogos::CreaBocadillo(const std::optional<std::string>& texto, float x, float y, float ancho,
                             float alto, bool esDialogo, bool forzarAvatar) {
    bocadillos_.CreaBocadillo(texto, x, y, ancho, alto, esDialogo, forzarAvatar);
}

void dialogos::onScrollBocadillo(const AnclaPJ& ancla) {
    bocadillos_.onScrollBocadillo(ancla);
}

std::string dialogos::RutaHablante(NPC npc) const {
    return npc == NPC::X ? bocadillos_.IdProta() : RutaAvatar(npc);
}

bool dialogos::HayTextoEnCurso() const {
    return p_.timers.pending(anim_) && static_cast<bool>(proxTexto_);
}

// An empty reaction counts as success and leaves resultado untouched. A reaction may call back
// into this object, and checking the current id alone would not be enough: with sesion_ at 4, a
// reaction that ends the conversation and starts number 7 leaves an id set but sesion_ at 5, so
// the caller is told to stop.
bool dialogos::Ejecuta(const Reaccion& r, std::optional<int>* resultado) {
    if (!r) return true;
    const unsigned antes = sesion_;
    const auto n = r(v_);
    if (resultado) *resultado = n;
    return sesion_ == antes && IDdiagActual_.has_value();
}

// --- Showing a conversation ------------------------------------------------------------------

void dialogos::MuestraPreguntas(int idDiag, bool crearVentana, Orientacion ladoPJ, const AnclaPJ& ancla,
                                bool desdeMovil, bool mantenerInventario) {
    // The engine hands over 0 when its caller named no conversation.
    const std::optional<int> pedido = idDiag >= 1 ? std::optional<int>(idDiag) : std::nullopt;
    Muestra(pedido, crearVentana, ladoPJ, ancla, desdeMovil, mantenerInventario);
}

void dialogos::Muestra(std::optional<int> idDiag, bool crearVentana, std::optional<Orientacion> ladoPJ,
                       std::optional<AnclaPJ> ancla, bool desdeMovil, bool mantenerInventario) {
    const std::optional<int> pedido = idDiag;
    if (idDiag) IDdiagActual_ = idDiag;
    // The two flags are only ever raised here and stay up until Destroy. Jumps inside a
    // conversation pass false, so one opened from the phone still closes the phone after a goto to
    // another record.
    if (desdeMovil) desdeMovil_ = true;
    if (mantenerInventario) mantenerInventario_ = true;
    const Dialogo* d = IDdiagActual_ ? tabla_.Busca(*IDdiagActual_) : nullptr;
    if (!d) {
        log_.Linea(
            "YQ_ERROR: no tengo ID de dialogo para mostrar o no has creado la conversacion que se intenta "
            "mostrar");
        log_.Linea("refIDdiag: " + (pedido ? std::to_string(*pedido) : std::string("nil")) +
                   "\tIDdiag: " + (IDdiagActual_ ? std::to_string(*IDdiagActual_) : std::string("nil")));
        // Nothing can be shown: end here, so the player is idle and touch comes back, rather than
        // leaving the game without touch behind a conversation that never appears.
        Destroy();
        return;
    }
    // The text of an earlier show must not fire its timer or its skip step into this one.
    QuitaTextoEnCurso();

    if (crearVentana) {
        if (!ventanaDialogo_) {
            ventanaDialogo_ = plat::newImage(VENTANA, W_, H_);
            ventanaDialogo_->name = "ventanaDialogo";
            ventanaDialogo_->x = W_ / 2;
            ventanaDialogo_->y = H_ / 2;
            capa_->insertAt(0, ventanaDialogo_);
        }
        // Later shows keep the same listener. With two of them one tap could skip two texts, since
        // the first skip sets saltoRapido_ and so lifts the wait for the next text.
        if (!oyenteSalto_)
            oyenteSalto_ =
                p_.stage.addTapListener([this](const plat::TapEvent& e) { return onTapSaltarTexto(e); });
    }
    if (ventanaDialogo_) ventanaDialogo_->alpha = 0;

    const std::string& prota = bocadillos_.IdProta();
    if (ladoPJ) bocadillos_.PosicionaAvatar(prota, *ladoPJ, ancla, desdeMovil);
    std::optional<Orientacion> ladoNPC = v_.GetDirContraria(bocadillos_.DireccionAvatar(prota));
    if (!ladoNPC) {
        log_.Linea("WARNING: direccion invalida (dialogos). Devolviendo por defecto IZQUIERDA para avatar");
        ladoNPC = Orientacion::IZQUIERDA;
    }
    std::vector<std::string> rutas;
    for (NPC n : d->avatares) rutas.push_back(RutaAvatar(n));
    // The other portraits stand at the protagonist's height when that is known.
    const auto pos = bocadillos_.GetPosAvatar(prota);
    bocadillos_.CreaAvatares(rutas, *ladoNPC, pos ? std::optional<float>(pos->y) : std::nullopt);

    if (!Ejecuta(d->accionInicial)) return;
    // The start script may have changed the table's locks, never the record itself.
    d = tabla_.Busca(*IDdiagActual_);

    if (d->inicial) {
        if (ventanaDialogo_) ventanaDialogo_->alpha = 0;
        bocadillos_.MuestraAvatar(RutaHablante(d->inicial->npc));
        // An opening line has no other language to fall back on.
        const auto texto = textos_.GetTexto(d->inicial->t, v_.GetIdiomaSeleccionado());
        if (!texto) {
            log_.Linea("ERROR: No tengo texto para mostrar!! (ConstruyeTexto)");
            TrasInicial();
            return;
        }
        const unsigned s = sesion_;
        MuestraTexto(
            *texto,
            [this, s] {
                if (s != sesion_) return;
                bocadillos_.BorrarBocadillo(false);
                // The tap has just raised saltoRapido_; lowering it makes the next text wait out
                // ESPERA_SALTO_MS again.
                saltoRapido_ = false;
                TrasInicial();
            },
            [this, s] {
                if (s != sesion_) return;
                bocadillos_.BorrarBocadillo(false);
                TrasInicial();
            });
        return;
    }
    TrasInicial();
}

// Goes on after the opening line, or at once when there is none. A record without questions plays
// answer 1 from its first line with salir set, so it ends after its last line.
void dialogos::TrasInicial() {
    if (!IDdiagActual_) return;
    const Dialogo* d = tabla_.Busca(*IDdiagActual_);
    if (!d) return;
    if (const auto& visible = bocadillos_.AvatarVisible()) bocadillos_.OcultaAvatar(*visible);
    QuitaTextoEnCurso();
    if (!d->pregunta) {
        MuestraDialogoLineal(1, 1, true);
        return;
    }
    ConstruyeLista(*d);
}

void dialogos::ConstruyeLista(const Dialogo& d) {
    std::vector<ItemPregunta> items;
    const Idioma idioma = v_.GetIdiomaSeleccionado();
    // Locked and textless questions are counted too, because the number also picks the answer.
    // With three questions and the second locked, the items carry 1 and 3, and choosing the lower
    // one plays respuesta[2].
    int indice = 0;
    for (const auto& q : *d.pregunta) {
        ++indice;
        if (q.bloqueado) continue;
        auto texto = textos_.GetTextoFrase(q.t, idioma);
        if (!texto) {
            log_.Linea("ERROR: No tengo texto para mostrar!! (ConstruyeTexto)");
            continue;
        }
        items.push_back({.texto = std::move(*texto),
                         .goto_ = q.goto_,
                         .reaccion = q.reaccion,
                         .salir = q.salir,
                         .indice = indice});
    }
    if (items.empty()) {
        // A list with nothing to choose could only be left with the back key; end instead.
        log_.Linea("ERROR: ninguna pregunta que mostrar, terminando la conversacion: " +
                   std::to_string(*IDdiagActual_));
        Destroy();
        return;
    }
    if (ventanaDialogo_) {
        ventanaDialogo_->alpha = 0;
        p_.tweens.to(ventanaDialogo_, {.alpha = 1.0f});
    }
    lista_.Construye(std::move(items), [this](const ItemPregunta& item) { PreguntaElegida(item); });
}

void dialogos::PreguntaElegida(const ItemPregunta& item) {
    if (!IDdiagActual_) return;
    if (ventanaDialogo_) {
        // The fade-in may still be running and would bring the window back.
        p_.tweens.cancelAll(ventanaDialogo_.get());
        ventanaDialogo_->alpha = 0;
    }
    BorraPreguntas(false);
    bocadillos_.MuestraAvatar(bocadillos_.IdProta());
    const unsigned s = sesion_;
    // The step holds its own copy of the item, since it runs long after this call has returned.
    auto paso = [this, s, item] {
        if (s != sesion_) return;
        bocadillos_.BorrarBocadillo(false);
        // A number returned by the reaction wins over goto_. With goto_ 12 and a reaction
        // returning 15, conversation 15 is shown; if it returns nothing, 12 is; with neither, the
        // answer of the same number starts at its first line.
        std::optional<int> salto = item.goto_;
        if (item.reaccion) {
            std::optional<int> n;
            if (!Ejecuta(item.reaccion, &n)) return;
            if (n) salto = n;
        }
        if (salto)
            Muestra(*salto, false, std::nullopt, std::nullopt, false, false);
        else
            MuestraDialogoLineal(item.indice, 1, item.salir);
    };
    // Only running out of time lowers saltoRapido_. After a tap it stays up, so a player can tap
    // quickly through several texts.
    MuestraTexto(item.texto, paso, [this, paso] {
        saltoRapido_ = false;
        paso();
    });
    inicioTexto_ = p_.clock.now();
}

// Both indices count from 1. An answer of two lines is entered with indiceFrase 1, 2 and then 3,
// which finds no line: salir then ends the conversation, otherwise the current one is shown again
// from its start, initial reaction and opening line included. An answer number out of range takes
// the same way out.
void dialogos::MuestraDialogoLineal(std::optional<int> indiceRespuesta, int indiceFrase, bool salir) {
    if (!indiceRespuesta) {
        log_.Linea("ERROR: No se a que respuesta pertenece el dialogo!!");
        return;
    }
    if (!IDdiagActual_) return;
    const Dialogo* d = tabla_.Busca(*IDdiagActual_);
    if (!d) return;
    const Linea* linea = nullptr;
    const int r = *indiceRespuesta;
    if (r >= 1 && static_cast<std::size_t>(r) <= d->respuesta.size()) {
        const auto& frase = d->respuesta[static_cast<std::size_t>(r - 1)].frase;
        if (indiceFrase >= 1 && static_cast<std::size_t>(indiceFrase) <= frase.size())
            linea = &frase[static_cast<std::size_t>(indiceFrase - 1)];
    }
    if (!linea) {
        if (salir)
            Destroy();
        else
            Muestra(std::nullopt, false, std::nullopt, std::nullopt, false, false);
        return;
    }

    // Set before the reaction runs, because the reaction may end the conversation and Destroy
    // reads this flag. Each line overwrites it, so the last line reached decides whether touch
    // comes back.
    noActivarListeners_ = linea->ignorarActivarListeners;
    // A reaction run before the line has its returned number ignored; only one run after the line
    // can redirect the conversation.
    if (!linea->lanza_reaccion_despues && !Ejecuta(linea->reaccion)) return;
    // Copies: a reaction may not touch the record, but the step outlives this call.
    const std::optional<int> salto = linea->goto_;
    const Reaccion despues = linea->lanza_reaccion_despues ? linea->reaccion : Reaccion{};
    const NPC hablante = linea->npc;
    const auto texto = textos_.GetTextoFrase(linea->t, v_.GetIdiomaSeleccionado());
    const unsigned s = sesion_;
    auto paso = [this, s, salto, despues, r, indiceFrase, salir] {
        if (s != sesion_) return;
        bocadillos_.BorrarBocadillo(false);
        std::optional<int> siguiente = salto;
        if (despues) {
            std::optional<int> n;
            if (!Ejecuta(despues, &n)) return;
            if (n) siguiente = n;
        }
        if (siguiente)
            Muestra(*siguiente, false, std::nullopt, std::nullopt, false, false);
        else
            MuestraDialogoLineal(r, indiceFrase + 1, salir);
    };
    bocadillos_.MuestraAvatar(RutaHablante(hablante));
    if (!texto) {
        // A line with nothing to say is passed over, so the conversation never waits on it.
        log_.Linea("ERROR: No tengo texto para mostrar!! (ConstruyeTexto)");
        // Running the step directly keeps the line's goto and late reaction in force.
        paso();
        return;
    }
    MuestraTexto(*texto, paso, [this, paso] {
        saltoRapido_ = false;
        paso();
    });
    inicioTexto_ = p_.clock.now();
}

// siguiente runs on a tap, alAgotarse when the time is up, never both. The speaker's portrait must
// already be showing, as the bubble takes its place and width from it.
void dialogos::MuestraTexto(const std::string& texto, Paso siguiente, Paso alAgotarse) {
    QuitaTextoEnCurso();
    const auto& visible = bocadillos_.AvatarVisible();
    const auto pos = visible ? bocadillos_.GetPosAvatar(*visible) : std::nullopt;
    // A speaker without a portrait has no box to stand by: the text then stands mid-screen.
    const PosAvatar caja = pos.value_or(PosAvatar{.x = W_ / 2, .y = H_ / 2});
    bocadillos_.CreaBocadillo(texto, caja.x, caja.y, caja.tamX, 0, true, false);
    const double tiempo = bocadillos_.tiempo().Get(texto);
    proxTexto_ = std::move(siguiente);
    anim_ = p_.timers.after(tiempo, [this, fin = std::move(alAgotarse)] {
        // Cleared before fin, which may show the next text and fill both members again; clearing
        // them afterwards would wipe out that text's timer and step.
        anim_ = {};
        proxTexto_ = nullptr;
        fin();
    });
}

// Drops the timer and the step but leaves the bubble on screen; removing that is up to the caller.
void dialogos::QuitaTextoEnCurso() {
    p_.timers.cancel(anim_);
    anim_ = {};
    proxTexto_ = nullptr;
}

bool dialogos::onTapSaltarTexto(const plat::TapEvent&) {
    if (!HayTextoEnCurso()) return false;
    // For a text started at 5000, a tap at 5800 gives 800 and is swallowed with a log line, while
    // one at 6200 gives 1200 and skips. With saltoRapido_ up, both skip.
    const double e = p_.clock.now() - inicioTexto_;
    if (saltoRapido_ || e > ESPERA_SALTO_MS) {
        // Moved out first, because the next line empties proxTexto_ and the step itself may store
        // a new one while it runs.
        Paso paso = std::move(proxTexto_);
        QuitaTextoEnCurso();
        // Raised before the step, which may lower it again, either after an opening line or
        // through Destroy.
        saltoRapido_ = true;
        paso();
        return true;
    }
    std::ostringstream l;
    l << "IGNORANDO TAP " << (saltoRapido_ ? "true" : "false") << " " << e;
    log_.Linea(l.str());
    return true;
}

// --- The list, locks, cancel and the end ------------------------------------------------------

void dialogos::BorraPreguntas(bool terminar) {
    lista_.Borra();
    if (terminar) Destroy();
}

// Changes the table, not a list already on screen; the lock shows the next time the list is built.
// The test for an index below 1 comes first, so a negative one is never converted to an unsigned
// size.
void dialogos::SetBloqueoPregunta(int idDiag, int indicePregunta, bool bloqueado) {
    Dialogo* d = tabla_.Busca(idDiag);
    if (!d || !d->pregunta || indicePregunta < 1 ||
        static_cast<std::size_t>(indicePregunta) > d->pregunta->size()) {
        log_.Linea("ERROR: IDdiag o indicePregunta invalidos para desbloquear pregunta!");
        return;
    }
    (*d->pregunta)[static_cast<std::size_t>(indicePregunta - 1)].bloqueado = bloqueado;
    log_.Linea(
        "INFO: bloqueo de pregunta seteado OK, bloqueo = " + std::string(bloqueado ? "true" : "false") +
        "\tIDdiag:" + std::to_string(idDiag) + "\tIndicepregunta:" + std::to_string(indicePregunta));
}

void dialogos::CancelaDialogoActual() {
    // Only a text on its timer can be cancelled; while the question list is up this does nothing.
    if (!IDdiagActual_ || !HayTextoEnCurso()) return;
    QuitaTextoEnCurso();
    bocadillos_.BorrarBocadillo(true);
    // Makes Destroy leave touch as it is.
    noActivarListeners_ = true;
    Destroy();
}

void dialogos::Destroy() {
    // Raised first, so that whatever the calls below set off already sees the conversation as
    // ended.
    ++sesion_;
    p_.stage.removeListener(oyenteSalto_);
    oyenteSalto_ = {};
    QuitaTextoEnCurso();
    saltoRapido_ = false;
    inicioTexto_ = 0;
    lista_.Borra();
    v_.ResumeAllAnim();
    bocadillos_.BorraAvataresNPC();
    bocadillos_.OcultaAvatar(bocadillos_.IdProta());
    if (ventanaDialogo_) {
        p_.tweens.cancelAll(ventanaDialogo_.get());
        ventanaDialogo_->removeSelf();
        ventanaDialogo_.reset();
    }
    if (!noActivarListeners_ && !mantenerInventario_) {
        v_.HabilitaTouchJuego(true);
        v_.HabilitaTouchInventario(true);
    }
    noActivarListeners_ = false;
    mantenerInventario_ = false;
    // The conversation still counts as current while the phone closes; the phone's own cancel
    // then finds no text on screen and leaves it alone.
    const bool cerrarMovil = desdeMovil_;
    desdeMovil_ = false;
    if (cerrarMovil) v_.DestroyMovil();
    IDdiagActual_.reset();
}

}  // namespace aventura

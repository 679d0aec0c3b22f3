// Carrying out the action chosen on the object the player has walked to.
#include <string>
#include <variant>

#include "core/personaje.h"
#include "core/registro.h"

namespace aventura {

namespace {

// Feeds the log line in AccionObjeto: an INF_OBJ is written as its number. The empty result would
// cover an object with no action, which AccionObjeto turns away before calling this.
std::string TextoAccion(const AccionSalida& a) {
    if (const auto* tipo = std::get_if<INF_OBJ>(&a)) return std::to_string(static_cast<int>(*tipo));
    if (std::holds_alternative<MuestraMapa>(a)) return "MuestraMapa";
    return "";
}

bool EsAccion(const AccionSalida& a, INF_OBJ tipo) {
    const auto* t = std::get_if<INF_OBJ>(&a);
    return t && *t == tipo;
}

}  // namespace

void Personaje::AccionObjeto() {
    if (!objetoActual_) {
        log_.Linea("ERROR: objetoactual nulo");
        return;
    }
    if (std::holds_alternative<std::monostate>(objetoActual_->accion)) {
        log_.Linea("ERROR: no se ha pasado ninguna accion!");
        return;
    }
    log_.Linea("Accion objeto lanzada!!: " + TextoAccion(objetoActual_->accion));
    FinalizaAnim();
}

// Turns him toward the object and lets the animation's end do the rest: FinDePose calls
// TerminarAccionObjeto once a standing pose is over. Nothing of the action itself is carried out
// here.
void Personaje::FinalizaAnim() {
    if (!objetoActual_) {
        log_.Linea(
            "WARNING: se intenta finalizar una animacion sin objeto actual, ¿objeto de tipo escenario?");
        return;
    }
    const auto dir = EncaraPersonaje(objetoActual_.get());
    // Raised before the early returns below, so it holds for turns with and without a pick-up; the
    // second timer in FinDePose lowers it.
    accionEnMarcha_ = true;
    if (!dir) {
        // No facing: restart a standing pose all the same, since its end is what carries the
        // action out and gives the taps back.
        MuestraAnim(IsPjParado() ? animActual_
                                 : tabla_[static_cast<int>(animActual_)].animParado.value_or(
                                       AnimPJ::PARADO_IZQUIERDA));
        return;
    }
    // For other actions the standing pose shown by EncaraPersonaje is enough, and its end brings
    // the outcome.
    if (!EsAccion(objetoActual_->accion, INF_OBJ::COGER)) return;
    const InfoAccion* coger = objetoActual_->Entrada(INF_OBJ::COGER);
    if (!coger || coger->bloqueado) return;  // a refused take plays no pick-up
    // The facing can index the table because its values equal the standing ids 3 and 4, the rows
    // that carry the pick-up animations.
    const InfoAnimPJ& parado = tabla_[static_cast<int>(*dir)];
    const auto anim = coger->cogerAgachado ? parado.animCogerAgachado : parado.animCogerDePie;
    if (anim) MuestraAnim(*anim);
}

// Ids 11 to 14 are the pick-ups. When 12 ends, for example, only its standing pose is shown; that
// pose's own end comes back here with a lower index and sets the timers for the outcome.
void Personaje::FinDePose(int indice) {
    if (indice > static_cast<int>(AnimPJ::ABAJO)) {
        MuestraAnim(tabla_[indice].animParado.value_or(AnimPJ::PARADO_IZQUIERDA));
        log_.Linea("INFO: fin anim especial");
        return;
    }
    std::weak_ptr<int> vivo = vida_;
    timers_.after(kMsTrasPose, [this, vivo] {
        if (vivo.expired()) return;
        TerminarAccionObjeto();
        // Set after the outcome has returned, so the flag is still up while scripts and
        // conversations start, and it drops even when TerminarAccionObjeto left early.
        timers_.after(kMsTrasPose, [this, vivo] {
            if (!vivo.expired()) accionEnMarcha_ = false;
        });
    });
}

// Runs in a fixed order: sound, outcome, menu, release of the object. The early return for a
// missing action leaves the object current.
void Personaje::TerminarAccionObjeto() {
    log_.Linea("TerminarAccionObjeto lanzado!");
    if (!objetoActual_) {
        log_.Linea("INFO: No existe ningun objeto pendiente de accion en personaje (ObjetoActual == nil)");
        return;
    }
    if (std::holds_alternative<std::monostate>(objetoActual_->accion)) {
        log_.Linea("ERROR: no se ha pasado ninguna accion! (TerminarAccionObjeto)");
        return;
    }
    // Held here: a script run below may change the current object or remove the live one.
    const ObjetoPtr obj = objetoActual_;
    // Copied for the same reason: a script may set another action on the object, and the branches
    // below must keep to the one he walked here for.
    const AccionSalida accion = obj->accion;

    // sonidoBloqueado, when present, takes the place of sonido and passes on no pending sound; it
    // is looked at only when sonido is set.
    if (obj->sonido && entorno_.ReproduceSonido) {
        if (obj->sonidoBloqueado)
            entorno_.ReproduceSonido(*obj->sonidoBloqueado, obj->volumen, std::nullopt, std::nullopt);
        else
            entorno_.ReproduceSonido(*obj->sonido, obj->volumen, obj->sonidoPendiente, obj->volumenP);
    }

    auto lanza = [this](int script) {
        if (entorno_.LanzaCombinacionObj) entorno_.LanzaCombinacionObj(script);
    };
    auto dice = [this](const Txt& t) {
        if (entorno_.MuestraTextoPJ) entorno_.MuestraTextoPJ(t);
    };
    auto conversa = [this](std::optional<int> id, Interlocutor npc, bool pausa) {
        if (entorno_.ComienzaConversacion) entorno_.ComienzaConversacion(id, std::move(npc), pausa);
    };

    // The map must be ruled out first: std::get<INF_OBJ> further down throws on any other
    // alternative. The empty one has already returned above.
    if (std::holds_alternative<MuestraMapa>(accion)) {
        if (entorno_.MuestraMapa) entorno_.MuestraMapa();
    } else if (EsAccion(accion, INF_OBJ::USAR) && obj->combPendiente) {
        // Cleared before the launch, so a new combination set by the script itself survives. This
        // path needs no entry in the object's info.
        const int script = *obj->combPendiente;
        obj->combPendiente.reset();
        lanza(script);
    } else if (!obj->info) {
        log_.Linea("ERROR: no hay informacion en el objeto actual!");
    } else if (const InfoAccion* e = obj->Entrada(std::get<INF_OBJ>(accion)); !e) {
        log_.Linea("ERROR: No se el indice del objeto que se esta procesando!");
    } else {
        // A copy: a script may edit or replace the object's list while this runs.
        const InfoAccion entrada = *e;
        if (!entrada.fuerzaTexto.vacio()) dice(entrada.fuerzaTexto);
        // A refused action says its text or, failing that, opens its dialogue, never both; the
        // refusal script runs in either case. The dialogue is held with an id or nobody, while
        // HABLAR below passes the live object.
        if (entrada.bloqueado) {
            if (!entrada.texto.vacio())
                dice(entrada.texto);
            else if (entrada.IDdiag)
                conversa(entrada.IDdiag,
                         entrada.IDnpc ? Interlocutor(*entrada.IDnpc) : Interlocutor(std::monostate{}),
                         entrada.pausaAnim);
            if (entrada.bloqueadousarID) lanza(*entrada.bloqueadousarID);
        } else {
            // Runs ahead of the switch and for every unblocked action: a COGER entry with a usarID
            // launches that script, then takes the object. Actions that fall to the default have
            // no effect beyond this.
            if (entrada.usarID) lanza(*entrada.usarID);
            switch (std::get<INF_OBJ>(accion)) {
                case INF_OBJ::COGER:
                    if (entorno_.CogerObjeto) entorno_.CogerObjeto(obj);
                    break;
                case INF_OBJ::HABLAR:
                    conversa(entrada.IDdiag, Interlocutor(obj), entrada.pausaAnim);
                    break;
                case INF_OBJ::ABRIR_CERRAR:
                    if (!entrada.irEscenario) {
                        log_.Linea("ERROR: No puedo saber el nombre del escenario para cambiar!");
                        break;
                    }
                    // The entry's hook goes before the scene change, and only once a destination
                    // is known.
                    if (entrada.PosNodosEscCercanos) entrada.PosNodosEscCercanos();
                    if (entorno_.PreCambiarNivel) entorno_.PreCambiarNivel(*entrada.irEscenario);
                    break;
                default:
                    break;
            }
        }
    }

    // Reached from the refused and the logged error branches too, so the menu closes whatever the
    // outcome was.
    if (entorno_.CheckOcultaMenu) entorno_.CheckOcultaMenu(obj);
    // Only this object is let go: a script may already have made another one current.
    if (objetoActual_ == obj) objetoActual_.reset();
}

// GetDireccionProta tells the side he stands on, so the facing is its opposite: with the object to
// his left it answers DERECHA, and the left-hand pick-up is shown. With no direction nothing
// plays. accionEnMarcha_ is not raised here.
void Personaje::AnimCoger(const ObjetoEscenario* objeto) {
    const auto dir = GetDirContraria(GetDireccionProta(objeto));
    if (!dir) return;
    if (const auto anim = tabla_[static_cast<int>(*dir)].animCogerDePie) MuestraAnim(*anim);
}

}  // namespace aventura

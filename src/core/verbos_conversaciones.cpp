/*
 * Carries out the script verbs for texts, talks, comics and pacing by passing them to the engine,
 * the saved state and the services in e_. Services, timers and tweens may be absent, and a verb
 * then quietly does nothing, whereas motor, estado, npcs, personaje and log are used unchecked and
 * must be set. ComienzaConversacion does the most work: it blocks touch, finds the NPC and the
 * side the protagonist faces, then asks the dialogue service for the questions.
 */
#include "core/verbos_conversaciones.h"

#include "core/estado_mem.h"
#include "core/motor.h"
#include "core/otros_personajes.h"
#include "core/registro.h"

namespace aventura {

std::optional<std::string> VerbosConversaciones::GetTextoIdm(std::optional<int> id) const {
    // Valid ids start at 1, so an empty id, 0 or a negative one is logged and never reaches the
    // lookup. The empty test comes first because *id may only be read when it holds a value.
    if (!id || *id < 1) {
        e_.log->Linea("ERROR: ID de frase incorrecta!");
        return std::nullopt;
    }
    return e_.texto(*id);
}

std::string VerbosConversaciones::Texto(int id) const {
    // A bad id and a valid id without a text both end up as an empty string here; call GetTextoIdm
    // where the difference matters.
    return GetTextoIdm(id).value_or(std::string{});
}

void VerbosConversaciones::ComienzaConversacion(std::optional<int> idDiag, Interlocutor npc,
                                                bool pausarAnimNPC, bool desdeMovil,
                                                bool mantenerInventario) {
    auto& s = e_.servicios;
    // Touch is switched off first, so no tap can start another action while the talk is being set
    // up.
    e_.motor->HabilitaTouchJuego(false);
    e_.motor->HabilitaTouchInventario(false);
    if (s.contextual) s.contextual->Ocultar(false, false);

    Orientacion lado = Orientacion::IZQUIERDA;
    ObjetoPtr objeto;
    // The NPC may come as an id or as an object. Both forms are brought down to the same pair, an
    // object and an id, and either can stay empty: an id without an objects service gives no
    // object, and a null object gives no id.
    std::optional<IDs> idNpc;
    if (auto* id = std::get_if<IDs>(&npc)) {
        idNpc = *id;
        if (s.objetos) objeto = s.objetos->GetObjeto(*id);
    } else if (auto* o = std::get_if<ObjetoPtr>(&npc)) {
        objeto = *o;
        if (objeto) idNpc = objeto->ID;
    }
    // monostate means a talk without an NPC: no animation is paused and the side stays IZQUIERDA.
    // With an NPC, the side comes from the protagonist's direction towards the object, which may
    // be null here, and IZQUIERDA remains if no direction is found.
    if (!std::holds_alternative<std::monostate>(npc)) {
        if (pausarAnimNPC && idNpc) e_.npcs->PausaAnim(*idNpc, false);
        if (auto d = e_.personaje->GetDireccionProta(objeto.get())) {
            lado = *d;
        } else {
            e_.log->Linea(
                "WARNING: no se la direccion del avatar (ComienzaConversacion), poniendo direccion por "
                "defecto "
                "IZQUIERDA");
        }
    } else {
        e_.log->Linea("INFO: IDnpc = false, usando direccion IZQUIERDA ( comienzaconversacion )");
    }
    if (!mantenerInventario && s.inventario) s.inventario->MuestraInventario(false);
    if (!s.dialogos) return;
    // Only one conversation runs at a time; a second request is logged and dropped, not queued.
    if (s.dialogos->ExisteDialogo()) {
        e_.log->Linea("INFO: ¡¡Conversacion ignorada, ya que existe una en curso!!");
        return;
    }
    // An absent dialogue id becomes 0, so a call with nullopt opens the same dialogue as a call
    // with 0.
    s.dialogos->MuestraPreguntas(idDiag.value_or(0), true, lado, e_.personaje->getInfoAnimActual(),
                                 desdeMovil, mantenerInventario);
}

void VerbosConversaciones::SetBloqueoPregunta(int idDiag, int indicePregunta, bool bloqueado) {
    if (e_.servicios.dialogos) e_.servicios.dialogos->SetBloqueoPregunta(idDiag, indicePregunta, bloqueado);
}

void VerbosConversaciones::CancelaDialogoActual() {
    if (e_.servicios.dialogos) e_.servicios.dialogos->CancelaDialogoActual();
}

void VerbosConversaciones::LanzaCombinacionObj(std::optional<int> numeroScript) {
    if (e_.servicios.combinaciones) e_.servicios.combinaciones->LanzaCombinacion(numeroScript);
}

void VerbosConversaciones::SetCombCargaEscenario(int numeroScript,
                                                 std::optional<std::string> nombreEscenario) {
    e_.estado->SetCombCargaEscenario(numeroScript, std::move(nombreEscenario));
}

void VerbosConversaciones::BorraCombCargaEscenario() {
    e_.estado->BorraCombCargaEscenario();
}

void VerbosConversaciones::LanzaComic(int idComic, std::optional<OpcionesMusica> musica,
                                      std::function<void()> alTerminar) {
    if (e_.servicios.comic) e_.servicios.comic->New(idComic, std::move(musica), std::move(alTerminar));
}

void VerbosConversaciones::DestruyeComic() {
    if (e_.servicios.comic) e_.servicios.comic->Destroy();
}

void VerbosConversaciones::SetPistaDesbloqueada(int limite) {
    if (e_.servicios.pistas) e_.servicios.pistas->SetPistaDesbloqueada(limite);
}

void VerbosConversaciones::Espera(double ms, std::function<void()> paso) {
    // Without timers the step is dropped rather than run at once, so whatever the script chained
    // after the wait does not happen.
    if (e_.timers) e_.timers->after(ms, std::move(paso));
}

void VerbosConversaciones::MueveSprite(const std::shared_ptr<plat::Sprite>& sprite, plat::TweenTo destino,
                                       double ms, std::function<void()> alTerminar) {
    // With no sprite or no tween engine the method returns early and alTerminar is not called, so
    // a sequence that continues in that callback stops here.
    if (!sprite || !e_.tweens) return;
    e_.tweens->to(sprite, destino, plat::TweenParams{.time = ms, .onComplete = std::move(alTerminar)});
}

Idioma VerbosConversaciones::GetIdiomaSeleccionado() const {
    return e_.idioma();
}

void VerbosConversaciones::SetIdioma(Idioma idioma, bool soloGuardar) {
    e_.estado->SetIdioma(idioma);
    // The choice is stored in either case; soloGuardar = true leaves out the switch of the texts,
    // so what GetIdiomaSeleccionado answers is not touched from here.
    if (!soloGuardar) e_.seleccionaIdioma(idioma);
}

void VerbosConversaciones::SetVelocidadTexto(int porcentaje) {
    e_.motor->SetVelocidadTexto(porcentaje);
}

int VerbosConversaciones::GetVelocidadTexto() const {
    return e_.motor->GetVelocidadTexto();
}

void VerbosConversaciones::UpdateTiempoPalabra() {
    // The speed is read once and given to both dialogues and comic so that they stay in step. Set
    // a new speed with SetVelocidadTexto before calling this, or the old one is handed out again.
    const int v = e_.motor->GetVelocidadTexto();
    if (e_.servicios.dialogos) e_.servicios.dialogos->UpdateTiempoPalabra(v);
    if (e_.servicios.comic) e_.servicios.comic->UpdateTiempoPalabra(v);
}

}  // namespace aventura

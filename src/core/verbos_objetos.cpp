/*
 * Lets scripts act on the scene that is loaded, splitting the work by owner: live objects and
 * their menu go to optional services, while NPCs, light effects and the walk grid go to modules of
 * the engine. The service calls are guarded and fall back to null, false or no action. The calls
 * on npcs, efectos and motor are not guarded, so those pointers must be set before any of these
 * verbs runs.
 */
#include "core/verbos_objetos.h"

#include "core/efectos_escenario.h"
#include "core/motor.h"
#include "core/otros_personajes.h"

namespace aventura {

ObjetoPtr VerbosObjetos::GetObjetoEscenario(IDs id) {
    // Null is a normal answer here, at least whenever the objects service is absent, so test the
    // result before using it.
    return e_.servicios.objetos ? e_.servicios.objetos->GetObjeto(id) : nullptr;
}

bool VerbosObjetos::IsObjetoEscenarioBloqueado(IDs id) {
    // False does not prove that the object is there and free: a missing objects service gives the
    // same answer.
    return e_.servicios.objetos && e_.servicios.objetos->IsObjetoBloqueado(id);
}

ObjetoPtr VerbosObjetos::onCheckObjetoDebajo(float x, float y) {
    return e_.servicios.objetos ? e_.servicios.objetos->QueObjetoDebajo(x, y) : nullptr;
}

void VerbosObjetos::BloqueaObjeto(IDs id, std::optional<bool> bloqueado, std::optional<INF_OBJ> accion,
                                  std::optional<bool> accionBloqueada) {
    // The optional values go on unchanged, so "not given" stays distinct from false until the
    // objects service decides.
    if (e_.servicios.objetos) e_.servicios.objetos->BloqueaObjeto(id, bloqueado, accion, accionBloqueada);
}

void VerbosObjetos::BloqueaObjetoEnBBDD(IDs id, bool resuelto, bool bloqueado, std::optional<INF_OBJ> accion,
                                        std::optional<bool> accionBloqueada) {
    // Unlike BloqueaObjeto, both flags are required here, because the whole remembered state is
    // replaced and there is no old value to fall back on.
    if (e_.servicios.objetos)
        e_.servicios.objetos->BloqueaObjetoEnBBDD(id, resuelto, bloqueado, accion, accionBloqueada);
}

void VerbosObjetos::SetObjetoResuelto(IDs id, bool resuelto) {
    if (e_.servicios.objetos) e_.servicios.objetos->SetObjetoResuelto(id, resuelto);
}

void VerbosObjetos::SetDialogo(IDs idNpc, int idDiag, bool persistir) {
    // Goes through the objects service, so without one nothing changes;
    // VerbosEstado::SetDialogoFromMem reaches the saved state directly.
    if (e_.servicios.objetos) e_.servicios.objetos->SetDialogo(idNpc, idDiag, persistir);
}

void VerbosObjetos::CambiaNombreObjeto(IDs id, int idTexto) {
    if (e_.servicios.objetos) e_.servicios.objetos->CambiaNombreObjeto(id, idTexto);
}

void VerbosObjetos::CambiaDescripcionObj(IDs id, int idTexto) {
    if (e_.servicios.objetos) e_.servicios.objetos->CambiaDescripcionObj(id, idTexto);
}

void VerbosObjetos::MuestraMarcaObj(const ObjetoPtr& objeto, bool mostrar) {
    if (e_.servicios.objetos) e_.servicios.objetos->MuestraMarcaObj(objeto, mostrar);
}

const std::string& VerbosObjetos::GetNombreEscenarioActual() const {
    // Hands out a reference, not a copy; a caller that needs the old name after a scene change
    // should copy it first.
    return e_.motor->GetNombreEscenarioActual();
}

bool VerbosObjetos::MuestraAcciones(const ObjetoPtr& objeto, std::optional<float> x, std::optional<float> y,
                                    bool esInventario) {
    // The result is the menu's own answer, and false as well when there is no menu service. Absent
    // coordinates are passed on as absent, not as 0.
    return e_.servicios.contextual && e_.servicios.contextual->Mostrar(objeto, x, y, esInventario);
}

void VerbosObjetos::OcultaInfo(bool mantenerMarca, bool animado) {
    // The menu and the text made by CreaInfo share the contextual service, which
    // ComienzaConversacion also hides when a talk begins.
    if (e_.servicios.contextual) e_.servicios.contextual->Ocultar(mantenerMarca, animado);
}

void VerbosObjetos::CreaInfo(float x, float y, const std::string& texto, const ObjetoPtr& objeto) {
    if (e_.servicios.contextual) e_.servicios.contextual->CreaInfoComb(x, y, texto, objeto);
}

void VerbosObjetos::GiraNPC(IDs id) {
    e_.npcs->GiraNPC(id);
}

void VerbosObjetos::PausaAnim(IDs id) {
    // The second argument is fixed to false, the same value that ComienzaConversacion uses when it
    // pauses an NPC.
    e_.npcs->PausaAnim(id, false);
}

void VerbosObjetos::ResumeAnimacion(IDs id, bool sinAlternar) {
    e_.npcs->ResumeAnimacion(id, sinAlternar);
}

void VerbosObjetos::ResumeAllAnim(bool sinAlternar) {
    e_.npcs->ResumeAllAnim(sinAlternar);
}

void VerbosObjetos::BloqueaNPC(IDs id, std::optional<bool> bloqueado) {
    // The flag has no default in this verb, so a caller must pass nullopt explicitly to leave the
    // choice to the NPC module.
    e_.npcs->BloqueaNPC(id, bloqueado);
}

bool VerbosObjetos::IsNpcEnEscenario(IDs id) {
    return e_.npcs->IsNpcEnEscenario(id);
}

void VerbosObjetos::LanzaAnimacion(IDs id, const std::string& nombreAnim) {
    e_.npcs->LanzaAnimacion(id, nombreAnim);
}

std::shared_ptr<plat::Sprite> VerbosObjetos::GetInstanciaNPC(IDs id) {
    // The caller shares ownership, so keeping the pointer keeps the sprite object alive. It can go
    // straight into MueveSprite, which ignores a null one.
    return e_.npcs->GetInstanciaNPC(id);
}

void VerbosObjetos::BloqueaEfecto(IDs id, std::optional<bool> bloqueado) {
    e_.efectos->BloqueaEfecto(id, bloqueado);
}

void VerbosObjetos::ActivaEfectoFade(IDs id, IDs tipoFade) {
    e_.efectos->ActivaEfectoFade(id, tipoFade);
}

void VerbosObjetos::BloqueaNodosNivel(const std::vector<ParNodo>& lista, bool bloqueado) {
    // The grid belongs to the engine; this verb blocks or frees just the listed pairs, while
    // DesbloqueaNodosNivel takes no list.
    e_.motor->BloqueaNodosNivel(lista, bloqueado);
}

void VerbosObjetos::DesbloqueaNodosNivel() {
    e_.motor->DesbloqueaNodosNivel();
}

void VerbosObjetos::ordenarParalax() {
    e_.motor->ordenarParalax();
}

}  // namespace aventura

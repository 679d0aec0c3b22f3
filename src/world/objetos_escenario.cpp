/*
 * Builds the interactive objects of a scene from catalogue entries and keeps them alive: pictures,
 * animations, exit arrows, hint markers and their saved state. New() turns each entry into nodes
 * on the layer plus one record in lista_; marcas_ and flashes_ run parallel to it, so one index
 * serves the three vectors. Taps enter through onTapObjeto(), which opens the action menu or
 * starts the walk to an exit. The setters find a record by ID, change it and in some cases save it
 * through Verbos, and New() merges saved state back in. Destroy() has to empty one scene before
 * New() fills the next.
 */
#include "world/objetos_escenario.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/motor.h"
#include "core/verbos.h"

namespace aventura {
namespace {

constexpr const char* kImagenMarca = "CursorTocar/marca_obj.png";
constexpr const char* kHojaPista = "CursorTocar/pista_obj.png";
constexpr int kFramesPista = 9;
constexpr int kMsSecuenciaPista = 500;
constexpr float kEscalaPistaInicial = 0.1f;
// The final marker is one sixteenth of the screen height: 0.3125 x (H / 320) of a 64 px frame.
constexpr float kFactorPistaFinal = 0.3125f / 320.0f;
constexpr float kAlfaPista = 0.8f;
// An exit's arrow: 128 x 152 at a thousandth of the screen height per pixel.
constexpr float kAnchoFlecha = 128, kAltoFlecha = 152, kFactorFlecha = 1.0f / 1000.0f;

// A literal text wins over the text table: with s empty and id 12 the result is v.Texto(12). With
// neither it is an empty string, and New() then falls back to other names for the group.
std::string Nombre(const Txt& t, Verbos& v) {
    if (!t.s.empty()) return t.s;
    if (t.id > 0) return v.Texto(t.id);
    return {};
}

std::string NumeroID(IDs id) {
    return std::to_string(Num(id));
}

}  // namespace

ObjetosEscenarioVivos::ObjetosEscenarioVivos(plat::Platform& p, Verbos& v, Registro& log, plat::Group& capa,
                                             float altoPantalla)
    : p_(p), v_(v), log_(log), capa_(capa), alto_(altoPantalla) {}

// The layer and the stage own a share of the nodes inserted in them, so dropping lista_ alone
// would leave the pictures on screen. Each node is taken out explicitly.
ObjetosEscenarioVivos::~ObjetosEscenarioVivos() {
    for (auto& o : lista_) {
        if (o->vista) o->vista->removeSelf();
        if (o->anim) o->anim->removeSelf();
        if (o->flecha) o->flecha->removeSelf();
        if (o->marcaPista) o->marcaPista->removeSelf();
    }
}

// Appends to lista_ without clearing it. A faulty entry is logged and ends the loop: the objects
// built before it stay, and the entries after it are not created. Both checks come before any node
// is made, so nothing half built is left on the layer.
void ObjetosEscenarioVivos::New(const std::vector<ObjetoEscenarioCat>& objetos, float s, float fondoX,
                                float fondoY) {
    for (const auto& cat : objetos) {
        if (!cat.tamX || !cat.tamY) {
            log_.Linea("ERROR!: tamanyo del objeto del escenario sin setear en niveles, saliendo...");
            break;
        }
        const std::string nombre = Nombre(cat.nombre, v_);
        // The entry's name field counts, even while its text is missing in every language.
        if (!cat.nombreImg && cat.nombre.vacio()) {
            log_.Linea("ERROR: objeto sin nombreImg ni nombre que le identifique!");
            break;
        }
        auto o = std::make_shared<ObjetoEscenario>();
        auto grupo = plat::newGroup();
        grupo->name = !nombre.empty() ? nombre
                      : cat.nombreImg ? *cat.nombreImg
                                      : "texto " + std::to_string(cat.nombre.id);
        std::shared_ptr<plat::Node> caja;
        if (cat.nombreImg) {
            caja = plat::newImage(std::string(Constantes::ESCENARIOS) + *cat.nombreImg, *cat.tamX, *cat.tamY);
        } else {
            auto r = plat::newRect(*cat.tamX, *cat.tamY);
            if (Constantes::DEBUG)
                r->fill = plat::Color{140, 200, 140, 175};
            else
                r->alpha = 0;
            // Keeps the rectangle tappable at alpha 0. An object without a picture of its own is
            // usually part of the background, and this box is all that catches its tap.
            r->hitTestInvisible = true;
            caja = r;
        }
        grupo->insert(caja);
        if (Constantes::DEBUG && cat.isContinuaEscenario) {
            // A debug build shows where every exit lies, whatever its picture.
            auto capaSalida = plat::newRect(*cat.tamX, *cat.tamY);
            capaSalida->fill = plat::Color{255, 150, 25, 130};
            grupo->insert(capaSalida);
        }

        // An exit needs its arrow picture as well. An entry flagged as an exit but without
        // nombrePulsado gets neither marker nor arrow here, and this method does not set the exit
        // flag on its record.
        const bool esSalida = cat.isContinuaEscenario && cat.nombrePulsado;
        std::shared_ptr<plat::Image> marca;
        // Exits push a null marca at the end of the loop, which keeps marcas_ aligned with lista_.
        if (!cat.isContinuaEscenario) {
            marca = plat::newImage(kImagenMarca, kTamMarca, kTamMarca);
            marca->alpha = 0;
            grupo->insert(marca);
        }
        grupo->xScale = grupo->yScale = s;
        capa_.insert(grupo);

        if (cat.ImgAnim) {
            plat::SpriteSheet hoja{.path = std::string(Constantes::ESCENARIOS) + *cat.ImgAnim,
                                   .frameWidth = cat.anchoFrame,
                                   .frameHeight = cat.altoFrame,
                                   .numFrames = cat.numFramesTotal};
            plat::SpriteSequence sec{.name = "porDefecto",
                                     .start = 1,
                                     .count = std::max(1, cat.numFramesTotal),
                                     .time = cat.tiempo,
                                     .loopCount = cat.secuencia};
            auto sp = std::make_shared<plat::Sprite>(hoja, std::vector<plat::SpriteSequence>{sec},
                                                     cat.anchoFrame, cat.altoFrame);
            // The sprite's position is used as it stands, without the half size that the box gets
            // below. The sprite is a sibling of the group, not a child, so scale, alpha and
            // scrolling have to be applied to it separately.
            sp->x = cat.posAnimX * s + fondoX;
            sp->y = cat.posAnimY * s + fondoY;
            sp->setSequence("porDefecto");
            sp->prepare();
            // Stretches one frame to the catalogue size: a width of 200 from a 100 px frame at s =
            // 1.5 gives a scale of 3. A zero frame size skips the division and leaves the scale
            // alone.
            if (cat.anchoFrame > 0) sp->xScale = cat.tamAnimX / cat.anchoFrame * s;
            if (cat.altoFrame > 0) sp->yScale = cat.tamAnimY / cat.altoFrame * s;
            capa_.insert(sp);
            o->anim = sp;
        }

        o->ID = cat.ID;
        o->isNPC = cat.isNPC;
        o->nombre = nombre;
        o->IDnombre = cat.IDnombre;
        o->info = cat.info;
        o->nombreObjInv = cat.nombreObjInv;
        o->ID_obj_comb = cat.ID_obj_comb;
        o->ID_accion_comb = cat.ID_accion_comb;
        o->bloqueado = cat.bloqueado;
        o->resuelto = cat.resuelto;
        o->delanteProta = cat.delanteProta;
        o->intermedioProta = cat.intermedioProta;
        o->fuerzaCogerParaCombinar = cat.fuerzaCogerParaCombinar;
        o->excluyeObjFuerzaCoger = cat.excluyeObjFuerzaCoger;
        o->sonido = cat.sonido;
        o->sonidoBloqueado = cat.sonidoBloqueado;
        o->sonidoPendiente = cat.sonidoPendiente;
        o->volumen = cat.volumen;
        o->volumenP = cat.volumenP;
        o->PosOrigX = cat.posX;
        o->vista = grupo;

        // The box's top-left corner is the entry's corner; the group is centred on the box.
        const auto b = grupo->contentBounds();
        // Measured after scaling, so the width already includes s. With posX 100, a box 40 wide, s
        // = 2 and fondoX 10, x is 200 + 40 + 10 = 250, provided the box is the widest thing in the
        // group.
        grupo->x = cat.posX * s + b.width() / 2 + fondoX;
        grupo->y = cat.posY * s + b.height() / 2 + fondoY;

        if (esSalida) {
            o->isContinuaEscenario = true;
            const float f = alto_ * kFactorFlecha;
            auto flecha = plat::newImage(std::string(Constantes::ESCENARIOS) + *cat.nombrePulsado,
                                         kAnchoFlecha * f, kAltoFlecha * f);
            flecha->alpha = 0;
            flecha->x = grupo->x;
            flecha->y = grupo->y;
            capa_.insert(flecha);
            o->flecha = flecha;
        }

        // Must follow the catalogue values, which would otherwise overwrite the saved ones, and
        // precede the test of resuelto and bloqueado, which decides what is visible.
        v_.SetObjetoFromMem(*o);

        // Resolved and blocked means hidden; resolved and free means visible with its animation
        // running. An unresolved object stays visible even if blocked, its animation held on the
        // last frame.
        if (o->resuelto) {
            const float alfa = o->bloqueado ? 0.f : 1.f;
            grupo->alpha = alfa;
            if (o->anim) {
                o->anim->alpha = alfa;
                if (!o->bloqueado) o->anim->play();
            }
        } else if (o->anim) {
            o->anim->setFrame(std::max(1, cat.numFramesTotal));
        }

        // Assigned after the saved state is merged, so these two always come from the catalogue.
        o->accion = cat.accion;
        o->nodo = cat.nodo;
        // The box hangs from o through its view, so a strong pointer in the tap handler would
        // close a cycle and the object would never be freed.
        std::weak_ptr<ObjetoEscenario> debil = o;
        caja->onTap = [this, debil](const plat::TapEvent& e) { return onTapObjeto(debil, e); };
        lista_.push_back(o);
        marcas_.push_back(marca);
        flashes_.emplace_back();
    }
}

// Returns false when the tap is not for this object: touch is off, the inventory is open or under
// the finger, or the object is blocked. For an ordinary object the result is that of
// MuestraAcciones().
bool ObjetosEscenarioVivos::onTapObjeto(const std::weak_ptr<ObjetoEscenario>& debil,
                                        const plat::TapEvent& e) {
    auto o = debil.lock();
    if (!o) return false;
    if (!v_.IsTouchJuegoHabilitado() || v_.IsInventarioAbierto() || v_.IsTocandoInventario(e.x, e.y) ||
        o->bloqueado)
        return false;
    if (!o->isContinuaEscenario) return v_.MuestraAcciones(o);

    // While the player is still carrying out an action, its outcome is taken from the current
    // object: the exit must not replace it. The walk handler refuses the tap then anyway.
    if (!v_.IsAccionEnMarcha()) v_.SetObjetoActual(o);
    if (o->flecha) {
        auto it = std::find(lista_.begin(), lista_.end(), o);
        auto& flash = flashes_[static_cast<std::size_t>(it - lista_.begin())];
        // A second tap during the fade would leave two tweens driving the same alpha, so the old
        // one goes first and the flash restarts at full strength.
        p_.tweens.cancel(flash);
        o->flecha->alpha = kAlfaFlechaSalida;
        flash = p_.tweens.to(o->flecha, {.alpha = 0.f}, {.time = kMsFlechaSalida});
    }
    v_.Tocar(ToqueSimulado{.x = e.x, .y = e.y}, false, true);
    return true;
}

// Empties the scene but leaves this instance ready for another New(). Tweens are cancelled before
// their nodes are removed, and the three vectors are cleared together to keep their indices
// matched.
void ObjetosEscenarioVivos::Destroy() {
    log_.Linea("INFO: Borrando objetos del escenario, Cantidad: " + std::to_string(lista_.size()));
    v_.OcultaInfo(true, false);
    for (std::size_t i = 0; i < lista_.size(); ++i) {
        auto& o = *lista_[i];
        if (flashes_[i]) {
            p_.tweens.cancel(flashes_[i]);
            log_.Linea("*[Animacion de objeto " + std::to_string(i + 1) + " borrada ok]");
        }
        QuitaMarcaPista(o);
        if (o.flecha) o.flecha->removeSelf();
        if (o.anim) o.anim->removeSelf();
        if (o.vista) {
            // Other holders of the object may keep its view alive, so the handlers, which carry a
            // raw this, are dropped here.
            for (const auto& hijo : std::static_pointer_cast<plat::Group>(o.vista)->children())
                hijo->onTap = nullptr;
            o.vista->removeSelf();
        }
    }
    lista_.clear();
    marcas_.clear();
    flashes_.clear();
    log_.Linea("INFO: Objetos escenario borrados, tam despues del borrado: 0");
}

// Raises the objects that belong in front, in list order, so a later one ends above an earlier
// one. The rest keep their depth.
void ObjetosEscenarioVivos::SetAlFrente() {
    for (auto& o : lista_) {
        if (!o->isContinuaEscenario && !o->delanteProta && !o->intermedioProta) continue;
        // For an exit only the arrow is raised; its picture stays at its depth.
        if (o->flecha) {
            o->flecha->toFront();
            continue;
        }
        if (o->anim) o->anim->toFront();
        o->vista->toFront();
        // An intermediate object goes over what was raised so far, and the protagonist then goes
        // over it. Within one layer, a front object, an intermediate one and another front one
        // give, from back to front: first, second, protagonist, third, before ordenarParalax() has
        // its say.
        if (o->intermedioProta) {
            if (auto pj = v_.GetInstanciaProta()) pj->toFront();
            v_.ordenarParalax();
        }
    }
}

// View, arrow and animation are siblings in the layer and the hint marker hangs from the stage, so
// each is shifted by dx on its own. One left out would drift away from its object.
void ObjetosEscenarioVivos::onScroll(float, float dx, float) {
    for (auto& o : lista_) {
        o->vista->x += dx;
        if (o->flecha) o->flecha->x += dx;
        if (o->anim) o->anim->x += dx;
        if (o->marcaPista) o->marcaPista->x += dx;
    }
}

// The tweens are looked up by the marker's address, so they are cancelled before the pointer is
// released. Does nothing when there is no marker.
void ObjetosEscenarioVivos::QuitaMarcaPista(ObjetoEscenario& o) {
    if (!o.marcaPista) return;
    p_.tweens.cancelAll(o.marcaPista.get());
    o.marcaPista->removeSelf();
    o.marcaPista.reset();
}

// Pulses a hint over each unblocked object whose centre lies within the radius of the point. An
// object whose box contains the point is left out, since the point is already on it.
void ObjetosEscenarioVivos::MuestraObjetosCercanos(float s, float x, float y) {
    const float radio = kRadioPistas * s;
    // On a screen 640 high this is 0.3125 x 2 = 0.625, which makes a 64 px frame 40 px, or 640 /
    // 16.
    const float escalaFinal = kFactorPistaFinal * alto_;
    for (auto& o : lista_) {
        if (o->bloqueado) continue;
        const auto b = o->vista->contentBounds();
        const float cx = (b.xMin + b.xMax) / 2, cy = (b.yMin + b.yMax) / 2;
        if (std::hypot(cx - x, cy - y) > radio || b.contains(x, y)) continue;
        // A marker still on screen is reused: its tweens stop and it grows again from its present
        // size, so repeated calls do not pile up markers on one object.
        if (o->marcaPista) {
            p_.tweens.cancelAll(o->marcaPista.get());
        } else {
            plat::SpriteSheet hoja{.path = kHojaPista,
                                   .frameWidth = kTamMarca,
                                   .frameHeight = kTamMarca,
                                   .numFrames = kFramesPista};
            plat::SpriteSequence sec{.name = "cursor_pista",
                                     .start = 1,
                                     .count = kFramesPista,
                                     .time = kMsSecuenciaPista,
                                     .loopCount = 0};
            auto sp = std::make_shared<plat::Sprite>(hoja, std::vector<plat::SpriteSequence>{sec}, kTamMarca,
                                                     kTamMarca);
            sp->setSequence("cursor_pista");
            sp->play();
            sp->alpha = 1;
            sp->xScale = sp->yScale = kEscalaPistaInicial;
            sp->x = cx;
            sp->y = cy;
            p_.stage.root().insert(sp);
            o->marcaPista = sp;
        }
        std::weak_ptr<ObjetoEscenario> debil = o;
        // The callbacks hold the marker itself but only a weak pointer to the object, so the
        // marker can still be removed if the object goes first.
        auto marca = o->marcaPista;
        p_.tweens.to(marca, {.xScale = escalaFinal, .yScale = escalaFinal, .alpha = kAlfaPista},
                     {.time = kMsPistaCrece, .onComplete = [this, debil, marca] {
                          p_.tweens.to(
                              marca,
                              {.xScale = kEscalaPistaInicial, .yScale = kEscalaPistaInicial, .alpha = 0.f},
                              {.time = kMsPistaMengua, .onComplete = [debil, marca] {
                                   marca->removeSelf();
                                   // Clears the field only if it still refers to this marker,
                                   // never one created since.
                                   if (auto o2 = debil.lock(); o2 && o2->marcaPista == marca)
                                       o2->marcaPista.reset();
                               }});
                      }});
    }
}

// Silent search: null when nothing matches, and the first in list order if an ID is repeated.
// Objects without an ID are never found. GetObjeto() is the same search with an error in the log.
ObjetoPtr ObjetosEscenarioVivos::Busca(IDs id) const {
    for (const auto& o : lista_)
        if (o->ID && *o->ID == id) return o;
    return nullptr;
}

ObjetoPtr ObjetosEscenarioVivos::GetObjeto(IDs id) {
    auto o = Busca(id);
    if (!o) log_.Linea("ERROR: indice pasado a getobjeto() invalido (ObjEscenario), ID: " + NumeroID(id));
    return o;
}

// An unknown ID also gives false, so only the log tells it apart from an unblocked object.
bool ObjetosEscenarioVivos::IsObjetoBloqueado(IDs id) {
    auto o = Busca(id);
    if (!o) {
        log_.Linea("ERROR: indice pasado a IsObjetoBloqueado() invalido (ObjEscenario), ID: " + NumeroID(id) +
                   "\tIND: \tfalse");
        return false;
    }
    return o->bloqueado;
}

// Tests the bounding box, transparent parts included. Where boxes overlap, the object earlier in
// the list wins.
ObjetoPtr ObjetosEscenarioVivos::QueObjetoDebajo(float x, float y) {
    for (const auto& o : lista_)
        if (!o->bloqueado && o->vista->contentBounds().contains(x, y)) return o;
    return nullptr;
}

// Sets the block, adjusts what is seen and saves the object. An absent bloqueado counts as false,
// so a call that gives only an action also unblocks the object.
void ObjetosEscenarioVivos::BloqueaObjeto(IDs id, std::optional<bool> bloqueado,
                                          std::optional<INF_OBJ> accion,
                                          std::optional<bool> accionBloqueada) {
    auto o = Busca(id);
    if (!o) {
        log_.Linea("ERROR: no existe el objeto de escenario con la ID: " + NumeroID(id));
        return;
    }
    const bool b = bloqueado.value_or(false);
    // Same rule as in New(): blocking hides only a resolved object. An unresolved one stays in
    // view and merely stops answering taps.
    const float alfa = (b && o->resuelto) ? 0.f : 1.f;
    const float antes = o->vista->alpha;
    o->vista->alpha = alfa;
    o->bloqueado = b;
    if (o->anim) {
        o->anim->alpha = alfa;
        // The animation starts only when the object comes out of hiding. One that was already
        // visible, such as an unresolved object held on its last frame, is left as it is.
        if (alfa == 0)
            o->anim->pause();
        else if (antes == 0)
            o->anim->play();
    }
    // The action is touched only when both values are given; one alone is ignored.
    if (accion && accionBloqueada) {
        if (!o->info) {
            log_.Linea(
                "ERROR: se intenta bloquear una accion de objeto, sin existir la informacion adicional ");
        } else if (auto* e = o->Entrada(*accion)) {
            e->bloqueado = *accionBloqueada;
        }
    }
    // Last, so that the saved copy carries the object's block and the action's.
    v_.AddObjetoToMem(*o);
}

// Writes to the saved state without looking at lista_, so it works for an object of another scene.
// The record holds just the ID, the two flags and at most one action; a live object with that ID
// does not change on screen.
void ObjetosEscenarioVivos::BloqueaObjetoEnBBDD(IDs id, bool resuelto, bool bloqueado,
                                                std::optional<INF_OBJ> accion,
                                                std::optional<bool> accionBloqueada) {
    ObjetoEscenario registro;
    registro.ID = id;
    registro.resuelto = resuelto;
    registro.bloqueado = bloqueado;
    if (accion && accionBloqueada) {
        registro.info = std::make_shared<std::vector<InfoAccion>>();
        InfoAccion a;
        a.accion = *accion;
        a.bloqueado = *accionBloqueada;
        registro.info->push_back(a);
        log_.Linea("INFO: creada accion de objeto para bloquear OK");
    } else {
        log_.Linea("INFO: solo bloqueando la informacion general del objeto con ID: " + NumeroID(id));
    }
    v_.AddObjetoToMem(registro);
}

// Changes only the flag: nothing is redrawn or saved. To hide an object, call this with true
// before BloqueaObjeto(), which reads the flag to choose the alpha and then saves both.
void ObjetosEscenarioVivos::SetObjetoResuelto(IDs id, bool resuelto) {
    auto o = Busca(id);
    if (!o) {
        log_.Linea("ERROR: no existe el objeto de escenario con la ID: " + NumeroID(id));
        return;
    }
    o->resuelto = resuelto;
}

// An NPC outside this scene is a normal case, so the change is passed to the saved state instead.
// For one present, the dialogue changes at once and is saved only if persistir is true.
void ObjetosEscenarioVivos::SetDialogo(IDs idNpc, int idDiag, bool persistir) {
    auto o = Busca(idNpc);
    if (!o) {
        log_.Linea(
            "INFO: No se encuentra el npc en el escenario actual para setear el dialogo nuevo, buscando en "
            "memoria...");
        v_.SetDialogoFromMem(idNpc, idDiag, persistir);
        return;
    }
    auto* e = o->Entrada(INF_OBJ::HABLAR);
    if (!e) {
        log_.Linea("ERROR: Se intenta setear un dialogo en un npc u objeto que no tiene la accion hablar");
        return;
    }
    e->IDdiag = idDiag;
    log_.Linea("INFO: Nuevo dialogo seteado en NPC: " + NumeroID(idNpc));
    if (persistir) v_.AddObjetoToMem(*o);
}

// Changes the live record only; it does not save, and the view's own name stays as New() set it.
void ObjetosEscenarioVivos::CambiaNombreObjeto(IDs id, int idTexto) {
    auto o = GetObjeto(id);
    if (!o) return;
    o->nombre = v_.Texto(idTexto);
    o->IDnombre = idTexto;
}

void ObjetosEscenarioVivos::CambiaDescripcionObj(IDs id, int idTexto) {
    auto o = GetObjeto(id);
    if (!o) return;
    // An object without a look action is left unchanged, with no log line. Text and number are
    // replaced together so that they keep matching.
    if (auto* e = o->Entrada(INF_OBJ::MIRAR)) {
        e->texto = Txt{.id = idTexto, .s = v_.Texto(idTexto)};
        e->IDtexto = idTexto;
    }
}

// The marker shows only in a debug build; otherwise the call ends after the null check. Exits have
// a null entry in marcas_, hence the last test.
void ObjetosEscenarioVivos::MuestraMarcaObj(const ObjetoPtr& objeto, bool mostrar) {
    if (!objeto) {
        log_.Linea("ERROR: no existe el objeto que tiene que mostrar la marca!!");
        return;
    }
    if (!Constantes::DEBUG) return;
    auto it = std::find(lista_.begin(), lista_.end(), objeto);
    if (it == lista_.end()) return;
    if (auto& m = marcas_[static_cast<std::size_t>(it - lista_.begin())]) m->alpha = mostrar ? 1.f : 0.f;
}

}  // namespace aventura

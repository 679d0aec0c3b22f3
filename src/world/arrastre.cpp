// Dragging an item: its ghost follows the finger, a label names the combination over what lies
// below, and the drop runs the combination, walks the player to the object that takes it, or
// makes him say that nothing comes of it.
#include <algorithm>
#include <string>

#include "core/motor.h"
#include "core/verbos.h"
#include "world/inventario.h"

namespace aventura {
namespace {

// Only the letters A to Z are lowered: the names are shown as they are otherwise.
std::string Minusculas(std::string s) {
    // Works byte by byte; the bytes of accented letters in UTF-8 fall outside A to Z and pass
    // through unchanged.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

// Compares pointers, not IDs, to tell an item in a slot from an object in the scene.
bool InventarioPanel::EsItem(const ObjetoPtr& obj) const {
    for (const auto& fila : huecos_)
        for (const auto& it : fila)
            if (it && it->obj == obj) return true;
    return false;
}

void InventarioPanel::QuitaFantasma(Item& it) {
    // The flight is cancelled first, so that it does not go on moving a ghost that has been
    // removed.
    p_.tweens.cancel(it.anim);
    if (it.fakeObj) it.fakeObj->removeSelf();
    it.fakeObj.reset();
}

// Sends the ghost back to its slot and, on landing, makes the icon opaque again and removes the
// ghost. The weak pointers cover an item or a panel that goes away during the flight.
void InventarioPanel::VuelaFantasma(const ItemPtr& it) {
    if (!it->fakeObj) return;
    float x = 0, y = 0;
    CentroHueco(it->iHueco, it->jHueco, x, y);
    std::weak_ptr<Item> debil = it;
    std::weak_ptr<int> vivo = vida_;
    p_.tweens.cancel(it->anim);
    it->anim =
        p_.tweens.to(it->fakeObj, {.x = x, .y = y}, {.time = kMsVueltaFantasma, .onComplete = [vivo, debil] {
                                                         auto i = debil.lock();
                                                         if (vivo.expired() || !i) return;
                                                         i->imagen->alpha = 1;
                                                         if (i->fakeObj) i->fakeObj->removeSelf();
                                                         i->fakeObj.reset();
                                                     }});
}

// Turns one touch into a tap or a drag. Began takes the stage focus, Moved creates the ghost and
// looks for a target, and the end opens the action menu or drops the item.
bool InventarioPanel::onTouchObjetoInv(const std::weak_ptr<Item>& debil, const plat::TouchEvent& e) {
    ItemPtr it = debil.lock();
    if (!it) return true;
    // Touch can be switched off in mid-drag. The item then lets go of the focus and its ghost
    // flies home without a drop.
    if (!touch_) {
        if (p_.stage.focus() == it->imagen) p_.stage.setFocus(nullptr);
        it->isFocus = false;
        if (it->fakeObj) VuelaFantasma(it);
        it->arrastrado = false;
        it->objetoDebajo.reset();
        return true;
    }
    // The ghost is still on its way back to the slot.
    if (it->fakeObj && p_.tweens.running(it->anim)) return true;
    switch (e.phase) {
        case plat::Phase::Began:
            it->imagen->toFront();
            p_.stage.setFocus(it->imagen);
            it->isFocus = true;
            break;
        case plat::Phase::Moved: {
            if (!it->isFocus) break;
            if (!it->arrastrado) {
                // The drag starts when the finger leaves the icon, so a tap that trembles inside
                // it still counts as a tap.
                if (it->imagen->contentBounds().contains(e.x, e.y)) break;
                it->arrastrado = true;
                it->imagen->alpha = kAlfaArrastrado;
                const float lado = kLadoImagen * q_;
                it->fakeObj = plat::newImage(RutaImagen(*it->obj->nombreObjInv), lado, lado);
                it->fakeObj->name = "fantasma " + it->obj->nombre;
                p_.stage.root().insert(it->fakeObj);
            }
            it->fakeObj->x = e.x;
            it->fakeObj->y = e.y;
            BuscaDebajo(*it, e.x, e.y);
            // Past the panel's right edge the panel gets out of the way of the scene.
            if (e.x > B_ && abierto_) MuestraInventario(false);
            break;
        }
        case plat::Phase::Ended:
        case plat::Phase::Cancelled:
            if (!it->isFocus) break;
            p_.stage.setFocus(nullptr);
            it->isFocus = false;
            if (!it->arrastrado) {
                // The icon's x is relative to the panel, so the panel's own x is added.
                v_.MuestraAcciones(it->obj, it->imagen->x + panel_->x, it->imagen->y, true);
            } else {
                Suelta(*it);
                // The drop's script may have removed the item.
                if (PtrDe(it.get()) && it->fakeObj) VuelaFantasma(it);
                v_.OcultaInfo(false, false);
            }
            it->arrastrado = false;
            it->objetoDebajo.reset();
            break;
    }
    return true;
}

// Slots are searched first, and the scene only when the panel is closed, so an open panel hides
// what lies behind it.
void InventarioPanel::BuscaDebajo(Item& it, float x, float y) {
    ObjetoPtr debajo;
    for (int i = 1; i <= kFilas && !debajo; ++i) {
        for (int j = 1; j <= kColumnas; ++j) {
            const auto& otro = Hueco(i, j);
            // An empty slot ends this row's search; the next row is still examined.
            if (!otro) break;
            // Skips the dragged item itself, which would otherwise be found under its own ghost.
            if (otro->obj->ID == it.obj->ID) continue;
            if (otro->imagen->contentBounds().contains(x, y)) {
                debajo = otro->obj;
                break;
            }
        }
    }
    if (!debajo && !abierto_) debajo = v_.onCheckObjetoDebajo(x, y);
    if (!debajo) {
        it.objetoDebajo.reset();
        v_.OcultaInfo(false, false);
        return;
    }
    // Moves arrive continually; the label is rebuilt only when the target changes.
    if (debajo == it.objetoDebajo) return;
    it.objetoDebajo = debajo;
    // A nameless object gets no label but remains the target for the drop.
    if (debajo->nombre.empty()) {
        v_.OcultaInfo(false, false);
        return;
    }
    const std::string texto =
        v_.Texto(kTextoUsar) + Minusculas(it.obj->nombre) + v_.Texto(kTextoCon) + Minusculas(debajo->nombre);
    v_.CreaInfo(debajo->x(), debajo->y(), texto, debajo);
}

void InventarioPanel::Suelta(Item& it) {
    // A copy of the pointer, which keeps the target alive whatever the script does to the item.
    const ObjetoPtr destino = it.objetoDebajo;
    if (!destino || !it.obj->ID) return;
    const IDs id = *it.obj->ID;
    if (destino->ID_obj_comb) {
        const auto& lista = *destino->ID_obj_comb;
        const auto pos = std::find(lista.begin(), lista.end(), id);
        if (pos != lista.end()) {
            // The two lists are parallel: position i of the accepted items pairs with position i
            // of the actions. With items {5, 8, 9} and actions {10, 20}, item 8 gives 20, while 9
            // leaves `n` empty.
            const auto i = static_cast<std::size_t>(pos - lista.begin());
            std::optional<int> n;
            if (destino->ID_accion_comb && i < destino->ID_accion_comb->size())
                n = (*destino->ID_accion_comb)[i];
            // Both are in the inventory, so the combination runs at once, with no walk.
            if (EsItem(destino)) {
                v_.LanzaCombinacionObj(n);
                return;
            }
            // Decides whether the target must be picked up first. An exclusion list, if present,
            // overrides the general flag: with {7}, item 7 combines where the object stands and
            // item 8 gets the message.
            const bool forzado = destino->excluyeObjFuerzaCoger
                                     ? std::find(destino->excluyeObjFuerzaCoger->begin(),
                                                 destino->excluyeObjFuerzaCoger->end(),
                                                 id) == destino->excluyeObjFuerzaCoger->end()
                                     : destino->fuerzaCogerParaCombinar;
            if (forzado) {
                v_.MuestraTextoPJ(v_.Texto(kTextoCogerAntes));
                return;
            }
            // While the player is carrying out an action, that action keeps its object.
            if (v_.IsAccionEnMarcha()) return;
            // The combination is stored on the target and made current before the simulated touch,
            // which sets the player off towards it; the touch itself does not carry `n`.
            destino->combPendiente = n;
            destino->accion = INF_OBJ::USAR;
            v_.SetObjetoActual(destino);
            v_.Tocar(ToqueSimulado{.x = destino->x(), .y = destino->y(), .phase = plat::Phase::Ended}, false,
                     true);
            return;
        }
    }
    // Reached when the target accepts no items or not this one. Objects marked isContinuaEscenario
    // stay silent.
    if (!destino->isContinuaEscenario) v_.MuestraTextoPJ(v_.GetFraseCombErr(id));
}

}  // namespace aventura

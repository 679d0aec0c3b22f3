// A live interactive object of the current scene: its catalogue fields, the action being
// carried out on it, and the display nodes that show it and take its taps.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/nivel.h"
#include "platform/display.h"

namespace aventura {

struct ObjetoEscenario {
    std::optional<IDs> ID;
    bool isNPC = false;
    std::string nombre;
    std::optional<int> IDnombre;
    // The catalogue's list itself, not a copy: the inventory and the save share it.
    ListaInfo info;
    std::optional<std::string> nombreObjInv;
    std::shared_ptr<std::vector<IDs>> ID_obj_comb;
    std::shared_ptr<std::vector<int>> ID_accion_comb;
    bool bloqueado = false;
    bool resuelto = true;
    bool delanteProta = false;
    bool intermedioProta = false;
    bool isContinuaEscenario = false;
    bool fuerzaCogerParaCombinar = false;
    std::optional<std::vector<IDs>> excluyeObjFuerzaCoger;
    std::optional<std::string> sonido, sonidoBloqueado, sonidoPendiente;
    std::optional<float> volumen, volumenP;
    // The walk node the player goes to before acting on the object.
    NodoObj nodo;
    // The action being carried out: chosen in the menu, an exit's own, or USAR after a drop.
    AccionSalida accion;
    // The puzzle script of an item dropped on the object, run on arrival.
    std::optional<int> combPendiente;
    // The catalogue's left edge, in scene pixels.
    float PosOrigX = 0;

    // Display: the image or invisible hit box, an optional animation, an exit's arrow and a
    // hint marker. The box node is what takes taps.
    std::shared_ptr<plat::Node> vista;
    std::shared_ptr<plat::Sprite> anim;
    std::shared_ptr<plat::Image> flecha;
    std::shared_ptr<plat::Node> marcaPista;

    // The box on the screen (the bounds of the display group), and its centre.
    float contentWidth() const { return vista ? vista->contentBounds().width() : 0; }
    float contentHeight() const { return vista ? vista->contentBounds().height() : 0; }
    float x() const {
        if (!vista) return 0;
        auto b = vista->contentBounds();
        return (b.xMin + b.xMax) / 2;
    }
    float y() const {
        if (!vista) return 0;
        auto b = vista->contentBounds();
        return (b.yMin + b.yMax) / 2;
    }
    // The first action entry of a kind, or none.
    InfoAccion* Entrada(INF_OBJ tipo) const {
        if (!info) return nullptr;
        for (auto& e : *info)
            if (e.accion == tipo) return &e;
        return nullptr;
    }
};

using ObjetoPtr = std::shared_ptr<ObjetoEscenario>;

}  // namespace aventura

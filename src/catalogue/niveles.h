// The scene catalogue: asked for a scene by name, it answers a fresh record holding everything
// the scene build needs. Nothing is cached; two builds give two independent records.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/nivel.h"

namespace aventura {

// What the catalogue needs of the engine while it builds a record.
struct CtxCatalogo {
    // General text in the selected language.
    std::function<std::string(int id)> texto;
    // A saved story event, or the default when never saved.
    std::function<bool(IDs evento, bool porDefecto)> evento;
    // The audio file suffix ("_ogg.ogg", or "_mp3.mp3" in a debug build).
    std::string extAudio;
    // The console log.
    std::function<void(const std::string& linea)> log;
    // The verb that replaces the saved position of a scene (the kitchen door's hook).
    std::function<void(const std::string& escenario, NodoXY nodo, std::optional<float> reductor, bool actual)>
        setNodosEscenarioPosPJ;
};

// Builds the record of a scene. A name outside the catalogue logs
// "ERROR: no existe el escenario con el nombre: \t<name>" and answers a record with valido false.
Nivel NuevoNivel(std::string_view nombreEscenario, const CtxCatalogo& ctx);

// The 30 scene names, in chain order.
const std::vector<std::string>& NombresEscenarios();

}  // namespace aventura

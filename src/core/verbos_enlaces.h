// What the global verbs forward to: the engine, its own modules and the services of the later
// subsystems. The game object fills one of these with the modules it owns.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/idioma.h"
#include "core/servicios.h"
#include "platform/device.h"
#include "platform/time.h"

namespace aventura {

class Motor;
class EstadoMem;
class Sounds;
class Personaje;
class OtrosPersonajes;
class EfectosEscenario;
class Registro;

// The three outbound links. Only http and https addresses are ever opened.
struct EnlacesExternos {
    std::string social = "https://example.org/aventura/social";
    std::string social2 = "https://example.org/aventura/social2";
    std::string tienda = "https://example.org/aventura/store";
};

enum class Enlace { Social, Social2, Tienda };

struct EnlacesVerbos {
    Motor* motor = nullptr;
    EstadoMem* estado = nullptr;
    Sounds* sonidos = nullptr;
    Personaje* personaje = nullptr;
    OtrosPersonajes* npcs = nullptr;
    EfectosEscenario* efectos = nullptr;
    Registro* log = nullptr;
    plat::Device* dispositivo = nullptr;
    // The platform's one-shot timers and tweens, for scripted pacing.
    plat::Timers* timers = nullptr;
    plat::Tweens* tweens = nullptr;
    Servicios servicios;
    EnlacesExternos enlaces;
    // A general text in the selected language; none for an id without a text.
    std::function<std::optional<std::string>(int id)> texto;
    // The selected language, and the language switch of the texts.
    std::function<Idioma()> idioma;
    std::function<void(Idioma)> seleccionaIdioma;
};

}  // namespace aventura

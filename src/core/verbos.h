// The global verbs: the one facade through which scene data, puzzle scripts, conversation
// reactions and screens act on the game. A script receives a Verbos& and calls, for instance,
// v.BloqueaObjeto(IDs::PAPELERA, true). Each verb does a small job or forwards to its owner.
#pragma once

#include "core/motor.h"
#include "core/verbos_audio.h"
#include "core/verbos_conversaciones.h"
#include "core/verbos_enlaces.h"
#include "core/verbos_estado.h"
#include "core/verbos_inventario.h"
#include "core/verbos_objetos.h"
#include "core/verbos_pantallas.h"
#include "core/verbos_personaje.h"

namespace aventura {

class Verbos final : public VerbosObjetos,
                     public VerbosPersonaje,
                     public VerbosInventario,
                     public VerbosConversaciones,
                     public VerbosEstado,
                     public VerbosAudio,
                     public VerbosPantallas {
  public:
    explicit Verbos(EnlacesVerbos& e)
        : VerbosObjetos(e),
          VerbosPersonaje(e),
          VerbosInventario(e),
          VerbosConversaciones(e),
          VerbosEstado(e),
          VerbosAudio(e),
          VerbosPantallas(e),
          enlaces_(e) {}
    Verbos(const Verbos&) = delete;
    Verbos& operator=(const Verbos&) = delete;

    // The global constants.
    const Constantes& G() const;
    EnlacesVerbos& enlaces() { return enlaces_; }

  private:
    EnlacesVerbos& enlaces_;
};

}  // namespace aventura

// The light effects of the current scene: glows laid over the background that scripts switch
// on and off, and that can flicker, pulse like a television or flicker fast.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/ids.h"
#include "core/nivel.h"
#include "core/registro.h"
#include "platform/platform.h"

namespace aventura {

class EfectosEscenario {
  public:
    struct Efecto {
        std::shared_ptr<plat::Image> imagen;
        std::optional<IDs> ID;
        bool bloqueado = false;
        std::optional<IDs> tipoFade;
        bool soloEncendido = false;
        bool cambiaColor = false;
        plat::TimerHandle animFade;
        plat::TweenHandle animFadeTV;
        bool ultimoLargo = false;  // whether the last flicker step was a long hold
        std::uint64_t bucle = 0;   // which loop owns the pending step; a restart makes the old one stale
    };

    // isObjetoEscenarioBloqueado reads a scene object's blocked flag, for effects linked to one.
    // The images go into capa, the scene's display group. The platform must outlive this module.
    EfectosEscenario(plat::Platform& p, Registro& registro, plat::Group& capa,
                     std::function<bool(IDs)> isObjetoEscenarioBloqueado);
    ~EfectosEscenario();
    EfectosEscenario(const EfectosEscenario&) = delete;
    EfectosEscenario& operator=(const EfectosEscenario&) = delete;

    void New(const std::vector<EfectoEscenarioCat>& infoEfectos, float escala, float fondoX, float fondoY);
    // Absent counts as blocked. Blocking hides the light and stops its loop; unblocking shows it
    // and starts its kind again.
    void BloqueaEfecto(IDs ID, std::optional<bool> bloqueado = std::nullopt);
    // Gives the effect a kind and starts it at once, whatever its blocked flag.
    void ActivaEfectoFade(IDs ID, IDs tipoFade);
    void onScroll(float dx, float dy);
    void Destroy();

    const std::vector<std::shared_ptr<Efecto>>& Lista() const { return efectos_; }
    std::shared_ptr<Efecto> Busca(IDs ID) const;

  private:
    void Arranca(const std::shared_ptr<Efecto>& e);
    void Para(Efecto& e);
    void PasoParpadeo(const std::shared_ptr<Efecto>& e, std::uint64_t bucle);
    void PasoTele(const std::shared_ptr<Efecto>& e, std::uint64_t bucle);
    void PasoParpadeoEstatico(const std::shared_ptr<Efecto>& e, std::uint64_t bucle);
    int Aleatorio(int desde, int hasta);

    plat::Platform& p_;
    Registro& reg_;
    plat::Group& capa_;
    std::function<bool(IDs)> isObjetoEscenarioBloqueado_;
    std::vector<std::shared_ptr<Efecto>> efectos_;
    std::uint64_t siguienteBucle_ = 1;
    std::shared_ptr<int> vida_ = std::make_shared<int>(0);
};

}  // namespace aventura

// The rope of the cell: while that scene is up, a chain of segments hangs from a bar above
// the screen with the captive friend at its end, and tilting the device swings it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/ids.h"
#include "core/objeto_escenario.h"
#include "core/registro.h"
#include "platform/platform.h"

namespace aventura {

class cuerda_secuestro {
  public:
    static constexpr int kSegmentos = 18;

    // getInstanciaNPC gives the friend's sprite and getObjetoEscenario the scene object that takes
    // the taps on him. Segment images go into capa. Uses the platform's physics world, which
    // must outlive this module together with the rest of the platform.
    cuerda_secuestro(plat::Platform& p, Registro& registro, plat::Group& capa, float anchoPantalla,
                     float altoPantalla, std::function<std::shared_ptr<plat::Sprite>(IDs)> getInstanciaNPC,
                     std::function<ObjetoPtr(IDs)> getObjetoEscenario);
    ~cuerda_secuestro();
    cuerda_secuestro(const cuerda_secuestro&) = delete;
    cuerda_secuestro& operator=(const cuerda_secuestro&) = delete;

    void New();
    // Everything goes and the world stops; nothing happens when no rope is up.
    void Destroy();
    void EliminaListeners();

    // One accelerometer reading: pushes the friend and the chain sideways.
    void onAcelerometro(const plat::AccelEvent& e);
    // Every frame: the images follow their bodies and the friend's hit area follows him.
    void SigueColega();

    bool IsActiva() const { return activa_; }
    // Body ids, for tests.
    const std::vector<int>& Segmentos() const { return segmentos_; }
    int CuerpoColega() const { return colega_; }
    // The friend's joint point when built, and the push factor.
    float AnclaColegaX() const;
    float AnclaColegaY() const;
    float FactorEmpuje() const { return -4 * sx_; }

  private:
    plat::Platform& p_;
    Registro& reg_;
    plat::Group& capa_;
    float ancho_, alto_, sx_, sy_;
    std::function<std::shared_ptr<plat::Sprite>(IDs)> getInstanciaNPC_;
    std::function<ObjetoPtr(IDs)> getObjetoEscenario_;
    bool activa_ = false;
    int techo_ = 0, suelo_ = 0, colega_ = 0;
    std::vector<int> segmentos_;
    std::vector<std::shared_ptr<plat::Image>> imagenes_;
    std::shared_ptr<plat::Sprite> iman_;
    ObjetoPtr objetoColega_;
    plat::ListenerHandle oyenteAcel_, oyenteFrame_;
};

}  // namespace aventura

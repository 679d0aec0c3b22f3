// The metro map: a dark panel with the line and up to three stops. Tapping a stop takes the
// player to its scene, or, for the scene he is in, just closes the map; there is no other way out.
#pragma once

#include <array>
#include <memory>

#include "core/registro.h"
#include "core/servicios.h"
#include "platform/platform.h"

namespace aventura {

class Verbos;

struct ParadaMetro {
    int indice;
    const char* escenario;
    int texto;  // general text id of its label
    const char* imagen;
    float divisorTamanyo;  // the stop is H / this square
    // Place of its centre on the panel, in panel widths and heights from the panel's centre.
    float dx, dy;
    bool debajo;  // the label hangs under the stop rather than over it
};

class MapaMetro final : public Mapa {
  public:
    static constexpr double kApareceMs = 750, kFundidoMs = 1000;
    static constexpr float kEscalaInicial = 1.2f, kZoomParada = 1.2f;
    static constexpr std::array<ParadaMetro, 3> kParadas = {{
        {1, "CalleGeneral", 566, "MapaMetro/parada.png", 8, -0.4f, -0.1f, false},
        {2, "Trabajo", 567, "MapaMetro/paradaCurro.png", 7, -0.01f, -0.16f, false},
        {3, "MercadoPasillo", 568, "MapaMetro/parada.png", 8, 0.2f, 0.18f, true},
    }};

    MapaMetro(plat::Platform& p, Verbos& v, Registro& log, float anchoPantalla, float altoPantalla);
    ~MapaMetro() override;

    void New() override;
    // Removes the map at once.
    void Destroy();

    bool Abierto() const override { return exterior_ != nullptr; }
    bool Listo() const { return listo_; }
    // The stop of index 1 to 3, null while the map is closed.
    std::shared_ptr<plat::Image> Parada(int indice) const;
    std::shared_ptr<plat::Text> Etiqueta(int indice) const;

  private:
    void Pulsa(int indice);

    plat::Platform& p_;
    Verbos& v_;
    Registro& log_;
    float ancho_, alto_;
    bool listo_ = false;
    std::shared_ptr<plat::Group> exterior_, panel_, paradas_, etiquetas_;
    std::array<std::shared_ptr<plat::Image>, 3> parada_;
    std::array<std::shared_ptr<plat::Text>, 3> etiqueta_;
    std::shared_ptr<int> vida_ = std::make_shared<int>(0);
};

}  // namespace aventura

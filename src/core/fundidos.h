// The screen transitions that hide a scene change: the four panels that close and open over
// the screen, the cover that hides a continued game while it loads, and the black title card.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registro.h"
#include "platform/platform.h"

namespace aventura {

// The picture of the panels and of the opening cover.
inline constexpr const char* kImagenPanel = "1/Escenarios/lado.png";

// A black card over everything, with an optional line of text.
class fundido_ingame {
  public:
    static constexpr double kFundidoNegroMs = 1000;
    static constexpr double kTextoAparece = 1000, kTextoQueda = 2000, kTextoDesaparece = 1000;
    static constexpr double kNegroQuedaMs = 1000, kNegroQuedaConTextoMs = 2000, kNegroDesapareceMs = 1500;

    // habilitaTouchInventario and habilitaTouchJuego switch both touches back on once the black
    // has gone. The platform must outlive this module.
    fundido_ingame(plat::Platform& p, float anchoPantalla, float altoPantalla,
                   std::function<void(bool)> habilitaTouchInventario,
                   std::function<void(bool)> habilitaTouchJuego);
    fundido_ingame(const fundido_ingame&) = delete;
    fundido_ingame& operator=(const fundido_ingame&) = delete;

    // alNegro runs when the screen is black (1 s); with a text, alTerminar runs once it has gone
    // (5 s). Without a text alTerminar never runs. The black is gone at 3.5 s, or 4.5 s with a text.
    void CreaFundido(std::function<void()> alNegro, std::optional<std::string> texto,
                     std::function<void()> alTerminar);

  private:
    plat::Platform& p_;
    float ancho_, alto_;
    std::function<void(bool)> habilitaTouchInventario_, habilitaTouchJuego_;
    std::shared_ptr<int> vida_ = std::make_shared<int>(0);
};

// The four panels of an animated scene change.
class FundidoEscenario {
  public:
    static constexpr double kCierreMs = 500, kAperturaMs = 500, kEsperaCambioMs = 50;

    struct Entorno {
        std::function<void()> DestruyeComic;                   // removes an open comic, if any
        std::function<void(const std::string&)> CambiarNivel;  // tears down and builds a scene
        std::function<std::string(int)> GetTextoIdm;           // a general text
    };

    FundidoEscenario(plat::Platform& p, float anchoPantalla, float altoPantalla, fundido_ingame& tarjeta,
                     Entorno entorno);
    FundidoEscenario(const FundidoEscenario&) = delete;
    FundidoEscenario& operator=(const FundidoEscenario&) = delete;

    // Closes the panels, removes an open comic, shows the title IDtexto if given, changes the
    // scene and opens the panels over it.
    void New(const std::string& nombreEscenario, std::optional<int> IDtexto = std::nullopt);
    // Whether panels are up.
    bool IsActivo() const { return static_cast<bool>(grupo_); }
    const std::shared_ptr<plat::Group>& Grupo() const { return grupo_; }

  private:
    void Cambia();
    void Abre();

    plat::Platform& p_;
    float ancho_, alto_;
    fundido_ingame& tarjeta_;
    Entorno env_;
    std::string nombreEscenario_;
    std::shared_ptr<plat::Group> grupo_;
    std::vector<std::shared_ptr<plat::Image>> paneles_;  // left, right, top, bottom
    std::shared_ptr<int> vida_ = std::make_shared<int>(0);
};

// The cover that hides the screen while a saved game's scene is built, then fades away.
class FundidoInicial {
  public:
    static constexpr double kEsperaCambioMs = 50, kDesvanecerMs = 2500;

    FundidoInicial(plat::Platform& p, float anchoPantalla, float altoPantalla);
    FundidoInicial(const FundidoInicial&) = delete;
    FundidoInicial& operator=(const FundidoInicial&) = delete;

    // cambiarNivel builds the named scene at the saved position.
    void New(const std::string& nombreEscenario, std::function<void(const std::string&)> cambiarNivel);
    const std::shared_ptr<plat::Image>& Cubierta() const { return cubierta_; }

  private:
    plat::Platform& p_;
    float ancho_, alto_;
    std::string nombreEscenario_;
    std::shared_ptr<plat::Image> cubierta_;
    std::shared_ptr<int> vida_ = std::make_shared<int>(0);
};

}  // namespace aventura

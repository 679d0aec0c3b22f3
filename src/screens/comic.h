// The comic player: shows a comic-strip cutscene over the whole screen, one vignette at a time,
// with timed speech bubbles that a tap can skip, arrows to page between vignettes and an end
// button that hands over to the next scene or closes the comic.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/idioma.h"
#include "core/registro.h"
#include "core/servicios.h"
#include "platform/platform.h"
#include "screens/comics/comics.h"

namespace aventura {

// What the player asks of the rest of the game; the game object binds these to its verbs.
struct EntornoComic {
    std::function<void(bool)> HabilitaTouchJuego;
    std::function<void(bool)> HabilitaTouchInventario;
    std::function<void(bool)> SetVisibleInventario;
    std::function<void()> OcultaBotonPausa;
    std::function<void()> MenuSalirAlFrente;
    std::function<void()> BorrarNivelActual;
    std::function<void(const std::string&, std::optional<int>)> PreCambiarNivel;
    std::function<void(const std::string&)> StopMusica;
    std::function<void(const std::string&, int)> ReproduceMusica;
    std::function<void(const std::string&)> ReproduceSonido;
    std::function<Idioma()> GetIdiomaSeleccionado;
    std::string extAudio;
};

class ReproductorComic final : public Comic {
  public:
    // Timing a tap needs before it may skip a bubble, and the other fixed durations.
    static constexpr double kMsAntesDeSaltar = 1000;
    static constexpr double kMsFundido = 1500;
    static constexpr double kMsAparicionBocadillo = 250;
    static constexpr double kMsDeslizamiento = 1000;
    static constexpr double kMsFlechas = 1000;
    static constexpr double kMsMusica = 1000;
    // Bubbles longer than this many bytes wrap at half the screen when the data gives no width.
    static constexpr std::size_t kBytesUnaLinea = 40;
    static constexpr const char* kSinTexto = "<NO TEXT>";
    static constexpr const char* kFuente = "Minya Nouvelle";

    ReproductorComic(plat::Platform& p, Registro& log, float anchoPantalla, float altoPantalla,
                     std::vector<comics::Comic> datos, EntornoComic entorno);
    ~ReproductorComic() override;

    void UpdateTiempoPalabra(int porcentaje) override;
    void New(std::optional<int> idComic, std::optional<OpcionesMusica> musica,
             std::function<void()> alTerminar) override;
    void Destroy() override;
    bool IsComicAbierto() const override { return abierto_; }
    bool IsBotonPrevVisible() const override;
    bool CambiaVinyeta(int direccion) override;

    // What tests and the playtester read.
    const std::vector<comics::Comic>& Comics() const { return comics_; }
    int ComicActual() const { return comicActual_; }
    int VinyetaActual() const { return vinyetaActual_; }
    bool IsOcupado() const { return ocupado_; }
    // The bubble shown: its group (box, text and tail), vignette and bubble numbers.
    struct BocadilloVivo {
        std::shared_ptr<plat::Group> grupo;
        std::shared_ptr<plat::Text> texto;
        int numVinyeta = 0, numBocadillo = 0;
        double inicio = 0;
        plat::TweenHandle aparicion;
        plat::TimerHandle espera;
    };
    const std::optional<BocadilloVivo>& Bocadillo() const { return bocadillo_; }
    const std::shared_ptr<plat::Image>& BotonPrev() const { return prev_; }
    const std::shared_ptr<plat::Image>& BotonNext() const { return next_; }
    const std::shared_ptr<plat::Image>& BotonFin() const { return fin_; }
    const std::vector<std::shared_ptr<plat::Image>>* Imagenes() const {
        return imagenes_ ? &*imagenes_ : nullptr;
    }
    double TiempoBocadillo(const std::string& texto) const;

  private:
    struct Vivo {};
    const comics::Comic& Actual() const { return comics_[static_cast<std::size_t>(comicActual_)]; }
    std::shared_ptr<plat::Image> NuevaImagen(int numVinyeta) const;
    std::shared_ptr<plat::Image> NuevoBoton(const std::string& imagen, float lado, bool espejo);
    void MuestraPrimeraVinyeta();
    void lanzaProxBocadillos(std::optional<int> numVinyeta, std::optional<int> numBocadillo);
    void CreaBocadillo(const std::string& texto, float posX, float posY, std::optional<int> numBocadillo,
                       std::optional<int> numVinyeta);
    bool onPasaBocadillo(const plat::TapEvent& e);
    void QuitaBocadillo();
    void MuestraFlechas(int numVinyeta);
    void PulsaBoton(int direccion);
    void CancelaBotones();
    // A callback scheduled for a comic still runs only while that same comic is open.
    std::function<bool()> Vigente();

    plat::Platform& p_;
    Registro& log_;
    float W_, H_;
    std::vector<comics::Comic> comics_;
    EntornoComic e_;

    int comicActual_ = 0;
    int vinyetaActual_ = 0;
    std::optional<std::vector<std::shared_ptr<plat::Image>>> imagenes_;
    std::vector<plat::TweenHandle> tweensImagenes_;
    std::shared_ptr<plat::Image> prev_, next_, fin_;
    std::vector<plat::TweenHandle> tweensBotones_;
    std::vector<std::shared_ptr<plat::Rect>> fundidos_;
    std::optional<BocadilloVivo> bocadillo_;
    plat::ListenerHandle toque_;
    bool ocupado_ = false;
    bool saltado_ = false;
    bool abierto_ = false;
    std::function<void()> alTerminar_;
    double msPorByte_ = 65;
    double msMinimo_ = 2500;
    // Counts openings and closings, so that a late callback knows its comic has gone.
    unsigned generacion_ = 0;
    std::shared_ptr<Vivo> vivo_ = std::make_shared<Vivo>();
};

}  // namespace aventura

// The one speech bubble of the game screen (the protagonist's remarks and every conversation
// text), the framed portraits that slide in at the screen's sides, and the display-time rule
// that conversations and remarks share.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/nivel.h"
#include "core/personaje.h"
#include "core/registro.h"
#include "platform/platform.h"

namespace aventura {

// How long a text stays up, from the text-speed setting (0 slow to 100 fast).
class TiempoTexto {
  public:
    // Speeds above this count as this, so that the fastest texts can still be read.
    static constexpr int VELOCIDAD_MAXIMA = 95;

    void Update(int porcentaje);
    // The display time in ms; lengths count bytes, so an accented letter counts two.
    double Get(std::string_view texto) const;
    double MsPorByte() const { return msPorByte_; }
    double Minimo() const { return minimo_; }

  private:
    double msPorByte_ = 65;
    double minimo_ = 2500;
};

// Where a portrait stands on screen, as a bubble takes it for its speaker box.
struct PosAvatar {
    float x = 0, y = 0, tamX = 0, tamY = 0;
};

// What the bubbles ask of the rest of the game.
struct EntornoBocadillos {
    std::function<bool()> inventarioAbierto;
};

class Bocadillos {
  public:
    // Durations and sizes on the 800 x 480 design grid.
    static constexpr double FUNDIDO_BOCADILLO_MS = 250;
    static constexpr double ENTRA_AVATAR_MS = 1200;
    static constexpr double SALE_AVATAR_MS = 400;
    static constexpr float TAMANO_LETRA = 22;
    static constexpr std::size_t MAX_BYTES_SIN_CORTE = 25;
    static constexpr std::size_t MAX_BYTES_CORTE_CORTO = 55;
    static constexpr const char* FUENTE = "Minya Nouvelle";
    static constexpr const char* COLA_PUNTIAGUDA = "Comic/senyala_izq.png";
    static constexpr const char* COLA_SUAVE = "Comic/senyala_suave_izq.png";
    static constexpr const char* MARCO = "SistemaTexto/marco.png";

    // capa is the group that holds bubbles and portraits, above the scene.
    Bocadillos(plat::Platform& p, Registro& log, plat::Group& capa, float W, float H, EntornoBocadillos e);
    ~Bocadillos();
    Bocadillos(const Bocadillos&) = delete;
    Bocadillos& operator=(const Bocadillos&) = delete;

    TiempoTexto& tiempo() { return tiempo_; }
    const TiempoTexto& tiempo() const { return tiempo_; }

    // Shows texto beside the speaker box of centre (x, y) and size ancho x alto. A conversation
    // text (esDialogo) has no timer and no tap: the conversation player removes it.
    void CreaBocadillo(const std::optional<std::string>& texto, float x, float y, float ancho, float alto,
                       bool esDialogo, bool forzarAvatar);
    void BorrarBocadillo(bool ocultarRetrato);
    // Removes a remark beside the sprite, not one under the portrait.
    void BorrarBocadilloAbrirInv();
    // Keeps a remark beside the walking player.
    void onScrollBocadillo(const AnclaPJ& ancla);

    // Portraits. An empty id means the protagonist's.
    void CreaAvatares(const std::vector<std::string>& lista, Orientacion lado, std::optional<float> y);
    void PosicionaAvatar(const std::string& id, Orientacion lado, const std::optional<AnclaPJ>& ancla,
                         bool desdeMovil);
    void MuestraAvatar(const std::string& id);
    void OcultaAvatar(const std::string& id);
    std::optional<PosAvatar> GetPosAvatar(const std::string& id) const;
    std::optional<std::size_t> GetIndiceAvatar(const std::string& id) const;
    // Takes every portrait off but the protagonist's.
    void BorraAvataresNPC();
    std::optional<Orientacion> DireccionAvatar(const std::string& id) const;
    // The portrait on screen, if any.
    const std::optional<std::string>& AvatarVisible() const { return avatarVisible_; }
    const std::string& IdProta() const { return idProta_; }

    // For tests and the screenshots: what is up now.
    struct InfoBocadillo {
        std::string texto;
        float x = 0, y = 0, ancho = 0, alto = 0;
        int dir = -1;
        bool isAvatar = false;
        bool esDialogo = false;
        float corte = 0;  // wrap width, 0 for one line
        std::string cola;
        std::optional<double> tiempoTotal;
        bool aceptaToque = false;
    };
    std::optional<InfoBocadillo> Bocadillo() const;
    // The node that takes a tap on a remark (none during its fade-in).
    std::shared_ptr<plat::Node> ZonaToque() const;
    struct InfoAvatar {
        std::string ID;
        float x = 0, y = 0, ancho = 0, alto = 0, posOrigX = 0;
        Orientacion direccion = Orientacion::IZQUIERDA;
        bool espejo = false;
        float alpha = 0;
    };
    std::vector<InfoAvatar> Avatares() const;

  private:
    struct Retrato {
        std::string ID;
        std::shared_ptr<plat::Group> g;
        Orientacion direccion = Orientacion::DERECHA;
        float posOrigX = 0;
        float ancho = 0, alto = 0;
        plat::TweenHandle anim;
    };
    struct Burbuja {
        std::shared_ptr<plat::Group> g;
        std::shared_ptr<plat::Rect> caja;
        std::string texto;
        std::string cola;
        float corte = 0;
        int dir = -1;
        bool isAvatar = false;
        bool esDialogo = false;
        std::optional<double> tiempoTotal;
        plat::TimerHandle anim;
        plat::TweenHandle animFadeIn;
    };

    Retrato* Busca(const std::string& id);
    const Retrato* Busca(const std::string& id) const;
    const std::string& Id(const std::string& id) const { return id.empty() ? idProta_ : id; }
    std::shared_ptr<plat::Group> CreaRetrato(const std::string& ruta, float& ancho, float& alto) const;
    float XOculta(const Retrato& r) const;
    void AlFinFundido();

    plat::Platform& p_;
    Registro& log_;
    plat::Group& capa_;
    float W_, H_, sx_, sy_;
    EntornoBocadillos e_;
    TiempoTexto tiempo_;
    std::string idProta_;
    std::vector<Retrato> avatares_;  // entry 0 the protagonist's
    std::optional<std::string> avatarVisible_;
    std::optional<Burbuja> bocadillo_;
};

}  // namespace aventura

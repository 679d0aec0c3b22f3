// The conversation player: plays one conversation at a time (portraits, an optional opening
// line, the question list and the timed lines of each answer), runs the reactions stored in the
// records at their fixed points, and draws the protagonist's remarks. While a conversation runs,
// game and inventory touch are off; at its end they come back unless its last line, its caller
// or a cancel said otherwise.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/nivel.h"
#include "core/personaje.h"
#include "core/registro.h"
#include "core/servicios.h"
#include "dialogue/bocadillo.h"
#include "dialogue/lista_preguntas.h"
#include "dialogue/plantilla_dialogos.h"
#include "dialogue/textos_dialogos.h"
#include "platform/platform.h"

namespace aventura {

class Verbos;

class dialogos final : public Dialogos {
  public:
    // A tap skips a text only once it has shown this long, unless the previous one was skipped.
    static constexpr double ESPERA_SALTO_MS = 1000;
    static constexpr const char* VENTANA = "SistemaTexto/ventana.png";

    // carpetaTextos holds the conversation text files; tabla is the conversations to play.
    dialogos(plat::Platform& p, Verbos& v, Registro& log, float W, float H, const std::string& carpetaTextos,
             TablaDialogos tabla);
    ~dialogos() override;
    dialogos(const dialogos&) = delete;
    dialogos& operator=(const dialogos&) = delete;

    // The engine's calls.
    void UpdateTiempoPalabra(int porcentaje) override;
    void CreaBocadillo(const std::optional<std::string>& texto, float x, float y, float ancho, float alto,
                       bool esDialogo, bool forzarAvatar) override;
    void onScrollBocadillo(const AnclaPJ& ancla) override;
    void MuestraPreguntas(int idDiag, bool crearVentana, Orientacion ladoPJ, const AnclaPJ& ancla,
                          bool desdeMovil, bool mantenerInventario) override;
    bool ExisteDialogo() const override { return IDdiagActual_.has_value(); }
    bool IsPreguntasMostrandose() const override { return lista_.IsMostrandose(); }
    void BorraPreguntas(bool terminar) override;
    void SetBloqueoPregunta(int idDiag, int indicePregunta, bool bloqueado) override;
    void CancelaDialogoActual() override;
    void BorrarBocadilloAbrirInv() override { bocadillos_.BorrarBocadilloAbrirInv(); }

    // Plays line indiceFrase of answer indiceRespuesta of the current conversation and the
    // lines after it; salir ends the conversation after the last one.
    void MuestraDialogoLineal(std::optional<int> indiceRespuesta, int indiceFrase, bool salir);
    // Ends the current conversation.
    void Destroy();

    // The speed last handed over, 0 before the first.
    int Velocidad() const { return velocidad_; }
    std::optional<int> IDdiagActual() const { return IDdiagActual_; }
    const TablaDialogos& tabla() const { return tabla_; }
    const TextosDialogos& textos() const { return textos_; }
    Bocadillos& bocadillos() { return bocadillos_; }
    const ListaPreguntas& lista() const { return lista_; }
    // Whether a text of the conversation is on its display timer, so a tap can skip it.
    bool HayTextoEnCurso() const;
    bool VentanaVisible() const { return ventanaDialogo_ && ventanaDialogo_->alpha > 0; }

  private:
    using Paso = std::function<void()>;

    // A show: a given id becomes the current one; lado and ancla place the protagonist's portrait.
    void Muestra(std::optional<int> idDiag, bool crearVentana, std::optional<Orientacion> ladoPJ,
                 std::optional<AnclaPJ> ancla, bool desdeMovil, bool mantenerInventario);
    void TrasInicial();
    void ConstruyeLista(const Dialogo& d);
    void PreguntaElegida(const ItemPregunta& item);
    // Shows a line bubble beside the portrait on screen, with its timer and its next step.
    void MuestraTexto(const std::string& texto, Paso siguiente, Paso alAgotarse);
    bool onTapSaltarTexto(const plat::TapEvent& e);
    void QuitaTextoEnCurso();
    std::string RutaHablante(NPC npc) const;
    // Runs a reaction; false when it ended or replaced the conversation, so the caller stops.
    bool Ejecuta(const Reaccion& r, std::optional<int>* resultado = nullptr);

    plat::Platform& p_;
    Verbos& v_;
    Registro& log_;
    float W_, H_;
    std::shared_ptr<plat::Group> capa_;
    TextosDialogos textos_;
    TablaDialogos tabla_;
    Bocadillos bocadillos_;
    ListaPreguntas lista_;
    int velocidad_ = 0;

    std::optional<int> IDdiagActual_;
    std::shared_ptr<plat::Image> ventanaDialogo_;
    plat::ListenerHandle oyenteSalto_;
    // textoEnCurso: its display timer and the step a skip takes.
    plat::TimerHandle anim_;
    Paso proxTexto_;
    bool saltoRapido_ = false;
    double inicioTexto_ = 0;
    bool desdeMovil_ = false;
    bool mantenerInventario_ = false;
    bool noActivarListeners_ = false;
    // Counts ends and shows, so that a step can tell that a reaction has moved things on.
    unsigned sesion_ = 0;
};

}  // namespace aventura

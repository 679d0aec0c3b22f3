// Stand-in for the conversation player until it is built: a remark or a conversation only
// writes a log line. A conversation that cannot be shown ends at once and gives the touch back,
// as an empty one would, so the scene is not left frozen.
#pragma once

#include "core/registro.h"
#include "core/servicios.h"

namespace aventura {

class Verbos;

class DialogosPendientes final : public Dialogos {
  public:
    DialogosPendientes(Verbos& v, Registro& log) : v_(v), log_(log) {}
    void UpdateTiempoPalabra(int porcentaje) override { velocidad_ = porcentaje; }
    void CreaBocadillo(const std::optional<std::string>& texto, float x, float y, float ancho, float alto,
                       bool esDialogo, bool forzarAvatar) override;
    void onScrollBocadillo(const AnclaPJ&) override {}
    void MuestraPreguntas(int idDiag, bool crearVentana, Orientacion ladoPJ, const AnclaPJ& ancla,
                          bool desdeMovil, bool mantenerInventario) override;
    bool ExisteDialogo() const override { return false; }
    bool IsPreguntasMostrandose() const override { return false; }
    void BorraPreguntas(bool) override {}
    void SetBloqueoPregunta(int, int, bool) override {}
    void CancelaDialogoActual() override {}

    // The speed last handed over, 0 before the first.
    int Velocidad() const { return velocidad_; }

  private:
    Verbos& v_;
    Registro& log_;
    int velocidad_ = 0;
};

}  // namespace aventura

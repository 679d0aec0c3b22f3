// Stand-ins for the screens that are not built yet: the comic player (it shows no vignette and
// goes straight to its end) and the phone (it keeps its contact list but shows nothing). Each
// stand-in writes a log line.
#pragma once

#include <memory>
#include <vector>

#include "core/registro.h"
#include "core/servicios.h"
#include "platform/platform.h"

namespace aventura {

class Verbos;

class ComicSinVinyetas final : public Comic {
  public:
    ComicSinVinyetas(plat::Platform& p, Verbos& v, Registro& log) : p_(p), v_(v), log_(log) {}
    ~ComicSinVinyetas() override;
    void UpdateTiempoPalabra(int porcentaje) override { velocidad_ = porcentaje; }
    // Opens as the real player does (touch off, pause button hidden, its music asked for), then
    // at once asks for its scene change, or closes when the comic loads no scene.
    void New(std::optional<int> idComic, std::optional<OpcionesMusica> musica,
             std::function<void()> alTerminar) override;
    void Destroy() override;
    bool IsComicAbierto() const override { return abierto_; }
    bool IsBotonPrevVisible() const override { return false; }
    bool CambiaVinyeta(int) override { return false; }
    int Velocidad() const { return velocidad_; }

  private:
    plat::Platform& p_;
    Verbos& v_;
    Registro& log_;
    bool abierto_ = false;
    std::function<void()> alTerminar_;
    int velocidad_ = 0;
    std::shared_ptr<int> vida_ = std::make_shared<int>(0);
};

class MovilSinPantalla final : public Movil {
  public:
    explicit MovilSinPantalla(Registro& log) : log_(log) {}
    void New() override;
    Contacto CreaContacto(const std::string& nombre, IDs idNpc, int idDiag, bool bloqueado,
                          std::optional<std::string> textoBloqueado) override;
    std::optional<Contacto> BloqueaContacto(IDs idNpc, bool bloqueado,
                                            std::optional<std::string> texto) override;
    std::optional<Contacto> SetDialogo(IDs idNpc, int idDiag) override;
    void LoadAllContactos(std::vector<Contacto> lista) override { contactos_ = std::move(lista); }
    void NewLlamada(int indiceContacto, std::optional<int> idDiag) override;
    void Destroy() override {}
    void PreDestroy() override {}
    bool IsAbierto() const override { return false; }
    bool IsEnAnim() const override { return false; }
    void SetIgnoraListeners(bool) override {}
    const std::vector<Contacto>& Contactos() const { return contactos_; }

  private:
    Contacto* Busca(IDs idNpc);
    Registro& log_;
    std::vector<Contacto> contactos_;
};

}  // namespace aventura

// Verbs of scene changes, title cards, the phone, the metro map, the menus and windows, the
// outbound links and leaving the game.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/estado_tipos.h"
#include "core/verbos_enlaces.h"

namespace aventura {

class VerbosPantallas {
  public:
    void PreCambiarNivel(const std::string& nombreEscenario, std::optional<int> idTexto = std::nullopt);
    void BorrarNivelActual();
    void IniciarCapituloNuevo();
    void PreInicioCapitulo(std::optional<PosicionPJ> posicion);
    void SalirJuego();
    void CreaFundidoIngame(std::function<void()> alNegro, std::optional<std::string> texto = std::nullopt,
                           std::function<void()> alTerminar = nullptr);

    void MuestraMovil();
    void CreaContactoMovil(const std::string& nombre, IDs idNpc, int idDiag, bool bloqueado = false,
                           std::optional<std::string> textoBloqueado = std::nullopt);
    // Whether the phone already lists a contact of that NPC (as saved with every creation).
    bool ExisteContactoMovil(IDs idNpc) const;
    void BloqueaContactoMvl(IDs idNpc, bool bloqueado, std::optional<std::string> texto = std::nullopt);
    void SetDialogoContacto(IDs idNpc, int idDiag);
    void LoadAllContactos(std::vector<Contacto> lista);
    void RecibeLlamada(int indiceContacto, std::optional<int> idDiag = std::nullopt);
    void DestroyMovil();
    void SetIgnoraListeners(bool ignorar);

    void MuestraMapa();
    void CargarMenuPrincipal();
    void ConfirmaSalirJuego();
    void ConfirmaNewGame(std::shared_ptr<plat::Node> fondo);
    void CreaMenuSecundario(bool desdeMenu);
    void MuestraCreditos();
    void MenuSalirAlFrente();
    void OcultaBotonPausa();
    std::shared_ptr<plat::Group> GetCreditos();
    void MuestraTutorial(std::vector<int> idsTexto);
    void TutorialConObjetos(bool telefono = false, bool segundo = false);
    void IniciaCreditosAutomaticos();

    // Opens one of the three outbound links; an address that is not http or https is refused.
    bool AbreEnlace(Enlace cual);
    // The same for an address that a text holds.
    bool AbreDireccion(const std::string& url);

  protected:
    explicit VerbosPantallas(EnlacesVerbos& e) : e_(e) {}
    EnlacesVerbos& e_;
};

}  // namespace aventura

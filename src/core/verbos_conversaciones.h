// Verbs of texts, languages, conversations, comics, puzzle scripts and hints.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/personaje.h"
#include "core/servicios.h"
#include "core/verbos_enlaces.h"

namespace aventura {

class VerbosConversaciones {
  public:
    // The general text in the selected language; none for an id without a text.
    std::optional<std::string> GetTextoIdm(std::optional<int> id) const;
    // The same, as a plain text: empty for an id without one.
    std::string Texto(int id) const;
    void ComienzaConversacion(std::optional<int> idDiag, Interlocutor npc = std::monostate{},
                              bool pausarAnimNPC = false, bool desdeMovil = false,
                              bool mantenerInventario = false);
    void SetBloqueoPregunta(int idDiag, int indicePregunta, bool bloqueado);
    void CancelaDialogoActual();

    void LanzaCombinacionObj(std::optional<int> numeroScript);
    void SetCombCargaEscenario(int numeroScript, std::optional<std::string> nombreEscenario = std::nullopt);
    void BorraCombCargaEscenario();
    void LanzaComic(int idComic, std::optional<OpcionesMusica> musica = std::nullopt,
                    std::function<void()> alTerminar = nullptr);
    void DestruyeComic();
    void SetPistaDesbloqueada(int limite);
    // Scripted pacing: a one-shot timer, never cancelled, and a tween of an NPC's sprite.
    void Espera(double ms, std::function<void()> paso);
    void MueveSprite(const std::shared_ptr<plat::Sprite>& sprite, plat::TweenTo destino, double ms,
                     std::function<void()> alTerminar = nullptr);

    Idioma GetIdiomaSeleccionado() const;
    void SetIdioma(Idioma idioma, bool soloGuardar = false);
    void SetVelocidadTexto(int porcentaje);
    int GetVelocidadTexto() const;
    void UpdateTiempoPalabra();

  protected:
    explicit VerbosConversaciones(EnlacesVerbos& e) : e_(e) {}
    EnlacesVerbos& e_;
};

}  // namespace aventura

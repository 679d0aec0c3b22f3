// The animated non-player characters of the current scene: one sprite each, with named
// sequences, an optional cycle of alternating sequences and the landlady's sway.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ids.h"
#include "core/nivel.h"
#include "core/objeto_escenario.h"
#include "core/registro.h"
#include "platform/platform.h"

namespace aventura {

class OtrosPersonajes {
  public:
    // One live NPC. Its sprite shows only: taps go to the scene object with the same id.
    struct NPC {
        IDs ID{};
        std::shared_ptr<plat::Sprite> sprite;
        bool pausado = false;
        bool delanteProta = false;
        bool delanteEfectos = false;
        bool ignoraAutoResume = false;
        // The alternation cycle, when the entry has one.
        bool tieneAlternancia = false;
        std::vector<std::string> alternaSec;
        std::vector<int> tiempoAlterna;
        std::optional<int> randomTiempo;
        int indAlter = 0;  // 1-based index of the last step shown; 0 before the first
        plat::TimerHandle animAlter;
        // The sway: unset until its first frame.
        std::optional<int> contadorPos;
        int variacionPos = 1;
    };

    // getObjetoEscenario answers the live scene object of an id, or null: an NPC whose object is
    // blocked and solved starts hidden. The sprites go into capa, the scene's display group.
    // The platform must outlive this module.
    OtrosPersonajes(plat::Platform& p, Registro& registro, plat::Group& capa,
                    std::function<ObjetoPtr(IDs)> getObjetoEscenario);
    ~OtrosPersonajes();
    OtrosPersonajes(const OtrosPersonajes&) = delete;
    OtrosPersonajes& operator=(const OtrosPersonajes&) = delete;

    // Builds the NPCs of the scene: escala is the view scale, fondoX/fondoY the background's
    // screen position. Called after the scene objects are built.
    void New(const Nivel& nivel, float escala, float fondoX, float fondoY);
    void Destroy();
    // Follows the camera; only the horizontal movement is used.
    void onScroll(float dx, float dy);
    // Raises the NPCs drawn in front of the player.
    void SetAlFrente();
    // Raises the NPCs drawn in front of the light effects; true when there was one.
    bool SetAlFrenteEfectos();

    bool IsNpcEnEscenario(IDs ID);
    void GiraNPC(IDs ID);
    // The NPC's sprite, or null when the scene has no NPC of that id.
    std::shared_ptr<plat::Sprite> GetInstanciaNPC(IDs ID);
    // Pauses (and with ocultar hides) the NPC; false when no NPC has that id.
    bool PausaAnim(IDs ID, bool ocultar = false);
    void ResumeAllAnim(bool sinAlternar = false);
    // bloqueado false shows the NPC; true or absent leaves its visibility alone.
    void ResumeAnimacion(IDs ID, bool sinAlternar = false, std::optional<bool> bloqueado = std::nullopt);
    // true: pause and hide; false: show, play and restart the cycle; absent: play unseen.
    void BloqueaNPC(IDs ID, std::optional<bool> bloqueado);
    void LanzaAnimacion(std::optional<IDs> ID, const std::string& nombreAnim);
    void EliminaNPC(IDs ID);

    // The live NPCs in entry order, for the scene build and tests.
    const std::vector<std::shared_ptr<NPC>>& Lista() const { return npcs_; }
    // The first NPC with that id, or null.
    std::shared_ptr<NPC> Busca(IDs ID) const;

  private:
    void AlternaAnimacion(const std::shared_ptr<NPC>& npc);
    void MueveAnimComp();
    int Aleatorio(int desde, int hasta);

    plat::Platform& p_;
    Registro& reg_;
    plat::Group& capa_;
    std::function<ObjetoPtr(IDs)> getObjetoEscenario_;
    std::vector<std::shared_ptr<NPC>> npcs_;
    float escala_ = 1;
    plat::ListenerHandle balanceo_;
    // Timers hold a weak copy: once this module has gone they do nothing.
    std::shared_ptr<int> vida_ = std::make_shared<int>(0);
};

}  // namespace aventura

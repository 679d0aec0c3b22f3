// The in-game phone: a clock screen with a tab bar of contacts, hints, camera and exit, the
// contact list with the rule that decides whether each contact can be called, the call screen
// with its running counter (also for incoming calls), the hints tab and the camera tab.
#pragma once

#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ids.h"
#include "core/registro.h"
#include "core/servicios.h"
#include "platform/platform.h"

namespace aventura {

// What the phone asks of the rest of the game; the game object binds these to its verbs.
struct EntornoMovil {
    std::function<void(bool)> HabilitaTouchJuego;
    std::function<void(bool)> HabilitaTouchInventario;
    std::function<void()> CancelaDialogoActual;
    // Conversation, partner (none: no partner), from the phone, keep the inventory.
    std::function<void(int, std::optional<IDs>, bool, bool)> ComienzaConversacion;
    std::function<void(const std::string&, bool)> MuestraTextoPJ;
    std::function<std::string(int)> GetTextoIdm;
    std::function<bool(IDs, bool)> GetEstadoEvento;
    std::function<bool(IDs)> IsNpcEnEscenario;
    std::function<std::string()> GetNombreEscenarioActual;
    // The blocked flag of the live scene object, none when the scene has no such object.
    std::function<std::optional<bool>(IDs)> IsObjetoBloqueado;
    // Blocks or unblocks a contact through the phone and saves it.
    std::function<void(IDs, bool, std::optional<std::string>)> BloqueaContactoMvl;
    std::function<std::vector<int>()> GetUltimasPistas;
    std::function<ProxPista()> GetProxPista;
    std::function<std::time_t()> Ahora;
};

class MovilPantalla final : public Movil {
  public:
    static constexpr double kMsZoom = 500;
    static constexpr double kMsMinuto = 60000;
    static constexpr double kMsSegundo = 1000;
    static constexpr int kDialogoCamara = 193;
    static constexpr int kTextoSinPistas = 605;
    static constexpr int kTextoUltimaPista = 593;
    static constexpr int kTextoNingunaPista = 523;

    enum class Pestanya { Contactos = 0, Pistas = 1, Camara = 2, Salir = 3 };

    MovilPantalla(plat::Platform& p, Registro& log, float anchoPantalla, float altoPantalla,
                  EntornoMovil entorno);
    ~MovilPantalla() override;

    void New() override;
    Contacto CreaContacto(const std::string& nombre, IDs idNpc, int idDiag, bool bloqueado,
                          std::optional<std::string> textoBloqueado) override;
    std::optional<Contacto> BloqueaContacto(IDs idNpc, bool bloqueado,
                                            std::optional<std::string> texto) override;
    std::optional<Contacto> SetDialogo(IDs idNpc, int idDiag) override;
    void LoadAllContactos(std::vector<Contacto> lista) override;
    void NewLlamada(int indiceContacto, std::optional<int> idDiag) override;
    void Destroy() override;
    void PreDestroy() override { PreDestroy(std::nullopt); }
    // The animated close, refused for a number other than 0 and during a call from the list.
    bool PreDestroy(std::optional<float> numero);
    bool IsAbierto() const override { return abierto_; }
    bool IsEnAnim() const override { return enAnim_; }
    void SetIgnoraListeners(bool ignorar) override { ignora_ = ignorar; }

    // What tests and the playtester read.
    const std::vector<Contacto>& Contactos() const { return contactos_; }
    bool IsEnLlamada() const { return enLlamada_; }
    std::optional<Pestanya> PestanyaActual() const { return actual_; }
    // The tab buttons, in tab order; the contact rows' backings, in list order.
    const std::vector<std::shared_ptr<plat::Image>>& BotonesPestanya() const { return botones_; }
    const std::vector<std::shared_ptr<plat::Image>>& FilasContactos() const { return filas_; }
    const std::shared_ptr<plat::Image>& BotonProxPista() const { return botonPista_; }
    const std::vector<std::shared_ptr<plat::Text>>& LineasPistas() const { return lineasPistas_; }
    const std::shared_ptr<plat::Text>& SinPistas() const { return sinPistas_; }
    const std::shared_ptr<plat::Text>& TextoReloj() const { return reloj_; }
    const std::shared_ptr<plat::Text>& Contador() const { return contador_; }
    const std::shared_ptr<plat::Group>& PantallaLlamada() const { return llamada_; }
    std::shared_ptr<plat::Group> Pantalla(Pestanya p) const;
    const std::shared_ptr<plat::Group>& PantallaReloj() const { return pantallaReloj_; }

    // "hh  mm" and "mm:ss", as the clock and the call counter write them.
    static std::string FormatoReloj(int hora, int minuto);
    static std::string FormatoContador(int minutos, int segundos);

  private:
    struct Vivo {};
    using Regla = std::function<void()>;

    Contacto* Busca(IDs idNpc);
    void CreaReloj();
    void RefrescaReloj();
    void CreaContactos();
    void CreaPistas();
    void CreaCamara();
    void CreaBarra();
    void PulsaPestanya(Pestanya p);
    void PulsaFila(std::size_t indice);
    void PulsaProxPista();
    void ColocaPistas();
    void Tic();
    void ReglaVieja();
    void ReglaColega();
    std::function<bool()> Vigente();

    plat::Platform& p_;
    Registro& log_;
    float W_, H_;
    EntornoMovil e_;

    std::vector<Contacto> contactos_;
    std::map<IDs, Regla> reglas_;

    std::shared_ptr<plat::Group> pantallaReloj_, pantallaContactos_, pantallaPistas_, pantallaCamara_, barra_,
        llamada_;
    std::shared_ptr<plat::Text> reloj_, contador_, sinPistas_;
    std::vector<std::shared_ptr<plat::Image>> botones_, filas_;
    std::vector<std::shared_ptr<plat::Text>> lineasPistas_;
    std::shared_ptr<plat::Image> botonPista_;
    std::optional<Pestanya> actual_;
    plat::TimerHandle timerReloj_, timerContador_;
    bool abierto_ = false, enAnim_ = false, enLlamada_ = false, ignora_ = false;
    // A tab whose zoom runs; a second tab tap waits for it, so one screen is current at a time.
    bool cambiando_ = false;
    bool cerrando_ = false;
    int minutos_ = 0, segundos_ = 0;
    unsigned generacion_ = 0;
    std::shared_ptr<Vivo> vivo_ = std::make_shared<Vivo>();
};

}  // namespace aventura

// What the player carries: the panel that slides in from the left edge with its 4 x 4 slots,
// the items in it (saved as they arrive and leave), the pick-up notice, and the dragging of an
// item onto another item or onto a scene object.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registro.h"
#include "core/servicios.h"
#include "platform/platform.h"

namespace aventura {

class Verbos;

class InventarioPanel final : public NuevoInventario {
  public:
    static constexpr int kFilas = 4, kColumnas = 4;
    static constexpr int kMaxObjetos = kFilas * kColumnas;
    static constexpr double kMsDeslizar = 1000;
    static constexpr double kMsAvisoEntra = 500, kMsAvisoQueda = 1500, kMsAvisoSale = 500;
    static constexpr double kMsVueltaFantasma = 500;
    // The picture of an item fills this share of its slot.
    static constexpr float kLadoImagen = 0.88f;
    static constexpr float kAlfaArrastrado = 0.5f;
    // Texts: the panel is full; the object must be taken first; the two halves of a drag label.
    static constexpr int kTextoLleno = 594, kTextoCogerAntes = 595;
    static constexpr int kTextoUsar = 511, kTextoCon = 512;

    // One held item: its record (name, actions, combinations; its picture as the record's view)
    // and its place and drag state.
    struct Item {
        ObjetoPtr obj;
        std::shared_ptr<plat::Image> imagen;
        int iHueco = 0, jHueco = 0;  // row and column, from 1
        std::shared_ptr<plat::Image> fakeObj;
        plat::TweenHandle anim;
        bool arrastrado = false;
        bool isFocus = false;
        ObjetoPtr objetoDebajo;
    };

    InventarioPanel(plat::Platform& p, Verbos& v, Registro& log, float anchoPantalla, float altoPantalla);
    ~InventarioPanel() override;

    void New() override;
    void SetVisible(bool visible) override;
    void HabilitaTouch(bool habilitar) override { touch_ = habilitar; }
    bool AddObjeto(const ObjetoEscenario& objeto, bool desdeMemoria) override;
    void CreaObjeto(IDs id, const std::string& imagen, int idNombre, std::vector<IDs> idObjComb,
                    std::vector<int> idAccionComb, int idTexto,
                    std::optional<SegundaAccion> segunda) override;
    bool ExisteObjetoInventario(IDs id) const override;
    void EliminaObjeto(IDs id) override;
    void EliminaAllObjetos() override;
    int GetNumeroDeObjetos() const override;
    void MuestraInventario(bool abrir) override;
    bool IsInventarioAbierto() const override { return abierto_; }
    bool isTocandoInventario(float x, float y) const override;

    // For tests and the playtester.
    bool Existe() const { return panel_ != nullptr; }
    const std::shared_ptr<plat::Group>& Panel() const { return panel_; }
    const std::shared_ptr<plat::Rect>& Asa() const { return asa_; }
    // The item of a slot (row and column from 1), or none.
    const Item* EnHueco(int fila, int columna) const;
    const Item* Busca(IDs id) const;
    // Items handed over while the panel was full: saved, and placed as soon as a slot frees.
    const std::vector<ObjetoEscenario>& EnEspera() const { return enEspera_; }
    const std::shared_ptr<plat::Group>& Aviso() const { return aviso_; }
    // Screen centre of a slot where the panel stands now.
    void CentroHueco(int fila, int columna, float& x, float& y) const;
    float AnchoFondo() const { return B_; }
    float LadoHueco() const { return q_; }

    // An item's picture: the scripts name it from the inventory folder, a taken object from
    // its scene's folder.
    static std::string RutaImagen(const std::string& nombre);

  private:
    using ItemPtr = std::shared_ptr<Item>;
    void Construye();
    void CargaGuardados();
    ItemPtr& Hueco(int fila, int columna);
    const ItemPtr& Hueco(int fila, int columna) const;
    void Coloca(const ItemPtr& it, int fila, int columna);
    bool Coloca(const ObjetoEscenario& objeto, bool guardar, bool aviso);
    void Guarda(const ObjetoEscenario& objeto);
    void MuestraAviso(const std::string& imagen);
    bool onTouchPanel(const plat::TouchEvent& e);
    bool onTouchObjetoInv(const std::weak_ptr<Item>& debil, const plat::TouchEvent& e);
    void BuscaDebajo(Item& it, float x, float y);
    void Suelta(Item& it);
    void VuelaFantasma(const ItemPtr& it);
    void QuitaFantasma(Item& it);
    ItemPtr PtrDe(const Item* it) const;
    bool EsItem(const ObjetoPtr& obj) const;

    plat::Platform& p_;
    Verbos& v_;
    Registro& log_;
    float W_, H_, B_, q_, g_;
    float rejillaX_ = 0, rejillaY_ = 0;

    std::shared_ptr<plat::Group> panel_;
    std::shared_ptr<plat::Rect> asa_;
    std::array<std::array<ItemPtr, kColumnas>, kFilas> huecos_{};
    std::vector<ObjetoEscenario> enEspera_;
    bool abierto_ = false;
    bool touch_ = false;
    bool visible_ = true;
    bool recargar_ = false;
    plat::TweenHandle deslizar_;
    float dedoOffset_ = 0, dedoInicio_ = 0;
    std::shared_ptr<plat::Group> aviso_;
    std::shared_ptr<int> vida_ = std::make_shared<int>(0);
};

}  // namespace aventura

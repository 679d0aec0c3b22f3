// Stand-ins for the world services that are not built yet: the action menu, the inventory panel
// and the failed-combination phrases. Each one only writes a log line (and answers "nothing
// open, nothing held"), so that scenes can be built and walked.
#pragma once

#include "core/registro.h"
#include "core/servicios.h"

namespace aventura {

class MenuAccionesPendiente final : public Contextual {
  public:
    explicit MenuAccionesPendiente(Registro& log) : log_(log) {}
    bool Mostrar(const ObjetoPtr& objeto, std::optional<float>, std::optional<float>, bool) override;
    void Ocultar(bool, bool) override {}
    void CheckOcultaMenu(const ObjetoPtr&) override {}
    void CreaInfoComb(float, float, const std::string&, const ObjetoPtr&) override {}
    bool IsPulsado() const override { return false; }
    void SetPulsado(bool) override {}
    bool IsPulsandoAccionObjInventario() const override { return false; }
    void PosicionaMenuEnPantalla(float) override {}

  private:
    Registro& log_;
};

class InventarioPendiente final : public NuevoInventario {
  public:
    explicit InventarioPendiente(Registro& log) : log_(log) {}
    void New() override {}
    void SetVisible(bool) override {}
    void HabilitaTouch(bool) override {}
    bool AddObjeto(const ObjetoEscenario& objeto, bool desdeMemoria) override;
    void CreaObjeto(IDs id, const std::string&, int, std::vector<IDs>, std::vector<int>, int,
                    std::optional<SegundaAccion>) override;
    bool ExisteObjetoInventario(IDs) const override { return false; }
    void EliminaObjeto(IDs id) override;
    void MuestraInventario(bool) override {}
    bool IsInventarioAbierto() const override { return false; }
    bool isTocandoInventario(float, float) const override { return false; }

  private:
    Registro& log_;
};

class FrasesPendientes final : public FrasesCombErr {
  public:
    explicit FrasesPendientes(Registro& log) : log_(log) {}
    std::string GetFrase(IDs id) override;

  private:
    Registro& log_;
};

}  // namespace aventura

// What the tests of the conversation table share: the table itself, the checks of a range's
// shape and portraits, and a fixture that runs reactions and start scripts against a save on
// disk with stand-in inventory, scene objects, comic and question list.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/carpeta_temporal.h"
#include "core/estado_mem.h"
#include "core/registro.h"
#include "core/servicios.h"
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura::conv_prueba {

inline const TablaDialogos& Tabla() {
    static const TablaDialogos tabla = ConstruyeDialogos();
    return tabla;
}

inline const Dialogo& Conv(int id) {
    const Dialogo* d = Tabla().Busca(id);
    if (!d) throw std::runtime_error("conversation missing: " + std::to_string(id));
    return *d;
}

// Every text id of a conversation, in the order the ids are numbered: its questions, then the
// lines of each answer in turn. The opening line is numbered apart.
inline std::vector<int> TextosEnOrden(const Dialogo& d) {
    std::vector<int> ids;
    if (d.pregunta)
        for (const auto& p : *d.pregunta)
            if (p.t) ids.push_back(*p.t);
    for (const auto& r : d.respuesta)
        for (const auto& l : r.frase)
            if (l.t) ids.push_back(*l.t);
    return ids;
}

// Each conversation of the range is there: a list of 2 to `maxPreguntas` questions with an
// answer each, or one run of lines; every jump lands on something the player can show; a line
// that keeps touch off is the last said and hands over to its after-line reaction.
inline void CompruebaForma(int primera, int ultima, std::size_t maxPreguntas) {
    for (int id = primera; id <= ultima; ++id) {
        SCOPED_TRACE("conversation " + std::to_string(id));
        const Dialogo* d = Tabla().Busca(id);
        ASSERT_NE(d, nullptr);
        if (d->pregunta) {
            EXPECT_GE(d->pregunta->size(), 2u);
            EXPECT_LE(d->pregunta->size(), maxPreguntas);
            EXPECT_EQ(d->respuesta.size(), d->pregunta->size());
            // A question whose answer has no lines must end the talk or lead on (by a jump or a
            // reaction that picks the next conversation), or it would loop on itself.
            for (std::size_t q = 0; q < d->pregunta->size() && q < d->respuesta.size(); ++q)
                if (d->respuesta[q].frase.empty()) {
                    const Pregunta& p = (*d->pregunta)[q];
                    EXPECT_TRUE(p.salir || p.goto_ || p.reaccion) << "question " << q + 1;
                }
        } else {
            ASSERT_EQ(d->respuesta.size(), 1u);
            EXPECT_FALSE(d->respuesta[0].frase.empty());
        }
        auto aterriza = [&](std::optional<int> destino) {
            if (!destino) return;
            const Dialogo* otro = Tabla().Busca(*destino);
            ASSERT_NE(otro, nullptr) << "jump to " << *destino;
            // What the player shows on arrival: the list, or the lines of answer 1.
            EXPECT_TRUE(otro->pregunta || !otro->respuesta.at(0).frase.empty()) << "jump to " << *destino;
        };
        if (d->pregunta)
            for (const auto& p : *d->pregunta) aterriza(p.goto_);
        for (const auto& r : d->respuesta)
            for (std::size_t n = 0; n < r.frase.size(); ++n) {
                const Linea& l = r.frase[n];
                aterriza(l.goto_);
                if (l.ignorarActivarListeners) {
                    EXPECT_EQ(n + 1, r.frase.size());
                    EXPECT_TRUE(l.reaccion && l.lanza_reaccion_despues);
                }
            }
    }
}

// The range's text ids run from `primerTexto` to `ultimoTexto` in definition order, and no
// conversation outside the range uses one of them.
inline void CompruebaNumeracion(int primera, int ultima, int primerTexto, int ultimoTexto) {
    std::vector<int> vistos;
    for (int id = primera; id <= ultima; ++id)
        for (int t : TextosEnOrden(Conv(id))) vistos.push_back(t);
    std::vector<int> esperados;
    for (int t = primerTexto; t <= ultimoTexto; ++t) esperados.push_back(t);
    EXPECT_EQ(vistos, esperados);
    for (int id = 1; id <= NUM_CONVERSACIONES; ++id) {
        if (id >= primera && id <= ultima) continue;
        const Dialogo* d = Tabla().Busca(id);
        if (!d) continue;
        for (int t : TextosEnOrden(*d)) {
            EXPECT_TRUE(t >= 1 && t <= NUM_TEXTOS_DIALOGO) << "conversation " << id << " text " << t;
            EXPECT_FALSE(t >= primerTexto && t <= ultimoTexto) << "conversation " << id << " text " << t;
        }
    }
}

// Who speaks in a conversation and has no portrait of its own there, by conversation: a portrait
// that the only way in has loaded already.
using Prestados = std::map<int, NPC>;

// Every speaker of the range has a portrait that the conversation loads, each listed once, and
// it loads no portrait that nobody speaks with.
inline void CompruebaRetratos(int primera, int ultima, const Prestados& prestados = {}) {
    for (int id = primera; id <= ultima; ++id) {
        SCOPED_TRACE("conversation " + std::to_string(id));
        const Dialogo& d = Conv(id);
        std::set<NPC> cargados;
        for (NPC a : d.avatares) {
            EXPECT_NE(a, NPC::X);
            EXPECT_TRUE(cargados.insert(a).second) << "portrait listed twice";
            EXPECT_EQ(NPCDeRuta(RutaAvatar(a)), a);
        }
        std::set<NPC> hablan;
        for (const auto& r : d.respuesta)
            for (const auto& l : r.frase)
                if (l.npc != NPC::X) hablan.insert(l.npc);
        if (d.inicial && d.inicial->npc != NPC::X) hablan.insert(d.inicial->npc);
        if (auto it = prestados.find(id); it != prestados.end()) {
            EXPECT_TRUE(hablan.erase(it->second)) << "the borrowed portrait's owner does not speak";
        }
        EXPECT_EQ(hablan, cargados);
    }
}

// --- Stand-in modules ---------------------------------------------------------------------------

struct Creado {
    IDs id;
    std::string imagen;
    int nombre;
    std::vector<IDs> comb;
    std::vector<int> scripts;
    int texto;
    std::optional<SegundaAccion> segunda;
};

class InventarioFalso final : public NuevoInventario {
  public:
    static constexpr std::size_t kHuecos = 16;
    std::set<IDs> tiene;
    std::vector<Creado> creados;

    void New() override {}
    void SetVisible(bool) override {}
    void HabilitaTouch(bool) override {}
    bool AddObjeto(const ObjetoEscenario&, bool) override { return false; }
    void CreaObjeto(IDs id, const std::string& imagen, int idNombre, std::vector<IDs> comb,
                    std::vector<int> scripts, int idTexto, std::optional<SegundaAccion> segunda) override {
        // A full panel makes nothing (the player is told so).
        if (tiene.size() >= kHuecos) return;
        tiene.insert(id);
        creados.push_back({id, imagen, idNombre, std::move(comb), std::move(scripts), idTexto, segunda});
    }
    bool ExisteObjetoInventario(IDs id) const override { return tiene.contains(id); }
    void EliminaObjeto(IDs id) override { tiene.erase(id); }
    void MuestraInventario(bool) override {}
    bool IsInventarioAbierto() const override { return false; }
    bool isTocandoInventario(float, float) const override { return false; }
};

// An object's state as a reaction stored it for a scene that is not built.
struct Recordado {
    IDs id;
    bool resuelto, bloqueado;
    std::optional<INF_OBJ> accion;
    std::optional<bool> accionBloqueada;
    bool operator==(const Recordado&) const = default;
};

class ObjetosFalsos final : public ObjetosEscenario {
  public:
    std::vector<Recordado> recordados;
    std::map<IDs, int> conversacion;

    void New(const std::vector<ObjetoEscenarioCat>&, float, float, float) override {}
    void Destroy() override {}
    void SetAlFrente() override {}
    void onScroll(float, float, float) override {}
    void MuestraObjetosCercanos(float, float, float) override {}
    ObjetoPtr GetObjeto(IDs) override { return nullptr; }
    bool IsObjetoBloqueado(IDs) override { return false; }
    ObjetoPtr QueObjetoDebajo(float, float) override { return nullptr; }
    void BloqueaObjeto(IDs, std::optional<bool>, std::optional<INF_OBJ>, std::optional<bool>) override {}
    void BloqueaObjetoEnBBDD(IDs id, bool resuelto, bool bloqueado, std::optional<INF_OBJ> accion,
                             std::optional<bool> accionBloqueada) override {
        recordados.push_back({id, resuelto, bloqueado, accion, accionBloqueada});
    }
    void SetObjetoResuelto(IDs, bool) override {}
    void SetDialogo(IDs idNpc, int idDiag, bool persistir) override {
        EXPECT_TRUE(persistir) << "every next conversation here is saved";
        conversacion[idNpc] = idDiag;
    }
    void CambiaNombreObjeto(IDs, int) override {}
    void CambiaDescripcionObj(IDs, int) override {}
    void MuestraMarcaObj(const ObjetoPtr&, bool) override {}
    const std::vector<ObjetoPtr>& Lista() const override { return lista_; }

  private:
    std::vector<ObjetoPtr> lista_;
};

class ComicFalso final : public Comic {
  public:
    std::optional<int> id;
    std::optional<OpcionesMusica> musica;
    std::function<void()> alTerminar;

    void UpdateTiempoPalabra(int) override {}
    void New(std::optional<int> idComic, std::optional<OpcionesMusica> m,
             std::function<void()> fin) override {
        id = idComic;
        musica = std::move(m);
        alTerminar = std::move(fin);
    }
    void Destroy() override {}
    bool IsComicAbierto() const override { return false; }
    bool IsBotonPrevVisible() const override { return false; }
    bool CambiaVinyeta(int) override { return false; }
};

// Only the question locks, which the start scripts set.
class DialogosFalsos final : public Dialogos {
  public:
    std::map<std::pair<int, int>, bool> bloqueos;

    void UpdateTiempoPalabra(int) override {}
    void CreaBocadillo(const std::optional<std::string>&, float, float, float, float, bool, bool) override {}
    void onScrollBocadillo(const AnclaPJ&) override {}
    void MuestraPreguntas(int, bool, Orientacion, const AnclaPJ&, bool, bool) override {}
    bool ExisteDialogo() const override { return false; }
    bool IsPreguntasMostrandose() const override { return false; }
    void BorraPreguntas(bool) override {}
    void SetBloqueoPregunta(int idDiag, int indice, bool bloqueado) override {
        bloqueos[{idDiag, indice}] = bloqueado;
    }
    void CancelaDialogoActual() override {}
};

// Runs reactions and start scripts against a save on disk that knows the scenes given.
class Reacciones : public ::testing::Test {
  protected:
    explicit Reacciones(std::vector<std::string> escenarios)
        : estado_{carpeta_.str(), log_, {.escenarios = std::move(escenarios)}} {
        enlaces_.estado = &estado_;
        enlaces_.log = &log_;
        enlaces_.servicios.inventario = &inv_;
        enlaces_.servicios.objetos = &obj_;
        enlaces_.servicios.comic = &comic_;
        enlaces_.servicios.dialogos = &dlg_;
    }

    void Tiene(std::initializer_list<IDs> ids) { inv_.tiene.insert(ids.begin(), ids.end()); }
    void Eventos(std::initializer_list<IDs> ids) {
        for (IDs e : ids) estado_.SetEvento(e, true);
    }

    const Linea& L(int idDiag, int respuesta, int linea) {
        return Conv(idDiag)
            .respuesta.at(static_cast<std::size_t>(respuesta - 1))
            .frase.at(static_cast<std::size_t>(linea - 1));
    }
    // Runs the reaction of a line, which must run at the point given.
    std::optional<int> Reacciona(int idDiag, int respuesta, int linea, bool despues) {
        const Linea& l = L(idDiag, respuesta, linea);
        EXPECT_TRUE(l.reaccion) << idDiag << " " << respuesta << "." << linea;
        EXPECT_EQ(l.lanza_reaccion_despues, despues) << idDiag << " " << respuesta << "." << linea;
        return l.reaccion(v_);
    }
    std::optional<int> Despues(int idDiag, int respuesta, int linea) {
        return Reacciona(idDiag, respuesta, linea, true);
    }
    std::optional<int> Antes(int idDiag, int respuesta, int linea) {
        return Reacciona(idDiag, respuesta, linea, false);
    }
    // Runs the start script and answers the locks it set, question by question.
    std::map<int, bool> Inicio(int idDiag) {
        const Dialogo& d = Conv(idDiag);
        EXPECT_TRUE(d.accionInicial) << idDiag;
        dlg_.bloqueos.clear();
        d.accionInicial(v_);
        std::map<int, bool> r;
        for (auto [clave, b] : dlg_.bloqueos) {
            EXPECT_EQ(clave.first, idDiag);
            r[clave.second] = b;
        }
        return r;
    }

    prueba::CarpetaTemporal carpeta_;
    Registro log_;
    EstadoMem estado_;
    InventarioFalso inv_;
    ObjetosFalsos obj_;
    ComicFalso comic_;
    DialogosFalsos dlg_;
    EnlacesVerbos enlaces_;
    Verbos v_{enlaces_};
};

}  // namespace aventura::conv_prueba

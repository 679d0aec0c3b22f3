// The conversations from the artist's cocktails to the end of the story (ids 123 to 204): their
// shape in the table, and what the reactions and start scripts that need no live scene do to
// the save and the inventory.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/carpeta_temporal.h"
#include "core/estado_mem.h"
#include "core/registro.h"
#include "core/servicios.h"
#include "core/verbos.h"
#include "dialogue/plantilla_dialogos.h"

namespace aventura {
namespace {

constexpr int kPrimera = 123;
constexpr int kUltima = 204;
constexpr int kPrimerTexto = 869;
constexpr int kUltimoTexto = 1397;

const TablaDialogos& Tabla() {
    static const TablaDialogos tabla = ConstruyeDialogos();
    return tabla;
}

const Dialogo& Conv(int id) {
    const Dialogo* d = Tabla().Busca(id);
    if (!d) throw std::runtime_error("conversation missing: " + std::to_string(id));
    return *d;
}

// Every text id of a conversation in the order the ids are numbered: its questions, then the
// lines of each answer in turn. The opening line is numbered apart.
std::vector<int> TextosEnOrden(const Dialogo& d) {
    std::vector<int> ids;
    if (d.pregunta)
        for (const auto& p : *d.pregunta)
            if (p.t) ids.push_back(*p.t);
    for (const auto& r : d.respuesta)
        for (const auto& l : r.frase)
            if (l.t) ids.push_back(*l.t);
    return ids;
}

// --- The table --------------------------------------------------------------------------------

TEST(Conversaciones4, EveryConversationIsThereWithAnswersForItsQuestionsAndJumpsThatLand) {
    for (int id = kPrimera; id <= kUltima; ++id) {
        SCOPED_TRACE("conversation " + std::to_string(id));
        const Dialogo* d = Tabla().Busca(id);
        ASSERT_NE(d, nullptr);
        if (d->pregunta) {
            EXPECT_GE(d->pregunta->size(), 2u);
            EXPECT_LE(d->pregunta->size(), 5u);
            EXPECT_EQ(d->respuesta.size(), d->pregunta->size());
            // A question whose answer has no lines must end the talk, or it would loop on itself.
            for (std::size_t q = 0; q < d->pregunta->size(); ++q)
                if (d->respuesta[q].frase.empty()) {
                    EXPECT_TRUE((*d->pregunta)[q].salir || (*d->pregunta)[q].goto_) << "question " << q + 1;
                }
        } else {
            ASSERT_EQ(d->respuesta.size(), 1u);
            EXPECT_FALSE(d->respuesta[0].frase.empty());
        }
        for (const auto& r : d->respuesta)
            for (std::size_t n = 0; n < r.frase.size(); ++n) {
                const Linea& l = r.frase[n];
                if (l.goto_) {
                    const Dialogo* otro = Tabla().Busca(*l.goto_);
                    ASSERT_NE(otro, nullptr) << "jump to " << *l.goto_;
                    EXPECT_TRUE(otro->pregunta || !otro->respuesta.at(0).frase.empty())
                        << "jump to " << *l.goto_;
                }
                // A line that keeps touch off hands control to its after-line reaction, so it
                // must be the last one said and must have such a reaction.
                if (l.ignorarActivarListeners) {
                    EXPECT_EQ(n + 1, r.frase.size());
                    EXPECT_TRUE(l.reaccion && l.lanza_reaccion_despues);
                }
            }
    }
    // The last twenty are all plain runs of lines.
    for (int id = 185; id <= kUltima; ++id) {
        EXPECT_FALSE(Conv(id).pregunta) << id;
        EXPECT_FALSE(Conv(id).inicial) << id;
        EXPECT_FALSE(Conv(id).accionInicial) << id;
    }
}

TEST(Conversaciones4, TextIdsRunInDefinitionOrderAndNoOtherConversationUsesThem) {
    std::vector<int> vistos;
    std::map<int, std::pair<int, NPC>> iniciales;
    for (int id = kPrimera; id <= kUltima; ++id) {
        const Dialogo& d = Conv(id);
        for (int t : TextosEnOrden(d)) vistos.push_back(t);
        if (d.inicial) iniciales[id] = {d.inicial->t, d.inicial->npc};
    }
    std::vector<int> esperados;
    for (int t = kPrimerTexto; t <= kUltimoTexto; ++t) esperados.push_back(t);
    EXPECT_EQ(vistos, esperados);
    EXPECT_EQ(iniciales,
              (std::map<int, std::pair<int, NPC>>{
                  {147, {1408, NPC::X}}, {148, {1409, NPC::Vendedor_puerto}}, {179, {1410, NPC::Poli}}}));

    for (int id = 1; id < kPrimera; ++id) {
        const Dialogo* d = Tabla().Busca(id);
        if (!d) continue;
        for (int t : TextosEnOrden(*d))
            EXPECT_FALSE(t >= kPrimerTexto && t <= kUltimoTexto) << "conversation " << id << " text " << t;
        if (d->inicial) {
            EXPECT_LT(d->inicial->t, 1408) << "conversation " << id;
        }
    }
}

TEST(Conversaciones4, EverySpeakerHasAPortraitThatTheConversationLoads) {
    for (int id = kPrimera; id <= kUltima; ++id) {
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
        // George speaks in 129 with the portrait that 128, the only way in, has loaded.
        if (id == 129) {
            EXPECT_TRUE(hablan.erase(NPC::George));
            EXPECT_TRUE(
                std::set<NPC>(Conv(128).avatares.begin(), Conv(128).avatares.end()).contains(NPC::George));
        }
        EXPECT_EQ(hablan, cargados);
    }
}

// --- Reactions that need only the save, the inventory and the question locks ------------------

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
    std::set<IDs> tiene;
    std::vector<Creado> creados;

    void New() override {}
    void SetVisible(bool) override {}
    void HabilitaTouch(bool) override {}
    bool AddObjeto(const ObjetoEscenario&, bool) override { return false; }
    void CreaObjeto(IDs id, const std::string& imagen, int idNombre, std::vector<IDs> comb,
                    std::vector<int> scripts, int idTexto, std::optional<SegundaAccion> segunda) override {
        tiene.insert(id);
        creados.push_back({id, imagen, idNombre, std::move(comb), std::move(scripts), idTexto, segunda});
    }
    bool ExisteObjetoInventario(IDs id) const override { return tiene.contains(id); }
    void EliminaObjeto(IDs id) override { tiene.erase(id); }
    void MuestraInventario(bool) override {}
    bool IsInventarioAbierto() const override { return false; }
    bool isTocandoInventario(float, float) const override { return false; }
};

class ObjetosFalsos final : public ObjetosEscenario {
  public:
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
    void BloqueaObjetoEnBBDD(IDs, bool, bool, std::optional<INF_OBJ>, std::optional<bool>) override {}
    void SetObjetoResuelto(IDs, bool) override {}
    void SetDialogo(IDs idNpc, int idDiag, bool persistir) override {
        EXPECT_TRUE(persistir);
        conversacion[idNpc] = idDiag;
    }
    void CambiaNombreObjeto(IDs, int) override {}
    void CambiaDescripcionObj(IDs, int) override {}
    void MuestraMarcaObj(const ObjetoPtr&, bool) override {}
    const std::vector<ObjetoPtr>& Lista() const override { return lista_; }

  private:
    std::vector<ObjetoPtr> lista_;
};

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

class Reacciones4 : public ::testing::Test {
  protected:
    Reacciones4() {
        enlaces_.estado = &estado_;
        enlaces_.log = &log_;
        enlaces_.servicios.inventario = &inv_;
        enlaces_.servicios.objetos = &obj_;
        enlaces_.servicios.dialogos = &dlg_;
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
    EstadoMem estado_{carpeta_.str(), log_, {.escenarios = {"Metro1", "Calle2", "CiudadRicaZoom"}}};
    InventarioFalso inv_;
    ObjetosFalsos obj_;
    DialogosFalsos dlg_;
    EnlacesVerbos enlaces_;
    Verbos v_{enlaces_};
};

TEST_F(Reacciones4, TheArtistDrinksTheFirstHeldCocktailWhicheverWasDropped) {
    struct Caso {
        std::set<IDs> tiene;
        std::optional<int> sigue;
        std::set<IDs> queda;
    };
    const std::vector<Caso> casos = {
        // The explosive one dropped with the normal one also held: the normal one goes.
        {{IDs::COCTEL_NORMAL, IDs::COCTEL_EXPLOSIVO}, 126, {IDs::COCTEL_EXPLOSIVO}},
        {{IDs::COCTEL_EXPLOSIVO, IDs::COCTEL_MORTAL}, 124, {IDs::COCTEL_MORTAL}},
        {{IDs::COCTEL_CARGADO, IDs::COCTEL_MORTAL}, 136, {IDs::COCTEL_MORTAL}},
        {{IDs::COCTEL_MORTAL, IDs::COCTEL_CASI_MORTAL}, 125, {IDs::COCTEL_CASI_MORTAL}},
        {{IDs::COCTEL_CASI_MORTAL, IDs::COCTEL_CASA}, 124, {IDs::COCTEL_CASA}},
        // The house cocktail is not one he drinks here.
        {{IDs::COCTEL_CASA}, std::nullopt, {IDs::COCTEL_CASA}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sigue ? std::to_string(*c.sigue) : std::string("none"));
        inv_.tiene = c.tiene;
        EXPECT_EQ(Despues(123, 1, 1), c.sigue);
        EXPECT_EQ(inv_.tiene, c.queda);
    }
}

TEST_F(Reacciones4, StartScriptsLockQuestionsByWhatIsHeld) {
    EXPECT_EQ(Inicio(128), (std::map<int, bool>{{1, false}, {2, false}}));
    EXPECT_EQ(Inicio(129), (std::map<int, bool>{{1, true}}));
    EXPECT_EQ(Inicio(133), (std::map<int, bool>{{1, true}, {2, false}, {3, true}}));
    EXPECT_EQ(Inicio(134), (std::map<int, bool>{{1, true}, {2, false}, {3, true}}));
    inv_.tiene = {IDs::UNIFORME};
    EXPECT_EQ(Inicio(129), (std::map<int, bool>{{1, true}}));
    inv_.tiene = {IDs::UNIFORME, IDs::CHAPA_NOMBRE_TRABAJO};
    EXPECT_EQ(Inicio(129), (std::map<int, bool>{{1, false}}));
    inv_.tiene = {IDs::TARJETA_GEORGE};
    EXPECT_EQ(Inicio(128), (std::map<int, bool>{{1, true}, {2, true}}));
    EXPECT_EQ(Inicio(133), (std::map<int, bool>{{1, false}, {2, true}, {3, false}}));
    EXPECT_EQ(Inicio(134), (std::map<int, bool>{{1, false}, {2, true}, {3, false}}));
}

TEST_F(Reacciones4, TheTicketSellerSellsPopcornOnlyToTheEmptyHanded) {
    EXPECT_EQ(Despues(130, 2, 1), 132);
    inv_.tiene = {IDs::PALOMITAS};
    EXPECT_EQ(Despues(130, 2, 1), 135);
    inv_.tiene = {IDs::PALOMITAS_MANTEQUILLA};
    EXPECT_EQ(Despues(130, 2, 1), 135);
}

TEST_F(Reacciones4, ItemsHandedOverCarryTheirTextsCombinationsAndUse) {
    struct Caso {
        int idDiag, linea;
        IDs id;
        const char* imagen;
        int nombre, texto;
        std::vector<IDs> comb;
        std::vector<int> scripts;
        std::optional<int> usoScript, usoTexto;
    };
    const std::vector<IDs> cocteles = {IDs::COCTEL_NORMAL, IDs::COCTEL_EXPLOSIVO, IDs::COCTEL_CARGADO,
                                       IDs::COCTEL_CASA};
    const std::vector<Caso> casos = {
        {125, 13, IDs::MOJON, "Inventario/mojon_inv.png", 449, 450, {}, {}, {}, {}},
        {129, 8, IDs::TARJETA_GEORGE, "Inventario/tarjeta_george_inv.png", 451, 452, {}, {}, {}, {}},
        {133,
         1,
         IDs::PALOMITAS_MANTEQUILLA,
         "Inventario/palomitas_mantequilla_inv.png",
         455,
         456,
         {},
         {},
         86,
         {}},
        {134, 1, IDs::PALOMITAS, "Inventario/palomitas_inv.png", 457, 458, {}, {}, 85, {}},
        {139,
         8,
         IDs::PASTILLAS_PERRO,
         "Inventario/pastillas_perro_inv.png",
         459,
         460,
         cocteles,
         {89, 91, 90, 89},
         {},
         461},
        {171,
         2,
         IDs::PASTILLAS_PERRO,
         "Inventario/pastillas_perro_inv.png",
         459,
         460,
         cocteles,
         {89, 91, 90, 89},
         {},
         461},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idDiag);
        inv_.tiene.clear();
        inv_.creados.clear();
        Antes(c.idDiag, 1, c.linea);
        ASSERT_EQ(inv_.creados.size(), 1u);
        const Creado& k = inv_.creados[0];
        EXPECT_EQ(k.id, c.id);
        EXPECT_EQ(k.imagen, c.imagen);
        EXPECT_EQ(k.nombre, c.nombre);
        EXPECT_EQ(k.texto, c.texto);
        EXPECT_EQ(k.comb, c.comb);
        EXPECT_EQ(k.scripts, c.scripts);
        if (!c.usoScript && !c.usoTexto) {
            EXPECT_FALSE(k.segunda);
            continue;
        }
        ASSERT_TRUE(k.segunda);
        EXPECT_EQ(k.segunda->accion, INF_OBJ::USAR);
        EXPECT_EQ(k.segunda->usarID, c.usoScript);
        EXPECT_EQ(k.segunda->IDtexto, c.usoTexto);
        // The pills' own use only says why not.
        EXPECT_EQ(k.segunda->bloqueado, c.usoTexto.has_value());
    }
    // The lady without her dog gives no second box of pills.
    inv_.creados.clear();
    Antes(171, 1, 2);
    EXPECT_TRUE(inv_.creados.empty());
}

TEST_F(Reacciones4, PendingSceneScriptsAreClearedWhereTheyHaveRun) {
    struct Caso {
        int idDiag, linea;
        bool despues;
    };
    for (const Caso& c : {Caso{139, 8, false}, Caso{158, 3, false}, Caso{162, 6, false}, Caso{196, 4, false},
                          Caso{201, 6, false}, Caso{204, 7, true}}) {
        SCOPED_TRACE(c.idDiag);
        estado_.SetCombCargaEscenario(72, std::nullopt);
        ASSERT_TRUE(estado_.GetCombCargaEscenario());
        Reacciona(c.idDiag, 1, c.linea, c.despues);
        EXPECT_FALSE(estado_.GetCombCargaEscenario());
    }
}

TEST_F(Reacciones4, TheDrowsyGuardGoesBackToHisOldTalkAndOnToHisQuestions) {
    EXPECT_EQ(Despues(151, 1, 2), 152);
    EXPECT_EQ(obj_.conversacion[IDs::GUARDIA], 44);
}

}  // namespace
}  // namespace aventura

// The conversations of the market, the bar, the first metro station, the bank, the port, the
// office corridor, the two beaches, the cinema and the museum (ids 66 to 122): their shape in the
// table, and what their reactions and start scripts do to the save, the inventory and the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

constexpr int kPrimera = 66;
constexpr int kUltima = 122;
constexpr int kPrimerTexto = 507;
constexpr int kUltimoTexto = 868;

const TablaDialogos& Tabla() {
    static const TablaDialogos tabla = ConstruyeDialogos();
    return tabla;
}

const Dialogo& Conv(int id) {
    const Dialogo* d = Tabla().Busca(id);
    if (!d) throw std::runtime_error("conversation missing: " + std::to_string(id));
    return *d;
}

// Every text id of a conversation, in the order the ids are numbered: its questions, then the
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

TEST(Conversaciones3, EveryConversationIsThereWithAnAnswerForEachQuestionAndJumpsThatLand) {
    for (int id = kPrimera; id <= kUltima; ++id) {
        SCOPED_TRACE("conversation " + std::to_string(id));
        const Dialogo* d = Tabla().Busca(id);
        ASSERT_NE(d, nullptr);
        if (d->pregunta) {
            EXPECT_GE(d->pregunta->size(), 2u);
            EXPECT_LE(d->pregunta->size(), 6u);
            EXPECT_EQ(d->respuesta.size(), d->pregunta->size());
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
                // A line that keeps touch off hands control to its after-line reaction, so it
                // must be the last one said and must have such a reaction.
                if (l.ignorarActivarListeners) {
                    EXPECT_EQ(n + 1, r.frase.size());
                    EXPECT_TRUE(l.reaccion && l.lanza_reaccion_despues);
                }
            }
    }
}

TEST(Conversaciones3, TextIdsRunInDefinitionOrderAndNoOtherConversationUsesThem) {
    std::vector<int> vistos;
    std::map<int, int> iniciales;
    for (int id = kPrimera; id <= kUltima; ++id) {
        const Dialogo& d = Conv(id);
        for (int t : TextosEnOrden(d)) vistos.push_back(t);
        if (d.inicial) iniciales[id] = d.inicial->t;
    }
    std::vector<int> esperados;
    for (int t = kPrimerTexto; t <= kUltimoTexto; ++t) esperados.push_back(t);
    EXPECT_EQ(vistos, esperados);
    EXPECT_EQ(iniciales, (std::map<int, int>{
                             {69, 1402}, {79, 1403}, {99, 1404}, {117, 1405}, {121, 1406}, {122, 1407}}));

    // Whatever else the table holds must keep clear of these ids.
    for (int id = 1; id <= NUM_CONVERSACIONES; ++id) {
        if (id >= kPrimera && id <= kUltima) continue;
        const Dialogo* d = Tabla().Busca(id);
        if (!d) continue;
        for (int t : TextosEnOrden(*d)) {
            EXPECT_TRUE(t >= 1 && t <= NUM_TEXTOS_DIALOGO) << "conversation " << id << " text " << t;
            EXPECT_FALSE(t >= kPrimerTexto && t <= kUltimoTexto) << "conversation " << id << " text " << t;
        }
        if (d->inicial) {
            EXPECT_FALSE(d->inicial->t >= 1402 && d->inicial->t <= 1407) << "conversation " << id;
        }
    }
}

TEST(Conversaciones3, EverySpeakerHasAPortraitThatTheConversationLoads) {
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
        EXPECT_EQ(hablan, cargados);
    }
}

// --- The reactions, against a save on disk and stand-in modules -------------------------------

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

class Reacciones3 : public ::testing::Test {
  protected:
    Reacciones3() {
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
    EstadoMem estado_{
        carpeta_.str(), log_, {.escenarios = {"Calle2", "EntradaBar", "Bar", "Cocina", "Playa"}}};
    InventarioFalso inv_;
    ObjetosFalsos obj_;
    ComicFalso comic_;
    DialogosFalsos dlg_;
    EnlacesVerbos enlaces_;
    Verbos v_{enlaces_};
};

// A routing reaction: the conversation that follows, from what is held and what has happened.
struct CasoRuta {
    int idDiag, respuesta, linea;
    std::vector<IDs> objetos;
    std::vector<IDs> eventos;
    int siguiente;
};

TEST_F(Reacciones3, RoutingReactionsPickTheNextConversationByProgress) {
    const std::vector<CasoRuta> casos = {
        // Johnny: no Billy yet, no robot arm, or both.
        {69, 1, 1, {IDs::BRAZO_ROBOT}, {}, 70},
        {69, 1, 1, {}, {IDs::EVENTO_BILLY_CONOCIDO}, 71},
        {69, 1, 1, {IDs::BRAZO_ROBOT}, {IDs::EVENTO_BILLY_CONOCIDO}, 72},
        // The mask: the plain pot comes first, then the drilled one.
        {72, 1, 7, {IDs::OLLA, IDs::OLLA_CON_AGUJEROS}, {}, 73},
        {72, 1, 7, {IDs::OLLA_CON_AGUJEROS}, {}, 74},
        {72, 1, 7, {}, {}, 75},
        {74, 1, 7, {}, {IDs::EVENTO_BILLY_DISFRAZ}, 76},
        {74, 1, 7, {}, {}, 77},
        // The mechanic: the camera story decides.
        {78, 1, 1, {IDs::CAMARA_FOTOS}, {}, 88},
        {78, 1, 1, {IDs::CAMARA_FOTOS}, {IDs::EVENTO_CAMARA_ROBADA}, 89},
        {78, 1, 1, {}, {IDs::EVENTO_CAMARA_ROBADA}, 90},
        // Billy and the fish bowl, least finished first.
        {81, 1, 1, {IDs::PECERA_CON_PEGAMENTO, IDs::PECERA_PINTADA_CON_PELUCA}, {}, 85},
        {81, 1, 1, {IDs::PECERA_PINTADA_CON_PEGAMENTO, IDs::PECERA_PINTADA_CON_PELUCA}, {}, 83},
        {81, 1, 1, {IDs::PECERA_PINTADA_CON_PELUCA, IDs::PECERA_CON_PELUCA}, {}, 84},
        {81, 1, 1, {IDs::PECERA_CON_PELUCA}, {}, 86},
        {81, 1, 1, {}, {}, 82},
        // The beach barman: any cocktail in hand leads elsewhere.
        {104, 2, 2, {IDs::COCTEL_CASI_MORTAL}, {}, 140},
        {104, 2, 2, {IDs::COCTEL_NORMAL}, {}, 140},
        {104, 2, 2, {}, {}, 112},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.idDiag) + " " + std::to_string(c.respuesta) + "." +
                     std::to_string(c.linea) + " expecting " + std::to_string(c.siguiente));
        inv_.tiene = {c.objetos.begin(), c.objetos.end()};
        for (IDs e : {IDs::EVENTO_BILLY_CONOCIDO, IDs::EVENTO_BILLY_DISFRAZ, IDs::EVENTO_CAMARA_ROBADA})
            estado_.SetEvento(e, std::find(c.eventos.begin(), c.eventos.end(), e) != c.eventos.end());
        EXPECT_EQ(Despues(c.idDiag, c.respuesta, c.linea), c.siguiente);
    }
}

TEST_F(Reacciones3, QuestionsThatOnlyLeadOnNeverPlayTheirOwnAnswer) {
    // The waitress's first question: the house cocktail, or the reminder that it is held.
    const Pregunta& q = Conv(105).pregunta->at(0);
    ASSERT_TRUE(q.reaccion);
    EXPECT_TRUE(Conv(105).respuesta.at(0).frase.empty());
    EXPECT_EQ(q.reaccion(v_), 106);
    Tiene({IDs::COCTEL_CASA});
    EXPECT_EQ(q.reaccion(v_), 107);

    // Larry: the first present leads to 113 and remembers it, the next one to 114, then 187.
    EXPECT_EQ(Despues(111, 1, 2), 113);
    EXPECT_TRUE(estado_.GetEstadoEvento(IDs::EVENTO_PRIMER_OBJ_LARRY, false));
    EXPECT_EQ(Despues(111, 1, 2), 114);
    EXPECT_EQ(Despues(114, 1, 2), 187);
}

TEST_F(Reacciones3, BillyRemembersTheProtagonistAndTakesTheDisguise) {
    EXPECT_EQ(Despues(68, 1, 5), 79);
    EXPECT_TRUE(estado_.GetEstadoEvento(IDs::EVENTO_BILLY_CONOCIDO, false));
    EXPECT_EQ(obj_.conversacion[IDs::BILLY], 79);

    EXPECT_EQ(Antes(80, 2, 13), std::nullopt);
    EXPECT_EQ(obj_.conversacion[IDs::BILLY], 81);

    Tiene({IDs::PECERA_PINTADA_CON_PELUCA, IDs::OLLA});
    EXPECT_EQ(Despues(84, 1, 5), std::nullopt);
    EXPECT_TRUE(estado_.GetEstadoEvento(IDs::EVENTO_BILLY_DISFRAZ, false));
    EXPECT_EQ(obj_.conversacion[IDs::BILLY], 87);
    EXPECT_EQ(inv_.tiene, std::set<IDs>{IDs::OLLA});
}

TEST_F(Reacciones3, TheMechanicDrillsThePotAndBecomesAFriend) {
    Tiene({IDs::OLLA});
    Despues(90, 1, 2);
    EXPECT_EQ(inv_.tiene, std::set<IDs>{IDs::OLLA_CON_AGUJEROS});
    ASSERT_EQ(inv_.creados.size(), 1u);
    const Creado& c = inv_.creados[0];
    EXPECT_EQ(c.imagen, "Inventario/olla_agujeros_inv.png");
    EXPECT_EQ(c.nombre, 428);
    EXPECT_EQ(c.texto, 429);
    EXPECT_TRUE(c.comb.empty() && c.scripts.empty());
    EXPECT_FALSE(c.segunda);

    Despues(91, 1, 9);
    EXPECT_EQ(obj_.conversacion[IDs::MECANICO], 93);
}

TEST_F(Reacciones3, TheRaidComicHidesBillyOnlyWhenItCloses) {
    Despues(76, 1, 8);
    EXPECT_EQ(comic_.id, 4);
    ASSERT_TRUE(comic_.musica);
    EXPECT_EQ(comic_.musica->reproduceMusica, "comic_musica");
    EXPECT_EQ(comic_.musica->stopMusica, "bar_filtro");
    EXPECT_EQ(comic_.musica->loop, -1);
    EXPECT_TRUE(obj_.recordados.empty());
    ASSERT_TRUE(comic_.alTerminar);
    comic_.alTerminar();
    EXPECT_EQ(obj_.recordados,
              (std::vector<Recordado>{{IDs::BILLY, true, true, std::nullopt, std::nullopt}}));
}

TEST_F(Reacciones3, TheBankerLeavesTheTownAsTheRaidLeftItInTheSave) {
    EXPECT_EQ(Antes(94, 2, 12), std::nullopt);
    EXPECT_TRUE(estado_.GetEstadoEvento(IDs::EVENTO_VENDER_RINYON, false));
    EXPECT_TRUE(estado_.GetEstadoEvento(IDs::EVENTO_BANCO_ATRACADO, false));

    struct Pos {
        const char* escena;
        int x, y;
        float reductor;
    };
    for (const Pos& p : {Pos{"Calle2", 16, 5, 86}, Pos{"EntradaBar", 13, 3, 100}, Pos{"Bar", 11, 3, 100},
                         Pos{"Cocina", 5, 2, 100}}) {
        SCOPED_TRACE(p.escena);
        auto guardada = estado_.GetPJEscenario(p.escena);
        ASSERT_TRUE(guardada);
        EXPECT_EQ(guardada->x, p.x);
        EXPECT_EQ(guardada->y, p.y);
        EXPECT_FLOAT_EQ(guardada->reductor.value_or(-1), p.reductor);
    }
    // None of them becomes the scene a continued game opens in.
    EXPECT_FALSE(estado_.GetPJEscenario());

    EXPECT_EQ(obj_.recordados, (std::vector<Recordado>{
                                   {IDs::VENTANA_ROTA, true, false, std::nullopt, std::nullopt},
                                   {IDs::VENDETABACO, true, true, std::nullopt, std::nullopt},
                                   {IDs::NINTENBOB_PALIZA, true, false, std::nullopt, std::nullopt},
                                   {IDs::WARRIO_PALIZA, true, false, std::nullopt, std::nullopt},
                                   {IDs::ALEJADO_PALIZA, true, false, std::nullopt, std::nullopt},
                               }));
    EXPECT_EQ(obj_.conversacion[IDs::BARMAN], 64);
    auto pendiente = estado_.GetCombCargaEscenario();
    ASSERT_TRUE(pendiente);
    EXPECT_EQ(pendiente->combinacion, 125);
    EXPECT_EQ(pendiente->nombreEscenario, "Calle2");
}

TEST_F(Reacciones3, TheOrganSellerBuysTheKidneyOnceAndPaysWithTheCd) {
    EXPECT_EQ(Inicio(95), (std::map<int, bool>{{3, true}}));
    Eventos({IDs::EVENTO_VENDER_RINYON});
    EXPECT_EQ(Inicio(95), (std::map<int, bool>{{3, false}}));

    Despues(95, 3, 11);
    EXPECT_EQ(comic_.id, 10);
    EXPECT_FALSE(comic_.musica);
    EXPECT_TRUE(inv_.creados.empty());
    ASSERT_TRUE(comic_.alTerminar);
    comic_.alTerminar();
    ASSERT_EQ(inv_.creados.size(), 1u);
    EXPECT_EQ(inv_.creados[0].id, IDs::NUEVO_CD);
    EXPECT_EQ(inv_.creados[0].imagen, "Inventario/nuevo_cd_inv.png");
    EXPECT_EQ(inv_.creados[0].nombre, 430);
    EXPECT_EQ(inv_.creados[0].texto, 431);
    EXPECT_EQ(
        obj_.recordados,
        (std::vector<Recordado>{{IDs::ENTRADA_ALCANTARILLA, true, false, INF_OBJ::ABRIR_CERRAR, true}}));
    // With the CD in hand, the sale is closed.
    EXPECT_EQ(Inicio(95), (std::map<int, bool>{{3, true}}));
}

TEST_F(Reacciones3, SailingToTheBeachLeavesThePortItemsBehindAndPendsTheWelcome) {
    Tiene({IDs::TIJERAS, IDs::VASO_CON_TE, IDs::CANYA_PESCAR, IDs::OLLA_CON_AGUJEROS, IDs::MOVIL,
           IDs::PASTILLAS_PERRO});
    Despues(97, 1, 3);
    EXPECT_EQ(comic_.id, 5);
    ASSERT_TRUE(comic_.musica);
    EXPECT_EQ(comic_.musica->reproduceMusica, "comic_musica");
    EXPECT_EQ(comic_.musica->stopMusica, "puerto");
    EXPECT_EQ(comic_.musica->loop, -1);
    EXPECT_EQ(inv_.tiene.size(), 6u);
    EXPECT_FALSE(estado_.GetCombCargaEscenario());
    ASSERT_TRUE(comic_.alTerminar);
    comic_.alTerminar();
    EXPECT_EQ(inv_.tiene, (std::set<IDs>{IDs::MOVIL, IDs::PASTILLAS_PERRO}));
    auto pendiente = estado_.GetCombCargaEscenario();
    ASSERT_TRUE(pendiente);
    EXPECT_EQ(pendiente->combinacion, 71);
    EXPECT_TRUE(pendiente->ParaEscenario("Playa"));
    EXPECT_TRUE(pendiente->ParaEscenario("Museo"));
}

TEST_F(Reacciones3, StartScriptsLockQuestionsByProgress) {
    // The beach barman, with nothing done yet: only his questions 1, 3 and 6.
    EXPECT_EQ(Inicio(104), (std::map<int, bool>{{1, false}, {2, true}, {4, true}, {5, true}}));
    Eventos({IDs::EVENTO_COCTEL_PROBADO, IDs::EVENTO_CAMARERA_NOESTA, IDs::EVENTO_OFERTA_MIRADA});
    EXPECT_EQ(Inicio(104), (std::map<int, bool>{{1, true}, {2, false}, {4, false}, {5, false}}));

    EXPECT_EQ(Inicio(105), (std::map<int, bool>{{2, false}}));

    // The poem: Larry needs help, the waitress is away... then no poem.
    EXPECT_EQ(Inicio(110), (std::map<int, bool>{{1, true}}));
    estado_.SetEvento(IDs::EVENTO_CAMARERA_NOESTA, false);
    Eventos({IDs::EVENTO_AYUDA_LARRY});
    EXPECT_EQ(Inicio(110), (std::map<int, bool>{{1, false}}));
    Tiene({IDs::POEMA});
    EXPECT_EQ(Inicio(110), (std::map<int, bool>{{1, true}}));
    inv_.tiene.clear();
    Eventos({IDs::EVENTO_POEMA_ENTREGADO});
    EXPECT_EQ(Inicio(110), (std::map<int, bool>{{1, true}}));

    EXPECT_EQ(Inicio(118), (std::map<int, bool>{{2, false}}));
    Tiene({IDs::MOJON});
    EXPECT_EQ(Inicio(118), (std::map<int, bool>{{2, true}}));

    EXPECT_EQ(Inicio(120), (std::map<int, bool>{{1, true}, {2, true}}));
    Tiene({IDs::TARJETA_GEORGE, IDs::UNIFORME});
    EXPECT_EQ(Inicio(120), (std::map<int, bool>{{1, false}, {2, true}}));
    Tiene({IDs::CHAPA_NOMBRE_TRABAJO});
    EXPECT_EQ(Inicio(120), (std::map<int, bool>{{1, false}, {2, false}}));
}

TEST_F(Reacciones3, TheBeachBarHandsOverItsItems) {
    Eventos({IDs::EVENTO_OFERTA_MIRADA});
    Antes(104, 5, 5);
    EXPECT_FALSE(estado_.GetEstadoEvento(IDs::EVENTO_OFERTA_MIRADA, true));
    ASSERT_EQ(inv_.creados.size(), 2u);
    EXPECT_EQ(inv_.creados[0].id, IDs::UNIFORME);
    EXPECT_EQ(inv_.creados[0].imagen, "Inventario/uniforme.png");
    EXPECT_EQ(inv_.creados[0].nombre, 432);
    EXPECT_EQ(inv_.creados[0].texto, 433);
    ASSERT_TRUE(inv_.creados[0].segunda);
    EXPECT_EQ(inv_.creados[0].segunda->accion, INF_OBJ::USAR);
    EXPECT_EQ(inv_.creados[0].segunda->IDtexto, 434);
    EXPECT_TRUE(inv_.creados[0].segunda->bloqueado);
    EXPECT_EQ(inv_.creados[1].id, IDs::CHAPA_NOMBRE_TRABAJO);
    EXPECT_EQ(inv_.creados[1].imagen, "Inventario/chapa.png");
    EXPECT_EQ(inv_.creados[1].nombre, 435);
    EXPECT_EQ(inv_.creados[1].texto, 436);
    ASSERT_TRUE(inv_.creados[1].segunda);
    EXPECT_EQ(inv_.creados[1].segunda->IDtexto, 437);
    EXPECT_TRUE(inv_.creados[1].segunda->bloqueado);

    inv_.creados.clear();
    Antes(106, 1, 6);
    ASSERT_EQ(inv_.creados.size(), 1u);
    const Creado& casa = inv_.creados[0];
    EXPECT_EQ(casa.id, IDs::COCTEL_CASA);
    EXPECT_EQ(casa.imagen, "Inventario/coctel_casa_inv.png");
    EXPECT_EQ(casa.nombre, 438);
    EXPECT_EQ(casa.texto, 439);
    EXPECT_EQ(casa.comb, std::vector<IDs>{IDs::PASTILLAS_PERRO});
    EXPECT_EQ(casa.scripts, std::vector<int>{89});
    ASSERT_TRUE(casa.segunda);
    EXPECT_EQ(casa.segunda->usarID, 77);
    EXPECT_FALSE(casa.segunda->bloqueado);

    Despues(105, 2, 8);
    EXPECT_TRUE(estado_.GetEstadoEvento(IDs::EVENTO_AYUDA_LARRY, false));

    inv_.creados.clear();
    Antes(110, 1, 9);
    ASSERT_EQ(inv_.creados.size(), 1u);
    EXPECT_EQ(inv_.creados[0].id, IDs::POEMA);
    EXPECT_EQ(inv_.creados[0].imagen, "Inventario/poema_inv.png");
    EXPECT_EQ(inv_.creados[0].nombre, 440);
    EXPECT_EQ(inv_.creados[0].texto, 441);
    EXPECT_TRUE(estado_.GetEstadoEvento(IDs::EVENTO_POEMA_ENTREGADO, false));
}

TEST_F(Reacciones3, AFullInventoryLeavesTheJobOfferAndThePoemToAskForAgain) {
    // Fifteen slots taken: the uniform fits, the badge does not.
    for (int i = 1; i <= 15; ++i) inv_.tiene.insert(static_cast<IDs>(i));
    Eventos({IDs::EVENTO_OFERTA_MIRADA});
    Antes(104, 5, 5);
    EXPECT_TRUE(v_.ExisteObjetoInventario(IDs::UNIFORME));
    EXPECT_FALSE(v_.ExisteObjetoInventario(IDs::CHAPA_NOMBRE_TRABAJO));
    EXPECT_TRUE(estado_.GetEstadoEvento(IDs::EVENTO_OFERTA_MIRADA, false));
    EXPECT_EQ(Inicio(104).at(5), false);
    // A slot freed, the offer asked again: only the badge is new, and the offer is done.
    inv_.tiene.erase(static_cast<IDs>(1));
    inv_.creados.clear();
    Antes(104, 5, 5);
    ASSERT_EQ(inv_.creados.size(), 1u);
    EXPECT_EQ(inv_.creados[0].id, IDs::CHAPA_NOMBRE_TRABAJO);
    EXPECT_FALSE(estado_.GetEstadoEvento(IDs::EVENTO_OFERTA_MIRADA, true));

    // The poem with no room for it stays to be written.
    inv_.tiene.insert(static_cast<IDs>(1));
    Eventos({IDs::EVENTO_AYUDA_LARRY});
    Antes(110, 1, 9);
    EXPECT_FALSE(v_.ExisteObjetoInventario(IDs::POEMA));
    EXPECT_FALSE(estado_.GetEstadoEvento(IDs::EVENTO_POEMA_ENTREGADO, false));
    EXPECT_EQ(Inicio(110), (std::map<int, bool>{{1, false}}));
}

TEST_F(Reacciones3, TheCocktailServedFollowsTheGrogChoiceAndForgetsIt) {
    struct Caso {
        bool grog;
        int respuesta;
        IDs coctel;
        int nombre, texto, script;
        std::optional<int> segundaTexto, segundaScript;
    };
    const std::vector<Caso> casos = {
        {true, 1, IDs::COCTEL_CARGADO, 442, 443, 90, 444, std::nullopt},
        {true, 2, IDs::COCTEL_CARGADO, 442, 443, 90, 444, std::nullopt},
        {true, 3, IDs::COCTEL_EXPLOSIVO, 447, 448, 91, 444, std::nullopt},
        {true, 4, IDs::COCTEL_EXPLOSIVO, 447, 448, 91, 444, std::nullopt},
        {false, 1, IDs::COCTEL_NORMAL, 445, 446, 89, std::nullopt, 82},
        {false, 4, IDs::COCTEL_NORMAL, 445, 446, 89, std::nullopt, 82},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE("grog " + std::to_string(c.grog) + ", answer " + std::to_string(c.respuesta));
        inv_.creados.clear();
        if (c.grog) {
            // Choosing the grog notes it until the scene goes, and leads on to the serving.
            EXPECT_EQ(Despues(121, 3, 1), 122);
            EXPECT_TRUE(estado_.GetEstadoEvento(IDs::EVENTO_ELEGIDO_GROG, false, true));
            // It is a note of this visit, not of the save.
            EXPECT_FALSE(estado_.GetEstadoEvento(IDs::EVENTO_ELEGIDO_GROG, false));
        }
        Antes(122, c.respuesta, 1);
        ASSERT_EQ(inv_.creados.size(), 1u);
        const Creado& k = inv_.creados[0];
        EXPECT_EQ(k.id, c.coctel);
        EXPECT_EQ(k.nombre, c.nombre);
        EXPECT_EQ(k.texto, c.texto);
        EXPECT_EQ(k.comb, std::vector<IDs>{IDs::PASTILLAS_PERRO});
        EXPECT_EQ(k.scripts, std::vector<int>{c.script});
        ASSERT_TRUE(k.segunda);
        EXPECT_EQ(k.segunda->accion, INF_OBJ::USAR);
        EXPECT_EQ(k.segunda->IDtexto, c.segundaTexto);
        EXPECT_EQ(k.segunda->usarID, c.segundaScript);
        EXPECT_EQ(k.segunda->bloqueado, c.segundaTexto.has_value());
        EXPECT_FALSE(estado_.GetEstadoEvento(IDs::EVENTO_ELEGIDO_GROG, true, true));
    }
}

}  // namespace
}  // namespace aventura

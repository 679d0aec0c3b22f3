// The scene catalogue checked against the scene sheet: the headline values of every scene in one
// table, the rules that every entry must keep, and the builder's own duties.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogue/niveles.h"
#include "core/path_nodes.h"

namespace aventura {
namespace {

constexpr const char* kSufijo = "_ogg.ogg";

// A context whose texts carry their language and id, and whose saved events come from a map.
struct Contexto {
    // Read at the moment a text is asked for, so a change between two builds reaches only the
    // second.
    std::string idioma = "es";
    // An id that is absent gives the default the catalogue passes in, so an empty map stands for a
    // game with nothing saved. A saved false is not the same as an absent entry when the default
    // is true.
    std::map<IDs, bool> eventos;
    std::vector<std::string> log;

    // The text, event and log callbacks hold a pointer to this Contexto, so none of them may be
    // called once it is gone, even through a copy of the returned context.
    CtxCatalogo Ctx() {
        CtxCatalogo c;
        // Id 94 under "es" gives "es:94", which lets a test see both which text was asked for and
        // in which language.
        c.texto = [this](int id) { return idioma + ":" + std::to_string(id); };
        c.evento = [this](IDs e, bool porDefecto) {
            auto it = eventos.find(e);
            return it == eventos.end() ? porDefecto : it->second;
        };
        c.extAudio = kSufijo;
        c.log = [this](const std::string& l) { log.push_back(l); };
        return c;
    }
    Nivel Construye(std::string_view nombre) { return NuevoNivel(nombre, Ctx()); }
};

// The rows of the table fill this struct by position, so a field added or moved here shifts the
// meaning of every row. The last field has a default so that rows can leave it out.
struct Fila {
    const char* nombre;
    float ancho;
    int filas, columnas;
    // The column comes first, then the row, both counted from 1: the 5, 2 of Habitacion is column
    // 5 of 12 in row 2 of 2.
    int inicioX, inicioY;
    bool miraDerecha;
    // The first track without its audio suffix. Empty means that the scene has no multimedia
    // record at all, not just no track.
    std::optional<std::string> musica;
    float velocidad;
    float pjAncho, pjAlto;
    std::optional<float> reductor;
    std::optional<int> objetos;  // none: the scene has no object list at all
    int npcs, efectos, capas, transparencias, reducciones;
    std::vector<std::string> destinos;  // every irEscenario of the objects, in object order
    // Mercado leaves some entries to us: it holds that many NPCs or more, and its
    // destinations are not pinned.
    bool abierta = false;
};

constexpr bool D = true, I = false;  // facing right, facing left
// Converts to the empty value of each optional column, so one word serves for music, depth and
// objects alike.
const std::nullopt_t no = std::nullopt;

// The rows must stay in the order that NombresEscenarios gives, because the two lists are compared
// place by place. The vector is built on the first call and then shared by reference.
const std::vector<Fila>& Tabla() {
    // clang-format off
    static const std::vector<Fila> t = {
    // name               width rows cols start   facing music          speed   player size          depth  obj NPC fx lay ovl dep  leads to
    {"Habitacion",        1330, 2, 12,  5, 2, I, "fondo1",      0.18f,  202.125f, 404.25f, no,    14, 0, 1, 0, 0, 0, {"Rellano"}},
    {"Rellano",           1330, 5, 16,  4, 1, D, "fondo1",      0.165f, 126.5f,   253,     0.25f,  6, 2, 1, 1, 0, 0, {"Habitacion"}},
    {"CalleGeneral",      1440, 6, 16,  2, 3, D, "fondo3",      0.17f,  82.5f,    165,     1.25f,  7, 1, 0, 1, 1, 3, {"Rellano", "EntradaBar", "Metro1"}},
    {"EntradaBar",        1409, 3, 13,  2, 2, D, "fondo3",      0.165f, 127.875f, 255.75f, 0.75f,  5, 0, 0, 0, 0, 3, {"Bar", "Callejon", "CalleGeneral", "Calle2", "TunelAlcantarilla"}},
    {"Bar",               1357, 4, 12, 12, 3, I, "bar_filtro",  0.15f,  121.275f, 242.55f, no,    10, 4, 4, 1, 0, 0, {"Cocina", "EntradaBar"}},
    {"Cocina",            1330, 2, 11,  7, 2, I, "bar_filtro",  0.225f, 222.75f,  445.5f,  no,    22, 0, 1, 0, 1, 0, {"Bar", "Callejon"}},
    {"Callejon",          1436, 2, 17,  1, 2, D, "fondo3",      0.18f,  123.75f,  247.5f,  no,     5, 2, 1, 1, 0, 0, {"EntradaBar"}},
    {"Trabajo",           1330, 4,  5,  1, 3, D, "oficina",     0.18f,  173.25f,  346.5f,  1.0f,  13, 0, 1, 1, 0, 2, {"PasilloTrabajo", "Metro2"}},
    {"PasilloTrabajo",    1697, 3, 18,  1, 3, D, "oficina",     0.18f,  165,      330,     no,     8, 3, 0, 1, 0, 0, {"Trabajo", "DespachoJefe"}},
    {"DespachoJefe",      1330, 4, 11,  1, 3, D, "fondo2",      0.18f,  148.5f,   297,     no,     7, 2, 1, 0, 0, 0, {"PasilloTrabajo"}},
    {"MercadoPasillo",    1339, 2, 16,  1, 1, D, "mercado",     0.18f,  148.5f,   297,     no,    14, 3, 0, 0, 0, 0, {"Mercado"}},
    {"Mercado",           1349, 3, 13,  1, 1, D, "mercado",     0.18f,  132,      264,     no,    10, 4, 0, 0, 0, 0, {}, true},
    {"Calle2",            1440, 5, 16,  1, 5, D, "fondo3",      0.15f,  99,       198,     0.45f,  8, 3, 2, 1, 0, 3, {"EntradaBar", "Puerto"}},
    {"Puerto",            1290, 5, 12, 10, 5, I, "puerto",      0.17f,  110,      220,     0.5f,   5, 2, 0, 0, 0, 1, {"Calle2"}},
    {"Metro1",            1600, 4, 15,  1, 2, D, "fondo1",      0.18f,  123.75f,  247.5f,  0.4f,   8, 2, 0, 0, 0, 0, {"CalleGeneral"}},
    {"Metro2",            1600, 4, 15,  1, 2, D, "fondo1",      0.18f,  123.75f,  247.5f,  0.4f,   5, 1, 0, 0, 0, 0, {"Trabajo"}},
    {"TunelAlcantarilla", 1305, 1,  8,  1, 1, D, "fondo2",      0.16f,  137.5f,   275,     no,     5, 3, 2, 0, 0, 0, {"EntradaBar"}},
    {"GuaridaMalotes",    1454, 5, 14,  7, 5, I, "fondo2",      0.15f,  137.5f,   275,     0.25f,  9, 3, 3, 0, 0, 0, {"TunelAlcantarilla"}},
    {"Celda",             1330, 2,  9,  1, 2, D, "fondo2",      0.15f,  165,      330,     no,     4, 1, 0, 0, 0, 0, {}},
    {"Banco",             1305, 1, 18,  1, 1, D, "fondo2",      0.17f,  148.5f,   297,     0.3f,   4, 3, 0, 1, 0, 0, {}},
    {"Playa",             1305, 1, 14,  2, 1, D, "playa",       0.15f,  88,       176,     no,     6, 3, 0, 0, 0, 0, {"Playa2"}},
    {"Playa2",            1305, 4, 18,  1, 3, D, "playa",       0.125f, 101.75f,  203.5f,  0.8f,   7, 4, 0, 0, 0, 2, {"CiudadRica", "Playa"}},
    {"CiudadRica",        1354, 3, 20,  1, 2, D, "fondo2_rica", 0.1f,   44,       88,      no,     7, 3, 0, 0, 0, 0, {"Cine", "Museo", "Playa2", "CiudadRicaZoom"}},
    {"CiudadRicaZoom",    1310, 3, 20,  2, 2, D, "fondo2_rica", 0.15f,  121,      242,     0.5f,   7, 3, 0, 0, 0, 0, {"CiudadRica", "CiudadRica"}},
    {"Museo",             1305, 6, 12,  1, 1, D, "museo",       0.15f,  110,      220,     1.3f,   7, 5, 0, 0, 0, 1, {"CiudadRica"}},
    {"Cine",              1497, 7, 16, 16, 6, D, "cine",        0.2f,   192.5f,   385,     0.35f, 13, 3, 0, 0, 0, 2, {"CiudadRica", "SalaProyecciones", "PasilloCine1"}},
    {"SalaProyecciones",  1331, 3, 10,  1, 1, D, "cine",        0.2f,   192.5f,   385,     0.2f,   3, 1, 1, 0, 1, 0, {"Cine"}},
    {"PasilloCine1",      1330, 2, 13,  1, 1, D, "cine",        0.2f,   165,      330,     0.2f,   4, 0, 0, 0, 0, 0, {"Cine", "PasilloCine2"}},
    {"PasilloCine2",      1330, 2, 13,  1, 2, D, "cine",        0.2f,   192.5f,   385,     0.2f,  no, 1, 0, 0, 0, 0, {}},
    {"CineFinal",         1330, 1, 15,  1, 1, D, no,            0.2f,   165,      330,     0.2f,   0, 2, 0, 0, 0, 0, {}},
    };
    // clang-format on
    return t;
}

TEST(Catalogo, LosTreintaNombresEnOrdenDeCadena) {
    std::vector<std::string> esperados;
    for (const Fila& f : Tabla()) esperados.emplace_back(f.nombre);
    // Vector equality fails on a missing name, an extra one or two swapped ones, so a new scene
    // needs its row in the same place.
    EXPECT_EQ(NombresEscenarios(), esperados);
}

TEST(Catalogo, CadaEscenaCoincideConSuFicha) {
    Contexto ctx;
    for (const Fila& f : Tabla()) {
        SCOPED_TRACE(f.nombre);
        // No event is saved in ctx, so the figures in the table are those each scene has with
        // every event at its default.
        const Nivel n = ctx.Construye(f.nombre);
        // An ASSERT ends the whole test, so the scenes after this one go unchecked; the EXPECT
        // lines let the loop carry on.
        ASSERT_TRUE(n.valido);
        EXPECT_TRUE(n.jugable);
        EXPECT_FALSE(n.imagen.empty());
        EXPECT_FLOAT_EQ(n.tamanyo.ancho, f.ancho);
        // The height is the same for all scenes, which is why the table has no column for it.
        EXPECT_FLOAT_EQ(n.tamanyo.alto, 720);
        EXPECT_EQ(n.infoNodos.filas, f.filas);
        EXPECT_EQ(n.infoNodos.columnas, f.columnas);
        EXPECT_EQ(n.infoNodos.inicio.x, f.inicioX);
        EXPECT_EQ(n.infoNodos.inicio.y, f.inicioY);
        EXPECT_EQ(n.infoNodos.inicio.postura, f.miraDerecha ? "EstaticoDerecha" : "EstaticoIzquierda");
        if (f.musica) {
            // Both assertions guard the call to front() below, which is undefined on an empty
            // list.
            ASSERT_TRUE(n.multimedia.has_value());
            ASSERT_FALSE(n.multimedia->musica.empty());
            EXPECT_EQ(n.multimedia->musica.front().nombre, *f.musica + kSufijo);
        } else {
            EXPECT_FALSE(n.multimedia.has_value());
        }
        EXPECT_FLOAT_EQ(n.infoPersonaje.velocidad, f.velocidad);
        EXPECT_FLOAT_EQ(n.infoPersonaje.ancho, f.pjAncho);
        EXPECT_FLOAT_EQ(n.infoPersonaje.alto, f.pjAlto);
        // Presence is compared first and the value only when both sides have one, so a mismatch is
        // reported without reading an empty optional.
        EXPECT_EQ(n.infoPersonaje.reductor.has_value(), f.reductor.has_value());
        if (f.reductor && n.infoPersonaje.reductor) {
            EXPECT_FLOAT_EQ(*n.infoPersonaje.reductor, *f.reductor);
        }

        // An absent list and an empty one are different results: PasilloCine2 expects no list,
        // CineFinal a list of size 0.
        EXPECT_EQ(n.objetos.has_value(), f.objetos.has_value());
        if (f.objetos && n.objetos) {
            EXPECT_EQ(static_cast<int>(n.objetos->size()), *f.objetos);
        }
        if (f.abierta) {
            EXPECT_GE(static_cast<int>(n.infoOtroPersonaje.size()), f.npcs);
            // The count is only a lower bound here, so the two robots are looked up by id wherever
            // they stand in the list.
            for (IDs robot : {IDs::ROBOT, IDs::ROBOT_ROTO}) {
                EXPECT_TRUE(std::any_of(n.infoOtroPersonaje.begin(), n.infoOtroPersonaje.end(),
                                        [&](const OtroPersonajeCat& p) { return p.ID == robot; }))
                    << static_cast<int>(robot);
            }
        } else {
            EXPECT_EQ(static_cast<int>(n.infoOtroPersonaje.size()), f.npcs);
        }
        EXPECT_EQ(static_cast<int>(n.infoEfectos.size()), f.efectos);
        // A missing layer list and an empty one both count as 0 here, unlike the object list
        // above.
        EXPECT_EQ(n.paralax ? static_cast<int>(n.paralax->size()) : 0, f.capas);
        EXPECT_EQ(static_cast<int>(n.transparencias.size()), f.transparencias);
        EXPECT_EQ(static_cast<int>(n.resetReduc.size()), f.reducciones);

        // Destinations are gathered object by object, and action by action within each, with
        // repeats kept: CiudadRicaZoom must give CiudadRica twice. Objects without actions add
        // nothing.
        std::vector<std::string> destinos;
        if (n.objetos) {
            for (const auto& o : *n.objetos) {
                if (!o.info) continue;
                for (const auto& a : *o.info) {
                    if (a.irEscenario) destinos.push_back(*a.irEscenario);
                }
            }
        }
        if (!f.abierta) {
            EXPECT_EQ(destinos, f.destinos);
        }
    }
}

// An id of 0 passes unchecked; any other must lie from 1 to 592, both included. The limit has to
// grow with the text list, or entries that use new texts will fail here.
void CompruebaTexto(const Txt& t, const std::string& donde) {
    if (t.id == 0) return;
    EXPECT_GE(t.id, 1) << donde;
    EXPECT_LE(t.id, 592) << donde;
}

// The rules the scene build relies on, checked for every entry of every scene.
TEST(Catalogo, TodasLasEntradasCumplenLasReglas) {
    Contexto ctx;
    const auto& nombres = NombresEscenarios();
    // Holds the valid targets for the irEscenario check at the end of the loop.
    const std::set<std::string> escenas(nombres.begin(), nombres.end());
    for (const std::string& nombre : nombres) {
        SCOPED_TRACE(nombre);
        const Nivel n = ctx.Construye(nombre);
        const InfoNodos& g = n.infoNodos;
        // Takes the column first, like the x, y pairs, while ParNodo has the row first. Naming the
        // fields keeps them from being swapped: Bar starts at 12, 3 in a grid of 4 rows and 12
        // columns, and read the other way round it would be row 12, off the grid.
        auto enRejilla = [&](int columna, int fila) {
            return EnRejilla(g, ParNodo{.fila = fila, .columna = columna});
        };

        EXPECT_TRUE(enRejilla(g.inicio.x, g.inicio.y)) << "start node";
        // crearPathNodes skips pairs outside the grid without a word, so a mistyped node would
        // simply block nothing. This check is what makes such a slip visible.
        for (const ParNodo& p : n.bloqueos.estaticos)
            EXPECT_TRUE(EnRejilla(g, p)) << p.fila << "," << p.columna;
        // Checked whether or not the dynamic block is switched on in this build, so the nodes of
        // an event that has not happened are covered too.
        for (const ParNodo& p : n.bloqueos.dinamicos)
            EXPECT_TRUE(EnRejilla(g, p)) << p.fila << "," << p.columna;
        for (const ResetReduc& r : n.resetReduc)
            EXPECT_TRUE(enRejilla(r.x, r.y)) << "depth " << r.x << "," << r.y;
        ASSERT_EQ(static_cast<int>(n.pathNodes.size()), g.filas);
        for (const auto& fila : n.pathNodes) EXPECT_EQ(static_cast<int>(fila.size()), g.columnas);

        for (const OtroPersonajeCat& p : n.infoOtroPersonaje) {
            const std::string id = std::string(" npc ") + std::to_string(static_cast<int>(p.ID));
            EXPECT_FALSE(p.info.empty()) << id;
            // A lone sequence needs no mark, but with two or more at least one must be flagged as
            // the default.
            EXPECT_TRUE(p.info.size() == 1 ||
                        std::any_of(p.info.begin(), p.info.end(),
                                    [](const InfoAnimNPC& a) { return a.animPorDefecto; }))
                << id << " has no default sequence";
            // The two lists run in parallel, one time for each sequence name, so they must have
            // the same length.
            EXPECT_EQ(p.alternaSec.size(), p.tiempoAlterna.size()) << id;
            for (const std::string& s : p.alternaSec) {
                EXPECT_TRUE(std::any_of(p.info.begin(), p.info.end(),
                                        [&](const InfoAnimNPC& a) { return a.nombreAnim == s; }))
                    << id << " alternates with an unknown sequence " << s;
            }
        }

        for (const EfectoEscenarioCat& e : n.infoEfectos) {
            if (e.tipoFade) {
                EXPECT_TRUE(*e.tipoFade == IDs::EFECTO_PARPADEO || *e.tipoFade == IDs::EFECTO_TELE ||
                            *e.tipoFade == IDs::EFECTO_PARPADEO_ESTATICO)
                    << e.imagen;
            }
            // Entered only when the link is set, so an object without an id cannot match by both
            // sides being empty.
            if (e.bloqueadoEnlace) {
                ASSERT_TRUE(n.objetos.has_value()) << e.imagen;
                EXPECT_TRUE(
                    std::any_of(n.objetos->begin(), n.objetos->end(),
                                [&](const ObjetoEscenarioCat& o) { return o.ID == e.bloqueadoEnlace; }))
                    << e.imagen << " follows an object that is not in the scene";
            }
        }

        // Stands after the NPC and effect checks so that a scene with no object list still goes
        // through those.
        if (!n.objetos) continue;
        std::set<IDs> ids;
        int i = 0;
        for (const ObjetoEscenarioCat& o : *n.objetos) {
            // Failure messages count objects from 1, so "object 1" is index 0 in the list.
            const std::string donde = "object " + std::to_string(++i);
            if (o.ID) {
                // insert reports false when the id is already there. Objects without an id are
                // left out, and a scene may have several.
                EXPECT_TRUE(ids.insert(*o.ID).second) << donde << " repeats its id";
            }
            EXPECT_TRUE(o.tamX && o.tamY) << donde;
            // A picture or a name is enough; only an object with neither fails.
            EXPECT_TRUE(o.nombreImg || !o.nombre.vacio()) << donde;
            EXPECT_TRUE(enRejilla(o.nodo.columna, o.nodo.fila)) << donde << " walks off the grid";
            CompruebaTexto(o.nombre, donde);
            if (o.IDnombre) CompruebaTexto(T(*o.IDnombre), donde);
            if (o.nombreObjInv) {
                EXPECT_TRUE(o.ID && o.IDnombre) << donde << " can be taken but not saved";
            }
            // Compares whether each pointer is null, so either both lists are there or neither is.
            // The sizes are read only when both exist.
            EXPECT_EQ(o.ID_obj_comb == nullptr, o.ID_accion_comb == nullptr) << donde;
            if (o.ID_obj_comb && o.ID_accion_comb) {
                EXPECT_EQ(o.ID_obj_comb->size(), o.ID_accion_comb->size())
                    << donde << " pairs items with scripts";
            }
            // A scene-exit object must show one of the two exit pictures when pressed and must
            // carry an action; std::monostate is the variant's "nothing set" state.
            if (o.isContinuaEscenario) {
                EXPECT_TRUE(o.nombrePulsado == "salir_der.png" || o.nombrePulsado == "salir_izq.png")
                    << donde;
                EXPECT_FALSE(std::holds_alternative<std::monostate>(o.accion)) << donde;
            }
            if (!o.info) continue;
            // Made anew for each object: the same kind of action may occur in several objects, but
            // only once within one.
            std::set<INF_OBJ> tipos;
            for (const InfoAccion& a : *o.info) {
                EXPECT_TRUE(tipos.insert(a.accion).second) << donde << " has an action kind twice";
                CompruebaTexto(a.texto, donde);
                CompruebaTexto(a.fuerzaTexto, donde);
                if (a.IDtexto) CompruebaTexto(T(*a.IDtexto), donde);
                if (a.irEscenario) {
                    // The name must match exactly, since NuevoNivel gives an invalid scene for any
                    // other spelling. This also covers Mercado, whose destinations the table
                    // leaves open.
                    EXPECT_TRUE(escenas.count(*a.irEscenario)) << donde << " -> " << *a.irEscenario;
                }
            }
        }
    }
}

TEST(Catalogo, NombreFueraDelCatalogo) {
    Contexto ctx;
    // Differs from a real scene only in its small first letter, so it also shows that names are
    // matched by case.
    const Nivel n = ctx.Construye("habitacion");
    EXPECT_FALSE(n.valido);
    EXPECT_TRUE(n.imagen.empty());
    EXPECT_FALSE(n.objetos.has_value());
    EXPECT_TRUE(n.pathNodes.empty());
    ASSERT_EQ(ctx.log.size(), 1u);
    // The tab before the name is part of the expected message.
    EXPECT_EQ(ctx.log[0], "ERROR: no existe el escenario con el nombre: \thabitacion");
}

TEST(Catalogo, DosConstruccionesSonIndependientes) {
    Contexto ctx;
    Nivel a = ctx.Construye("Habitacion");
    // Built before the first copy is altered, so any data the two shared would show the changes
    // made below.
    const Nivel b = ctx.Construye("Habitacion");
    ASSERT_TRUE(a.objetos && b.objetos);
    (*a.objetos)[0].bloqueado = true;
    (*a.objetos)[0].info->front().bloqueado = true;
    // Indices count from 0, so this is the node at row 2, column 1.
    a.pathNodes[1][0].bloqueado = true;
    EXPECT_FALSE((*b.objetos)[0].bloqueado);
    EXPECT_FALSE((*b.objetos)[0].info->front().bloqueado);
    EXPECT_FALSE(b.pathNodes[1][0].bloqueado);
}

TEST(Catalogo, TextosEnElIdiomaDeLaConstruccion) {
    Contexto ctx;
    const Nivel es = ctx.Construye("Bar");
    ctx.idioma = "en";
    const Nivel en = ctx.Construye("Bar");
    const auto& puertaEs = (*es.objetos)[0];
    // Checked after the language has changed to "en": the text was resolved during the build and
    // must not follow the context afterwards.
    EXPECT_EQ(puertaEs.nombre.s, "es:94");
    EXPECT_EQ((*puertaEs.info)[1].texto.s, "es:96");
    EXPECT_EQ((*en.objetos)[0].nombre.s, "en:94");
    // Johnny's name is the same in every language.
    EXPECT_EQ((*en.objetos)[6].nombre.s, "Johnny");
    // The pot's take action says its text every time.
    const Nivel cocina = ctx.Construye("Cocina");
    // The kitchen was built while the language was still "en", hence the prefix.
    EXPECT_EQ((*(*cocina.objetos)[1].info)[1].fuerzaTexto.s, "en:119");
}

TEST(Catalogo, SufijoDeAudioEnCadaPista) {
    Contexto ctx;
    const Nivel n = ctx.Construye("Habitacion");
    ASSERT_TRUE(n.multimedia);
    ASSERT_EQ(n.multimedia->musica.size(), 1u);
    EXPECT_EQ(n.multimedia->musica[0].nombre, std::string("fondo1") + kSufijo);
    EXPECT_EQ(n.multimedia->musica[0].loop, -1);
    const std::vector<std::string> para = {std::string("comic_musica") + kSufijo,
                                           std::string("viento") + kSufijo, std::string("fondo3") + kSufijo};
    // Compares an optional with a plain vector, which is false when the optional is empty, so no
    // separate presence check is needed. The order of the tracks counts as well.
    EXPECT_EQ(n.multimedia->stopMusica, para);
    // Without a stop list nothing is stopped.
    EXPECT_FALSE(ctx.Construye("Cocina").multimedia->stopMusica.has_value());
}

TEST(Catalogo, EscenasSinObjetosYSinMusica) {
    Contexto ctx;
    // Code that reads objetos must cope with both cases here: no list at all, and a list with
    // nothing in it.
    const Nivel pasillo = ctx.Construye("PasilloCine2");
    EXPECT_FALSE(pasillo.objetos.has_value());
    EXPECT_EQ(pasillo.infoOtroPersonaje.size(), 1u);
    const Nivel final = ctx.Construye("CineFinal");
    ASSERT_TRUE(final.objetos.has_value());
    EXPECT_TRUE(final.objetos->empty());
    EXPECT_FALSE(final.multimedia.has_value());
    EXPECT_EQ(final.infoOtroPersonaje.size(), 2u);
}

struct CasoDinamico {
    const char* escena;
    IDs evento;
    bool bloqueadosSinGuardar;
    // Which way an event works differs by scene: in Bar the nodes start blocked and a saved false
    // frees them, while in Playa they also start blocked but a saved true does so.
    bool valorQueLosInvierte;    // the saved value that flips them from the default
    std::vector<ParNodo> nodos;  // (row, column)
};

TEST(Catalogo, BloqueosQueSiguenUnEvento) {
    const std::vector<CasoDinamico> casos = {
        {"CalleGeneral", IDs::EVENTO_COCHE_APARCADO, false, true, {{4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}}},
        {"Bar", IDs::EVENTO_COLEGA_NOBAR, true, false, {{3, 2}, {3, 3}, {4, 1}, {4, 2}, {4, 3}}},
        {"Mercado", IDs::EVENTO_ROBOT_ROTO, false, true, {{2, 9}, {2, 10}, {2, 11}, {2, 12}}},
        {"Playa",
         IDs::EVENTO_TARJETA_GUARDIA,
         true,
         true,
         {{1, 7}, {1, 8}, {1, 9}, {1, 10}, {1, 11}, {1, 12}, {1, 13}, {1, 14}}},
    };
    for (const CasoDinamico& c : casos) {
        SCOPED_TRACE(c.escena);
        // Made anew for each case, so an event saved for one scene cannot leak into the next.
        Contexto ctx;
        const Nivel sinGuardar = ctx.Construye(c.escena);
        // The event is read while the scene is built, so the change shows only in a second build,
        // not in the Nivel already made.
        ctx.eventos[c.evento] = c.valorQueLosInvierte;
        const Nivel guardado = ctx.Construye(c.escena);
        for (const ParNodo& p : c.nodos) {
            ASSERT_TRUE(EnRejilla(sinGuardar.infoNodos, p));
            // Nodes count from 1 and the grid's vectors from 0: {4, 8} is read at [3][7]. The
            // assertion above keeps the subtraction from wrapping round and the index within
            // bounds.
            const auto f = static_cast<std::size_t>(p.fila - 1),
                       col = static_cast<std::size_t>(p.columna - 1);
            EXPECT_EQ(sinGuardar.pathNodes[f][col].bloqueado, c.bloqueadosSinGuardar)
                << p.fila << "," << p.columna;
            EXPECT_EQ(guardado.pathNodes[f][col].bloqueado, !c.bloqueadosSinGuardar)
                << p.fila << "," << p.columna;
        }
    }
}

TEST(Catalogo, AjustesDeProfundidadTomanSuNodoAlConstruir) {
    Contexto ctx;
    const Nivel entrada = ctx.Construye("EntradaBar");
    ASSERT_EQ(entrada.resetReduc.size(), 3u);
    // Column, row and depth value together. The node numbers are small whole numbers, exact as
    // floats, so comparing them with EXPECT_EQ is sound.
    const std::vector<std::array<float, 3>> esperado = {{2, 2, 100}, {5, 1, 82}, {13, 3, 118}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(entrada.resetReduc[i].x, esperado[i][0]) << i;
        EXPECT_EQ(entrada.resetReduc[i].y, esperado[i][1]) << i;
        EXPECT_FLOAT_EQ(entrada.resetReduc[i].reductor, esperado[i][2]) << i;
    }
    const Nivel calle = ctx.Construye("CalleGeneral");
    ASSERT_EQ(calle.resetReduc.size(), 3u);
    // The outer parentheses are needed: without them the preprocessor would take the commas inside
    // the braces as separators between macro arguments.
    EXPECT_EQ((std::array{calle.resetReduc[1].x, calle.resetReduc[1].y}), (std::array{13, 2}));
    EXPECT_EQ((std::array{calle.resetReduc[2].x, calle.resetReduc[2].y}), (std::array{16, 1}));
    EXPECT_FLOAT_EQ(calle.resetReduc[2].reductor, 51.25f);
}

// The kitchen's back door sets where the player will stand in four scenes, even when called
// after the context that built the record has gone.
TEST(Catalogo, PuertaTraseraDeLaCocinaGuardaPosiciones) {
    struct Llamada {
        std::string escena;
        NodoXY nodo;
        std::optional<float> reductor;
        bool actual;
    };
    // Declared outside the inner block, along with the scene, because the callback writes into it
    // by reference after that block has ended.
    std::vector<Llamada> llamadas;
    Nivel cocina;
    {
        Contexto ctx;
        // This context dies at the end of the block too, so the scene must keep its own copy of
        // the callback and not a reference into c.
        CtxCatalogo c = ctx.Ctx();
        c.setNodosEscenarioPosPJ = [&](const std::string& e, NodoXY n, std::optional<float> r, bool actual) {
            llamadas.push_back({e, n, r, actual});
        };
        cocina = NuevoNivel("Cocina", c);
    }
    // The second action of the tenth object; a change in the kitchen's object order has to be
    // followed here.
    const InfoAccion& abrir = (*(*cocina.objetos)[9].info)[1];
    ASSERT_EQ(abrir.accion, INF_OBJ::ABRIR_CERRAR);
    EXPECT_TRUE(abrir.bloqueado);
    EXPECT_EQ(abrir.irEscenario, "Callejon");
    ASSERT_TRUE(abrir.PosNodosEscCercanos);
    // Building the scene must not store any position; that happens only when the action's function
    // is called.
    EXPECT_TRUE(llamadas.empty());
    abrir.PosNodosEscCercanos();
    ASSERT_EQ(llamadas.size(), 4u);
    const std::vector<std::string> escenas = {"Callejon", "EntradaBar", "Bar", "Cocina"};
    const std::vector<NodoXY> nodos = {{17, 1}, {8, 2}, {12, 3}, {5, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(llamadas[i].escena, escenas[i]);
        EXPECT_EQ(llamadas[i].nodo, nodos[i]);
        EXPECT_FALSE(llamadas[i].reductor.has_value());
        // Only the fourth call, the one for the kitchen itself, passes true for the last argument.
        EXPECT_EQ(llamadas[i].actual, i == 3);
    }
}

TEST(RejillaDeNodos, PosicionesYBloqueos) {
    // Node (row, column) lies at x + (column - 1) * espacioX and y + (row - 1) * espacioY. For row
    // 2, column 3 that is 100 + 2 * 50 = 200 and 500 + 1 * 60 = 560.
    const InfoNodos info{.filas = 2, .columnas = 3, .x = 100, .y = 500, .espacioX = 50, .espacioY = 60};
    // Pairs are row, then column. {1, 3} fits the 2 by 3 grid; {3, 1} has a row too many, {0, 2}
    // falls below the first row and {2, 4} has a column too many.
    BloqueoNodos b{.estaticos = {{1, 3}, {3, 1}, {0, 2}, {2, 4}}, .dinamico = false, .dinamicos = {{2, 2}}};
    PathNodes r = crearPathNodes(info, b);
    ASSERT_EQ(r.size(), 2u);
    ASSERT_EQ(r[0].size(), 3u);
    EXPECT_FLOAT_EQ(r[1][2].x, 200);
    EXPECT_FLOAT_EQ(r[1][2].y, 560);
    EXPECT_FLOAT_EQ(r[0][0].x, 100);
    // Only the one pair inside the grid is blocked; the others are ignored.
    int bloqueados = 0;
    for (const auto& fila : r)
        for (const Nodo& n : fila) bloqueados += n.bloqueado;
    EXPECT_EQ(bloqueados, 1);
    EXPECT_TRUE(r[0][2].bloqueado);
    // The pair {2, 2} is listed as dynamic, but the flag is off, so its node stays open.
    EXPECT_FALSE(r[1][1].bloqueado);

    // The same lists with only the flag turned on, so the newly blocked node can come from nothing
    // else.
    b.dinamico = true;
    r = crearPathNodes(info, b);
    EXPECT_TRUE(r[1][1].bloqueado);
}

}  // namespace
}  // namespace aventura

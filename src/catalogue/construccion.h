// Small builders that let a scene file read like its scene sheet: action buttons, music, block
// lists, depth settings and combination lists.
//
// How a scene file is written:
// - Objects, lights and NPCs are designated initialisers of the record types in core/nivel.h.
// - Texts are general text ids, `T(46)`; the builder resolves them in the build's language.
// - Track names are base names; the builder appends the audio suffix.
// - Blocks that follow a story event go in `bloqueos.dinamicos`; the builder sets
//   `bloqueos.dinamico` from the saved event, so a scene file leaves it alone.
// - A depth setting on the start node or on an object's walk node is written with
//   ReduccionEnInicio / ReduccionEnObjeto; the builder fills in the node.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/nivel.h"

namespace aventura::construccion {

// Shared images of the exits, straight in the scenes folder.
inline const std::string kAreaSalida = "area_cont_esc.png";
inline const std::string kFlechaDerecha = "salir_der.png";
inline const std::string kFlechaIzquierda = "salir_izq.png";

inline constexpr const char* kMiraDerecha = "EstaticoDerecha";
inline constexpr const char* kMiraIzquierda = "EstaticoIzquierda";

// One button of an action menu, written as a chain: `Coger().Bloqueado().Texto(47)`.
struct Accion : InfoAccion {
    explicit Accion(INF_OBJ tipo) { accion = tipo; }

    Accion& Bloqueado() {
        bloqueado = true;
        return *this;
    }
    // A text said as the look, or as the refusal while the action is locked.
    Accion& Texto(int id) {
        texto = T(id);
        return *this;
    }
    // A text that also travels with the inventory item, so its id is kept beside it.
    Accion& TextoInv(int id) {
        texto = T(id);
        IDtexto = id;
        return *this;
    }
    Accion& Script(int numero) {
        usarID = numero;
        return *this;
    }
    // The script run instead while the action is locked.
    Accion& SiBloqueado(int numero) {
        bloqueadousarID = numero;
        return *this;
    }
    Accion& Dialogo(int id) {
        IDdiag = id;
        return *this;
    }
    // The character who speaks a locked action's conversation.
    Accion& Con(IDs npc) {
        IDnpc = npc;
        return *this;
    }
    Accion& PausaAnim() {
        pausaAnim = true;
        return *this;
    }
    // A text said on arrival every time, locked or free.
    Accion& Siempre(int id) {
        fuerzaTexto = T(id);
        return *this;
    }
    Accion& A(std::string escenario) {
        irEscenario = std::move(escenario);
        return *this;
    }
    // Run just before the scene change of a free open action.
    Accion& AntesDeSalir(std::function<void()> hook) {
        PosNodosEscCercanos = std::move(hook);
        return *this;
    }
    Accion& Agachado() {
        cogerAgachado = true;
        return *this;
    }
    Accion& BotonEmpujar() {
        isBotonEmpujar = true;
        return *this;
    }
    Accion& Mapa() {
        mostrarMapa = true;
        return *this;
    }
};

inline Accion Mirar() {
    return Accion(INF_OBJ::MIRAR);
}
inline Accion Coger() {
    return Accion(INF_OBJ::COGER);
}
inline Accion Usar() {
    return Accion(INF_OBJ::USAR);
}
inline Accion Hablar() {
    return Accion(INF_OBJ::HABLAR);
}
inline Accion Abrir() {
    return Accion(INF_OBJ::ABRIR_CERRAR);
}

// An object's menu in button order. The list is shared with the live object and the item.
inline ListaInfo Acciones(std::initializer_list<InfoAccion> botones) {
    return std::make_shared<std::vector<InfoAccion>>(botones);
}

// The items an object accepts and the scripts they run, paired by position:
// `.ID_obj_comb = Acepta({IDs::QUESO}), .ID_accion_comb = Scripts({3})`.
inline std::shared_ptr<std::vector<IDs>> Acepta(std::initializer_list<IDs> items) {
    return std::make_shared<std::vector<IDs>>(items);
}
inline std::shared_ptr<std::vector<int>> Scripts(std::initializer_list<int> numeros) {
    return std::make_shared<std::vector<int>>(numeros);
}

// The scene's music: one track, endless unless told otherwise, and the tracks it fades out.
inline Multimedia Musica(std::string pista, std::optional<std::vector<std::string>> para = std::nullopt,
                         int loop = -1) {
    Multimedia m;
    m.musica.push_back(Pista{.nombre = std::move(pista), .loop = loop});
    m.stopMusica = std::move(para);
    return m;
}

// The pairs (fila, columna) to (fila, hasta) of one row, for block lists written as ranges.
inline std::vector<ParNodo> Tramo(int fila, int desde, int hasta) {
    std::vector<ParNodo> v;
    for (int c = desde; c <= hasta; ++c) v.push_back(ParNodo{.fila = fila, .columna = c});
    return v;
}
// Joins ranges and single pairs into one block list, in the order written:
// `Une({Tramo(1, 1, 14), {{2, 16}}, Tramo(3, 4, 12)})`.
inline std::vector<ParNodo> Une(std::initializer_list<std::vector<ParNodo>> partes) {
    std::vector<ParNodo> v;
    for (const auto& p : partes) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// Depth settings: on a node given here, on the catalogue's start node, or on the walk node of
// object n of the list (counted from 1).
inline ResetReduc Reduccion(int columna, int fila, float porcentaje) {
    return ResetReduc{.x = columna, .y = fila, .reductor = porcentaje};
}
inline ResetReduc ReduccionEnInicio(float porcentaje) {
    return ResetReduc{.reductor = porcentaje, .nodoDeInicio = true};
}
inline ResetReduc ReduccionEnObjeto(int objeto, float porcentaje) {
    return ResetReduc{.reductor = porcentaje, .nodoDeObjeto = objeto};
}

}  // namespace aventura::construccion

// The conversation records: what a conversation holds (questions, answers, lines, speakers,
// jumps, reactions), the portrait table of the speakers and the table of all conversations.
//
// How a conversation is written. Each file of dialogue/conversaciones/ groups the conversations
// of one place or story and defines one function that fills them into the table; the function is
// declared and called in dialogue/conversaciones/lista.h (one declaration and one call per file).
// A file looks like this:
//
//     #include "core/verbos.h"
//     #include "dialogue/plantilla_dialogos.h"
//
//     namespace aventura {
//
//     void ConversacionesRellano(TablaDialogos& d) {
//         // The landlady greets the protagonist; two of her answers lead on to conversation 2.
//         d.Define(1, {
//             .pregunta = Preguntas{Pregunta(1), Pregunta(2), Pregunta(3).Salir()},
//             .respuesta = {Lineas(4, 5).Habla(NPC::Casera, {1, 2}).IrA(2),
//                           Lineas(6, 6).Habla(NPC::Casera, {1}).IrA(2),
//                           {}},
//             .avatares = {NPC::Casera},
//         });
//
//         // The friend hands over the CD; the barman will not let him leave.
//         d.Define(7, {
//             .respuesta = {Lineas(56, 71)
//                               .Habla(NPC::Colega, {1, 4, 5})
//                               .Antes(1, [](Verbos& v) { v.SetDialogo(IDs::BARMAN, 9, true); })},
//             .avatares = {NPC::Colega},
//         });
//
//         // A line that is never shown: its question jumps away first.
//         d.Define(25, {
//             .pregunta = Preguntas{Pregunta(158).IrA(26), Pregunta(159), Pregunta(160).Salir()},
//             .respuesta = {{Linea::SinTexto()}, Lineas(161, 163).Habla(NPC::Novia, {1, 3}).IrA(27), {}},
//             .avatares = {NPC::Novia},
//         });
//     }
//
//     }  // namespace aventura
//
// Texts are named by their conversation text id (1 to 1410); the player looks them up in the
// selected language when it shows them. A line spoken by the protagonist has the speaker NPC::X.
// An answer may be written line by line as well: {Linea(NPC::Casera, 10), Linea(NPC::X, 11)}.
// A reaction is any callable taking Verbos&; one that returns a number (int or
// std::optional<int>) after its line, or after its question, makes the player go on with that
// conversation for this one time.
#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace aventura {

class Verbos;

// Conversations are numbered 1 to this; conversation texts 1 to NUM_TEXTOS_DIALOGO.
inline constexpr int NUM_CONVERSACIONES = 204;
inline constexpr int NUM_TEXTOS_DIALOGO = 1410;

// The speakers of the conversations, each shown by its own portrait. X is the protagonist.
enum class NPC : int {
    X,
    Casera,
    Barman,
    Colega,
    TipoOlivas,
    Catalina,
    Novia,
    Jefe,
    Detective,
    Johnny,
    Guardia,
    Vendedor_animales,
    Mecanico,
    Billy,
    Banquero,
    Vendedor_organos,
    Bill,
    Guardia_zonarica,
    Ejecutivo,
    Barman_playa,
    Camarera,
    Tobrin,
    Galvo,
    Larry,
    Artista,
    George,
    Taquillera,
    Metro1,
    Metro2,
    Vendedor_puerto,
    Jefazo_malote,
    Warrio,
    Nintenbob,
    Gerente_banco,
    Pirata,
    Varnek,
    Suicida,
    Senyora_perro,
    Cola1_cine,
    Poli,
    Robot,
    Directora,
    Hipster1,
    Hipster2,
    TipoGoople,
    Burocatra,
    YodaArmas,
    Pobre,
    Desconocido,
};

inline constexpr int NUM_NPC = 49;

// The folder of the portrait pictures.
inline constexpr std::string_view CARPETA_AVATARES = "Personaje/Avatares/";

// The portrait picture of a speaker, under CARPETA_AVATARES. The path is the portrait's identity.
std::string_view ArchivoAvatar(NPC npc);
// The full image path of a speaker's portrait ("Personaje/Avatares/X_normal.png").
std::string RutaAvatar(NPC npc);
// The speaker whose portrait has this path, if any.
std::optional<NPC> NPCDeRuta(std::string_view ruta);

// Something a conversation does to the world at a fixed point: a start script, or a reaction of a
// question or a line. A number it returns is the conversation to go on with, where that counts.
class Reaccion {
  public:
    Reaccion() = default;

    template <class F>
    requires std::invocable<F&, Verbos&> &&(!std::same_as<std::remove_cvref_t<F>, Reaccion>)
        Reaccion(F f) {  // NOLINT: a plain lambda is the natural way to write a reaction
        using R = std::invoke_result_t<F&, Verbos&>;
        if constexpr (std::is_void_v<R>) {
            fn_ = [f = std::move(f)](Verbos& v) mutable -> std::optional<int> {
                f(v);
                return std::nullopt;
            };
        } else {
            fn_ = [f = std::move(f)](Verbos& v) mutable -> std::optional<int> { return f(v); };
        }
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    std::optional<int> operator()(Verbos& v) const { return fn_ ? fn_(v) : std::nullopt; }

  private:
    std::function<std::optional<int>(Verbos&)> fn_;
};

// One question of a list: what the protagonist can choose to say.
struct Pregunta {
    explicit Pregunta(int texto) : t(texto) {}

    // Conversation text id; none only in test data.
    std::optional<int> t;
    // After its answer the conversation ends; otherwise the list comes back.
    bool salir = false;
    // Once said, go on with this conversation instead of the answer.
    std::optional<int> goto_;
    // Run once the question has been said; a number returned is the goto for this one time.
    Reaccion reaccion;
    // Locked questions are left out of the list; the start script may change that.
    bool bloqueado = false;

    Pregunta& Salir() {
        salir = true;
        return *this;
    }
    Pregunta& IrA(int idDiag) {
        goto_ = idDiag;
        return *this;
    }
    Pregunta& Bloqueada() {
        bloqueado = true;
        return *this;
    }
    Pregunta& Con(Reaccion r) {
        reaccion = std::move(r);
        return *this;
    }
};

using Preguntas = std::vector<Pregunta>;

// One line of an answer.
struct Linea {
    Linea(NPC habla, int texto) : npc(habla), t(texto) {}
    // A line declared without a text (it can never be reached).
    static Linea SinTexto(NPC habla = NPC::X) { return Linea(habla); }

    NPC npc = NPC::X;
    std::optional<int> t;
    // Run when the line comes up, before its bubble; or, with lanza_reaccion_despues, once it has
    // been shown, when a number returned replaces the line's goto for this one time.
    Reaccion reaccion;
    bool lanza_reaccion_despues = false;
    // After this line, go on with that conversation.
    std::optional<int> goto_;
    // When the conversation ends on this line, game and inventory touch stay off: the reaction
    // that follows hands control on (a scene change, a comic, a fade, a scripted walk).
    bool ignorarActivarListeners = false;
    // Read by nothing; kept because the data carries it.
    bool salir = false;

    Linea& IrA(int idDiag) {
        goto_ = idDiag;
        return *this;
    }
    Linea& Antes(Reaccion r) {
        reaccion = std::move(r);
        lanza_reaccion_despues = false;
        return *this;
    }
    Linea& Despues(Reaccion r) {
        reaccion = std::move(r);
        lanza_reaccion_despues = true;
        return *this;
    }
    Linea& SinTouch() {
        ignorarActivarListeners = true;
        return *this;
    }
    Linea& Salir() {
        salir = true;
        return *this;
    }

  private:
    explicit Linea(NPC habla) : npc(habla) {}
};

// The lines that answer one question (or the whole of a conversation without questions).
struct Respuesta {
    Respuesta() = default;
    Respuesta(std::initializer_list<Linea> lineas) : frase(lineas) {}
    explicit Respuesta(std::vector<Linea> lineas) : frase(std::move(lineas)) {}

    std::vector<Linea> frase;

    // Lines are counted from 1, as the story scripts count them.
    Linea& operator[](int n) { return frase.at(static_cast<std::size_t>(n - 1)); }

    // These lines are spoken by npc (the others stay as they were).
    Respuesta& Habla(NPC npc, std::initializer_list<int> lineas) {
        for (int n : lineas) (*this)[n].npc = npc;
        return *this;
    }
    Respuesta& Antes(int n, Reaccion r) {
        (*this)[n].Antes(std::move(r));
        return *this;
    }
    Respuesta& Despues(int n, Reaccion r) {
        (*this)[n].Despues(std::move(r));
        return *this;
    }
    Respuesta& SinTouch(int n) {
        (*this)[n].SinTouch();
        return *this;
    }
    Respuesta& IrA(int n, int idDiag) {
        (*this)[n].IrA(idDiag);
        return *this;
    }
    // The goto of the last line.
    Respuesta& IrA(int idDiag) { return IrA(static_cast<int>(frase.size()), idDiag); }
};

// Lines with the consecutive text ids desde..hasta, all the protagonist's until Habla says
// otherwise.
inline Respuesta Lineas(int desde, int hasta) {
    Respuesta r;
    for (int t = desde; t <= hasta; ++t) r.frase.emplace_back(NPC::X, t);
    return r;
}

// The line that a conversation opens with, before its list or its lines.
struct Inicial {
    int t = 0;
    NPC npc = NPC::X;
};

// One conversation.
struct Dialogo {
    // The question list; none for a conversation that plays answer 1 and ends.
    std::optional<Preguntas> pregunta;
    // Answer i belongs to question i.
    std::vector<Respuesta> respuesta;
    // The portraits of the other speakers, loaded each time the conversation is shown.
    std::vector<NPC> avatares;
    std::optional<Inicial> inicial;
    // Run each time the conversation is shown: at its start, after a jump into it and whenever
    // its question list comes back.
    Reaccion accionInicial;
};

// All conversations by id.
class TablaDialogos {
  public:
    // Files conversation id; an id outside 1..NUM_CONVERSACIONES or given twice is an error of
    // the data and throws std::logic_error.
    void Define(int id, Dialogo d);
    // The conversation of an id, or nullptr.
    const Dialogo* Busca(int id) const;
    Dialogo* Busca(int id);
    // How many ids are filled.
    int Cuantos() const;

  private:
    std::array<std::optional<Dialogo>, NUM_CONVERSACIONES + 1> d_;
};

// The whole table, as dialogue/conversaciones/ fills it.
TablaDialogos ConstruyeDialogos();

}  // namespace aventura

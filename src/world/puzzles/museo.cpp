// The museum and its artist, and the cocktails that are mixed for him: drinking them, lacing
// them with the dog's pills and offering them.
#include "world/puzzles/guiones.h"

namespace aventura {

void GuionesMuseo(TablaGuiones& t) {
    // Switching off the blaring radio gets the artist talking.
    t[80] = [](Verbos& v) {
        v.BloqueaObjeto(IDs::RADIO_SONANDO, true);
        v.BloqueaObjeto(IDs::RADIO, false);
        Habla(v, 116, IDs::ARTISTA);
    };
    // The hero drinks the plain cocktail himself.
    t[82] = [](Verbos& v) {
        v.EliminaObjetoInv(IDs::COCTEL_NORMAL);
        Dice(v, 403);
    };
    // Any bought cocktail offered to the artist, once he is known and before the dung is had.
    t[83] = [](Verbos& v) {
        if (Evento(v, IDs::EVENTO_CONOCIDO_ARTISTA) && !Tiene(v, IDs::MOJON)) {
            Habla(v, 123, IDs::ARTISTA);
        } else {
            Dice(v, 404);
        }
    };
    // The house cocktail is the one the artist accepts.
    t[84] = [](Verbos& v) {
        if (Evento(v, IDs::EVENTO_CONOCIDO_ARTISTA) && !Tiene(v, IDs::MOJON)) {
            v.EliminaObjetoInv(IDs::COCTEL_CASA);
            Habla(v, 126, IDs::ARTISTA);
        } else {
            Dice(v, 404);
        }
    };
    // The pills do nothing for a cocktail without a kick.
    t[89] = [](Verbos& v) { Dice(v, 408); };
    // Pills in the loaded cocktail make it nearly deadly; the pills are kept.
    t[90] = [](Verbos& v) {
        v.EliminaObjetoInv(IDs::COCTEL_CARGADO);
        v.CreaObjetoInventario(IDs::COCTEL_CASI_MORTAL, ImagenInv("coctel_casi_mortal_inv.png"), 409, {}, {},
                               410,
                               SegundaAccion{.accion = INF_OBJ::USAR, .IDtexto = 411, .bloqueado = true});
    };
    // Pills in the explosive cocktail make it deadly; the pills are kept.
    t[91] = [](Verbos& v) {
        v.EliminaObjetoInv(IDs::COCTEL_EXPLOSIVO);
        v.CreaObjetoInventario(IDs::COCTEL_MORTAL, ImagenInv("coctel_mortal_inv.png"), 412, {}, {}, 413,
                               SegundaAccion{.accion = INF_OBJ::USAR, .IDtexto = 411, .bloqueado = true});
    };
}

}  // namespace aventura

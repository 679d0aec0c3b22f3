// The files of conversations: each defines one function that fills its conversations into the
// table. Add one declaration and one call for each new file; the order does not matter.
#pragma once

#include "dialogue/plantilla_dialogos.h"

namespace aventura {

// Declarations, one a file.
void ConversacionesMercadoBilly(TablaDialogos& d);
void ConversacionesBarJohnny(TablaDialogos& d);
// Conversation 78 only branches: it returns 88 while the camera has not been stolen, 89 if it is
// stolen and still held, and 90 if it is stolen and gone. Only 90 swaps the pot for the one with
// holes.
void ConversacionesMetroMecanico(TablaDialogos& d);
void ConversacionesBancoBanquero(TablaDialogos& d);
// Conversation 95 works out the lock on its third question afresh from the event and the
// inventory, so the sale closes by itself once the CD is held. Questions count from 1: number 3 is
// text 652.
void ConversacionesMercadoOrganos(TablaDialogos& d);
void ConversacionesPuertoPirata(TablaDialogos& d);
void ConversacionesPasilloBill(TablaDialogos& d);
void ConversacionesPlayaGuardia(TablaDialogos& d);
void ConversacionesCineTobrinGalvo(TablaDialogos& d);
void ConversacionesPlaya2Chiringuito(TablaDialogos& d);
void ConversacionesMuseoArtista(TablaDialogos& d);
void ConversacionesCasera(TablaDialogos& d);
void ConversacionesDetective(TablaDialogos& d);
void ConversacionesBarColega(TablaDialogos& d);
void ConversacionesBarOlivas(TablaDialogos& d);
void ConversacionesCallejon(TablaDialogos& d);
void ConversacionesOficina(TablaDialogos& d);
void ConversacionesAlcantarilla(TablaDialogos& d);
void ConversacionesBarBarman(TablaDialogos& d);
void ConversacionesJohnnyTequila(TablaDialogos& d);
void ConversacionesMecanicoPalanqueta(TablaDialogos& d);
void ConversacionesCelda(TablaDialogos& d);
// Fills in conversation 65, whose answers lead to 164 or 167. ConversacionesMercadoPasilloVendedor
// defines both, and its 163 leads back to 65, so the two functions depend on each other.
void ConversacionesVendedorAnimalesPC(TablaDialogos& d);
void ConversacionesArtistaCocteles(TablaDialogos& d);
void ConversacionesMuseoVisitantes(TablaDialogos& d);
void ConversacionesPlaya2George(TablaDialogos& d);
void ConversacionesPlaya2Barra(TablaDialogos& d);
void ConversacionesCineTaquilla(TablaDialogos& d);
void ConversacionesCineCola(TablaDialogos& d);
void ConversacionesSalaProyecciones(TablaDialogos& d);
void ConversacionesCiudadRicaZoom(TablaDialogos& d);
void ConversacionesMetroCajeros(TablaDialogos& d);
void ConversacionesMovil(TablaDialogos& d);
void ConversacionesDespachoJefe(TablaDialogos& d);
void ConversacionesMecanicoBocadillo(TablaDialogos& d);
void ConversacionesPuertoVendedor(TablaDialogos& d);
void ConversacionesTunelGuardia(TablaDialogos& d);
void ConversacionesPasilloBillCamara(TablaDialogos& d);
// The welcome spans 156, 157 and 158 and counts as given only at the third line of 158, text 1088.
// Leaving earlier keeps the scene's opening talk in place.
void ConversacionesGuaridaMalotes(TablaDialogos& d);
void ConversacionesMercadoPasilloVendedor(TablaDialogos& d);
void ConversacionesBancoGerente(TablaDialogos& d);
void ConversacionesCalleGeneralPoli(TablaDialogos& d);
void ConversacionesBarBarmanEntregas(TablaDialogos& d);
void ConversacionesMercadoRobotArmas(TablaDialogos& d);
void ConversacionesCalle2Paliza(TablaDialogos& d);
void ConversacionesCineFinal(TablaDialogos& d);
void ConversacionesHabitacionColega(TablaDialogos& d);
void ConversacionesSueltas(TablaDialogos& d);

// Passes one table through every function, so all conversations share a single set of numbers.
// Links between files are plain numbers that the compiler cannot check, so renumbering a
// conversation means searching the other files too. A declaration without its call here still
// compiles, but its conversations are not filled in.
inline void RellenaConversaciones([[maybe_unused]] TablaDialogos& d) {
    // Calls, one a file.
    ConversacionesCasera(d);
    ConversacionesDetective(d);
    ConversacionesBarColega(d);
    ConversacionesBarOlivas(d);
    ConversacionesCallejon(d);
    ConversacionesOficina(d);
    ConversacionesAlcantarilla(d);
    ConversacionesBarBarman(d);
    ConversacionesJohnnyTequila(d);
    ConversacionesMecanicoPalanqueta(d);
    ConversacionesCelda(d);
    ConversacionesVendedorAnimalesPC(d);
    // Billy's progress is kept through SetDialogo: 68 moves him to 79, 80 to 81, and 84 to 87. The
    // replies 82, 83, 85 and 86 change nothing, so he asks for the disguise again.
    ConversacionesMercadoBilly(d);
    ConversacionesBarJohnny(d);
    ConversacionesMetroMecanico(d);
    ConversacionesBancoBanquero(d);
    ConversacionesMercadoOrganos(d);
    ConversacionesPuertoPirata(d);
    ConversacionesPasilloBill(d);
    ConversacionesPlayaGuardia(d);
    ConversacionesCineTobrinGalvo(d);
    ConversacionesPlaya2Chiringuito(d);
    ConversacionesMuseoArtista(d);
    ConversacionesArtistaCocteles(d);
    ConversacionesMuseoVisitantes(d);
    ConversacionesPlaya2George(d);
    ConversacionesPlaya2Barra(d);
    ConversacionesCineTaquilla(d);
    ConversacionesCineCola(d);
    ConversacionesSalaProyecciones(d);
    ConversacionesCiudadRicaZoom(d);
    ConversacionesMetroCajeros(d);
    ConversacionesMovil(d);
    ConversacionesDespachoJefe(d);
    ConversacionesMecanicoBocadillo(d);
    ConversacionesPuertoVendedor(d);
    ConversacionesTunelGuardia(d);
    ConversacionesPasilloBillCamara(d);
    ConversacionesGuaridaMalotes(d);
    ConversacionesMercadoPasilloVendedor(d);
    ConversacionesBancoGerente(d);
    ConversacionesCalleGeneralPoli(d);
    ConversacionesBarBarmanEntregas(d);
    ConversacionesMercadoRobotArmas(d);
    ConversacionesCalle2Paliza(d);
    ConversacionesCineFinal(d);
    ConversacionesHabitacionColega(d);
    ConversacionesSueltas(d);
}

}  // namespace aventura

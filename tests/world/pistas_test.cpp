// The hint progression over a real save: what the phone's hints tab lists and reveals as the
// story raises the limit, and that the pair survives a restart and a new game.
#include "world/pistas.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/carpeta_temporal.h"
#include "core/estado_mem.h"
#include "core/registro.h"

namespace aventura {
namespace {

using Tipo = ProxPista::Tipo;

ProxPista TextoPista(int id) {
    return {.tipo = Tipo::Texto, .idTexto = id};
}
const ProxPista kNinguna{};
const ProxPista kUltima{.tipo = Tipo::Ultima};

class PistasTest : public ::testing::Test {
  protected:
    void Abre() {
        pistas_.reset();
        estado_.reset();
        estado_ =
            std::make_unique<EstadoMem>(dir_.str(), log_, EstadoMem::Opciones{.escenarios = {"Habitacion"}});
        pistas_ = std::make_unique<ProgresionPistas>(*estado_);
    }
    void SetUp() override { Abre(); }

    // Asks for the next hint n times and answers what each call gave.
    std::vector<ProxPista> Pide(int n) {
        std::vector<ProxPista> r;
        for (int i = 0; i < n; ++i) r.push_back(pistas_->GetProxPista());
        return r;
    }

    prueba::CarpetaTemporal dir_;
    Registro log_;
    std::unique_ptr<EstadoMem> estado_;
    std::unique_ptr<ProgresionPistas> pistas_;
};

TEST_F(PistasTest, FreshGameGivesTheFirstThreeHintsThenNothing) {
    EXPECT_TRUE(pistas_->GetUltimasPistas().empty());
    EXPECT_EQ(Pide(5), (std::vector<ProxPista>{TextoPista(524), TextoPista(525), TextoPista(526), kNinguna,
                                               kNinguna}));
    EXPECT_EQ(pistas_->GetUltimasPistas(), (std::vector<int>{524, 525, 526}));
    EXPECT_EQ(estado_->GetPistas(), (ProgresoPistas{.pistaActual = 3, .pistaBloqueada = 4}));
}

TEST_F(PistasTest, TheEmptySixthSlotCountsAsReadButAnswersNothing) {
    Pide(3);
    pistas_->SetPistaDesbloqueada(7);
    EXPECT_EQ(Pide(4), (std::vector<ProxPista>{TextoPista(527), TextoPista(528), kNinguna, kNinguna}));
    EXPECT_EQ(estado_->GetPistas().pistaActual, 6);
    EXPECT_EQ(pistas_->GetUltimasPistas(), (std::vector<int>{527, 528}));
    // The next stage continues after the empty slot with text 529.
    pistas_->SetPistaDesbloqueada(10);
    EXPECT_EQ(Pide(1), (std::vector<ProxPista>{TextoPista(529)}));
}

TEST_F(PistasTest, RaisingTheLimitSkipsTheUnreadHintsOfEarlierStages) {
    pistas_->SetPistaDesbloqueada(7);
    Pide(4);  // slots 1 to 4
    pistas_->SetPistaDesbloqueada(10);
    EXPECT_EQ(estado_->GetPistas(), (ProgresoPistas{.pistaActual = 6, .pistaBloqueada = 10}));
    EXPECT_TRUE(pistas_->GetUltimasPistas().empty());
    EXPECT_EQ(Pide(4), (std::vector<ProxPista>{TextoPista(529), TextoPista(530), TextoPista(531), kNinguna}));
    EXPECT_EQ(pistas_->GetUltimasPistas(), (std::vector<int>{529, 530, 531}));

    // A jump over several stages from a fresh game lands at the start of the stage asked for.
    estado_->BorraBBDD();
    pistas_->SetPistaDesbloqueada(22);
    EXPECT_EQ(estado_->GetPistas(), (ProgresoPistas{.pistaActual = 18, .pistaBloqueada = 22}));
    EXPECT_EQ(Pide(1), (std::vector<ProxPista>{TextoPista(19 + 522)}));
}

TEST_F(PistasTest, ARepeatedOrLowerLimitChangesAndSavesNothing) {
    pistas_->SetPistaDesbloqueada(10);
    Pide(2);
    const ProgresoPistas antes = estado_->GetPistas();
    log_.Limpia();
    pistas_->SetPistaDesbloqueada(10);
    pistas_->SetPistaDesbloqueada(7);
    EXPECT_EQ(estado_->GetPistas(), antes);
    EXPECT_FALSE(log_.Contiene("INFO: Pista guardada correctamente en la bbdd!"));
}

TEST_F(PistasTest, TheLastHintIsSlot39AndThenAllAreGiven) {
    pistas_->SetPistaDesbloqueada(40);
    EXPECT_EQ(Pide(3), (std::vector<ProxPista>{TextoPista(559), TextoPista(560), TextoPista(561)}));
    EXPECT_EQ(Pide(2), (std::vector<ProxPista>{kUltima, kUltima}));
    EXPECT_EQ(estado_->GetPistas(), (ProgresoPistas{.pistaActual = 39, .pistaBloqueada = 40}));
    EXPECT_EQ(pistas_->GetUltimasPistas(), (std::vector<int>{559, 560, 561}));
}

TEST_F(PistasTest, ContinuingStartsFromTheSavedPairAndANewGameFromTheStart) {
    pistas_->SetPistaDesbloqueada(13);
    Pide(1);  // slot 10
    ASSERT_TRUE(estado_->Confirma());

    // A new run on the same save: raising the limit before anything was asked builds on the
    // saved pair.
    Abre();
    pistas_->SetPistaDesbloqueada(16);
    EXPECT_EQ(estado_->GetPistas(), (ProgresoPistas{.pistaActual = 12, .pistaBloqueada = 16}));
    ASSERT_TRUE(estado_->Confirma());
    Abre();
    EXPECT_EQ(estado_->GetPistas(), (ProgresoPistas{.pistaActual = 12, .pistaBloqueada = 16}));

    // A new game in the same run empties the list and starts over from 0 and 4.
    Pide(1);
    EXPECT_FALSE(pistas_->GetUltimasPistas().empty());
    estado_->BorraBBDD();
    EXPECT_TRUE(pistas_->GetUltimasPistas().empty());
    EXPECT_EQ(Pide(1), (std::vector<ProxPista>{TextoPista(524)}));
}

}  // namespace
}  // namespace aventura

// The integration, replicated and daily-summary groups on small bases.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/arquivos/RegIntegracao.h"
#include "vbnucleo/arquivos/RegMapaResumo.h"
#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/check/CheckTeste.h"
#include "vbnucleo/check/QHCheckIntegracao.h"
#include "vbnucleo/check/QHCheckMapaResumo.h"
#include "vbnucleo/check/QHCheckReplicado.h"

namespace {

using L = std::vector<std::string>;

// Value initialisation zeroes the filter first, so a member not named here stays 0. The flags
// named are set together, yet each test runs a single check, so only that check's own section may
// show up in the expected lines.
_REG_QH_FILTRO_CHECKPS Todos() {
    _REG_QH_FILTRO_CHECKPS filtro{};
    filtro.Mestre = filtro.ConexaoVelmo = filtro.Cupom = filtro.Integracao = filtro.MapaResumo =
        filtro.PVDAV = filtro.Replicado = 1;
    return filtro;
}

// The date in the key is the same 20261214 used in the record dates and the daily file names, so
// keep them in step when changing one.
uint64_t Chave() { return CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, 1, 20261214, 3); }

// Fields not set here stay zero and must pass the check: the November file below holds exactly
// this record and gives no error line. Tests spoil one copy at a time so that each expected line
// has a known cause.
REG_QH_INTEGRACAO_VELMO IntegracaoBoa() {
    REG_QH_INTEGRACAO_VELMO r{};
    r.ChaveCompostaECF = Chave();
    r.DataIntegracao = 20261214;
    r.HoraIntegracao = 101010;
    return r;
}

using GruposTest = CheckTeste;

TEST_F(GruposTest, IntegrationWithoutFilesGivesOnlyItsSection) {
    CQHCheckIntegracao check;
    Prepara(&check);
    EXPECT_EQ(check.Executa(Todos()), 0);
    EXPECT_EQ(Linhas(), (L{"3 Início seção INTEGRAÇÃO.", "3 Fim seção INTEGRAÇÃO.\n"}));
}

// The system keeps one integration file per month: each is checked.
TEST_F(GruposTest, IntegrationWalksTheMonthFiles) {
    REG_QH_INTEGRACAO_VELMO chaveZero = IntegracaoBoa();
    // Key 0 is an error for an integration record, unlike in a daily summary, where it is
    // accepted. The same record also carries a bad Excluido, which shows that the check goes on
    // after a first error and reports the key before the flag.
    chaveZero.ChaveCompostaECF = 0;
    chaveZero.Excluido = 2;
    REG_QH_INTEGRACAO_VELMO hora = IntegracaoBoa();
    // Read as HHMMSS this is 10:60:00, whose minute is out of range. A zero time, as in the next
    // record, has its own message.
    hora.HoraIntegracao = 106000;
    REG_QH_INTEGRACAO_VELMO semHora = IntegracaoBoa();
    semHora.HoraIntegracao = 0;
    // November holds one good record, so it adds only its month line. The December errors are then
    // expected at positions 1 to 3, which shows that positions restart in each file.
    GravaRegistros("QHITG202611.DAT", std::vector{IntegracaoBoa()});
    GravaRegistros("QHITG202612.DAT", std::vector{chaveZero, hora, semHora});
    CQHCheckIntegracao check;
    Prepara(&check);
    // The return value is 0 even though errors are reported; they show only in the lines.
    EXPECT_EQ(check.Executa(Todos()), 0);
    EXPECT_EQ(Linhas(),
              (L{"3 Início seção INTEGRAÇÃO.", "2 Início arquivo integração.",
                 "2 Movimentos do mês 202611.", "2 Movimentos do mês 202612.",
                 "0 Registro na posição 1 possui campo Chave inválida (0).",
                 "0 Registro na posição 1 possui campo \"Excluído\" fora dos valores permitidos "
                 "(2). Valor deve estar entre 0 e 1.",
                 "0 Registro na posição 2 possui campo \"Hora Integração\" inválida.",
                 "0 Registro na posição 3 possui campo \"Hora Integração\" zerada.",
                 "2 Fim arquivo integração.", "3 Fim seção INTEGRAÇÃO.\n"}));
}

TEST_F(GruposTest, ReplicatedOnlyMarksItsSectionAndAZeroByteGivesNothing) {
    CQHCheckReplicado check;
    Prepara(&check);
    EXPECT_EQ(check.Executa(Todos()), 0);
    // The lines are read once, after both runs, so the single pair of section marks belongs to the
    // first run and the zeroed filter must add nothing.
    _REG_QH_FILTRO_CHECKPS nada{};
    EXPECT_EQ(check.Executa(nada), 0);
    EXPECT_EQ(Linhas(), (L{"3 Início seção REPLICADO.", "3 Fim seção REPLICADO.\n"}));
}

class MapaResumoTest : public CheckTeste {
protected:
    void SetUp() override {
        CheckTeste::SetUp();
        check_.TipoMensagemReferencia = CQHDadosTipoMensagem::kErro;
        Prepara(&check_);
        // One zeroed record in each of these files is enough for the pointers equal to 1 in Mapa
        // to find their target.
        GravaRegistros("QHFILIAL.DAT", std::vector<std::array<uint8_t, 752>>(1));
        GravaRegistros("QHECFCAB.DAT", std::vector<std::array<uint8_t, 248>>(1));
        GravaRegistros("QHECFALI.DAT", std::vector<std::array<uint8_t, 16>>(1));
        // These are the numbers Mapa refers to: 5 and 6 for the first and last coupon, 7 for the Z
        // reduction. Any other number, such as 50, is reported as missing from the log.
        std::vector<REG_QH_LOG_COO> logs(3);
        logs[0].NumeroCOO = 5;
        logs[1].NumeroCOO = 6;
        logs[2].NumeroCOO = 7;
        GravaRegistros("QHCOO20261214.DAT", logs);
    }
    // Builds a summary that passes every rule when used with the files from SetUp and GravaDia.
    // The stamp comes last because it covers the field values: a test that changes a field must
    // call Carimbado again, or it also gets the MD5 line.
    REG_QH_MAPA_RESUMO Mapa() {
        REG_QH_MAPA_RESUMO r{};
        r.TotalizadorGeral.int64 = 100;
        r.ChaveCompostaIntegracao = Chave();
        r.PonteiroTotalizadorICMS = 1;
        r.QuantidadeTotalizadorICMS = 1;
        r.PonteiroContador = 1;
        r.QuantidadeContador = 1;
        r.PonteiroECF = 1;
        r.PonteiroFilial = 1;
        r.DataMovimentacao = r.DataEmissao = 20261214;
        r.HoraEmissao = 180000;
        r.CRZ = 1;
        r.COOReducaoZ = 7;
        r.COOCupomInicial = 5;
        r.COOCupomFinal = 6;
        return Carimbado(r);
    }
    // Writes the day's four files together. The totaliser and counter files hold one record each,
    // matching the pointer 1 and quantity 1 in Mapa.
    void GravaDia(const std::vector<REG_QH_MAPA_RESUMO>& mapas) {
        REG_QH_MAPA_RESUMO_TOTALIZADOR t{};
        t.Tipo = 1;
        REG_QH_MAPA_RESUMO_CONTADOR c{};
        c.Tipo = 1;
        REG_QH_MAPA_RESUMO_IMPRESSAO i{};
        i.PonteiroFilial = 1;
        GravaRegistros("QHMRCAB20261214.DAT", mapas);
        GravaRegistros("QHMRTOT20261214.DAT", std::vector{t});
        GravaRegistros("QHMRCON20261214.DAT", std::vector{c});
        GravaRegistros("QHMRIMP20261214.DAT", std::vector{i});
    }
    CQHCheckMapaResumo check_;
};

// Tests insert their error lines by index into this list, just before the end line of a file: 3
// for the summary, 6 for the totaliser, 9 for the counter. Adding or moving a line here shifts
// those indexes.
L Limpo() {
    return {"3 Início seção MAPA RESUMO.",   "2 Início arquivo mapa resumo.",
            "2 Movimentos do dia 20261214.", "2 Fim arquivo mapa resumo.",
            "2 Início arquivo totalizador.", "2 Movimentos do dia 20261214.",
            "2 Fim arquivo totalizador.",    "2 Início arquivo contador.",
            "2 Movimentos do dia 20261214.", "2 Fim arquivo contador.",
            "2 Início arquivo impressão.",   "2 Movimentos do dia 20261214.",
            "2 Fim arquivo impressão.",      "3 Fim seção MAPA RESUMO.\n"};
}

TEST_F(MapaResumoTest, AHealthyDayGivesOnlyItsFrameLines) {
    GravaDia({Mapa()});
    EXPECT_EQ(check_.Executa(Todos()), 0);
    EXPECT_EQ(Linhas(), Limpo());
}

// Only the server hands a summary to the ERP, which then gives it its
// integration key: the till's summaries, and the server's before the ERP
// took them, keep key 0. A key that is there must still be valid.
TEST_F(MapaResumoTest, SummaryNotYetHandedToTheErpHasNoIntegrationKey) {
    REG_QH_MAPA_RESUMO semChave = Mapa();
    semChave.ChaveCompostaIntegracao = 0;
    REG_QH_MAPA_RESUMO invalida = Mapa();
    // Setting this bit makes the key nonzero but invalid. The record is stamped again below, so
    // the key line is the only one expected for it.
    invalida.ChaveCompostaIntegracao = Chave() | 2;
    GravaDia({Carimbado(semChave), Carimbado(invalida)});
    EXPECT_EQ(check_.Executa(Todos()), 0);
    L esperadas = Limpo();
    // The message shows the key as a signed 64-bit number, hence the cast from the unsigned value.
    esperadas.insert(esperadas.begin() + 3,
                     "0 Registro na posição 2 possui campo Chave inválida (" +
                         std::to_string(static_cast<int64_t>(Chave() | 2)) + ").");
    EXPECT_EQ(Linhas(), esperadas);
}

TEST_F(MapaResumoTest, SummaryRulesGiveTheirLines) {
    REG_QH_MAPA_RESUMO r = Mapa();
    r.PonteiroTotalizadorICMS = 0;
    // Pointer 0 with quantity 2 is a list that has a size but no start; the error names the
    // quantity, not the pointer.
    r.QuantidadeTotalizadorICMS = 2;
    r.CRZ = 0;
    r.COOCupomInicial = 50;
    r.COOCupomFinal = 60;
    // The ECF file from SetUp has a single record, so pointer 9 leads nowhere.
    r.PonteiroECF = 9;
    r = Carimbado(r);
    REG_QH_MAPA_RESUMO md5 = Mapa();
    // 18:00:01 is still a valid time, so the stale stamp is the only error for this record.
    md5.HoraEmissao = 180001;  // changed after the stamp
    GravaDia({r, md5});
    EXPECT_EQ(check_.Executa(Todos()), 0);
    L esperadas = Limpo();
    esperadas.insert(esperadas.begin() + 3,
                     {"0 Registro na posição 1 possui campo Quantidade Totalizador ICMS fora dos "
                      "valores permitidos (2).",
                      "0 Registro na posição 1 possui campo \"ECF\" inválido (9).",
                      "0 Registro na posição 1 possui campo \"CRZ\" fora dos valores permitidos "
                      "(0). Valor deve estar entre 1 e 4294967295.",
                      "0 Registro na posição 1 possui campo \"Log COO\" inválido (50).",
                      "0 Registro na posição 1 possui campo \"Log COO\" inválido (60).",
                      "0 Registro na posição 2 está com MD5 inválido."});
    EXPECT_EQ(Linhas(), esperadas);
}

TEST_F(MapaResumoTest, TotaliserAndCounterRules) {
    GravaDia({Mapa()});
    REG_QH_MAPA_RESUMO_TOTALIZADOR tipo{};
    tipo.Tipo = 20;
    REG_QH_MAPA_RESUMO_TOTALIZADOR aliquota{};
    aliquota.Tipo = 1;
    // One above the upper limit of 1000000, to test the edge of the range.
    aliquota.Aliquota.int64 = 1000001;
    REG_QH_MAPA_RESUMO_CONTADOR contador{};
    contador.Tipo = 12;
    // A single nonzero byte in the reserved area is enough to give the filler line.
    contador.Reservado5[10] = 1;
    // Replaces the file GravaDia wrote. The summary's pointer 1 still finds a record, so the bad
    // type is reported in the totaliser walk and adds nothing to the summary's part.
    GravaRegistros("QHMRTOT20261214.DAT", std::vector{tipo, aliquota});
    GravaRegistros("QHMRCON20261214.DAT", std::vector{contador});
    EXPECT_EQ(check_.Executa(Todos()), 0);
    L esperadas = Limpo();
    // The later index goes first: inserting at 6 before this would move the counter's end line
    // away from index 9.
    esperadas.insert(esperadas.begin() + 9,
                     {"0 Registro na posição 1 possui campo \"Tipo\" fora dos valores permitidos "
                      "(12).",
                      "0 Registro na posição 1 possui informações no filler."});
    esperadas.insert(esperadas.begin() + 6,
                     {"0 Registro na posição 1 possui campo \"Tipo\" fora dos valores permitidos "
                      "(20).",
                      "0 Registro na posição 2 possui campo \"Alíquota\" fora dos valores "
                      "permitidos (1000001). Valor deve estar entre 0 e 1000000."});
    EXPECT_EQ(Linhas(), esperadas);
}

// A day's totaliser file removed: the summary's lists cannot open it, and
// the totaliser walk has no day.
TEST_F(MapaResumoTest, RemovedTotaliserDayFile) {
    GravaDia({Mapa()});
    std::filesystem::remove(Dados("QHMRTOT20261214.DAT"));
    EXPECT_EQ(check_.Executa(Todos()), 0);
    L esperadas = Limpo();
    // Index 5 is the totaliser's day line, which goes away with the file while its start and end
    // lines stay. It is erased before the insertion at 3, which would shift it to 7.
    esperadas.erase(esperadas.begin() + 5);
    esperadas.insert(esperadas.begin() + 3,
                     {"0 Falha ao abrir arquivo.", "0 Falha ao abrir arquivo."});
    EXPECT_EQ(Linhas(), esperadas);
    // The check must not create the missing file while trying to open it.
    EXPECT_FALSE(Existe(Dados("QHMRTOT20261214.DAT")));
}

}  // namespace

/*
 * Checks the pending synchronisation pages from the page table down to the cell texts. The filters
 * are compared as raw bytes, then Carrega runs against a fake local base that records its calls
 * and answers from its own lists. The grid text classes are called directly with hand-made
 * records, so no window or grid is created.
 */
#include "vbtelas/cadastros/ModeloSincronizacoesPendentes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbtelas/cadastros/PendenciasSincronizacao.h"
#include "vbtelas/cadastros/QHGridsSincronizacaoPendente.h"
#include "vbtelas/cadastros/SincronizacaoTeste.h"

namespace {

using M = ModeloSincronizacoesPendentes;
namespace ps = pendencias_sincronizacao;

// The bytes of a filter that are not zero: offset and value.
template <class F>
std::vector<std::pair<size_t, int>> NaoZeros(const F& filtro) {
    // Copied into a plain byte array so that bytes belonging to no named field are examined too.
    // This needs a trivially copyable filter type. A result of {90, 1} means that byte 90 holds 1
    // and the rest are zero.
    unsigned char bytes[sizeof(F)];
    std::memcpy(bytes, &filtro, sizeof(F));
    std::vector<std::pair<size_t, int>> r;
    for (size_t i = 0; i < sizeof(F); ++i) {
        if (bytes[i]) r.emplace_back(i, bytes[i]);
    }
    return r;
}

using Bytes = std::vector<std::pair<size_t, int>>;

// Takes the value already scaled by 10,000: 500000 is 50.00.
CY Cy(int64_t v) {
    CY c{};
    c.int64 = v;
    return c;
}

// A local base that also answers users by number; the password is filled
// as a login would, to show it never reaches a cell.
class FachadaComUsuarios : public FachadaFalsa {
public:
    // Users this base can answer for, by number; a number not in the map is a failed read.
    std::map<uint32_t, std::string> nomes;
    long LeUsuario(uint32_t numero, CQHDadosUsuario* usuario) override {
        auto it = nomes.find(numero);
        // The cast to 32 bits makes the status negative, and it stays so where long is wider. The
        // user record is left untouched.
        if (it == nomes.end()) return static_cast<int32_t>(0x80040001u);
        usuario->SetNome(it->second);
        usuario->SetSenha("SEGREDO");
        return 0;
    }
};

TEST(ModeloSincronizacoesPendentes, PaginasNaOrdem) {
    std::vector<std::string> titulos;
    std::vector<uint32_t> dialogos;
    std::vector<int> grades;
    for (const M::Pasta& p : M::Pastas()) {
        titulos.emplace_back(p.titulo);
        dialogos.push_back(p.idDialogo);
        grades.push_back(p.idGrid);
    }
    EXPECT_EQ(titulos, (std::vector<std::string>{"Cupons Fiscais", "Movimentos Caixa",
                                                 "Cheques Retirados", "Log COO", "Troca Operador",
                                                 "Mapa Resumo"}));
    // These ids are not in ascending order: the fifth page uses 12180 and grid 13722, so a table
    // sorted by id would fail here.
    EXPECT_EQ(dialogos, (std::vector<uint32_t>{12181, 12182, 12183, 12184, 12180, 12185}));
    EXPECT_EQ(grades, (std::vector<int>{13723, 13724, 13725, 13726, 13722, 13727}));
}

// The filters are the controller's, byte for byte as the upload sends them.
TEST(ModeloSincronizacoesPendentes, FiltrosDoControlador) {
    // The size is checked beside the offsets because a changed structure layout would shift the
    // flags without any change in the filter code.
    EXPECT_EQ(sizeof(_REG_QH_FILTRO_CUPOMPS), 120u);
    EXPECT_EQ(NaoZeros(ps::FiltroCuponsFiscais()), (Bytes{{90, 1}}));
    EXPECT_EQ(sizeof(_REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS), 40u);
    EXPECT_EQ(NaoZeros(ps::FiltroMovimentosCaixa()), (Bytes{{17, 1}}));
    EXPECT_EQ(sizeof(_REG_QH_FILTRO_CHEQUE_RECEBIDOPS), 40u);
    // Two conditions are set for cheques, at neighbouring bytes; the COO log filter below also
    // sets two, while the other four set one.
    EXPECT_EQ(NaoZeros(ps::FiltroChequesRetirados()), (Bytes{{18, 1}, {19, 1}}));
    EXPECT_EQ(sizeof(_REG_QH_FILTRO_LOG_COOPS), 72u);
    EXPECT_EQ(NaoZeros(ps::FiltroLogCOO()), (Bytes{{49, 1}, {50, 1}}));
    EXPECT_EQ(sizeof(_REG_QH_FILTRO_TROCA_OPERADORPS), 40u);
    EXPECT_EQ(NaoZeros(ps::FiltroTrocaOperador()), (Bytes{{16, 1}}));
    EXPECT_EQ(sizeof(_REG_QH_FILTRO_MAPA_RESUMOPS), 64u);
    EXPECT_EQ(NaoZeros(ps::FiltroMapaResumo()), (Bytes{{40, 1}}));
}

TEST(ModeloSincronizacoesPendentes, CarregaAsSeisListasComOsFiltros) {
    FachadaFalsa local;
    // Different quantities, 1, 2 and 1, with nothing for movements, help to show a list filled
    // from the wrong query.
    local.cupons.Adiciona(CQHDadosCupom());
    local.cheques.Adiciona(CQHDadosChequeRecebido());
    local.cheques.Adiciona(CQHDadosChequeRecebido());
    local.mapas.Adiciona(CQHDadosMapaResumo());
    M modelo;
    modelo.movimentos.Adiciona(CQHDadosCupomMovimentoCaixa());  // left from before: emptied
    modelo.Carrega(&local);
    // Fixes the order of the calls as well as their filters. The entries ending in 11 are the two
    // whose filters set two bytes.
    EXPECT_EQ(local.chamadas,
              (std::vector<std::string>{"BuscaCupomFiscal 1", "BuscaListaMovimentoCaixa 1",
                                        "BuscaListaChequeRecebido 11", "BuscaLogCOO 11",
                                        "BuscaTrocaOperador 1", "BuscaMapaResumo 1"}));
    EXPECT_EQ(modelo.cupons.GetQuantidade(), 1);
    EXPECT_EQ(modelo.movimentos.GetQuantidade(), 0);
    EXPECT_EQ(modelo.cheques.GetQuantidade(), 2);
    EXPECT_EQ(modelo.mapas.GetQuantidade(), 1);

    // A failed query: that page is empty, the others still load.
    local.statusBusca = -1;
    // Runs on the same model on purpose: the coupon left by the first load has to disappear when
    // its query fails.
    modelo.Carrega(&local);
    EXPECT_EQ(modelo.cupons.GetQuantidade(), 0);
    // Still 2 and not 4, so the list was emptied before it was filled again.
    EXPECT_EQ(modelo.cheques.GetQuantidade(), 2);
}

TEST(ModeloSincronizacoesPendentes, TextosDosCuponsEMovimentos) {
    CQHDadosCupom c;
    c.SetDataEmissao(20261214);
    // Dates are yyyymmdd and times hhmmss held as integers, so the hour loses its leading zero:
    // 93005 has to be shown as 09:30:05.
    c.SetHoraEmissao(93005);
    c.SetNumeroCOO(1234);
    c.SetNumeroCCF(77);
    c.SetVlrTotalAPagar(Cy(12345000));  // 1234.5
    std::vector<std::string> t;
    for (int i = 0; i < 5; ++i) {
        std::string s;
        EXPECT_TRUE(TextosCuponsFiscaisPendentes::TextoColuna(c, i, s));
        t.push_back(s);
    }
    EXPECT_EQ(t, (std::vector<std::string>{"14/12/2026", "09:30:05", "1234", "77", "1.234,50"}));

    // Type 3 is 1 + 2 yet gives an empty name, so the type is matched as a whole value and not bit
    // by bit.
    const std::pair<uint8_t, const char*> tipos[] = {
        {1, "Sangria"}, {2, "Suprimento"}, {4, "Abertura do dia"}, {8, "Sangria de Cheque"},
        {3, ""},        {0, ""}};
    for (const auto& [tipo, nome] : tipos) {
        CQHDadosCupomMovimentoCaixa m;
        m.SetTipo(tipo);
        // Starts non-empty so that an empty result proves the text was overwritten and not just
        // left alone.
        std::string s = "x";
        EXPECT_TRUE(TextosMovtCaixaPendentes::TextoColuna(m, 1, s));
        // The cast prints the type as a number; a uint8_t would go out as a character.
        EXPECT_EQ(s, nome) << int(tipo);
    }
    std::string fora;
    // Column 3 does not exist on this page: the answer is false, unlike an unknown type, which is
    // true with an empty text.
    EXPECT_FALSE(TextosMovtCaixaPendentes::TextoColuna(CQHDadosCupomMovimentoCaixa(), 3, fora));
}

TEST(ModeloSincronizacoesPendentes, TextosDasOutrasPaginas) {
    CQHDadosChequeRecebido ch;
    ch.SetCodigoBanco("001");
    ch.SetNumeroAgencia("1234-5");
    ch.SetNumeroCheque("000987");
    ch.SetVlrRecebido(Cy(500000));
    std::string s;
    std::vector<std::string> t;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(TextosChequesRetiradosPendentes::TextoColuna(ch, i, s));
        t.push_back(s);
    }
    EXPECT_EQ(t, (std::vector<std::string>{"001", "1234-5", "000987", "50,00"}));

    CQHDadosMapaResumo mapa;
    mapa.SetDataEmissao(20270102);
    mapa.SetHoraEmissao(235959);
    // Above 2147483647, the largest signed 32-bit number, so formatting it as signed would show a
    // negative value.
    mapa.SetCOOCupomFinal(4000000000u);
    t.clear();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(TextosMapaResumoPendentes::TextoColuna(mapa, i, s));
        t.push_back(s);
    }
    EXPECT_EQ(t, (std::vector<std::string>{"02/01/2027", "23:59:59", "4000000000"}));

    EXPECT_STREQ(TextosLogCOOPendentes::Colunas()[2].titulo, "Tipo");
    EXPECT_EQ(TextosCuponsFiscaisPendentes::Colunas()[4].alinhamento, 2);
    EXPECT_EQ(TextosTrocaOperadorPendente::Colunas().size(), 4u);
}

TEST(ModeloSincronizacoesPendentes, TrocaDeOperadorMostraSoNomes) {
    FachadaComUsuarios local;
    local.nomes[3] = "ANA";
    CQHDadosTrocaOperador troca;
    troca.SetDataTroca(20261214);
    troca.SetHoraTroca(80000);
    // 80000 is 08:00:00, padded back to six digits.
    troca.SetPonteiroUsuarioAnterior(3);
    troca.SetPonteiroUsuarioAtual(5);  // unreadable: empty name
    std::vector<std::string> t;
    for (int i = 0; i < 4; ++i) {
        // The "x" must be gone even for user 5, whose read fails: the column still returns true,
        // with an empty name.
        std::string s = "x";
        EXPECT_TRUE(TextosTrocaOperadorPendente::TextoColuna(troca, i, s, &local));
        t.push_back(s);
    }
    EXPECT_EQ(t, (std::vector<std::string>{"14/12/2026", "08:00:00", "ANA", ""}));
    std::string sem = "x";
    // Without a connection the name cannot be looked up; the cell is empty and the call does not
    // fail.
    EXPECT_TRUE(TextosTrocaOperadorPendente::TextoColuna(troca, 2, sem, nullptr));
    EXPECT_EQ(sem, "");
}

}  // namespace

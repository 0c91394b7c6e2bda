// ERP-side records, the position/code mapping, the automatic import and the
// program identification.
#include "vbservidor/logica/ServidorIntegracao.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "vbnucleo/base/FuncoesData.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/registros/QHDadosEmpresa.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbservidor/logica/IntegracaoTeste.h"

namespace {

constexpr uint32_t kDia = 20261210;

// Copies the bytes at a fixed offset instead of naming the member, so a test fails when the
// record's binary layout shifts. memcpy also accepts offsets that are not aligned for T; the
// offset plus the size of T must stay within the record.
template <class T>
T Campo(const void* registro, std::size_t offset) {
    T valor;
    std::memcpy(&valor, static_cast<const uint8_t*>(registro) + offset, sizeof valor);
    return valor;
}

class CServidorIntegracaoConversao : public IntegracaoTeste {
protected:
    uint32_t CodigoFilial() {
        CQHDadosFilial filial;
        EXPECT_GE(fachada_.LeFilial(Filial(), &filial), 0);
        return filial.GetPonteiroVelmoFilial();
    }
};

// situacao goes into the coupon and cancelado is the byte expected at offset 177: situations 2 and
// 6 give 1, situations 1 and 4 give 0.
struct CasoSituacao {
    uint8_t situacao;
    uint8_t cancelado;
};

class CServidorIntegracaoSituacao : public CServidorIntegracaoConversao,
                                    public ::testing::WithParamInterface<CasoSituacao> {};

TEST_P(CServidorIntegracaoSituacao, CouponWithoutPrinterGoldenBytes) {
    auto s = Integracao();
    CQHDadosCupom cupom = Cupom(301, 0, Filial(), kDia);
    cupom.SetSituacao(GetParam().situacao);
    cupom.SetMensagem("abc");
    REG_VQ_CUPOM_V03 reg;
    ASSERT_EQ(s->DadosToReg(cupom, &reg), 0);
    EXPECT_EQ(Campo<uint8_t>(&reg, 177), GetParam().cancelado);
    // The time travels as minutes since midnight: 14 * 60 + 35 = 875, and the 59 seconds are
    // dropped.
    EXPECT_EQ(Campo<uint32_t>(&reg, 168), 875u) << "14:35:59";
    EXPECT_EQ(Campo<uint32_t>(&reg, 120), 0u) << "no printer";
    EXPECT_EQ(Campo<uint16_t>(&reg, 172), CodigoFilial()) << "the branch's code instead";
    EXPECT_EQ(Campo<uint32_t>(&reg, 140), 4u) << "text length + 1";
    // The two text pointers are read at 224 and 232, eight bytes apart, so these offsets hold only
    // for a build with 64-bit pointers.
    const char* mensagem = Campo<const char*>(&reg, 224);  // 212 + three pointers
    ASSERT_NE(mensagem, nullptr);
    EXPECT_EQ(std::memcmp(mensagem, "abc", 4), 0);
    EXPECT_EQ(Campo<uint32_t>(&reg, 144), 0u) << "empty text: no length";
    EXPECT_EQ(Campo<const char*>(&reg, 232), nullptr);
    // The arguments are year, day and month: 26, 10, 12 is the same day as kDia.
    EXPECT_EQ(Campo<uint32_t>(&reg, 160), CalculaDataCompacta(26, 10, 12));
    EXPECT_EQ(Campo<uint32_t>(&reg, 148), 1u);
    EXPECT_EQ(Campo<uint32_t>(&reg, 108), 301u);
    CServidorIntegracao::Libera(&reg);
}

INSTANTIATE_TEST_SUITE_P(Casos, CServidorIntegracaoSituacao,
                         ::testing::Values(CasoSituacao{1, 0}, CasoSituacao{2, 1},
                                           CasoSituacao{4, 0}, CasoSituacao{6, 1}));

TEST_F(CServidorIntegracaoConversao, DatesOutsideTheErpWindowAreErrors) {
    auto s = Integracao();
    CQHDadosCupom cupom = Cupom(302, Emissor(), Filial(), 18000101);
    REG_VQ_CUPOM_V03 reg;
    EXPECT_EQ(s->DadosToReg(cupom, &reg), E_INVALIDARG);
    // Libera follows a failed conversion too, since DadosToReg may already have filled part of the
    // record, and it has to run before reg is filled again below.
    CServidorIntegracao::Libera(&reg);
    // A pre-sale/DAV position that does not fit the reference's 20 bits.
    cupom = Cupom(302, Emissor(), Filial(), kDia);
    // 1u << 20 is 1048576, one above the largest 20-bit value, 1048575. The date is valid again
    // here, so it is the position that the error answers to.
    cupom.SetChaveCompostaPVDAV(
        CQHChaveComposta::CreateChaveComposta(TipoChaveMensal, 518, 202612, 1u << 20));
    EXPECT_EQ(s->DadosToReg(cupom, &reg), E_INVALIDARG);
    CServidorIntegracao::Libera(&reg);
}

TEST_F(CServidorIntegracaoConversao, PrinterCouponCarriesThePrinterCodes) {
    auto s = Integracao();
    CQHDadosEmissorECF ecf;
    ASSERT_GE(fachada_.LeEmissorECF(Emissor(), &ecf, 0xFF), 0);
    REG_VQ_CUPOM_V03 reg;
    ASSERT_EQ(s->DadosToReg(Cupom(303, Emissor(), Filial(), kDia), &reg), 0);
    EXPECT_EQ(reg.PonteiroVelmoECF, ecf.GetPonteiroVelmoECF());
    // Without this line the test would also pass with both codes at 0.
    EXPECT_NE(reg.PonteiroVelmoECF, 0u);
    // With a printer, the branch code is the one kept in the printer's record.
    EXPECT_EQ(reg.PonteiroVelmoFilial, ecf.GetPonteiroVelmoFilial());
    CServidorIntegracao::Libera(&reg);
}

TEST_F(CServidorIntegracaoConversao, CodesAndPositionsBothWays) {
    auto s = Integracao();
    // Starting at 99 shows that the call writes the 0 itself and does not just leave the variable
    // alone.
    uint32_t ponteiro = 99;
    EXPECT_EQ(s->GetPonteiroClienteQH(0, &ponteiro), 0);
    EXPECT_EQ(ponteiro, 0u) << "code 0 searches nothing";
    EXPECT_EQ(s->GetPonteiroClienteQH(987654, &ponteiro), 0);
    EXPECT_EQ(ponteiro, 0u) << "an unknown code matches nothing";

    const uint32_t codigo = CodigoFilial();
    ASSERT_EQ(s->GetPonteiroFilialQH(codigo, &ponteiro), 0);
    EXPECT_EQ(ponteiro, Filial());
    uint32_t volta = 0;
    // The return values differ by direction: a search by code returns 0 and answers through the
    // pointer, while a search by position returns 1 when it finds a code and 0 for position 0.
    EXPECT_EQ(s->GetPonteiroFilialVelmo(Filial(), &volta), 1);
    EXPECT_EQ(volta, codigo);
    EXPECT_EQ(s->GetPonteiroFilialVelmo(0, &volta), 0);

    // A product without grade answers its code and three zero grade codes.
    T_Lista<CQHDadosProdutoServico> produtos;
    _REG_QH_FILTRO_PRODUTO_SERVICOPS filtro{};
    ASSERT_GE(fachada_.BuscaProdutoServico(filtro, &produtos, 1), 0);
    const CQHDadosProdutoServico* simples = nullptr;
    for (int i = 0; i < produtos.GetQuantidade(); ++i) {
        if (produtos.GetRef(i).GetPonteiroVelmoItemGrade1() == 0) {
            simples = &produtos.GetRef(i);
            break;
        }
    }
    ASSERT_NE(simples, nullptr);
    uint32_t produto = 0;
    // The nines prove that the call writes all three codes. They are unsigned, so the sum below is
    // 0 only when each of them is 0.
    uint16_t g1 = 9, g2 = 9, g3 = 9;
    EXPECT_EQ(s->GetPonteiroProdutoServicoVelmo(simples->GetPonteiroProdutoServicoChave(),
                                                &produto, &g1, &g2, &g3),
              1);
    EXPECT_EQ(produto, simples->GetPonteiroVelmoProdutoServico());
    EXPECT_EQ(g1 + g2 + g3, 0);
}

TEST_F(CServidorIntegracaoConversao, IdentificationOnlyForAKnownBranch) {
    auto s = Integracao();
    REG_VQ_INFO info;
    // The 0x55 fill makes any byte that BuscaMD5 leaves untouched show up in the comparison with
    // zeros.
    std::memset(&info, 0x55, sizeof info);
    EXPECT_EQ(s->BuscaMD5(987654, &info), 0);
    const std::vector<uint8_t> zeros(sizeof info, 0);
    EXPECT_EQ(std::memcmp(&info, zeros.data(), sizeof info), 0);
    ASSERT_EQ(s->BuscaMD5(CodigoFilial(), &info), 0);
    EXPECT_EQ(std::string(info.Identificacao, 32), std::string(32, '?')) << "none stored";
    EXPECT_EQ(info.Identificacao[32], 0);
    EXPECT_EQ(info.Identificacao[33], 0);
    // Both calls return 0, so Preenchido is what tells the branches apart: 1 here, 0 in the
    // cleared record of the unknown branch.
    EXPECT_EQ(info.Preenchido, 1);
}

// A facade that answers the master and company records given and records
// what the import was asked.
class CFachadaImportacao : public CQHBufferDados {
public:
    CQHDadosMestre mestre;
    uint8_t manuvel = 0;
    // Lists rather than single values, so that a second, unwanted call would also break the
    // comparison.
    std::vector<uint32_t> importados;
    std::vector<uint32_t> registrados;

    long LeMestre(CQHDadosMestre* m) override {
        *m = mestre;
        return 0;
    }
    long LeEmpresa(CQHDadosEmpresa* e) override {
        e->SetPossuiVelmoManuvel(manuvel);
        return 0;
    }
    long AtualizarBaseDados(uint32_t flags) override {
        importados.push_back(flags);
        return 0;
    }
    long GravaDataAtualizacoes(uint32_t flags) override {
        registrados.push_back(flags);
        return 0;
    }
};

// ultimaData works as a switch: 0 means no import so far, any other value makes the test set the
// last import to thirty minutes before now.
struct CasoImportacao {
    const char* nome;
    uint32_t ultimaData, ultimaHora;  // now is 2026-12-14 at the fake clock's time + 30 min
    uint16_t intervalo;
    uint8_t manuvel;
    uint32_t importado;  // 0: nothing imported
};

class CServidorIntegracaoImportacao : public IntegracaoTeste,
                                      public ::testing::WithParamInterface<CasoImportacao> {};

TEST_P(CServidorIntegracaoImportacao, ImportsWhenDue) {
    const CasoImportacao& caso = GetParam();
    CQHDataEx agora;
    agora.SetDataHoraAtual();
    auto s = Integracao();
    CFachadaImportacao fachada;
    fachada.mestre.SetHabilitaAtualizacaoAutomaticaVelmo(1);
    // The case without manuvel expects 0x0801, which is 0x2801 with bit 0x2000 removed; with
    // manuvel set the flags pass through whole.
    fachada.mestre.SetFlagAtualizacaoAutomaticaVelmo(0x2801);
    fachada.mestre.SetMinutosEntreAtualizaAutomaticaVelmo(caso.intervalo);
    if (caso.ultimaData != 0) {
        // Thirty minutes before now.
        const uint32_t h = agora.GetHora();
        // The hour is a decimal HHMMSS number: 143559 gives 14 * 60 + 35 = 875 minutes.
        uint32_t minutos = h / 10000 * 60 + h / 100 % 100;
        // Before 00:30 the unsigned subtraction would wrap, and the last import would belong to
        // the previous day.
        ASSERT_GE(minutos, 30u);
        minutos -= 30;
        fachada.mestre.SetDataUltimaAtualizacaoAutomaticaVelmo(agora.GetData());
        // Back to HHMMSS with the seconds kept: 875 - 30 = 845 minutes becomes 140559.
        fachada.mestre.SetHoraUltimaAtualizacaoAutomaticaVelmo(minutos / 60 * 10000 +
                                                               minutos % 60 * 100 + h % 100);
    }
    fachada.manuvel = caso.manuvel;
    s->SetConexoes(&fachada);
    EXPECT_EQ(s->ImportarDadosVelmo(), 0);
    // fachada is declared after s and so destroyed first; the pointer to it has to be taken back
    // before that.
    s->SetConexoes(nullptr);
    if (caso.importado == 0) {
        EXPECT_TRUE(fachada.importados.empty());
        EXPECT_TRUE(fachada.registrados.empty());
    } else {
        EXPECT_EQ(fachada.importados, std::vector<uint32_t>{caso.importado});
        // The date of the update is recorded with the imported flags plus the top bit, for example
        // 0x80000801 for 0x0801.
        EXPECT_EQ(fachada.registrados, std::vector<uint32_t>{caso.importado | 0x80000000u});
    }
}

// The first two cases fix the limit: with thirty minutes gone, an interval of 30 is not yet due
// and one of 29 is. With no earlier import, even an interval of 600 does not hold the import back.
INSTANTIATE_TEST_SUITE_P(
    Casos, CServidorIntegracaoImportacao,
    ::testing::Values(CasoImportacao{"Intervalo30NaoImporta", 1, 0, 30, 0, 0},
                      CasoImportacao{"Intervalo29Importa", 1, 0, 29, 0, 0x0801},
                      CasoImportacao{"NuncaImportou", 0, 0, 600, 0, 0x0801},
                      CasoImportacao{"ComAssistenciaTecnica", 0, 0, 600, 1, 0x2801}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace

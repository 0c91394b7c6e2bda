// The NF-e the stand-in records when it accepts an invoice request, and the
// invoice list's answer of it, through the system's own binding.
#include "simuladores/erp/NotaNFeVelmo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "simuladores/erp/BaseDemoVelmoTeste.h"
#include "simuladores/erp/PaginaPDF.h"
#include "vbnucleo/base/JanelaDatas.h"

namespace {

TEST(ChaveAcessoNFe, FieldsInOrderAndModulo11CheckDigit) {
    // The check digit computed by hand: weights 2..9 from the right.
    EXPECT_EQ(velmo_erp::ChaveAcessoNFe(35, 2026, 12, "11.222.333/0001-81", 1, 1, 1, 12345678),
              "35261211222333000181550010000000011123456788");
    const std::string chave = velmo_erp::ChaveAcessoNFe(43, 2027, 1, "123", 1, 987654, 1, 1);
    EXPECT_EQ(chave.size(), 44u);
    EXPECT_EQ(chave.substr(0, 6), "432701");
    EXPECT_EQ(chave.substr(6, 14), "00000000000123");
    EXPECT_EQ(velmo_erp::CodigoUF("SP"), 35);
    EXPECT_EQ(velmo_erp::CodigoUF("XX"), 0);
}

class NotaNFeVelmo : public BaseDemoVelmoTeste {
protected:
    // An invoice request for the integration (position, operation, month).
    bool Gera(uint32_t posicao, uint32_t operacao, uint16_t mes, uint16_t filial = 1) {
        REG_VQ_CUPOM_V03 cupom{};
        cupom.PonteiroVelmoFilial = filial;
        return conexao_.GeraNotaFiscal(&erro_, posicao, static_cast<uint8_t>(operacao), mes,
                                       &cupom);
    }
    // The invoice list as the server asks it for one integration.
    bool Notas(uint32_t posicao, uint16_t mes, uint8_t operacao,
               T_Lista<CQHVQDadosNotaFiscal>* notas) {
        uint8_t filtro[28] = {};
        std::memcpy(filtro + 0, &posicao, 4);
        std::memcpy(filtro + 4, &mes, 2);
        filtro[14] = operacao;
        return conexao_.GetListaNotasFiscais(&erro_, filtro, notas);
    }
    static uint16_t Hoje(const std::string& data) {
        int a = 0, m = 0, d = 0;
        std::sscanf(data.c_str(), "%d-%d-%d", &a, &m, &d);
        return *JanelaDatas::Atual().DiaCompacto(a, m, d);
    }
};

TEST_F(NotaNFeVelmo, AcceptedRequestIsRecordedAsAnAuthorisedNFeAndListedByItsIntegration) {
    Abre();
    const uint16_t mes = *JanelaDatas::Atual().MesCompacto(2026, 12);
    const int proximo =
        std::stoi(Consulta("SELECT MAX(numero) + 1 FROM notas_fiscais WHERE filial_id = 1"));
    ASSERT_TRUE(Gera(7, 2, mes)) << erro_.GetMensagemErro();
    ASSERT_TRUE(Gera(8, 2, mes)) << erro_.GetMensagemErro();

    T_Lista<CQHVQDadosNotaFiscal> notas;
    ASSERT_TRUE(Notas(7, mes, 2, &notas)) << erro_.GetMensagemErro();
    ASSERT_EQ(notas.GetQuantidade(), 1);
    const CQHVQDadosNotaFiscal& nota = notas.GetRef(0);
    const REG_VQQH_FT_NOTA_FISCAL_V01& n = nota.GetDados();
    EXPECT_EQ(n.NumeroNotaFiscal, proximo);
    const std::string chave = n.ChaveNfe, protocolo = n.ProtocoloAutorizacao;
    EXPECT_EQ(chave.size(), 44u);
    EXPECT_TRUE(std::all_of(chave.begin(), chave.end(), ::isdigit)) << chave;
    EXPECT_EQ(std::stoi(chave.substr(25, 9)), proximo);
    EXPECT_EQ(chave.substr(20, 2), "55");
    EXPECT_EQ(protocolo.size(), 15u);
    EXPECT_TRUE(std::all_of(protocolo.begin(), protocolo.end(), ::isdigit)) << protocolo;
    EXPECT_EQ(n.TipoEmissaoNFe, 1);
    EXPECT_EQ(n.EhNFe, 1);
    const uint16_t hoje = Hoje(Consulta("SELECT date('now', 'localtime')"));
    EXPECT_EQ(n.DataEmissao, hoje);
    ASSERT_EQ(nota.GetQuantidadeMensagemNFe(), 2);
    EXPECT_EQ(nota.GetRefMensagemNFe(0).GetDados().Status, 2);
    EXPECT_EQ(nota.GetRefMensagemNFe(1).GetDados().Status, 3);
    EXPECT_EQ(nota.GetRefMensagemNFe(0).GetDados().DataMensagem, hoje);
    EXPECT_EQ(nota.GetRefMensagemNFe(1).GetDados().DataMensagem, hoje);

    std::string pdf;
    for (int i = 0; i < nota.GetQuantidadeBytesDANFE(); ++i)
        pdf += static_cast<char>(nota.GetRefBytesDANFE(i));
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_EQ(pdf, Consulta("SELECT danfe FROM nota_nfe WHERE posicao_velmo = 7"));
    std::string texto;
    for (const std::string& l : velmo_erp::LinhasPaginaPDF(pdf)) texto += l + "\n";
    EXPECT_NE(texto.find(chave), std::string::npos) << texto;
    EXPECT_NE(texto.find(protocolo), std::string::npos) << texto;
    char numero[16];
    std::snprintf(numero, sizeof numero, "%09d", proximo);
    EXPECT_NE(texto.find(numero), std::string::npos) << texto;

    // The second request is the branch's next number, with a key of its own.
    T_Lista<CQHVQDadosNotaFiscal> segunda;
    ASSERT_TRUE(Notas(8, mes, 2, &segunda));
    ASSERT_EQ(segunda.GetQuantidade(), 1);
    EXPECT_EQ(segunda.GetRef(0).GetDados().NumeroNotaFiscal, proximo + 1);
    EXPECT_NE(std::string(segunda.GetRef(0).GetDados().ChaveNfe), chave);

    // Another operation or month of the same position names no invoice.
    T_Lista<CQHVQDadosNotaFiscal> nenhuma;
    ASSERT_TRUE(Notas(7, mes, 1, &nenhuma));
    EXPECT_EQ(nenhuma.GetQuantidade(), 0);
    ASSERT_TRUE(Notas(7, static_cast<uint16_t>(mes + 1), 2, &nenhuma));
    EXPECT_EQ(nenhuma.GetQuantidade(), 0);
}

TEST_F(NotaNFeVelmo, RequestForABranchOfNoCompanyRecordsNothing) {
    Abre();
    const uint16_t mes = *JanelaDatas::Atual().MesCompacto(2026, 12);
    const std::string antes = Consulta("SELECT COUNT(*) FROM notas_fiscais");
    EXPECT_FALSE(Gera(7, 2, mes, 77));
    EXPECT_EQ(erro_.GetCodigoErro(), 91003u);
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM notas_fiscais"), antes);
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM integracoes WHERE tipo = 'N'"), "0");
}

}  // namespace

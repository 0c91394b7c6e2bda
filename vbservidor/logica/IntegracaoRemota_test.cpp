// End to end on loopback: a till stores a coupon on the company's base
// through the server program, which hands it to the ERP stand-in and writes
// the ERP's answer back into the coupon.
#include <gtest/gtest.h>

#include "test/support/CredenciaisCanalTeste.h"
#include "test/support/ServidorCanalTeste.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/remoto/CredencialCaixa.h"
#include "vbservidor/logica/IntegracaoTeste.h"

namespace {

class IntegracaoRemota : public IntegracaoTeste {};

TEST_F(IntegracaoRemota, CouponStoredThroughTheServerReachesTheErpAndItsFlagsComeBack) {
    const uint32_t ecf = Emissor(), filial = Filial();
    CQHDadosEmissorECF emissor;
    ASSERT_GE(fachada_.LeEmissorECF(ecf, &emissor, 0), 0);
    const std::string serie = emissor.GetNumeroSerial();
    // From here on the test thread is the till: no call of the server runs on it.
    fachada_.Finaliza();
    chamada_.reset();
    CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
        if (local) return nullptr;
        if (CQHAcessoBase* atual = CQHAcessoEncaminhado::DaChamadaAtual()) {
            return std::make_unique<CQHAcessoEncaminhado>(*atual);
        }
        return std::make_unique<CQHAcessoServidor>();
    });
    CServidorCanalTeste servidor(CProgramaServidor::FabricaBackEnd());
    servidor.Servidor().DefineCredenciais(std::make_shared<CCredenciaisTeste>());
    Responde('C', 0, "1, 1, NULL, NULL", "NULL");

    CFachadaTeste caixa;
    ASSERT_GE(Entra(caixa, "SUPERVISOR", "SUP123", kEmpresa), 0);
    // The till's own session: it holds its printer's credential.
    ASSERT_EQ(CCredencialCaixa::Emite(serie), 0);
    CQHDadosCupom cupom = Cupom(777, ecf, filial, 20261210);
    ASSERT_GE(caixa.GravaCupomFiscal(&cupom), 0) << caixa.GetUltimoErro()->GetHr();

    EXPECT_EQ(Sql("SELECT tipo, numero, posicao_velmo, operacao_velmo FROM integracao_documentos"),
              "C|777|1|55");
    _REG_QH_FILTRO_CUPOMPS filtro{};
    filtro.NumeroCOOInicial = filtro.NumeroCOOFinal = 777;
    filtro.DataEmissaoInicial = filtro.DataEmissaoFinal = 20261210;
    T_Lista<CQHDadosCupom> lidos;
    ASSERT_GE(caixa.BuscaCupomFiscal(filtro, &lidos, 0x47FF), 0);
    ASSERT_EQ(lidos.GetQuantidade(), 1);
    EXPECT_EQ(lidos.GetRef(0).GetIntegradoEstoque(), 1);
    EXPECT_EQ(lidos.GetRef(0).GetIntegradoFinanceiro(), 1);
    EXPECT_EQ(lidos.GetRef(0).GetChaveCompostaIntegracao(),
              CServidorIntegracao::ChaveIntegracao(202612, 1));
    caixa.Finaliza();
    CCredencialCaixa::Apaga();
}

}  // namespace

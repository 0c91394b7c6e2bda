// The server program's own answers to the operations the local base does not
// offer, called by a till's facade through the channel on the demo company.
#include <gtest/gtest.h>

#include <memory>

#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/registros/QHDadosEquipamento.h"
#include "vbnucleo/registros/QHDadosMarcaModelo.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbservidor/logica/ServidorDemoTeste.h"

namespace {

// Writes go through the channel as a till would send them, and some results are read back by a
// server object opened straight on the folder, so that a value merely kept by the facade cannot
// pass for a stored one.
class FabricaServidor : public ServidorDemoTeste {
protected:
    // The master server on the company folder, as the next session reads it.
    static std::unique_ptr<CServidorMestre> MestreDaPasta() {
        // A new object for each call, so that it starts without anything read earlier. The base is
        // chosen before Inicializa opens the company.
        auto mestre = std::make_unique<CServidorMestre>();
        mestre->SetBaseLocal(false);
        EXPECT_EQ(mestre->Inicializa(kEmpresa, kSupervisor, 9), 0);
        return mestre;
    }
};

// Each record is read, changed in a few fields and written back, so the other fields keep what the
// company had. The two price tables get different numbers, 1 and 2, so that swapped fields would
// show.
TEST_F(FabricaServidor, GravaMestreEGravaMestreFilialChegamAPastaDaEmpresa) {
    CFachadaTeste fachada;
    ASSERT_GE(Entra(fachada, "SUPERVISOR", "SUP123", kEmpresa), 0);

    CQHDadosMestre mestre;
    ASSERT_GE(fachada.LeMestre(&mestre), 0);
    mestre.SetPonteiroTabPrecoProduto(1);
    mestre.SetPonteiroTabPrecoServico(2);
    mestre.SetCupomFiscalVenderAoInformarProdServ(1);
    mestre.SetCampoInicializacaoTelaPagamentoCupom(1);
    mestre.SetAdereHorarioVerao(0);
    ASSERT_EQ(fachada.GravaMestre(&mestre), 0) << fachada.GetUltimoErro()->GetHr();

    CQHDadosMestreFilial filial;
    ASSERT_GE(fachada.LeMestreFilial(1, &filial, 0), 0);
    filial.SetPonteiroTabPrecoProduto(1);
    filial.SetPonteiroTabPrecoServico(2);
    filial.SetCupomFiscalVenderAoInformarProdServ(1);
    filial.SetAdereHorarioVerao(0);
    ASSERT_EQ(fachada.GravaMestreFilial(1, &filial), 0) << fachada.GetUltimoErro()->GetHr();

    auto pasta = MestreDaPasta();
    _REG_QH_MESTREPS gravado{};
    ASSERT_EQ(pasta->LeMestre(&gravado), 0);
    EXPECT_EQ(gravado.PonteiroTabPrecoProduto, 1u);
    EXPECT_EQ(gravado.PonteiroTabPrecoServico, 2u);
    EXPECT_EQ(gravado.CupomFiscalVenderAoInformarProdServ, 1);
    EXPECT_EQ(gravado.CampoInicializacaoTelaPagamentoCupom, 1);
    // The raw record goes to LiberaCopia once its last field has been checked; it must not be used
    // after that.
    CQHDadosMestre::LiberaCopia(gravado);
    _REG_QH_MESTRE_FILIALPS gravadaFilial{};
    ASSERT_EQ(pasta->LeMestreFilial(1, &gravadaFilial, 0), 0);
    EXPECT_EQ(gravadaFilial.PonteiroTabPrecoProduto, 1u);
    EXPECT_EQ(gravadaFilial.PonteiroTabPrecoServico, 2u);
    EXPECT_EQ(gravadaFilial.CupomFiscalVenderAoInformarProdServ, 1);
    CQHDadosMestreFilial::LiberaCopia(gravadaFilial);
}

// Equipment and brand reads reach the ERP object instead of the local
// base's "not offered" warning.
TEST_F(FabricaServidor, LeEquipamentoELeMarcaModeloNaoSaoMaisAvisos) {
    CFachadaTeste fachada;
    ASSERT_GE(Entra(fachada, "SUPERVISOR", "SUP123", kEmpresa), 0);
    CQHDadosEquipamento equipamento;
    // No success is demanded, as the test does not depend on this equipment existing. It only
    // rules out the not-implemented status and, in the last error, the warning code 500; the brand
    // read does the same with 503.
    const long s1 = fachada.LeEquipamento(1, &equipamento);
    EXPECT_NE(s1, canal::kNaoImplementado);
    EXPECT_NE(fachada.GetUltimoErro()->GetCodigoErro(), 500u);
    CQHDadosMarcaModelo marca;
    const long s2 = fachada.LeMarcaModelo(1, &marca);
    EXPECT_NE(s2, canal::kNaoImplementado);
    EXPECT_NE(fachada.GetUltimoErro()->GetCodigoErro(), 503u);
}

// Stores a new pre-sale and reads it back by the key the server returned, which shows that the
// key, the customer and the total all survive the way there and back.
TEST_F(FabricaServidor, PreVendaGravadaPeloCanalVoltaPorSuaChave) {
    CFachadaTeste fachada;
    ASSERT_GE(Entra(fachada, "SUPERVISOR", "SUP123", kEmpresa), 0);
    CQHDadosPVDAV documento;
    documento.SetTipoPVDAV(CQHDadosPVDAV::kTipoPV);
    documento.SetPonteiroFilial(1);
    documento.SetPonteiroCliente(1);
    documento.SetSituacao(CQHDadosPVDAV::kSituacaoPendente);
    CY total;
    // CY counts ten-thousandths, so 150000 is 15.00.
    total.int64 = 150000;
    documento.SetVlrTotalAPagar(total);
    uint64_t chave = 0;
    ASSERT_EQ(fachada.GravaPVDAV(0, &documento, &chave), 0) << fachada.GetUltimoErro()->GetHr();
    ASSERT_NE(chave, 0u);

    T_Lista<CQHDadosPVDAV> lista;
    // The read takes a count and a pointer to that many keys; here it is the one key just
    // returned, and exactly one document must come back.
    ASSERT_EQ(fachada.LePonteirosPVDAV(1, &chave, &lista, 0xFFFF), 0);
    ASSERT_EQ(lista.GetQuantidade(), 1);
    EXPECT_EQ(lista.GetRef(0).GetPonteiroCliente(), 1u);
    EXPECT_EQ(lista.GetRef(0).GetVlrTotalAPagar().int64, 150000);
}

// The ERP update over the channel needs the import right of the session's
// user; with it the run replaces the company's files.
TEST_F(FabricaServidor, AtualizarBaseDadosSoComDireitoDeImportar) {
    // The cashier is tried first, before any permission is changed, and must get the access status
    // and not just some failure.
    CFachadaTeste caixa;
    ASSERT_GE(Entra(caixa, "CAIXA", "CX456", kEmpresa), 0);
    EXPECT_EQ(caixa.AtualizarBaseDados(0x0003), canal::kAcessoNegado);

    // The right is granted straight on the company folder, not through the channel, and before the
    // supervisor logs in, so that his session starts with it.
    CServidorConexaoVelmo velmo;
    velmo.SetBaseLocal(false);
    ASSERT_EQ(velmo.Inicializa(kEmpresa, kSupervisor, 1), 0);
    _REG_QH_USUARIO_PERMISSAOPS permissao{};
    // The stored permissions are read first and only one is switched on; writing a zeroed record
    // would take away the supervisor's other rights.
    ASSERT_GE(velmo.LePermissaoUsuario(kSupervisor, &permissao), 0);
    permissao.Permissao_ImportarCadatros = 1;
    ASSERT_GE(velmo.GravaPermissaoUsuario(kSupervisor, &permissao), 0);

    CFachadaTeste supervisor;
    ASSERT_GE(Entra(supervisor, "SUPERVISOR", "SUP123", kEmpresa), 0);
    EXPECT_EQ(supervisor.AtualizarBaseDados(0x0003), 0) << supervisor.GetUltimoErro()->GetHr();
}

}  // namespace

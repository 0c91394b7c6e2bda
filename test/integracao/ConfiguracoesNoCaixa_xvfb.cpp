// What the settings screens write reaches the till: the screens write on a
// server on loopback, the till downloads into its local base through its
// synchronisation controller, and its control panel and synchronisation
// worker then run on what was written. The till's upload through the same
// controller shows up in the supervisor's monitor.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "test/support/PrincipalWx.h"
#include "test/support/TelasPropriedadesTeste.h"
#include "vbcaixa/logica/SincronizacaoCaixa.h"
#include "vbnucleo/canal/CanalCliente.h"
#include "vbnucleo/remoto/CredencialCaixa.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbtelas/cadastros/QHControleSincronizacao.h"
#include "vbtelas/venda/ModeloPainelControle.h"
#include "vbtelas/venda/QHPainelControleDlg.h"

namespace {

class ConfiguracoesNoCaixa : public TelasPropriedadesXvfb {
protected:
    // Steps of the till itself: the cashier's login with its printer's
    // credential, as the till's synchronisation runs; the supervisor's
    // session is the process's again afterwards.
    void NaSessaoDoCaixa(const std::function<void()>& passos) {
        const std::string supervisor = CSessaoCanal::Token();
        CQHBufferDados caixa;
        ASSERT_GE(Entra(caixa, "CAIXA", "CX456"), 0);
        ASSERT_EQ(CCredencialCaixa::Emite(CPreparaDemo::kSerie), 0);
        passos();
        caixa.Finaliza();
        CCredencialCaixa::Apaga();
        CSessaoCanal::Define(supervisor);
    }
    // The till's download of every group into its local base.
    void BaixaNoCaixa() {
        NaSessaoDoCaixa([] {
            CQHControleSincronizacao controle;
            ASSERT_GE(controle.Inicializa(CPreparaDemo::kEmpresa, 1, 0), 0);
            ASSERT_EQ(controle.GetBaseLocalFromServidor(CPreparaDemo::kSerie,
                                                        CSincronizacaoCaixa::kTodosGrupos, false),
                      0);
            controle.Finaliza();
        });
    }
};

TEST_F(ConfiguracoesNoCaixa, PainelEIntervaloVemDoQueAsTelasGravaram) {
    EXPECT_EQ(Abre(IDD_ATALHOS, CapturaCtrlShiftKNaTela8), IDOK);
    EXPECT_EQ(Abre(IDD_PROPRIEDADES_FILIAL,
                   [](CQHDialog& d) {
                       Digita(&d, LogicaPropriedadesFilial::IDC_MINUTOS_SINCRONIZACAO, "7");
                       Clica(&d, IDOK);
                   }),
              IDOK);
    ASSERT_TRUE(apresentador_.caixas.empty());
    // The command that now answers Ctrl+Shift+K on the panel, as stored.
    uint32_t comando = 0;
    _REG_QH_LISTA_ATALHOPS lista{};
    ASSERT_GE(mestre_.BuscaAtalhos(ModeloPainelControle::kTelaAtalhos, &lista), 0);
    for (uint32_t i = 0; i < lista.Quantidade; ++i) {
        if (lista.Lista[i].Tecla == 'K' && lista.Lista[i].Modificador == 5)
            comando = lista.Lista[i].Comando;
    }
    delete[] lista.Lista;
    int botao = 0;
    for (const auto& b : ModeloPainelControle::Botoes()) {
        if (b.comando == comando) botao = b.controle;
    }
    ASSERT_NE(botao, 0) << "command " << comando;

    BaixaNoCaixa();

    // The till on its local base: the worker's interval from its branch
    // record, and the panel's key from its shortcut table.
    CQHBufferDados caixa;
    caixa.Inicializa(Inicializacao(CPreparaDemo::kEmpresa, 1), true);
    CQHDadosMestreFilial filial;
    ASSERT_GE(caixa.LeMestreFilial(1, &filial, 0xFFFF), 0);
    const auto parametros = CSincronizacaoCaixa::MontaParametros(CPreparaDemo::kEmpresa, 1, filial,
                                                                 CPreparaDemo::kSerie);
    EXPECT_EQ(parametros.minutosEnvio, 7);

    std::string legenda;
    CQHPainelControleDlg painel;
    Ao(ModeloPainelControle::IDD, [&](CQHDialog& d) {
        legenda = TextoDeWx(d.FindWindow(botao)->GetLabel());
        d.EndModal(IDCANCEL);
    });
    painel.InicializaDlgSemDoModal(CPreparaDemo::kEmpresa, 1, 1, true);
    painel.SetConexoes(&caixa);
    painel.InicializaDlg();
    caixa.Finaliza();
    EXPECT_NE(legenda.find("(Ctrl+Shift+K)"), std::string::npos) << legenda;
}

// The monitor's node of the till: serial, last upload date and the
// clients group's download date, as the server recorded them.
struct NoCaixa {
    std::string serial, envio, clientes;
};

TEST_F(ConfiguracoesNoCaixa, MonitorMostraOEnvioDoControladorDoCaixa) {
    using M = LogicaMonitoramentoSincronizacao;
    auto leNo = [this] {
        NoCaixa no;
        EXPECT_EQ(
            Abre(IDD_MONITORAMENTO_SINCRONIZACAO,
                 [&](CQHDialog& d) {
                     auto& dlg = dynamic_cast<CQHMonitoramentoSincronizacaoDlg&>(d);
                     CQHTreeCaixas* arvore = dlg.GetArvore();
                     wxTreeItemIdValue c1, c2;
                     const wxTreeItemId filial = arvore->GetFirstChild(arvore->GetRootItem(), c1);
                     ASSERT_TRUE(filial.IsOk());
                     const wxTreeItemId till = arvore->GetFirstChild(filial, c2);
                     ASSERT_TRUE(till.IsOk());
                     arvore->SelectItem(till);
                     no.serial = TextoDeWx(d.FindWindow(M::IDC_SERIAL)->GetLabel());
                     no.envio = TextoDeWx(d.FindWindow(M::IDC_DATA_SINCRONIZACAO)->GetLabel());
                     M::TextoColuna(dlg.GetLogica().versoes.GetRef(0), 1, no.clientes);
                     Clica(&d, IDCANCEL);
                 }),
            IDCANCEL);
        return no;
    };
    BaixaNoCaixa();
    const NoCaixa baixado = leNo();
    EXPECT_EQ(baixado.serial, CPreparaDemo::kSerie);
    EXPECT_NE(baixado.clientes, "00/00/0000") << "the download of the clients group was reported";
    EXPECT_EQ(baixado.envio, "") << "nothing uploaded yet";

    NaSessaoDoCaixa([] {
        CQHControleSincronizacao controle;
        ASSERT_GE(controle.Inicializa(CPreparaDemo::kEmpresa, 2, 0), 0);
        controle.SetBaseServidorFromLocal(CPreparaDemo::kSerie);
        controle.Finaliza();
    });
    const NoCaixa enviado = leNo();
    const DataHora hoje = Relogio::Atual().Agora();
    char data[11];
    std::snprintf(data, sizeof data, "%02d/%02d/%04d", hoje.dia, hoje.mes, hoje.ano);
    EXPECT_EQ(enviado.envio, data);
    EXPECT_EQ(enviado.clientes, baixado.clientes);
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }

/*
 * Binds three payment dialogs to their ids in the screen factory, each through its own instance of
 * Executa. When an id is opened, Executa fetches the engine from the running activity, builds the
 * dialog on the stack over it and hands the dialog's result back to the opener.
 */
#include "vbtelas/venda/TelasPagamento.h"

#include "plataforma/TiposWin.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/kit/RotinasTela.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/QHDadosNotaManualDlg.h"
#include "vbtelas/venda/QHFinalizacaoCupomFiscalDlg.h"
#include "vbtelas/venda/QHPagamentoCupomDlg.h"

namespace {

// Runs dialog D over the engine of the activity being run, initialised with
// the opener's data and connections, without the Menu Fiscal.
template <class D>
int Executa(const ContextoTela& contexto) {
    const CQHControleEmissaoCupomFiscal::TelaAtividade* tela =
        CQHControleEmissaoCupomFiscal::GetTelaAtividade();
    if (!tela || !tela->motor) {
        MostraMensagemTexto(TIPO_MENSAGEM_AVISO, "Esta tela não está disponível nesta versão.",
                            contexto.pai);
        return IDCANCEL;
    }
    D dialogo(*tela->motor, contexto.pai);
    dialogo.SetPodeAcessarMenuFiscal(false);
    // The opener's connections win and the activity's stand in only when the context has none, the
    // reverse of ComMotor in TelasPainelControle.cpp.
    dialogo.SetConexoes(contexto.conexoes ? contexto.conexoes : tela->conexoes);
    dialogo.InicializaDlgSemDoModal(contexto.empresa, contexto.usuario, contexto.sessao, false);
    return dialogo.InicializaDlg();
}

}  // namespace

void RegistraTelasPagamento() {
    CFabricaTelas::Registra(CQHPagamentoCupomDlg::IDD, Executa<CQHPagamentoCupomDlg>);
    CFabricaTelas::Registra(CQHFinalizacaoCupomFiscalDlg::IDD, Executa<CQHFinalizacaoCupomFiscalDlg>);
    CFabricaTelas::Registra(CQHDadosNotaManualDlg::IDD, Executa<CQHDadosNotaManualDlg>);
}

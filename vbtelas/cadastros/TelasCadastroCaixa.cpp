/*
 * Gives the screen factory one maker per till dialog, so openers reach these screens by number.
 * RegistraTelasCadastroCaixa has to run before an open, because AbreAtualizacaoBaseLocal goes
 * through the same factory and turns a missing maker into IDCANCEL. The user/branch maker takes
 * its engine from the coupon screen's activity, not from the context.
 */
#include "vbtelas/cadastros/TelasCadastroCaixa.h"

#include "plataforma/TiposWin.h"
#include "vbtelas/cadastros/ModeloSincronizacoesPendentes.h"
#include "vbtelas/cadastros/ModeloUsuarioFilial.h"
#include "vbtelas/cadastros/QHAtualizacaoBaseLocalDlg.h"
#include "vbtelas/cadastros/QHSincronizacoesPendentesDlg.h"
#include "vbtelas/cadastros/QHUsuarioFilialDlg.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

static_assert(IDD_ATUALIZACAO_BASE_LOCAL == CQHAtualizacaoBaseLocalDlg::IDD);
static_assert(IDD_SINCRONIZACOES_PENDENTES == ModeloSincronizacoesPendentes::IDD);
static_assert(IDD_USUARIO_FILIAL == ModeloUsuarioFilial::IDD);
static_assert(IDD_USUARIO_FILIAL == CQHControleEmissaoCupomFiscal::kDialogoUsuarioFilial);

void RegistraTelasCadastroCaixa() {
    CFabricaTelas::Registra(IDD_ATUALIZACAO_BASE_LOCAL, [](const ContextoTela& contexto) {
        return CQHAtualizacaoBaseLocalDlg::Executa(contexto);
    });
    CFabricaTelas::Registra(IDD_SINCRONIZACOES_PENDENTES, [](const ContextoTela& contexto) {
        return CQHSincronizacoesPendentesDlg::Executa(contexto);
    });
    CFabricaTelas::Registra(IDD_USUARIO_FILIAL, [](const ContextoTela& contexto) {
        const auto* tela = CQHControleEmissaoCupomFiscal::GetTelaAtividade();
        if (!tela || !tela->motor) return IDCANCEL;
        // The context arrives const, so the activity's connections go into a copy; without them
        // the opener's own stay in place.
        ContextoTela c = contexto;
        if (tela->conexoes) c.conexoes = tela->conexoes;
        return CQHUsuarioFilialDlg::Executa(*tela->motor, c);
    });
}

int AbreAtualizacaoBaseLocal(ContextoTela contexto, uint32_t& flags) {
    ConsultaTela resposta;
    // contexto is this function's own copy, so the caller's consulta is not disturbed.
    contexto.consulta = &resposta;
    const int r = CFabricaTelas::Abre(IDD_ATUALIZACAO_BASE_LOCAL, contexto).value_or(IDCANCEL);
    // On any other result flags keeps the value the caller had.
    if (r == IDOK) flags = static_cast<uint32_t>(resposta.chaveEscolhida);
    return r;
}

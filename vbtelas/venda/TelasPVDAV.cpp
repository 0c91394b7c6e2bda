/*
 * Registers the PV/DAV emission and lookup dialogs with the screen factory. The emission goes
 * through AbreEmissao, which needs the running activity's engine and prefers its connections; the
 * lookup's Executa is registered directly, since it works from the context alone.
 */
#include "vbtelas/venda/TelasPVDAV.h"

#include "plataforma/TiposWin.h"
#include "vbtelas/kit/ConsultaTela.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/venda/QHConsultaPVDAVDlg.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/QHEmissaoPVDAVDlg.h"

namespace {
using C = CQHControleEmissaoCupomFiscal;

int AbreEmissao(const ContextoTela& contexto) {
    const C::TelaAtividade* tela = C::GetTelaAtividade();
    if (!tela || !tela->motor) return IDCANCEL;
    ContextoTela c = contexto;
    if (tela->conexoes) c.conexoes = tela->conexoes;
    return CQHEmissaoPVDAVDlg::Executa(*tela->motor, c);
}
}  // namespace

void RegistraTelasPVDAV() {
    CFabricaTelas::Registra(ModeloEmissaoPVDAV::IDD, AbreEmissao);
    CFabricaTelas::Registra(IDD_CONSULTA_PVDAV, &CQHConsultaPVDAVDlg::Executa);
}

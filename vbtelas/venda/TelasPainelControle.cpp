/*
 * Offers two ways into the control panel's dialogs, both ending in the same static Executa
 * functions. Through the screen factory, a wrapper built by ComMotor finds the running activity's
 * engine when the screen is opened; through AbreDialogoPainelControle, the caller passes the
 * engine and the context is filled from it, so no running activity is looked up.
 */
#include "vbtelas/venda/TelasPainelControle.h"

#include "plataforma/TiposWin.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/venda/QHCancelamentoCupomFiscalDlg.h"
#include "vbtelas/venda/QHCancelamentoCupomItemDlg.h"
#include "vbtelas/venda/QHDadosClienteDlg.h"
#include "vbtelas/venda/QHDescontoItemCFDlg.h"
#include "vbtelas/venda/QHPainelControleDlg.h"
#include "vbtelas/venda/QHParametroVendaDlg.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

// The maker of a screen that needs the running activity's engine.
template <class F>
FabricanteTela ComMotor(F abre) {
    // The lambda keeps its own copy of abre because it outlives this call inside the factory. The
    // activity is looked up on each opening, not at registration, so registering needs no engine.
    return [abre](const ContextoTela& contexto) -> int {
        const C::TelaAtividade* tela = C::GetTelaAtividade();
        if (!tela || !tela->motor) return IDCANCEL;
        // The context arrives const, so a copy takes the activity's connections; the opener's stay
        // only when the activity has none.
        ContextoTela c = contexto;
        if (tela->conexoes) c.conexoes = tela->conexoes;
        return abre(*tela->motor, c, tela->atividade);
    };
}

}  // namespace

void RegistraTelasPainelControle() {
    CFabricaTelas::Registra(ModeloPainelControle::IDD,
                            ComMotor([](C& m, const ContextoTela& c, C::QHAtividadeEmissaoCupomFiscal) {
                                return CQHPainelControleDlg::Executa(m, c);
                            }));
    // One id serves two activities, so the activity picks the field:
    // AtividadeParametrosVendaCliente gives CampoCliente, and whatever else opens this id gives
    // CampoVendedor.
    CFabricaTelas::Registra(
        ModeloParametroVenda::IDD,
        ComMotor([](C& m, const ContextoTela& c, C::QHAtividadeEmissaoCupomFiscal a) {
            return CQHParametroVendaDlg::Executa(
                m, c, a == C::AtividadeParametrosVendaCliente ? ModeloParametroVenda::CampoCliente
                                                              : ModeloParametroVenda::CampoVendedor);
        }));
    CFabricaTelas::Registra(ModeloDadosCliente::IDD,
                            ComMotor([](C& m, const ContextoTela& c, C::QHAtividadeEmissaoCupomFiscal) {
                                return CQHDadosClienteDlg::Executa(m, c);
                            }));
    CFabricaTelas::Registra(ModeloCancelamentoCupom::IDD,
                            ComMotor([](C& m, const ContextoTela& c, C::QHAtividadeEmissaoCupomFiscal) {
                                return CQHCancelamentoCupomFiscalDlg::Executa(m, c);
                            }));
    CFabricaTelas::Registra(ModeloCancelamentoItem::IDD,
                            ComMotor([](C& m, const ContextoTela& c, C::QHAtividadeEmissaoCupomFiscal) {
                                return CQHCancelamentoCupomItemDlg::Executa(m, c);
                            }));
    CFabricaTelas::Registra(ModeloDescontoItem::IDD,
                            ComMotor([](C& m, const ContextoTela& c, C::QHAtividadeEmissaoCupomFiscal) {
                                return CQHDescontoItemCFDlg::Executa(m, c);
                            }));
}

std::optional<bool> AbreDialogoPainelControle(CQHTelaEmissaoCupom::Dialogo dialogo,
                                              CQHControleEmissaoCupomFiscal& motor, wxWindow* pai) {
    using D = CQHTelaEmissaoCupom::Dialogo;
    ContextoTela contexto;
    contexto.pai = pai;
    contexto.empresa = motor.GetEmpresa();
    contexto.usuario = motor.GetUsuario();
    contexto.sessao = motor.GetNumeroSessao();
    contexto.conexoes = motor.GetConexoes();
    switch (dialogo) {
        case D::ParametrosVenda:
            return CQHParametroVendaDlg::Executa(motor, contexto,
                                                 ModeloParametroVenda::CampoVendedor) == IDOK;
        case D::ParametrosVendaCliente:
            return CQHParametroVendaDlg::Executa(motor, contexto,
                                                 ModeloParametroVenda::CampoCliente) == IDOK;
        case D::CpfCnpj:
            return CQHDadosClienteDlg::Executa(motor, contexto) == IDOK;
        default:
            // Empty is not the same as false: a cancelled CpfCnpj returns an optional holding
            // false, which still tests as true in a plain if. Check for a value first, then read
            // the answer.
            return std::nullopt;
    }
}

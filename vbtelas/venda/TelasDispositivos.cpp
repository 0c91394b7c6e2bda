/*
 * Registers the printer information and the TEF choice with the screen factory. Both openers look
 * up the running activity at the moment of opening, but they differ without one: the printer
 * information answers IDCANCEL, while the TEF choice still opens, with no flags set.
 */
#include "vbtelas/venda/TelasDispositivos.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbtelas/kit/FabricaTelas.h"
#include "vbtelas/venda/DialogoVendaWx.h"
#include "vbtelas/venda/ModeloFuncaoAdmTef.h"
#include "vbtelas/venda/ModeloInformacoesImpressora.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"
#include "vbtelas/venda/QHFuncaoAdmTefDlg.h"
#include "vbtelas/venda/QHInformacoesImpressoraDlg.h"

namespace {
using C = CQHControleEmissaoCupomFiscal;
}  // namespace

void RegistraTelasDispositivos() {
    CFabricaTelas::Registra(ModeloInformacoesImpressora::IDD, [](const ContextoTela& contexto) {
        const C::TelaAtividade* tela = C::GetTelaAtividade();
        // The lambda declares no return type, so its returns must all give the same one; hence the
        // cast to int.
        if (!tela || !tela->motor) return static_cast<int>(IDCANCEL);
        ContextoTela c = contexto;
        if (tela->conexoes) c.conexoes = tela->conexoes;
        CQHInformacoesImpressoraDlg dlg(c.pai);
        // The dialog gets the printer access and the engine before Executa runs it.
        dlg.SetAcessoECF(tela->motor->GetAcessoECF());
        dlg.SetControleEmissaoCupomFiscal(tela->motor);
        return dialogo_venda::Executa(dlg, c);
    });
    // The engine reaches the choice through its screen seam (FuncaoAdmTef);
    // opened from the factory it offers what the running engine's ECF allows.
    CFabricaTelas::Registra(ModeloFuncaoAdmTef::IDD, [](const ContextoTela& contexto) {
        const C::TelaAtividade* tela = C::GetTelaAtividade();
        CQHDadosEmissorECF* ecf = tela && tela->motor ? tela->motor->GetDadosEmissorECF() : nullptr;
        // Takes the choice made in the dialog and stays local: a caller through the factory learns
        // just whether one was confirmed.
        uint8_t gerenciador = 0;
        return CQHFuncaoAdmTefDlg::Executa(contexto.pai, ecf ? ecf->GetFlagsTEF() : 0, gerenciador)
                   ? static_cast<int>(IDOK)
                   : static_cast<int>(IDCANCEL);
    });
}

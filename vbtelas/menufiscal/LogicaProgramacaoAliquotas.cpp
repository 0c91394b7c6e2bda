/*
 * Finds the rates that the base records for this printer but the printer itself lacks, and sends
 * them as one command. Abre has to run first: it sets m_aberto, which gates both the printer read
 * and Programar. The two member lists are the input of the comparison and are filled again after
 * the command.
 */
#include "vbtelas/menufiscal/LogicaProgramacaoAliquotas.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbtelas/impressora/QHAcessoECF.h"

void LogicaProgramacaoAliquotas::Abre() {
    m_aberto = m_acesso.InicializaAcesso(false, true);
    CarregarAliquotasECF();
    CarregarAliquotasBase();
}

void LogicaProgramacaoAliquotas::CarregarAliquotasBase() {
    m_base = m_acesso.GetDadosEmissorECF()->GetListaAliquota();
}

void LogicaProgramacaoAliquotas::CarregarAliquotasECF() {
    if (!m_aberto) return;
    // A failed read leaves the list empty, without a message.
    if (!m_acesso.VerificaAliquotas(&m_ecf)) m_ecf.RemoveTodos();
}

void LogicaProgramacaoAliquotas::Faltantes(const T_Lista<CQHDadosEmissorECFAliquota>& base,
                                           const T_Lista<CQHDadosEmissorECFAliquota>& ecf,
                                           T_Lista<CQHDadosEmissorECFAliquota>& faltantes) {
    faltantes.RemoveTodos();
    for (int i = 0; i < base.GetQuantidade(); ++i) {
        const CQHDadosEmissorECFAliquota& b = base.GetRef(i);
        bool existe = false;
        for (int j = 0; j < ecf.GetQuantidade() && !existe; ++j) {
            const CQHDadosEmissorECFAliquota& e = ecf.GetRef(j);
            // The value is compared as its scaled integer, so 180001 and 180000 are different
            // rates. The code is ignored: "01" in the base matches "T01" in the printer.
            existe = e.GetAliquota().int64 == b.GetAliquota().int64 &&
                     e.GetTipoAliquota() == b.GetTipoAliquota();
        }
        if (!existe) faltantes.Adiciona(b);
    }
}

bool LogicaProgramacaoAliquotas::Programar() {
    if (!m_aberto) return false;
    T_Lista<CQHDadosEmissorECFAliquota> faltantes;
    Faltantes(m_base, m_ecf, faltantes);
    const bool ok = m_acesso.ProgramaAliquotas(&faltantes);
    // The reload runs after a failure too, so the callback redraws current lists before the
    // warning opens.
    CarregarAliquotasBase();
    CarregarAliquotasECF();
    if (m_aoRecarregar) m_aoRecarregar();
    if (!ok) MostraMensagem(kMensagemFalha, MB_ICONWARNING);
    return ok;
}

/*
 * Gives a dialog its CQHAcessoECF, either one lent by the caller or one created and initialised
 * here from the dialog's connections and session.
 */
#include "vbtelas/menufiscal/AcessoECFDialogo.h"

#include "vbtelas/impressora/QHAcessoECF.h"

AcessoECFDialogo::AcessoECFDialogo(CQHAcessoECF* emprestado) : m_acesso(emprestado) {}

AcessoECFDialogo::~AcessoECFDialogo() = default;

long AcessoECFDialogo::Inicializa(CQHBaseParaRotinas& dialogo) {
    if (m_acesso) return 0;
    m_proprio = std::make_unique<CQHAcessoECF>();
    m_proprio->SetConexoes(dialogo.GetConexoes());
    const long r = m_proprio->Inicializa(dialogo.GetEmpresa(), dialogo.GetUsuario(),
                                         dialogo.GetNumeroSessao());
    // A negative result leaves m_acesso null, so a later call tries again with a new object.
    if (r >= 0) m_acesso = m_proprio.get();
    return r;
}

void AcessoECFDialogo::Finaliza() {
    // A lent object is not finalised here.
    if (!m_proprio) return;
    m_proprio->FinalizaAcesso();
    m_proprio->Finaliza();
}

#include "vbnucleo/arquivos/QHLimpaDepenciasBase.h"

#include "vbnucleo/arquivos/QHConfirmaTransferencia.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHPastas.h"

CQHLimpaDepenciasBase::~CQHLimpaDepenciasBase() { Finaliza(); }

long CQHLimpaDepenciasBase::OnInicializa() {
    // The folders come first: without a data folder the transfer folder
    // would be one under whatever folder the process runs in, and its files
    // would be deleted.
    m_arquivos.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    if (m_arquivos.GetDiretorioDados().empty()) {
        m_arquivos.Finaliza();
        return QH_E_SEM_DIRETORIO_DADOS;
    }
    // Staged files under a commit record are finished by the run, never dropped.
    if (CQHConfirmaTransferencia(m_arquivos.GetDiretorioTransferencia(),
                                 m_arquivos.GetDiretorioDados())
            .Pendente() ||
        !ApagaArquivosTransferencia(GetEmpresa(), false, true)) {
        m_arquivos.Finaliza();
        return QH_E_TRANSFERENCIA;
    }
    return 0;
}

long CQHLimpaDepenciasBase::OnFinaliza() {
    const bool apagou = !CQHConfirmaTransferencia(m_arquivos.GetDiretorioTransferencia(),
                                                  m_arquivos.GetDiretorioDados())
                             .Pendente() &&
                        ApagaArquivosTransferencia(GetEmpresa(), false, true);
    m_arquivos.Finaliza();
    return apagou ? 0 : QH_E_TRANSFERENCIA;
}

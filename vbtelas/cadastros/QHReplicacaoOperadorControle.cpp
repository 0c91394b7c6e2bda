/*
 * Forwards the operator-change interface to the one synchronisation controller it owns. The
 * setters touch only the record in memory, so a change takes Inicializa, LerArquivoControle, the
 * setters and then GravarArquivoReplicacao, which writes the record.
 */
#include "vbtelas/cadastros/QHReplicacaoOperadorControle.h"

#include <memory>

void CQHReplicacaoOperadorControle::Registra() {
    CQHReplicacaoOperador::SetFabrica(
        [] { return std::make_unique<CQHReplicacaoOperadorControle>(); });
}

long CQHReplicacaoOperadorControle::Inicializa(const std::string& empresa, uint32_t usuario,
                                               int32_t sessao) {
    return m_controle.Inicializa(empresa, usuario, sessao);
}

// Failures are reported as negative values, so a positive file code is combined with the file
// facility bits; zero and negative results pass unchanged.
long CQHReplicacaoOperadorControle::LerArquivoControle() {
    const long r = m_controle.LerArquivoControle();
    return r > 0 ? static_cast<long>(CQHControleSincronizacao::kFacilidadeArquivo | r) : r;
}

long CQHReplicacaoOperadorControle::GravarArquivoReplicacao() {
    return m_controle.GravarArquivoReplicacao();
}

uint32_t CQHReplicacaoOperadorControle::GetOperador() const {
    return m_controle.GetRegCtrlReplicado().PonteiroUsuario;
}

void CQHReplicacaoOperadorControle::SetOperador(uint32_t usuario) {
    m_controle.GetRegCtrlReplicado().PonteiroUsuario = usuario;
}

void CQHReplicacaoOperadorControle::SetDataHoraTroca(uint32_t data, uint32_t hora) {
    m_controle.GetRegCtrlReplicado().DataTrocaOperador = data;
    m_controle.GetRegCtrlReplicado().HoraTrocaOperador = hora;
}

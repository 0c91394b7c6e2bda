#include "vbnucleo/acesso/QHBaseParaRotinas.h"

CQHBaseParaRotinas::~CQHBaseParaRotinas() {
    Finaliza();
    RemoverConexoes();
}

CQHBufferDados* CQHBaseParaRotinas::GetConexoes() {
    if (m_conexoes == nullptr) CriarConexoes();
    return m_conexoes;
}

void CQHBaseParaRotinas::SetConexoes(CQHBufferDados* conexoes) {
    RemoverConexoes();
    m_conexoes = conexoes;
}

void CQHBaseParaRotinas::CriarConexoes() {
    RemoverConexoes();
    m_conexoesProprias = std::make_unique<CQHBufferDados>();
    m_conexoes = m_conexoesProprias.get();
    m_conexoes->Inicializa(GetDadosInicializa(), m_baseLocal);
}

void CQHBaseParaRotinas::RemoverConexoes() {
    m_conexoesProprias.reset();
    m_conexoes = nullptr;
}

long CQHBaseParaRotinas::OnFinaliza() {
    if (m_conexoesProprias) RemoverConexoes();
    return 0;
}

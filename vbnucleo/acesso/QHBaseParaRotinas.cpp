#include "vbnucleo/acesso/QHBaseParaRotinas.h"

CQHBaseParaRotinas::CQHBaseParaRotinas(const CQHBaseParaRotinas& outro)
    : CZVInicializador(outro), m_conexoes(outro.m_conexoes), m_baseLocal(outro.m_baseLocal) {}

CQHBaseParaRotinas& CQHBaseParaRotinas::operator=(const CQHBaseParaRotinas& outro) {
    if (this == &outro) return *this;
    CZVInicializador::operator=(outro);
    // Borrow before dropping: outro may borrow the connection this owns.
    CQHBufferDados* conexoes = outro.m_conexoes;
    std::unique_ptr<CQHBufferDados> antiga = std::move(m_conexoesProprias);
    m_conexoes = conexoes;
    m_baseLocal = outro.m_baseLocal;
    if (antiga.get() == conexoes) m_conexoesProprias = std::move(antiga);
    return *this;
}

CQHBaseParaRotinas::~CQHBaseParaRotinas() {
    Finaliza();
    RemoverConexoes();
}

CQHBufferDados* CQHBaseParaRotinas::GetConexoes() {
    if (m_conexoes == nullptr) CriarConexoes();
    return m_conexoes;
}

void CQHBaseParaRotinas::SetConexoes(CQHBufferDados* conexoes) {
    // Handed its own connection back: dropping it first would leave the
    // object on a deleted one, so it keeps it, and keeps owning it.
    if (conexoes != nullptr && conexoes == m_conexoesProprias.get()) return;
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

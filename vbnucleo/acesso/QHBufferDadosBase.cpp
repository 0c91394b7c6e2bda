/*
 * Runs the idle clock that decides when the derived class's caches are emptied through
 * LimparBuffer.
 */
#include "vbnucleo/acesso/QHBufferDadosBase.h"

#include "plataforma/Relogio.h"

void CQHBufferDadosBase::SetRefresh(bool refresh) {
    m_refresh = refresh;
    m_ultimoUso = refresh ? Relogio::Atual().Ticks() : 0;
}

void CQHBufferDadosBase::SetMinutosInatividade(uint32_t minutos) {
    m_limiteInatividade = minutos * 60000u;
}

void CQHBufferDadosBase::Refresh() {
    if (!m_refresh) return;
    const uint32_t agora = Relogio::Atual().Ticks();
    // With the default limit, a gap of 60000 ticks keeps the caches and one of 60001 empties them.
    if (static_cast<uint32_t>(agora - m_ultimoUso) > m_limiteInatividade) LimparBuffer();
    m_ultimoUso = agora;
}

long CQHBufferDadosBase::OnInicializa() {
    LimparBuffer();
    return 0;
}

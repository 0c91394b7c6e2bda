/*
 * Holds the function that answers OutrasEsperam, one per thread; nested CCessao objects put the
 * previous one back as they end.
 */
#include "vbnucleo/acesso/CessaoLote.h"

namespace cessao_lote {

namespace {

thread_local CCessao::Funcao t_funcao = nullptr;

}  // namespace

bool OutrasEsperam() { return t_funcao != nullptr && t_funcao(); }

CCessao::CCessao(Funcao funcao) : m_anterior(t_funcao) { t_funcao = funcao; }

CCessao::~CCessao() { t_funcao = m_anterior; }

}  // namespace cessao_lote

#include "vbnucleo/acesso/CessaoLote.h"

namespace cessao_lote {

namespace {

thread_local CCessao::Funcao t_funcao = nullptr;
thread_local void* t_dono = nullptr;

}  // namespace

bool EntreCupons() { return t_funcao != nullptr && t_funcao(t_dono); }

CCessao::CCessao(Funcao funcao, void* dono) : m_funcaoAnterior(t_funcao), m_donoAnterior(t_dono) {
    t_funcao = funcao;
    t_dono = dono;
}

CCessao::~CCessao() {
    t_funcao = m_funcaoAnterior;
    t_dono = m_donoAnterior;
}

}  // namespace cessao_lote

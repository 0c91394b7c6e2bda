/*
 * Keeps one current back end per thread; CChamadaAtual restores the previous one when it ends, so
 * nested calls unwind in order.
 */
#include "vbnucleo/canal/QHAcessoEncaminhado.h"

namespace {
thread_local CQHAcessoBase* t_chamadaAtual = nullptr;
}

CQHAcessoEncaminhado::~CQHAcessoEncaminhado() {
    if (EstaInicializado()) Finaliza();
}

CQHAcessoBase* CQHAcessoEncaminhado::DaChamadaAtual() { return t_chamadaAtual; }

CQHAcessoEncaminhado::CChamadaAtual::CChamadaAtual(CQHAcessoBase* backEnd)
    : m_anterior(t_chamadaAtual) {
    t_chamadaAtual = backEnd;
}

CQHAcessoEncaminhado::CChamadaAtual::~CChamadaAtual() { t_chamadaAtual = m_anterior; }

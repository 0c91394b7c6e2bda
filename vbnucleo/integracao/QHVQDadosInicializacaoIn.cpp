#include "vbnucleo/integracao/QHVQDadosInicializacaoIn.h"

#include <cstring>

#include "vbnucleo/integracao/ListasVelmo.h"

CQHVQDadosInicializacaoIn::~CQHVQDadosInicializacaoIn() = default;

void CQHVQDadosInicializacaoIn::CopiarPara(Dados* destino) const {
    // The record copy holds no pointer, so until filled below every carried
    // block of the destination is null and LiberaCopia may run on it.
    std::memcpy(static_cast<void*>(destino), &m_dados, sizeof(Dados));
    try {
        VQ_LISTA_PARA(destino, Controle, QuantidadeControle, ListaControle);
    } catch (...) {
        LiberaCopia(*destino);
        throw;
    }
}

void CQHVQDadosInicializacaoIn::CopiarDe(const Dados* origem) {
    if (origem == nullptr) {
        Limpar();
        return;
    }
    // Taken aside: origem may be this object's own record copy.
    const Dados recebido = *origem;
    CQHVQDadosReg::CopiarDe(&recebido);
    VQ_LISTA_ZERA(QuantidadeControle, ListaControle);
    VQ_LISTA_DE(&recebido, Controle, QuantidadeControle, ListaControle);
}

void CQHVQDadosInicializacaoIn::LiberaCopia(Dados& copia) {
    VQ_LISTA_LIBERA(copia, QuantidadeControle, ListaControle);
}

void CQHVQDadosInicializacaoIn::OnLimpar() {
    CQHVQDadosReg::OnLimpar();
    m_listaControle.RemoveTodos();
}

void CQHVQDadosInicializacaoIn::OnCopiar(const TZVBaseParaDados* origem) {
    auto* outro = dynamic_cast<const CQHVQDadosInicializacaoIn*>(origem);
    if (outro == nullptr || outro == this) return;
    CQHVQDadosReg::OnCopiar(outro);
    m_listaControle = outro->m_listaControle;
}

bool CQHVQDadosInicializacaoIn::OnIgual(const CQHVQDadosReg* outro) const {
    auto* registro = dynamic_cast<const CQHVQDadosInicializacaoIn*>(outro);
    return registro != nullptr && CQHVQDadosReg::OnIgual(registro) &&
           T_Lista<unsigned short>::Igual(&m_listaControle, &registro->m_listaControle);
}

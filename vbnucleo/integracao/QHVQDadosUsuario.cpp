#include "vbnucleo/integracao/QHVQDadosUsuario.h"

#include <cstring>

#include "vbnucleo/integracao/ListasVelmo.h"

CQHVQDadosUsuario::~CQHVQDadosUsuario() = default;

void CQHVQDadosUsuario::CopiarPara(Dados* destino) const {
    // The record copy holds no pointer, so until filled below every carried
    // block of the destination is null and LiberaCopia may run on it.
    std::memcpy(static_cast<void*>(destino), &m_dados, sizeof(Dados));
    try {
        VQ_LISTA_PARA(destino, FilialAtiva, QuantidadeFilialAtiva, ListaFilialAtiva);
    } catch (...) {
        LiberaCopia(*destino);
        throw;
    }
}

void CQHVQDadosUsuario::CopiarDe(const Dados* origem) {
    if (origem == nullptr) {
        Limpar();
        return;
    }
    // Taken aside: origem may be this object's own record copy.
    const Dados recebido = *origem;
    CQHVQDadosReg::CopiarDe(&recebido);
    VQ_LISTA_ZERA(QuantidadeFilialAtiva, ListaFilialAtiva);
    VQ_LISTA_DE(&recebido, FilialAtiva, QuantidadeFilialAtiva, ListaFilialAtiva);
}

void CQHVQDadosUsuario::LiberaCopia(Dados& copia) {
    VQ_LISTA_LIBERA(copia, QuantidadeFilialAtiva, ListaFilialAtiva);
}

void CQHVQDadosUsuario::OnLimpar() {
    CQHVQDadosReg::OnLimpar();
    m_listaFilialAtiva.RemoveTodos();
}

void CQHVQDadosUsuario::OnCopiar(const TZVBaseParaDados* origem) {
    auto* outro = dynamic_cast<const CQHVQDadosUsuario*>(origem);
    if (outro == nullptr || outro == this) return;
    CQHVQDadosReg::OnCopiar(outro);
    m_listaFilialAtiva = outro->m_listaFilialAtiva;
}

bool CQHVQDadosUsuario::OnIgual(const CQHVQDadosReg* outro) const {
    auto* registro = dynamic_cast<const CQHVQDadosUsuario*>(outro);
    return registro != nullptr && CQHVQDadosReg::OnIgual(registro) &&
           T_Lista<CQHVQDadosUsuarioFilial>::Igual(&m_listaFilialAtiva,
                                                   &registro->m_listaFilialAtiva);
}

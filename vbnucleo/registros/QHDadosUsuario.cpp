/*
 * Moves a user and the list of branches between an object and a flat struct, and wipes the
 * password on request. Branches live in m_listaFilialAtiva, while the struct's count and pointer
 * serve flattened copies, which LiberaCopia releases.
 */
#include "vbnucleo/registros/QHDadosUsuario.h"

#include <cstring>

CQHDadosUsuario::~CQHDadosUsuario() { m_listaFilialAtiva.RemoveTodos(); }

void CQHDadosUsuario::LimparSenha() { LimparSenha(m_dados); }

// sizeof covers the whole array, so bytes behind the terminator are cleared as well.
void CQHDadosUsuario::LimparSenha(Dados& copia) { std::memset(copia.Senha, 0, sizeof copia.Senha); }

void CQHDadosUsuario::CopiarPara(Dados* destino) const {
    // The base copy takes the whole struct, Senha included, so wiping it stays a separate step for
    // the caller.
    CQHDadosReg::CopiarPara(destino);
    VB_LISTA_PARA(destino, FilialAtiva, QuantidadeFilialAtiva, ListaFilialAtiva);
}

void CQHDadosUsuario::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // Drops the caller's count and pointer before the branches are read from origem itself.
    VB_LISTA_ZERA(QuantidadeFilialAtiva, ListaFilialAtiva);
    if (origem != nullptr)
        VB_LISTA_DE(origem, FilialAtiva, QuantidadeFilialAtiva, ListaFilialAtiva);
}

void CQHDadosUsuario::LiberaCopia(Dados& copia) {
    VB_LISTA_LIBERA(copia, CQHDadosUsuarioFilial, QuantidadeFilialAtiva, ListaFilialAtiva);
}

void CQHDadosUsuario::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_listaFilialAtiva.RemoveTodos();
}

void CQHDadosUsuario::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosUsuario*>(origem);
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_listaFilialAtiva = outro->m_listaFilialAtiva;
}

bool CQHDadosUsuario::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosUsuario*>(outro);
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           T_Lista<CQHDadosUsuarioFilial>::Igual(&m_listaFilialAtiva,
                                                 &registro->m_listaFilialAtiva);
}

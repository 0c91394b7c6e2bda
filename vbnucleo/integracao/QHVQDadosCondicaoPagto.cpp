#include "vbnucleo/integracao/QHVQDadosCondicaoPagto.h"

#include <cstring>

#include "vbnucleo/integracao/ListasVelmo.h"

CQHVQDadosCondicaoPagto::~CQHVQDadosCondicaoPagto() = default;

void CQHVQDadosCondicaoPagto::CopiarPara(Dados* destino) const {
    // The record copy holds no pointer, so until filled below every carried
    // block of the destination is null and LiberaCopia may run on it.
    std::memcpy(static_cast<void*>(destino), &m_dados, sizeof(Dados));
    try {
        VQ_LISTA_PARA(destino, Parcela, QuantidadeParcela, ListaParcela);
    } catch (...) {
        LiberaCopia(*destino);
        throw;
    }
}

void CQHVQDadosCondicaoPagto::CopiarDe(const Dados* origem) {
    if (origem == nullptr) {
        Limpar();
        return;
    }
    // Taken aside: origem may be this object's own record copy.
    const Dados recebido = *origem;
    CQHVQDadosReg::CopiarDe(&recebido);
    VQ_LISTA_ZERA(QuantidadeParcela, ListaParcela);
    VQ_LISTA_DE(&recebido, Parcela, QuantidadeParcela, ListaParcela);
}

void CQHVQDadosCondicaoPagto::LiberaCopia(Dados& copia) {
    VQ_LISTA_LIBERA(copia, QuantidadeParcela, ListaParcela);
}

void CQHVQDadosCondicaoPagto::OnLimpar() {
    CQHVQDadosReg::OnLimpar();
    m_listaParcela.RemoveTodos();
}

void CQHVQDadosCondicaoPagto::OnCopiar(const TZVBaseParaDados* origem) {
    auto* outro = dynamic_cast<const CQHVQDadosCondicaoPagto*>(origem);
    if (outro == nullptr || outro == this) return;
    CQHVQDadosReg::OnCopiar(outro);
    m_listaParcela = outro->m_listaParcela;
}

bool CQHVQDadosCondicaoPagto::OnIgual(const CQHVQDadosReg* outro) const {
    auto* registro = dynamic_cast<const CQHVQDadosCondicaoPagto*>(outro);
    return registro != nullptr && CQHVQDadosReg::OnIgual(registro) &&
           T_Lista<CQHVQDadosCondicaoPagtoParcela>::Igual(&m_listaParcela,
                                                          &registro->m_listaParcela);
}

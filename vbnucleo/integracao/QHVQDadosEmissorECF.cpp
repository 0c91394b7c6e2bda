#include "vbnucleo/integracao/QHVQDadosEmissorECF.h"

#include <cstring>

#include "vbnucleo/integracao/ListasVelmo.h"

CQHVQDadosEmissorECF::~CQHVQDadosEmissorECF() = default;

void CQHVQDadosEmissorECF::CopiarPara(Dados* destino) const {
    // The record copy holds no pointer, so until filled below every carried
    // block of the destination is null and LiberaCopia may run on it.
    std::memcpy(static_cast<void*>(destino), &m_dados, sizeof(Dados));
    try {
        VQ_LISTA_PARA(destino, Aliquota, QuantAliquotas, ListaAliquota);
    } catch (...) {
        LiberaCopia(*destino);
        throw;
    }
}

void CQHVQDadosEmissorECF::CopiarDe(const Dados* origem) {
    if (origem == nullptr) {
        Limpar();
        return;
    }
    // Taken aside: origem may be this object's own record copy.
    const Dados recebido = *origem;
    CQHVQDadosReg::CopiarDe(&recebido);
    VQ_LISTA_ZERA(QuantAliquotas, ListaAliquota);
    VQ_LISTA_DE(&recebido, Aliquota, QuantAliquotas, ListaAliquota);
}

void CQHVQDadosEmissorECF::LiberaCopia(Dados& copia) {
    VQ_LISTA_LIBERA(copia, QuantAliquotas, ListaAliquota);
}

void CQHVQDadosEmissorECF::OnLimpar() {
    CQHVQDadosReg::OnLimpar();
    m_listaAliquota.RemoveTodos();
}

void CQHVQDadosEmissorECF::OnCopiar(const TZVBaseParaDados* origem) {
    auto* outro = dynamic_cast<const CQHVQDadosEmissorECF*>(origem);
    if (outro == nullptr || outro == this) return;
    CQHVQDadosReg::OnCopiar(outro);
    m_listaAliquota = outro->m_listaAliquota;
}

bool CQHVQDadosEmissorECF::OnIgual(const CQHVQDadosReg* outro) const {
    auto* registro = dynamic_cast<const CQHVQDadosEmissorECF*>(outro);
    return registro != nullptr && CQHVQDadosReg::OnIgual(registro) &&
           T_Lista<CQHVQDadosEmissorECFAliquota>::Igual(&m_listaAliquota,
                                                        &registro->m_listaAliquota);
}

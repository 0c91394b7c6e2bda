/*
 * Moves the session data between this object and the plain record, which carries a nested record
 * by value and an array of control codes by pointer. The nested part travels with the record copy,
 * while the codes live in m_listaControle and become an array only in CopiarPara. These codes are
 * single bytes, unlike the 16-bit ones of CQHVQDadosInicializacaoIn.
 */
#include "vbnucleo/integracao/QHVQDadosInicializacaoOut.h"

#include <cstring>

#include "vbnucleo/integracao/ListasVelmo.h"

CQHVQDadosInicializacaoOut::~CQHVQDadosInicializacaoOut() = default;

// Returns a separate object built from the bytes of the nested record. Changing it leaves this
// object as it was until it is passed to SetTiposRevevuvo.
CQHVQDadosTiposRevevuvo CQHVQDadosInicializacaoOut::GetTiposRevevuvo() const {
    const auto registro =
        leiaute::Le<REG_VQQH_TIPOS_REVEVUVO_V01>(m_dados, offsetof(Dados, TiposRevevuvo));
    CQHVQDadosTiposRevevuvo tipos;
    tipos.CopiarDe(&registro);
    return tipos;
}

void CQHVQDadosInicializacaoOut::SetTiposRevevuvo(CQHVQDadosTiposRevevuvo tipos) {
    leiaute::Grava(m_dados, offsetof(Dados, TiposRevevuvo), tipos.GetDados());
}

void CQHVQDadosInicializacaoOut::CopiarPara(Dados* destino) const {
    // The record copy holds no pointer, so until filled below every carried
    // block of the destination is null and LiberaCopia may run on it.
    std::memcpy(static_cast<void*>(destino), &m_dados, sizeof(Dados));
    try {
        VQ_LISTA_PARA(destino, Controle, QuantidadeControle, ListaControle);
    } catch (...) {
        // The caller gets an exception instead of a filled record, so whatever was already
        // allocated is freed here.
        LiberaCopia(*destino);
        throw;
    }
}

void CQHVQDadosInicializacaoOut::CopiarDe(const Dados* origem) {
    if (origem == nullptr) {
        Limpar();
        return;
    }
    // Taken aside: origem may be this object's own record copy.
    const Dados recebido = *origem;
    // The base name is needed: this CopiarDe hides the base's, and a plain call would recurse
    // without end.
    CQHVQDadosReg::CopiarDe(&recebido);
    // Count and pointer are cleared in this object's record before the list is rebuilt from
    // recebido, which still has the sender's values.
    VQ_LISTA_ZERA(QuantidadeControle, ListaControle);
    VQ_LISTA_DE(&recebido, Controle, QuantidadeControle, ListaControle);
}

void CQHVQDadosInicializacaoOut::LiberaCopia(Dados& copia) {
    VQ_LISTA_LIBERA(copia, QuantidadeControle, ListaControle);
}

void CQHVQDadosInicializacaoOut::OnLimpar() {
    CQHVQDadosReg::OnLimpar();
    m_listaControle.RemoveTodos();
}

void CQHVQDadosInicializacaoOut::OnCopiar(const TZVBaseParaDados* origem) {
    auto* outro = dynamic_cast<const CQHVQDadosInicializacaoOut*>(origem);
    // Another type, null or the object itself leaves everything unchanged.
    if (outro == nullptr || outro == this) return;
    CQHVQDadosReg::OnCopiar(outro);
    m_listaControle = outro->m_listaControle;
}

bool CQHVQDadosInicializacaoOut::OnIgual(const CQHVQDadosReg* outro) const {
    auto* registro = dynamic_cast<const CQHVQDadosInicializacaoOut*>(outro);
    // The list is compared on its own because the codes are not in the record: equal fields with
    // different codes are still unequal.
    return registro != nullptr && CQHVQDadosReg::OnIgual(registro) &&
           T_Lista<unsigned char>::Igual(&m_listaControle, &registro->m_listaControle);
}

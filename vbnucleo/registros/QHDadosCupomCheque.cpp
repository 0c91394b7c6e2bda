/*
 * Moves a record with three texts between its object form, where each text is a std::string
 * member, and a flattened struct, where each is a length and an array. CopiarPara builds the
 * flattened form, CopiarDe reads one back and LiberaCopia frees it. The remaining overrides extend
 * clearing, copying and comparing to the strings, which lie outside the base class's struct.
 */
#include "vbnucleo/registros/QHDadosCupomCheque.h"

CQHDadosCupomCheque::~CQHDadosCupomCheque() = default;

void CQHDadosCupomCheque::CopiarPara(Dados* destino) const {
    // The record's own counts and pointers are 0, so every carried member of
    // the destination is empty until filled below.
    CQHDadosReg::CopiarPara(destino);
    try {
        VB_TEXTO_PARA(destino, m_textoMensagem, TamanhoMensagem, Mensagem);
        VB_TEXTO_PARA(destino, m_textoNomeTitular, TamanhoNomeTitular, NomeTitular);
        VB_TEXTO_PARA(destino, m_textoNomeFavorecido, TamanhoNomeFavorecido, NomeFavorecido);
    } catch (...) {
        // If NomeFavorecido fails, Mensagem and NomeTitular may already have arrays; members not
        // yet reached are still empty from the base copy.
        LiberaCopia(*destino);
        throw;
    }
}

void CQHDadosCupomCheque::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // Keeps the record's own lengths and pointers at 0, which CopiarPara relies on; the arrays of
    // origem stay with their owner.
    VB_TEXTO_ZERA(TamanhoMensagem, Mensagem);
    VB_TEXTO_ZERA(TamanhoNomeTitular, NomeTitular);
    VB_TEXTO_ZERA(TamanhoNomeFavorecido, NomeFavorecido);
    if (origem == nullptr) return;
    VB_TEXTO_DE(origem, m_textoMensagem, Mensagem);
    VB_TEXTO_DE(origem, m_textoNomeTitular, NomeTitular);
    VB_TEXTO_DE(origem, m_textoNomeFavorecido, NomeFavorecido);
}

void CQHDadosCupomCheque::LiberaCopia(Dados& copia) {
    VB_TEXTO_LIBERA(copia, TamanhoMensagem, Mensagem);
    VB_TEXTO_LIBERA(copia, TamanhoNomeTitular, NomeTitular);
    VB_TEXTO_LIBERA(copia, TamanhoNomeFavorecido, NomeFavorecido);
}

void CQHDadosCupomCheque::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_textoMensagem.clear();
    m_textoNomeTitular.clear();
    m_textoNomeFavorecido.clear();
}

void CQHDadosCupomCheque::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosCupomCheque*>(origem);
    // A null source, another record type or the record itself leaves everything unchanged.
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_textoMensagem = outro->m_textoMensagem;
    m_textoNomeTitular = outro->m_textoNomeTitular;
    m_textoNomeFavorecido = outro->m_textoNomeFavorecido;
}

bool CQHDadosCupomCheque::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosCupomCheque*>(outro);
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           m_textoMensagem == registro->m_textoMensagem &&
           m_textoNomeTitular == registro->m_textoNomeTitular &&
           m_textoNomeFavorecido == registro->m_textoNomeFavorecido;
}

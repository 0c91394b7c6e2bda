/*
 * Carries a message and its free-length text between an object and a flat struct. The text lives
 * in m_mensagem; the length and pointer are filled only in a copy made by CopiarPara, which
 * LiberaCopia later releases.
 */
#include "vbnucleo/registros/QHDadosTipoMensagem.h"

#include "vbnucleo/registros/LeiauteTexto.h"

CQHDadosTipoMensagem::~CQHDadosTipoMensagem() = default;

void CQHDadosTipoMensagem::CopiarPara(Dados* destino) const {
    CQHDadosReg::CopiarPara(destino);
    VB_TEXTO_PARA(destino, m_mensagem, TamanhoMensagem, Mensagem);
}

void CQHDadosTipoMensagem::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    // Must run after the base copy and before the null return, so that the record never keeps the
    // caller's length or pointer.
    VB_TEXTO_ZERA(TamanhoMensagem, Mensagem);
    if (origem == nullptr) return;
    VB_TEXTO_DE(origem, m_mensagem, Mensagem);
}

void CQHDadosTipoMensagem::LiberaCopia(Dados& copia) {
    VB_TEXTO_LIBERA(copia, TamanhoMensagem, Mensagem);
}

void CQHDadosTipoMensagem::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_mensagem.clear();
}

void CQHDadosTipoMensagem::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosTipoMensagem*>(origem);
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_mensagem = outro->m_mensagem;
}

bool CQHDadosTipoMensagem::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosTipoMensagem*>(outro);
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           m_mensagem == registro->m_mensagem;
}

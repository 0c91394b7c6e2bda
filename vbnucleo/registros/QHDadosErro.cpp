/*
 * Holds the outcome of a call as a fixed record plus a message kept in m_mensagem. The kind
 * setters overwrite their own fields and let the rest stand, so values of an earlier outcome
 * remain until Limpar. A flattened copy carries the text in its own buffer, and LeEntrada turns
 * received bytes into the same struct form before passing it to CopiarDe.
 */
#include "vbnucleo/registros/QHDadosErro.h"

#include <string_view>

#include "vbnucleo/registros/LeiauteTexto.h"
#include "vbnucleo/registros/LeitorEntrada.h"

CQHDadosErro::~CQHDadosErro() = default;

void CQHDadosErro::SetAviso(uint32_t codigoErro, uint16_t campoErro) {
    SetCodigoErro(codigoErro);
    SetCampoErro(campoErro);
    SetTipoErro(kAviso);
}

void CQHDadosErro::SetQuestionamento(uint32_t codigoErro, uint16_t campoErro) {
    SetCodigoErro(codigoErro);
    SetCampoErro(campoErro);
    SetTipoErro(kQuestionamento);
}

void CQHDadosErro::SetErro(int32_t hr, uint32_t codigoServidor) {
    SetHr(hr);
    SetCodigoServidor(codigoServidor);
    SetTipoErro(kErro);
}

void CQHDadosErro::SetAvisoPersonalizado(const std::string& mensagem, uint16_t campoErro) {
    m_mensagem = mensagem;
    SetCampoErro(campoErro);
    SetTipoErro(kAvisoPersonalizado);
}

void CQHDadosErro::CopiarPara(Dados* destino) const {
    CQHDadosReg::CopiarPara(destino);
    // Cut, not refused: the error must still reach the caller.
    VB_TEXTO_PARA(destino, std::string_view(m_mensagem).substr(0, kMaxMensagem), TamanhoMensagem,
                  Mensagem);
}

void CQHDadosErro::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    VB_TEXTO_ZERA(TamanhoMensagem, Mensagem);
    if (origem == nullptr) return;
    VB_TEXTO_DE(origem, m_mensagem, Mensagem);
}

void CQHDadosErro::LiberaCopia(Dados& copia) { VB_TEXTO_LIBERA(copia, TamanhoMensagem, Mensagem); }

bool CQHDadosErro::LeEntrada(CLeitorEntrada& leitor) {
    int32_t hr = 0;
    uint32_t codigoErro = 0, codigoServidor = 0;
    uint16_t campoErro = 0, tamanho = 0;
    uint8_t tipoErro = 0;
    // Everything is gathered in locals first, so the early return below cannot leave this record
    // half written.
    Dados lido{};
    leitor.LeInteiro(hr);
    leitor.LeInteiro(codigoErro);
    leitor.LeInteiro(codigoServidor);
    leitor.LeInteiro(campoErro);
    leitor.LeInteiro(tamanho);
    leitor.LeInteiro(tipoErro);
    // These 15 bytes complete the fixed part: 4 + 4 + 4 + 2 + 2 + 1 + 15 = 32.
    leitor.LeBytes(lido.Reservado17, sizeof lido.Reservado17);
    std::string texto;
    // The reads above go untested because a failure sticks in the reader: a 20-byte frame fails at
    // the reserved bytes, and this call then returns false even for length 0.
    if (!leitor.LeTextoLivre(tamanho, texto)) return false;
    lido.Hr = hr;
    lido.CodigoErro = codigoErro;
    lido.CodigoServidor = codigoServidor;
    lido.CampoErro = campoErro;
    lido.TamanhoMensagem = tamanho;
    lido.TipoErro = tipoErro;
    // Only borrowed: texto outlives the CopiarDe call, which takes its own copy of the characters.
    lido.Mensagem = tamanho == 0 ? nullptr : texto.data();
    CopiarDe(&lido);
    return true;
}

void CQHDadosErro::OnLimpar() {
    CQHDadosReg::OnLimpar();
    m_mensagem.clear();
}

void CQHDadosErro::OnCopiar(const CQHDadosRegBase* origem) {
    auto* outro = dynamic_cast<const CQHDadosErro*>(origem);
    if (outro == nullptr || outro == this) return;
    CQHDadosReg::OnCopiar(outro);
    m_mensagem = outro->m_mensagem;
}

bool CQHDadosErro::OnIgual(const CQHDadosRegBase* outro) const {
    auto* registro = dynamic_cast<const CQHDadosErro*>(outro);
    return registro != nullptr && CQHDadosReg::OnIgual(registro) &&
           m_mensagem == registro->m_mensagem;
}

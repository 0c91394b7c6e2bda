#include "vbnucleo/registros/QHDadosErro.h"

#include <cstring>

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
    uint16_t tamanho = 0;
    char* texto = nullptr;
    if (!m_mensagem.empty()) {
        const std::size_t n = m_mensagem.size() < kMaxMensagem ? m_mensagem.size() : kMaxMensagem;
        tamanho = static_cast<uint16_t>(n + 1);
        texto = new char[tamanho]();
        std::memcpy(texto, m_mensagem.data(), n);
    }
    leiaute::Grava(*destino, offsetof(Dados, TamanhoMensagem), tamanho);
    leiaute::Grava(*destino, offsetof(Dados, Mensagem), texto);
}

void CQHDadosErro::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    leiaute::Grava(m_dados, offsetof(Dados, TamanhoMensagem), uint16_t{0});
    leiaute::Grava(m_dados, offsetof(Dados, Mensagem), static_cast<char*>(nullptr));
    if (origem == nullptr) return;
    if (const char* texto = leiaute::Le<char*>(*origem, offsetof(Dados, Mensagem))) {
        m_mensagem = texto;
    }
}

void CQHDadosErro::LiberaCopia(Dados& copia) {
    delete[] leiaute::Le<char*>(copia, offsetof(Dados, Mensagem));
    leiaute::Grava(copia, offsetof(Dados, TamanhoMensagem), uint16_t{0});
    leiaute::Grava(copia, offsetof(Dados, Mensagem), static_cast<char*>(nullptr));
}

bool CQHDadosErro::LeEntrada(CLeitorEntrada& leitor) {
    int32_t hr = 0;
    uint32_t codigoErro = 0, codigoServidor = 0;
    uint16_t campoErro = 0, tamanho = 0;
    uint8_t tipoErro = 0;
    Dados lido{};
    leitor.LeInteiro(hr);
    leitor.LeInteiro(codigoErro);
    leitor.LeInteiro(codigoServidor);
    leitor.LeInteiro(campoErro);
    leitor.LeInteiro(tamanho);
    leitor.LeInteiro(tipoErro);
    leitor.LeBytes(lido.Reservado17, sizeof lido.Reservado17);
    std::string texto;
    if (!leitor.LeTextoLivre(tamanho, texto)) return false;
    lido.Hr = hr;
    lido.CodigoErro = codigoErro;
    lido.CodigoServidor = codigoServidor;
    lido.CampoErro = campoErro;
    lido.TamanhoMensagem = tamanho;
    lido.TipoErro = tipoErro;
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

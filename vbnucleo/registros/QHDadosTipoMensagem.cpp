#include "vbnucleo/registros/QHDadosTipoMensagem.h"

#include <cstring>
#include <limits>
#include <stdexcept>

CQHDadosTipoMensagem::~CQHDadosTipoMensagem() = default;

void CQHDadosTipoMensagem::CopiarPara(Dados* destino) const {
    CQHDadosReg::CopiarPara(destino);
    uint32_t tamanho = 0;
    char* texto = nullptr;
    if (!m_mensagem.empty()) {
        // A text the 32-bit length cannot count is a broken precondition.
        if (m_mensagem.size() >= std::numeric_limits<uint32_t>::max()) {
            throw std::length_error("check message longer than its length field");
        }
        tamanho = static_cast<uint32_t>(m_mensagem.size() + 1);
        texto = new char[tamanho]();
        std::memcpy(texto, m_mensagem.data(), m_mensagem.size());
    }
    leiaute::Grava(*destino, offsetof(Dados, TamanhoMensagem), tamanho);
    leiaute::Grava(*destino, offsetof(Dados, Mensagem), texto);
}

void CQHDadosTipoMensagem::CopiarDe(const Dados* origem) {
    CQHDadosReg::CopiarDe(origem);
    leiaute::Grava(m_dados, offsetof(Dados, TamanhoMensagem), uint32_t{0});
    leiaute::Grava(m_dados, offsetof(Dados, Mensagem), static_cast<char*>(nullptr));
    if (origem == nullptr) return;
    if (const char* texto = leiaute::Le<char*>(*origem, offsetof(Dados, Mensagem))) {
        m_mensagem = texto;
    }
}

void CQHDadosTipoMensagem::LiberaCopia(Dados& copia) {
    delete[] leiaute::Le<char*>(copia, offsetof(Dados, Mensagem));
    leiaute::Grava(copia, offsetof(Dados, TamanhoMensagem), uint32_t{0});
    leiaute::Grava(copia, offsetof(Dados, Mensagem), static_cast<char*>(nullptr));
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

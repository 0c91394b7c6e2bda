#pragma once
// One message of the data-file integrity check: its kind and a free-length
// text that travels beside the struct in a flattened copy.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_TIPO_MENSAGEMPS {
    uint32_t TamanhoMensagem;  // flattened copy: text length + 1, 0 no text
    uint8_t Reservado4[12];
    char* Mensagem;        // flattened copy: the zero-terminated text, or null
    uint8_t TipoMensagem;  // 0 error, 1 warning, 2 information, 3 header line
    uint8_t Reservado25[23];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_TIPO_MENSAGEMPS, 48);
VB_OFFSET(_REG_QH_TIPO_MENSAGEMPS, TamanhoMensagem, 0);
VB_OFFSET(_REG_QH_TIPO_MENSAGEMPS, Mensagem, 16);
VB_OFFSET(_REG_QH_TIPO_MENSAGEMPS, TipoMensagem, 24);

class CQHDadosTipoMensagem : public CQHDadosReg<_REG_QH_TIPO_MENSAGEMPS> {
public:
    // Kinds of TipoMensagem.
    static constexpr uint8_t kErro = 0;
    static constexpr uint8_t kAviso = 1;
    static constexpr uint8_t kInformacao = 2;
    static constexpr uint8_t kCabecalho = 3;

    // The implicit copy constructor and assignment copy the struct and the text.
    ~CQHDadosTipoMensagem() override;

    VB_CAMPO(uint8_t, TipoMensagem);

    std::string GetMensagem() const { return m_mensagem; }
    // Kept whole, with no limit of length.
    void SetMensagem(const std::string& mensagem) { m_mensagem = mensagem; }

    // Writes the struct and, for a non-empty text, a new[] zero-terminated array
    // with its length + 1; the receiver frees it (LiberaCopia).
    void CopiarPara(Dados* destino) const override;
    // Rebuilds from a struct whose text array, if any, is zero-terminated; the
    // incoming length is not used.
    void CopiarDe(const Dados* origem) override;
    static void LiberaCopia(Dados& copia);

protected:
    void OnLimpar() override;
    void OnCopiar(const CQHDadosRegBase* origem) override;
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    std::string m_mensagem;
};

#pragma once
// The outcome of a data call: status, message number, server code, field, kind
// and a message text. The text travels in a flattened copy as a length (with
// its zero byte) and a buffer made with new[], owned by the receiver.

#include <cstddef>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

class CLeitorEntrada;

#pragma pack(push, 1)
struct _REG_QH_RETORNO_ERROPS {
    int32_t Hr;                // 0 success, negative a failure status
    uint32_t CodigoErro;       // number of the user message
    uint32_t CodigoServidor;   // server object that answered, 0 none
    uint16_t CampoErro;        // input field the message refers to, 0 none
    uint16_t TamanhoMensagem;  // flattened copy: text length + 1, 0 no text
    uint8_t TipoErro;          // 0 warning, 1 question, 2 error, 3 warning with own text
    uint8_t Reservado17[15];
    char* Mensagem;  // flattened copy: the zero-terminated text, or null
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_RETORNO_ERROPS, 40);
VB_OFFSET(_REG_QH_RETORNO_ERROPS, Hr, 0);
VB_OFFSET(_REG_QH_RETORNO_ERROPS, CodigoErro, 4);
VB_OFFSET(_REG_QH_RETORNO_ERROPS, CodigoServidor, 8);
VB_OFFSET(_REG_QH_RETORNO_ERROPS, CampoErro, 12);
VB_OFFSET(_REG_QH_RETORNO_ERROPS, TamanhoMensagem, 14);
VB_OFFSET(_REG_QH_RETORNO_ERROPS, TipoErro, 16);
VB_OFFSET(_REG_QH_RETORNO_ERROPS, Mensagem, 32);

class CQHDadosErro : public CQHDadosReg<_REG_QH_RETORNO_ERROPS> {
public:
    // Kinds of TipoErro.
    static constexpr uint8_t kAviso = 0;
    static constexpr uint8_t kQuestionamento = 1;
    static constexpr uint8_t kErro = 2;
    static constexpr uint8_t kAvisoPersonalizado = 3;
    // Longest text a 16-bit length (text plus its zero byte) can carry.
    static constexpr std::size_t kMaxMensagem = 65534;

    ~CQHDadosErro() override;

    // Each writes only the fields it names.
    void SetAviso(uint32_t codigoErro, uint16_t campoErro);
    void SetQuestionamento(uint32_t codigoErro, uint16_t campoErro);
    void SetErro(int32_t hr, uint32_t codigoServidor);
    void SetAvisoPersonalizado(const std::string& mensagem, uint16_t campoErro);

    VB_CAMPO(int32_t, Hr);
    VB_CAMPO(uint32_t, CodigoErro);
    VB_CAMPO(uint32_t, CodigoServidor);
    VB_CAMPO(uint16_t, CampoErro);
    VB_CAMPO(uint8_t, TipoErro);

    std::string GetMensagemErro() const { return m_mensagem; }
    void SetMensagemErro(std::string mensagem) { m_mensagem = std::move(mensagem); }

    // Writes the struct and, for a non-empty text, a new[] zero-terminated buffer
    // with its length + 1; a text past kMaxMensagem travels cut to it.
    void CopiarPara(Dados* destino) const override;
    // Rebuilds from a struct whose text buffer, if any, is zero-terminated (the
    // in-process form); a record from outside goes through LeEntrada instead.
    void CopiarDe(const Dados* origem) override;
    static void LiberaCopia(Dados& copia);

    // Reads an error record sent by a peer: the 32 bytes of fields, then
    // TamanhoMensagem bytes of text ending in its only zero byte. Checks every
    // length against the bytes received before anything is copied; on a bad or
    // short record returns false and leaves this record unchanged.
    bool LeEntrada(CLeitorEntrada& leitor);

protected:
    void OnLimpar() override;
    void OnCopiar(const CQHDadosRegBase* origem) override;
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    std::string m_mensagem;
};

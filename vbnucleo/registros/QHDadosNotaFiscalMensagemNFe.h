#pragma once
// One status message of an invoice's NF-e, and the texts the invoice program
// shows for an NF-e status.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
struct _REG_QH_NOTA_FISCAL_MENSAGEM_NFEPS {
    uint32_t DataMensagem;        // yyyymmdd
    uint32_t HoraMinSegMensagem;  // hhmmss
    uint16_t Status;
    char Descricao[52];
    char Comentario[602];
    uint8_t Reservado664[32];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_NOTA_FISCAL_MENSAGEM_NFEPS, 696);
VB_OFFSET(_REG_QH_NOTA_FISCAL_MENSAGEM_NFEPS, DataMensagem, 0);
VB_OFFSET(_REG_QH_NOTA_FISCAL_MENSAGEM_NFEPS, HoraMinSegMensagem, 4);
VB_OFFSET(_REG_QH_NOTA_FISCAL_MENSAGEM_NFEPS, Status, 8);
VB_OFFSET(_REG_QH_NOTA_FISCAL_MENSAGEM_NFEPS, Descricao, 10);
VB_OFFSET(_REG_QH_NOTA_FISCAL_MENSAGEM_NFEPS, Comentario, 62);

class CQHDadosNotaFiscalMensagemNFe : public CQHDadosReg<_REG_QH_NOTA_FISCAL_MENSAGEM_NFEPS> {
public:
    ~CQHDadosNotaFiscalMensagemNFe() override;

    VB_CAMPO(uint32_t, DataMensagem);
    VB_CAMPO(uint32_t, HoraMinSegMensagem);
    VB_CAMPO(uint16_t, Status);
    VB_CAMPO_TEXTO(Descricao);
    VB_CAMPO_TEXTO(Comentario);

    // The status as the invoice program shows it: the number followed by its
    // text (" - Autorizado." for 3), the bare number for a code without a
    // text, and an empty text for 0.
    static std::string GetTextoStatusNFe(uint16_t status);
    std::string GetTextoStatus() const { return GetTextoStatusNFe(GetStatus()); }
};

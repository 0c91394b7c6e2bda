#pragma once
// CLogicaTabNFe: what the invoice form's NF-e page does, without windows. It
// reads, never changes: the invoice the ERP issued for the shown coupon
// (number, access key, protocol, emission mode, status messages and the
// DANFE's PDF bytes), found through the coupon's first invoice link; and the
// texts the page and its messages grid show.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosNotaFiscal.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"

class CQHAcesso;
class CQHDadosCupom;

class CLogicaTabNFe {
public:
    // The messages grid's columns.
    static constexpr int kColunas = 4;
    static const char* const kTitulos[kColunas];

    // The invoice-list filter for the coupon: its first invoice link's
    // integration key, no branch, from its issue date to hoje (yyyymmdd),
    // switches 0, 0, 1, 1, 1, 0; every other byte 0.
    static _REG_QH_FILTRO_NOTA_FISCALPS FiltroNotaFiscal(const CQHDadosCupom& cupom, uint32_t hoje);

    // Clears, then, when the coupon has an invoice link, asks the data layer
    // for its invoice; the first one answered is kept with its messages.
    // The search's status (negative: the caller's fatal report), 0 without
    // a query.
    long Atualiza(CQHAcesso* conexao, const CQHDadosCupom& cupom, uint32_t hoje);
    void Limpa();

    const CQHDadosNotaFiscal& GetNota() const { return m_nota; }
    int GetQuantidadeMensagens() const { return m_nota.GetQuantidadeMensagemNFe(); }

    // The four fields: number as six digits, key, protocol, emission mode.
    std::string TextoNumero() const;
    std::string TextoChave() const { return m_nota.GetChaveNfe(); }
    std::string TextoProtocolo() const { return m_nota.GetProtocoloAutorizacao(); }
    std::string TextoTipoEmissao() const;
    // The text of a grid cell (columns as kTitulos); empty outside the list.
    std::string TextoCelula(int linha, int coluna) const;
    // The text of one message's column: the date as dd/mm/yyyy, the status
    // text, the description, the comment.
    static std::string TextoMensagem(const CQHDadosNotaFiscalMensagemNFe& mensagem, int coluna);

    // "Atualizar": for a coupon turned into a nota fiscal, any user.
    static bool PodeAtualizar(const CQHDadosCupom& cupom);
    // "DANFE...": while the shown invoice has DANFE bytes.
    bool TemDANFE() const { return m_nota.GetQuantidadeBytesDANFE() > 0; }
    std::vector<uint8_t> BytesDANFE() const;

    static std::string GetTextoStatusNFe(uint16_t status);
    static std::string GetTextoTipoEmissaoNFe(uint8_t tipo);
    // The path with ".pdf" in place of its extension; a dot inside a folder
    // name is no extension, and a path ending in a folder is kept.
    static std::string TrocaExtensaoPDF(const std::string& caminho);
    // Six digits with leading zeros, cut to six characters.
    static std::string FormataNumeroNF(uint32_t numero);

private:
    CQHDadosNotaFiscal m_nota;
};

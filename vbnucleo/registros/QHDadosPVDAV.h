#pragma once
// A pre-sale, DAV or service-order DAV (told apart by TipoPVDAV) with its items,
// instalments, service-order entries, change log, message and title.

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/LeiauteTexto.h"
#include "vbnucleo/registros/QHDadosPVDAVInfoOS.h"
#include "vbnucleo/registros/QHDadosPVDAVItem.h"
#include "vbnucleo/registros/QHDadosPVDAVLog.h"
#include "vbnucleo/registros/QHDadosPVDAVParcela.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/T_Lista.h"

#pragma pack(push, 1)
struct _REG_QH_PVDAVPS {
    CY VlrDescontoEspecial;
    CY DescontoEspecialDigitado;
    CY VlrDescontoCondicaoPgto;
    CY VlrAcrescimosCondicaoPagto;
    CY VlrTotalDescontoItens;
    CY VlrTotalItens;
    CY QtdTotalItens;
    CY VlrTotalAPagar;
    int64_t NumeroSequencial;
    uint64_t ChaveCompostaPVDAV;
    uint32_t PonteiroTabelaPrecoProduto;
    uint32_t PonteiroTabelaPrecoServico;
    uint32_t PonteiroCliente;
    uint32_t PonteiroVendedor;
    uint32_t PonteiroFilial;
    uint32_t PonteiroFormaPagto;
    uint32_t PonteiroCondicaoPagto;
    uint32_t ChaveAgrupadorPVDAV;
    uint32_t PonteiroCF;
    uint32_t PonteiroCNF;
    uint32_t QuantidadeItem;     // flattened copy only
    uint32_t QuantidadeParcela;  // flattened copy only
    uint32_t QuantidadeLog;      // flattened copy only
    uint32_t DataEmissaoCF;
    uint32_t DataEmissaoCNF;
    uint32_t DataGravacao;
    uint32_t HoraGravacao;
    uint32_t PonteiroQuemGerou;
    uint32_t MesAnoQuemGerou;
    uint32_t NumeroCOOCF;
    uint32_t NumeroCOOCNF;
    uint16_t TamanhoMensagem;  // flattened copy only
    uint16_t TamanhoTitulo;    // flattened copy only
    uint8_t ModuloQuemGerou;
    uint8_t TipoPVDAV;
    uint8_t TipoDescontoDigitado;
    uint8_t Situacao;
    uint8_t QuantidadeInfoOS;  // flattened copy only
    uint8_t DescontoAutorizado;
    uint8_t Reservado174[58];
    _REG_QH_PVDAV_ITEMPS* ListaItem;        // flattened copy only
    _REG_QH_PVDAV_PARCELAPS* ListaParcela;  // flattened copy only
    _REG_QH_PVDAV_INFOOSPS* ListaInfoOS;    // flattened copy only
    char* Mensagem;                         // flattened copy only
    char* Titulo;                           // flattened copy only
    _REG_QH_PVDAV_LOGPS* ListaLog;          // flattened copy only
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_PVDAVPS, 280);
VB_OFFSET(_REG_QH_PVDAVPS, VlrDescontoEspecial, 0);
VB_OFFSET(_REG_QH_PVDAVPS, DescontoEspecialDigitado, 8);
VB_OFFSET(_REG_QH_PVDAVPS, VlrDescontoCondicaoPgto, 16);
VB_OFFSET(_REG_QH_PVDAVPS, VlrAcrescimosCondicaoPagto, 24);
VB_OFFSET(_REG_QH_PVDAVPS, VlrTotalDescontoItens, 32);
VB_OFFSET(_REG_QH_PVDAVPS, VlrTotalItens, 40);
VB_OFFSET(_REG_QH_PVDAVPS, QtdTotalItens, 48);
VB_OFFSET(_REG_QH_PVDAVPS, VlrTotalAPagar, 56);
VB_OFFSET(_REG_QH_PVDAVPS, NumeroSequencial, 64);
VB_OFFSET(_REG_QH_PVDAVPS, ChaveCompostaPVDAV, 72);
VB_OFFSET(_REG_QH_PVDAVPS, PonteiroTabelaPrecoProduto, 80);
VB_OFFSET(_REG_QH_PVDAVPS, PonteiroTabelaPrecoServico, 84);
VB_OFFSET(_REG_QH_PVDAVPS, PonteiroCliente, 88);
VB_OFFSET(_REG_QH_PVDAVPS, PonteiroVendedor, 92);
VB_OFFSET(_REG_QH_PVDAVPS, PonteiroFilial, 96);
VB_OFFSET(_REG_QH_PVDAVPS, PonteiroFormaPagto, 100);
VB_OFFSET(_REG_QH_PVDAVPS, PonteiroCondicaoPagto, 104);
VB_OFFSET(_REG_QH_PVDAVPS, ChaveAgrupadorPVDAV, 108);
VB_OFFSET(_REG_QH_PVDAVPS, PonteiroCF, 112);
VB_OFFSET(_REG_QH_PVDAVPS, PonteiroCNF, 116);
VB_OFFSET(_REG_QH_PVDAVPS, QuantidadeItem, 120);
VB_OFFSET(_REG_QH_PVDAVPS, QuantidadeParcela, 124);
VB_OFFSET(_REG_QH_PVDAVPS, QuantidadeLog, 128);
VB_OFFSET(_REG_QH_PVDAVPS, DataEmissaoCF, 132);
VB_OFFSET(_REG_QH_PVDAVPS, DataEmissaoCNF, 136);
VB_OFFSET(_REG_QH_PVDAVPS, DataGravacao, 140);
VB_OFFSET(_REG_QH_PVDAVPS, HoraGravacao, 144);
VB_OFFSET(_REG_QH_PVDAVPS, PonteiroQuemGerou, 148);
VB_OFFSET(_REG_QH_PVDAVPS, MesAnoQuemGerou, 152);
VB_OFFSET(_REG_QH_PVDAVPS, NumeroCOOCF, 156);
VB_OFFSET(_REG_QH_PVDAVPS, NumeroCOOCNF, 160);
VB_OFFSET(_REG_QH_PVDAVPS, TamanhoMensagem, 164);
VB_OFFSET(_REG_QH_PVDAVPS, TamanhoTitulo, 166);
VB_OFFSET(_REG_QH_PVDAVPS, ModuloQuemGerou, 168);
VB_OFFSET(_REG_QH_PVDAVPS, TipoPVDAV, 169);
VB_OFFSET(_REG_QH_PVDAVPS, TipoDescontoDigitado, 170);
VB_OFFSET(_REG_QH_PVDAVPS, Situacao, 171);
VB_OFFSET(_REG_QH_PVDAVPS, QuantidadeInfoOS, 172);
VB_OFFSET(_REG_QH_PVDAVPS, DescontoAutorizado, 173);
VB_OFFSET(_REG_QH_PVDAVPS, ListaItem, 232);
VB_OFFSET(_REG_QH_PVDAVPS, ListaParcela, 240);
VB_OFFSET(_REG_QH_PVDAVPS, ListaInfoOS, 248);
VB_OFFSET(_REG_QH_PVDAVPS, Mensagem, 256);
VB_OFFSET(_REG_QH_PVDAVPS, Titulo, 264);
VB_OFFSET(_REG_QH_PVDAVPS, ListaLog, 272);

class CQHDadosPVDAV : public CQHDadosReg<_REG_QH_PVDAVPS> {
public:
    // TipoPVDAV.
    static constexpr uint8_t kTipoPV = 1;
    static constexpr uint8_t kTipoDAV = 2;
    static constexpr uint8_t kTipoDAVOS = 4;
    // Situacao bits; 1 alone is a pending document.
    static constexpr uint8_t kSituacaoPendente = 1;
    static constexpr uint8_t kSituacaoImpresso = 2;
    static constexpr uint8_t kSituacaoPDF = 4;
    static constexpr uint8_t kSituacaoCupomFiscal = 8;
    static constexpr uint8_t kSituacaoCanceladoRecebido = 16;  // cancelled PV, received DAV
    static constexpr uint8_t kSituacaoSubstituido = 32;
    static constexpr uint8_t kSituacaoREDZ = 64;
    static constexpr uint8_t kSituacaoMESC = 128;
    // TipoDescontoDigitado of the document and its items.
    static constexpr uint8_t kDescontoValor = 1;
    static constexpr uint8_t kDescontoPercentual = 2;

    // The situation as the lists show it: "Pendente" for 1 alone, otherwise the
    // tags of bits 2 to 128 in bit order joined by "-" (bit 16 is "CANC" on a
    // pre-sale and "REC" on the other kinds); 0 gives the empty text.
    static std::string FormataSituacao(uint8_t situacao, uint8_t tipoPVDAV);
    // The situation after setting (valor not 0) or clearing the given bits: the
    // pending bit is cleared first, and a situation left at 0 becomes pending.
    static uint8_t AlteraSituacao(uint8_t situacao, uint8_t bits, uint8_t valor);

    ~CQHDadosPVDAV() override;

    VB_CAMPO(CY, VlrDescontoEspecial);
    VB_CAMPO(CY, DescontoEspecialDigitado);
    VB_CAMPO(CY, VlrDescontoCondicaoPgto);
    VB_CAMPO(CY, VlrAcrescimosCondicaoPagto);
    VB_CAMPO(CY, VlrTotalDescontoItens);
    VB_CAMPO(CY, VlrTotalItens);
    VB_CAMPO(CY, QtdTotalItens);
    VB_CAMPO(CY, VlrTotalAPagar);
    VB_CAMPO(int64_t, NumeroSequencial);
    VB_CAMPO(uint64_t, ChaveCompostaPVDAV);
    VB_CAMPO(uint32_t, PonteiroTabelaPrecoProduto);
    VB_CAMPO(uint32_t, PonteiroTabelaPrecoServico);
    VB_CAMPO(uint32_t, PonteiroCliente);
    VB_CAMPO(uint32_t, PonteiroVendedor);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroFormaPagto);
    VB_CAMPO(uint32_t, PonteiroCondicaoPagto);
    VB_CAMPO(uint32_t, ChaveAgrupadorPVDAV);
    VB_CAMPO(uint32_t, PonteiroCF);
    VB_CAMPO(uint32_t, PonteiroCNF);
    VB_CAMPO(uint32_t, DataEmissaoCF);
    VB_CAMPO(uint32_t, DataEmissaoCNF);
    VB_CAMPO(uint32_t, DataGravacao);
    VB_CAMPO(uint32_t, HoraGravacao);
    VB_CAMPO(uint32_t, PonteiroQuemGerou);
    VB_CAMPO(uint32_t, MesAnoQuemGerou);
    VB_CAMPO(uint32_t, NumeroCOOCF);
    VB_CAMPO(uint32_t, NumeroCOOCNF);
    VB_CAMPO(uint8_t, ModuloQuemGerou);
    VB_CAMPO(uint8_t, TipoPVDAV);
    VB_CAMPO(uint8_t, TipoDescontoDigitado);
    VB_CAMPO(uint8_t, Situacao);
    VB_CAMPO(uint8_t, DescontoAutorizado);

    std::string GetMensagem() const { return m_textoMensagem; }
    void SetMensagem(const std::string& texto) { m_textoMensagem = texto; }

    std::string GetTitulo() const { return m_textoTitulo; }
    void SetTitulo(const std::string& texto) { m_textoTitulo = texto; }

    VB_LISTA(CQHDadosPVDAVInfoOS, InfoOS)
    VB_LISTA(CQHDadosPVDAVItem, Item)
    VB_LISTA(CQHDadosPVDAVParcela, Parcela)
    VB_LISTA(CQHDadosPVDAVLog, Log)

    // Writes the struct with the counts and new[] arrays of the lists and texts;
    // the caller owns them (LiberaCopia). A list or text longer than its count
    // or length field raises std::length_error and leaves nothing allocated.
    void CopiarPara(Dados* destino) const override;
    // Rebuilds the record, its lists and texts; the incoming arrays are only read.
    void CopiarDe(const Dados* origem) override;
    // Frees the arrays that CopiarPara put into a flattened copy.
    static void LiberaCopia(Dados& copia);

protected:
    void OnLimpar() override;
    void OnCopiar(const CQHDadosRegBase* origem) override;
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    T_Lista<CQHDadosPVDAVInfoOS> m_listaInfoOS;
    T_Lista<CQHDadosPVDAVItem> m_listaItem;
    T_Lista<CQHDadosPVDAVParcela> m_listaParcela;
    T_Lista<CQHDadosPVDAVLog> m_listaLog;
    std::string m_textoMensagem;
    std::string m_textoTitulo;
};

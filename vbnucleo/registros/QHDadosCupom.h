/*
 * Defines the coupon in two shapes: a packed struct of 352 bytes for the interface and a class
 * that owns the lists and texts. Plain fields are kept in the struct inside the object, while
 * lists, texts and the issuing process's state are separate members. CopiarPara joins struct,
 * lists and texts into one flattened copy whose arrays the caller must give to LiberaCopia, and
 * CopiarDe goes the other way. Copying and assigning objects needs neither of them, and takes the
 * process-only members along.
 */
#pragma once
// A fiscal coupon with its items, payments, customer data, invoices and mirror of
// item events. Some members live only in the process that issues the coupon
// and never cross the interface (see CopiarPara).

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/LeiauteTexto.h"
#include "vbnucleo/registros/QHDadosCupomDadosCliente.h"
#include "vbnucleo/registros/QHDadosCupomEspelho.h"
#include "vbnucleo/registros/QHDadosCupomItem.h"
#include "vbnucleo/registros/QHDadosCupomNotaFiscal.h"
#include "vbnucleo/registros/QHDadosCupomPagamento.h"
#include "vbnucleo/registros/QHDadosCupomTEF.h"
#include "vbnucleo/registros/QHDadosReg.h"
#include "vbnucleo/registros/T_Lista.h"

#pragma pack(push, 1)
// Amounts and 64-bit keys come before the 32-bit numbers and the one-byte fields, and the pointers
// close the struct, so each field lies on a multiple of its size although pack(1) would allow
// otherwise. Moving or inserting a field shifts those behind it and contradicts the offsets listed
// below.
struct _REG_QH_CUPOMPS {
    // The eleven amounts, up to VlrTotalCofins, are CY: 64-bit integers in ten-thousandths, so
    // 19.90 is held as 199000. They fill bytes 0 to 87.
    CY VlrDescontoEspecial;
    CY DescontoEspecialDigitado;
    CY VlrDescontoCondicaoPgto;
    CY VlrAcrescimosCondicaoPagto;
    CY VlrTotalDescontosItens;
    CY VlrTotalAcrescimosItens;
    CY VlrTotalItens;
    CY VlrTotalAPagar;
    CY VlrTotalRecebido;
    CY VlrTotalPis;
    CY VlrTotalCofins;
    uint32_t Posicao;
    uint32_t DataPosicao;
    // The two 32-bit numbers above bring this key from 88 to 96, a multiple of 8; the four keys
    // then run to 128.
    uint64_t ChaveCompostaCupomFiscal;
    uint64_t ChaveCompostaIntegracao;
    uint64_t ChaveCompostaPVDAV;
    uint64_t ChaveQuemGerou;
    uint32_t NumeroCOO;
    uint32_t NumeroCCF;
    uint32_t NumeroGNF;
    uint32_t PonteiroEmissorECF;
    uint32_t DataMovimentacao;
    uint32_t DataEmissao;
    uint32_t HoraEmissao;
    uint32_t DataGravacao;
    uint32_t HoraGravacao;
    uint32_t PonteiroCliente;
    uint32_t PonteiroVendedor;
    uint32_t PonteiroFilial;
    uint32_t PonteiroTabelaPrecoProduto;
    uint32_t PonteiroTabelaPrecoServico;
    uint32_t PonteiroUsuario;
    uint32_t PonteiroUsuarioCancelamento;
    uint32_t NumeroNotaManual;
    uint32_t DataEmissaoNotaManual;
    // Lengths and counts stay 0 in the object itself. The real values come from the strings and
    // lists when CopiarPara runs, so read them only in a flattened copy.
    uint32_t TamanhoMensagem;        // flattened copy only
    uint32_t TamanhoMD5_Emissor;     // flattened copy only
    uint32_t QuantidadeItem;         // flattened copy only
    uint32_t QuantidadePagamento;    // flattened copy only
    uint32_t QuantidadeItemEspelho;  // flattened copy only
    uint8_t TipoDescontoDigitado;
    uint8_t TipoOrigem;
    uint8_t OrigemCIC;
    // One byte, like QuantidadeNotaFiscal, so at most 255 entries can be flattened, while the
    // other lists have 32-bit counts. Without the length check in CopiarPara, 300 entries would be
    // stored as 44.
    uint8_t QuantidadeCliente;     // flattened copy only
    uint8_t QuantidadeNotaFiscal;  // flattened copy only
    // Takes one of the kSituacao values; a zeroed struct reads as kSituacaoNaoGravado.
    uint8_t Situacao;
    uint8_t IntegradoBaseCentral;
    uint8_t IntegradoFiscal;
    uint8_t IntegradoContabil;
    uint8_t IntegradoFinanceiro;
    uint8_t IntegradoEstoque;
    uint8_t DescontoAutorizado;
    // Fills bytes 232 to 295, so the pointers start at 296, a multiple of 8. A new one-byte field
    // would take its place from the front and leave 63.
    uint8_t Reservado232[64];
    // These addresses mean something only inside the process that made the copy, and only until
    // LiberaCopia. An object's own struct keeps them null, so copying the struct does not make two
    // coupons share an array.
    _REG_QH_CUPOM_ITEMPS* ListaItem;               // flattened copy only
    _REG_QH_CUPOM_PAGAMENTOPS* ListaPagamento;     // flattened copy only
    _REG_QH_CUPOM_DADOS_CLIENTEPS* ListaCliente;   // flattened copy only
    _REG_QH_CUPOM_NOTA_FISCALPS* ListaNotaFiscal;  // flattened copy only
    _REG_QH_CUPOM_ESPELHOPS* ListaItemEspelho;     // flattened copy only
    char* Mensagem;                                // flattened copy only
    char* MD5_Emissor;                             // flattened copy only
};
#pragma pack(pop)
// Seven pointers of 8 bytes follow offset 296: 296 + 56 = 352. The layout therefore holds for
// 64-bit builds only; with 4-byte pointers the struct would end at 324, and the pointer offsets
// below would differ as well.
VB_TAMANHO(_REG_QH_CUPOMPS, 352);
VB_OFFSET(_REG_QH_CUPOMPS, VlrDescontoEspecial, 0);
VB_OFFSET(_REG_QH_CUPOMPS, DescontoEspecialDigitado, 8);
VB_OFFSET(_REG_QH_CUPOMPS, VlrDescontoCondicaoPgto, 16);
VB_OFFSET(_REG_QH_CUPOMPS, VlrAcrescimosCondicaoPagto, 24);
VB_OFFSET(_REG_QH_CUPOMPS, VlrTotalDescontosItens, 32);
VB_OFFSET(_REG_QH_CUPOMPS, VlrTotalAcrescimosItens, 40);
VB_OFFSET(_REG_QH_CUPOMPS, VlrTotalItens, 48);
VB_OFFSET(_REG_QH_CUPOMPS, VlrTotalAPagar, 56);
VB_OFFSET(_REG_QH_CUPOMPS, VlrTotalRecebido, 64);
VB_OFFSET(_REG_QH_CUPOMPS, VlrTotalPis, 72);
VB_OFFSET(_REG_QH_CUPOMPS, VlrTotalCofins, 80);
VB_OFFSET(_REG_QH_CUPOMPS, Posicao, 88);
VB_OFFSET(_REG_QH_CUPOMPS, DataPosicao, 92);
VB_OFFSET(_REG_QH_CUPOMPS, ChaveCompostaCupomFiscal, 96);
VB_OFFSET(_REG_QH_CUPOMPS, ChaveCompostaIntegracao, 104);
VB_OFFSET(_REG_QH_CUPOMPS, ChaveCompostaPVDAV, 112);
VB_OFFSET(_REG_QH_CUPOMPS, ChaveQuemGerou, 120);
VB_OFFSET(_REG_QH_CUPOMPS, NumeroCOO, 128);
VB_OFFSET(_REG_QH_CUPOMPS, NumeroCCF, 132);
VB_OFFSET(_REG_QH_CUPOMPS, NumeroGNF, 136);
VB_OFFSET(_REG_QH_CUPOMPS, PonteiroEmissorECF, 140);
VB_OFFSET(_REG_QH_CUPOMPS, DataMovimentacao, 144);
VB_OFFSET(_REG_QH_CUPOMPS, DataEmissao, 148);
VB_OFFSET(_REG_QH_CUPOMPS, HoraEmissao, 152);
VB_OFFSET(_REG_QH_CUPOMPS, DataGravacao, 156);
VB_OFFSET(_REG_QH_CUPOMPS, HoraGravacao, 160);
VB_OFFSET(_REG_QH_CUPOMPS, PonteiroCliente, 164);
VB_OFFSET(_REG_QH_CUPOMPS, PonteiroVendedor, 168);
VB_OFFSET(_REG_QH_CUPOMPS, PonteiroFilial, 172);
VB_OFFSET(_REG_QH_CUPOMPS, PonteiroTabelaPrecoProduto, 176);
VB_OFFSET(_REG_QH_CUPOMPS, PonteiroTabelaPrecoServico, 180);
VB_OFFSET(_REG_QH_CUPOMPS, PonteiroUsuario, 184);
VB_OFFSET(_REG_QH_CUPOMPS, PonteiroUsuarioCancelamento, 188);
VB_OFFSET(_REG_QH_CUPOMPS, NumeroNotaManual, 192);
VB_OFFSET(_REG_QH_CUPOMPS, DataEmissaoNotaManual, 196);
VB_OFFSET(_REG_QH_CUPOMPS, TamanhoMensagem, 200);
VB_OFFSET(_REG_QH_CUPOMPS, TamanhoMD5_Emissor, 204);
VB_OFFSET(_REG_QH_CUPOMPS, QuantidadeItem, 208);
VB_OFFSET(_REG_QH_CUPOMPS, QuantidadePagamento, 212);
VB_OFFSET(_REG_QH_CUPOMPS, QuantidadeItemEspelho, 216);
VB_OFFSET(_REG_QH_CUPOMPS, TipoDescontoDigitado, 220);
VB_OFFSET(_REG_QH_CUPOMPS, TipoOrigem, 221);
VB_OFFSET(_REG_QH_CUPOMPS, OrigemCIC, 222);
VB_OFFSET(_REG_QH_CUPOMPS, QuantidadeCliente, 223);
VB_OFFSET(_REG_QH_CUPOMPS, QuantidadeNotaFiscal, 224);
VB_OFFSET(_REG_QH_CUPOMPS, Situacao, 225);
VB_OFFSET(_REG_QH_CUPOMPS, IntegradoBaseCentral, 226);
VB_OFFSET(_REG_QH_CUPOMPS, IntegradoFiscal, 227);
VB_OFFSET(_REG_QH_CUPOMPS, IntegradoContabil, 228);
VB_OFFSET(_REG_QH_CUPOMPS, IntegradoFinanceiro, 229);
VB_OFFSET(_REG_QH_CUPOMPS, IntegradoEstoque, 230);
VB_OFFSET(_REG_QH_CUPOMPS, DescontoAutorizado, 231);
VB_OFFSET(_REG_QH_CUPOMPS, ListaItem, 296);
VB_OFFSET(_REG_QH_CUPOMPS, ListaPagamento, 304);
VB_OFFSET(_REG_QH_CUPOMPS, ListaCliente, 312);
VB_OFFSET(_REG_QH_CUPOMPS, ListaNotaFiscal, 320);
VB_OFFSET(_REG_QH_CUPOMPS, ListaItemEspelho, 328);
VB_OFFSET(_REG_QH_CUPOMPS, Mensagem, 336);
VB_OFFSET(_REG_QH_CUPOMPS, MD5_Emissor, 344);

// Owns its lists and texts by value, so a copied coupon can be changed without touching the first
// one. The struct inherited from the base holds just the plain fields.
class CQHDadosCupom : public CQHDadosReg<_REG_QH_CUPOMPS> {
public:
    // Situacao.
    static constexpr uint8_t kSituacaoNaoGravado = 0;
    static constexpr uint8_t kSituacaoEmitido = 1;
    static constexpr uint8_t kSituacaoCancelado = 2;
    static constexpr uint8_t kSituacaoNotaFiscal = 4;
    // 6 is 4 + 2, an invoice whose coupon was cancelled. A test for equality with
    // kSituacaoCancelado does not match it, so code that looks for cancelled coupons has to
    // consider both values.
    static constexpr uint8_t kSituacaoNotaFiscalCupomCancelado = 6;
    // TipoOrigem, one bit.
    static constexpr uint8_t kOrigemCaixa = 1;
    static constexpr uint8_t kOrigemPV = 2;
    static constexpr uint8_t kOrigemDAV = 4;
    static constexpr uint8_t kOrigemTelaRVM = 8;
    static constexpr uint8_t kOrigemDAVOS = 16;
    static constexpr uint8_t kOrigemNFAvulsa = 32;
    static constexpr uint8_t kOrigemNotaManual = 64;
    // The last free bit: 1 to 128 use up all eight bits of the uint8_t TipoOrigem, and another
    // origin would need a wider field. Being single bits, origins can be grouped in a mask, for
    // example kOrigemPV | kOrigemDAV = 6.
    static constexpr uint8_t kOrigemTelaCupom = 128;
    // TipoDescontoDigitado of the coupon and its items.
    static constexpr uint8_t kDescontoValor = 1;
    // A typed 10 may be an amount or a percentage, so the number cannot be understood without this
    // type stored beside it.
    static constexpr uint8_t kDescontoPercentual = 2;

    // Declaring the destructor keeps the compiler from adding move operations, so moving a coupon,
    // say with std::move, copies all its lists and texts. Pass large coupons by reference where no
    // copy is wanted.
    ~CQHDadosCupom() override;

    // The accessor lines cover the plain fields only. Counts, lengths and pointers of the struct
    // have none, as a value set there would break the rule that they are 0 in the object, on which
    // CopiarPara and its cleanup rely.
    VB_CAMPO(CY, VlrDescontoEspecial);
    VB_CAMPO(CY, DescontoEspecialDigitado);
    VB_CAMPO(CY, VlrDescontoCondicaoPgto);
    VB_CAMPO(CY, VlrAcrescimosCondicaoPagto);
    VB_CAMPO(CY, VlrTotalDescontosItens);
    VB_CAMPO(CY, VlrTotalAcrescimosItens);
    VB_CAMPO(CY, VlrTotalItens);
    VB_CAMPO(CY, VlrTotalAPagar);
    VB_CAMPO(CY, VlrTotalRecebido);
    VB_CAMPO(CY, VlrTotalPis);
    VB_CAMPO(CY, VlrTotalCofins);
    VB_CAMPO(uint32_t, Posicao);
    VB_CAMPO(uint32_t, DataPosicao);
    VB_CAMPO(uint64_t, ChaveCompostaCupomFiscal);
    VB_CAMPO(uint64_t, ChaveCompostaIntegracao);
    VB_CAMPO(uint64_t, ChaveCompostaPVDAV);
    VB_CAMPO(uint64_t, ChaveQuemGerou);
    VB_CAMPO(uint32_t, NumeroCOO);
    VB_CAMPO(uint32_t, NumeroCCF);
    VB_CAMPO(uint32_t, NumeroGNF);
    VB_CAMPO(uint32_t, PonteiroEmissorECF);
    VB_CAMPO(uint32_t, DataMovimentacao);
    VB_CAMPO(uint32_t, DataEmissao);
    VB_CAMPO(uint32_t, HoraEmissao);
    VB_CAMPO(uint32_t, DataGravacao);
    VB_CAMPO(uint32_t, HoraGravacao);
    VB_CAMPO(uint32_t, PonteiroCliente);
    VB_CAMPO(uint32_t, PonteiroVendedor);
    VB_CAMPO(uint32_t, PonteiroFilial);
    VB_CAMPO(uint32_t, PonteiroTabelaPrecoProduto);
    VB_CAMPO(uint32_t, PonteiroTabelaPrecoServico);
    VB_CAMPO(uint32_t, PonteiroUsuario);
    VB_CAMPO(uint32_t, PonteiroUsuarioCancelamento);
    VB_CAMPO(uint32_t, NumeroNotaManual);
    VB_CAMPO(uint32_t, DataEmissaoNotaManual);
    VB_CAMPO(uint8_t, TipoDescontoDigitado);
    VB_CAMPO(uint8_t, TipoOrigem);
    VB_CAMPO(uint8_t, OrigemCIC);
    VB_CAMPO(uint8_t, Situacao);
    VB_CAMPO(uint8_t, IntegradoBaseCentral);
    VB_CAMPO(uint8_t, IntegradoFiscal);
    VB_CAMPO(uint8_t, IntegradoContabil);
    VB_CAMPO(uint8_t, IntegradoFinanceiro);
    VB_CAMPO(uint8_t, IntegradoEstoque);
    VB_CAMPO(uint8_t, DescontoAutorizado);

    // Returns a copy of the string; changing the result does not change the coupon.
    std::string GetMensagem() const { return m_textoMensagem; }
    void SetMensagem(const std::string& texto) { m_textoMensagem = texto; }

    std::string GetMD5_Emissor() const { return m_textoMD5_Emissor; }
    // Touches only the string. TamanhoMD5_Emissor and the struct's pointer are filled when the
    // coupon is flattened, not here.
    void SetMD5_Emissor(const std::string& texto) { m_textoMD5_Emissor = texto; }

    // Members of the issuing process only: CopiarPara leaves them out, CopiarDe
    // clears them, copies and assignments keep them.
    uint32_t GetUltimaOperacaoRealizada() const { return m_ultimaOperacaoRealizada; }
    void SetUltimaOperacaoRealizada(uint32_t operacao) { m_ultimaOperacaoRealizada = operacao; }
    // Signed and 64 bits wide, unlike the 32-bit document numbers in the struct, so storing it in
    // one of those could cut it.
    int64_t GetNumeroSequencialPVDAV() const { return m_numeroSequencialPVDAV; }
    void SetNumeroSequencialPVDAV(int64_t numero) { m_numeroSequencialPVDAV = numero; }
    uint8_t GetCupomFiscalAberto() const { return m_cupomFiscalAberto; }
    void SetCupomFiscalAberto(uint8_t aberto) { m_cupomFiscalAberto = aberto; }
    uint8_t GetEmissaoConcluidaPVDAV() const { return m_emissaoConcluidaPVDAV; }
    void SetEmissaoConcluidaPVDAV(uint8_t concluida) { m_emissaoConcluidaPVDAV = concluida; }
    std::string GetInfoEquipamento() const { return m_infoEquipamento; }
    void SetInfoEquipamento(const std::string& texto) { m_infoEquipamento = texto; }

    // Each VB_LISTA line goes with a T_Lista member of the same element type in the private part.
    VB_LISTA(CQHDadosCupomItem, Item)
    VB_LISTA(CQHDadosCupomPagamento, Pagamento)
    VB_LISTA(CQHDadosCupomDadosCliente, Cliente)
    VB_LISTA(CQHDadosCupomNotaFiscal, NotaFiscal)
    VB_LISTA(CQHDadosCupomEspelho, ItemEspelho)
    // Administrative card transactions made while the coupon was open; issuing
    // process only, like the members above.
    VB_LISTA(CQHDadosCupomTEF, TransacaoAdministrativaTEF)

    // True when some payment method of some payment holds a card transaction.
    bool ExistePagamentoTef() const;

    // Writes the struct with the counts and new[] arrays of the lists and texts;
    // the caller owns them (LiberaCopia). A list or text longer than its count
    // or length field raises std::length_error and leaves nothing allocated.
    void CopiarPara(Dados* destino) const override;
    // Rebuilds the record, its lists and texts; the incoming arrays are only read.
    void CopiarDe(const Dados* origem) override;
    // Frees the arrays that CopiarPara put into a flattened copy.
    static void LiberaCopia(Dados& copia);

protected:
    // Puts the process-only members back to the values they have in a new object and empties lists
    // and texts. A member added to the class needs a line here, or its old value survives a clear.
    void OnLimpar() override;
    // Copies only from another coupon; the base assignment calls it after OnLimpar.
    void OnCopiar(const CQHDadosRegBase* origem) override;
    // Equality covers the process-only members as well as the fields, lists and texts.
    bool OnIgual(const CQHDadosRegBase* outro) const override;

private:
    // The initial values matter: the base class does not know these members, and without them a
    // new coupon would start with undefined numbers.
    uint32_t m_ultimaOperacaoRealizada = 0;
    int64_t m_numeroSequencialPVDAV = 0;
    uint8_t m_cupomFiscalAberto = 0;
    uint8_t m_emissaoConcluidaPVDAV = 0;
    std::string m_infoEquipamento;
    T_Lista<CQHDadosCupomItem> m_listaItem;
    T_Lista<CQHDadosCupomPagamento> m_listaPagamento;
    T_Lista<CQHDadosCupomDadosCliente> m_listaCliente;
    T_Lista<CQHDadosCupomNotaFiscal> m_listaNotaFiscal;
    T_Lista<CQHDadosCupomEspelho> m_listaItemEspelho;
    // Holds the text itself; the struct's Mensagem pointer is not used inside the object.
    std::string m_textoMensagem;
    std::string m_textoMD5_Emissor;
    // Has no count or pointer in the struct, so it cannot cross the interface. It is also apart
    // from the payments, which is why ExistePagamentoTef does not see it.
    T_Lista<CQHDadosCupomTEF> m_listaTransacaoAdministrativaTEF;
};

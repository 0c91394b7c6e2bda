/*
 * Gives the byte layout of a coupon and its details as fixed-size records that refer to each other
 * by position instead of nesting. From the header, a reader follows pointer and count pairs to the
 * items, payments and mirror lines; a payment leads on to its instalments and payment forms, and a
 * form to its card transactions, cheque and instalment amounts. An item leads to its lot, and
 * texts sit apart in QHCXTX. Cash movement records stand outside this tree, identified by printer
 * and day. The assertions at the end stop the build when a size or a listed offset changes.
 */
#pragma once
// Disk records of the coupon group: the thirteen record files of a movement
// day (QHCXCF ... QHCXES) that the coupon server writes and the conversion,
// the integrity check and the fiscal files read. Byte-exact, little-endian;
// every byte not named is written 0. Only the header and item records carry
// a stamp (MD5Registro, the MD5 of the bytes before it).

#include <cstddef>
#include <cstdint>

#include "plataforma/TiposWin.h"

// Module number of the coupons in composite keys (day keys).
inline constexpr uint16_t kModuloCupom = 514;

#pragma pack(push, 1)
// QHCXCF: the header of one coupon.
struct REG_QH_CUPOM {
    // The eleven CY amounts come first and fill bytes 0 to 87. CY is a 64-bit integer counting
    // ten-thousandths, so 19.90 is held as 199000 and additions stay exact.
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
    // Check for 0 before seeking, since 0 is the sign for no text and not a place to read from.
    // Keeping the text outside lets its length vary while the record stays at 312 bytes.
    uint64_t PonteiroMensagem;    // text position in QHCXTX; 0 = none
    uint64_t PonteiroMD5Emissor;  // text position in QHCXTX; 0 = none
    uint64_t ChaveCompostaPVDAV;
    uint64_t ChaveCompostaIntegracao;
    uint32_t NumeroCOO;
    uint32_t NumeroCCF;
    uint32_t NumeroGNF;
    uint32_t PonteiroEmissorECF;
    // Must not be changed on its own: the files are found by this date, so with another date the
    // positions below would be looked up in the wrong day's files.
    uint32_t DataMovimentacao;  // names the files of the coupon
    uint32_t DataEmissao;
    uint32_t HoraEmissao;
    uint32_t DataGravacao;
    uint32_t HoraGravacao;
    uint32_t PonteiroCliente;
    uint32_t PonteiroVendedor;
    uint32_t PonteiroFilial;
    uint32_t PonteiroTabelaPrecoProduto;
    uint32_t PonteiroTabelaPrecoServico;
    // Pointer and count describe one unbroken run: a pointer of 40 with a count of 3 means records
    // 40, 41 and 42. The items of a coupon therefore have to be written next to each other, and a
    // count of 0 means there is nothing to read, whatever the pointer holds.
    uint32_t PonteiroItem;  // first of QuantidadeItem records of QHCXIT
    uint32_t QuantidadeItem;
    // Works like the item pair, as a run of QHCXPG records; the next pair does the same for the
    // mirror lines in QHCXES.
    uint32_t PonteiroPagamento;
    uint32_t QuantidadePagamento;
    uint32_t PonteiroItemEspelho;
    uint32_t QuantidadeItemEspelho;
    // No count goes with this pointer or the next, so a coupon can refer to just one client data
    // record and one nota fiscal link.
    uint32_t PonteiroDadosCliente;
    uint32_t PonteiroNotaFiscal;
    uint32_t PonteiroUsuario;
    uint32_t PonteiroUsuarioCancelamento;
    uint8_t TipoDescontoDigitado;
    uint8_t TipoOrigem;
    uint8_t NotaFiscalGerada;
    uint8_t Situacao;
    uint8_t Excluido;
    uint8_t IntegradoBaseCentral;
    uint8_t IntegradoFiscal;
    uint8_t IntegradoContabil;
    uint8_t IntegradoFinanceiro;
    uint8_t IntegradoEstoque;
    // Ten single-byte fields end at 226, so this field is not on a four-byte boundary. Without the
    // one-byte packing it would move to 228, and ChaveQuemGerou from 234 to 240. Read and write
    // these fields through the struct or with memcpy; an ordinary uint32_t pointer to them would
    // be misaligned.
    uint32_t NumeroNotaManual;
    uint32_t DataEmissaoNotaManual;
    uint64_t ChaveQuemGerou;
    uint8_t DescontoAutorizado;
    // Fills bytes 243 to 279. The stamp covers them too, so they have to be zeroed before the MD5
    // is computed; a leftover byte would change the result.
    uint8_t Reservado243[37];
    // An MD5 digest has 16 bytes, which as hexadecimal text makes exactly 32 characters, so there
    // is no room for a terminator: compare or copy it by length. It covers bytes 0 to 279, so
    // changing even one status flag, such as IntegradoFiscal, calls for a new stamp.
    char MD5Registro[32];
};

// QHCXIT: one item.
struct REG_QH_CUPOM_ITEM {
    // Twenty-two CY amounts and factors fill bytes 0 to 175, scaled by 10,000 like those of the
    // header. A quantity of 1.5 is thus held as 15000, and multiplying two raw values gives a
    // result that is 10,000 times too large and must be scaled back.
    CY Quantidade;
    CY VlrUnitario;
    CY VlrUnitarioIPI;
    CY VlrDescontoUnitario;
    CY VlrAcrescimoUnitario;
    CY VlrTotalItem;
    CY VlrTotalIPI;
    CY VlrTotalDesconto;
    CY VlrTotalAcrescimo;
    CY VlrDescontoRateio;
    CY VlrAcrescimoRateio;
    CY VlrFinalItem;
    CY DescontoUnitarioDigitado;
    CY Aliquota;
    CY VlrAliquota;
    CY VlrIPI;
    CY VlrPis;
    CY VlrCofins;
    CY FatorIncidenciaPis;
    CY FatorIncidenciaCofins;
    CY FatorIncidenciaDiferidaPis;
    CY FatorIncidenciaDiferidaCofins;
    uint8_t Reservado176[8];
    uint64_t PonteiroComplemento;  // text position in QHCXTX; 0 = none
    uint32_t NumeroItem;
    // Refers to a product key, which joins a product with its grade items, and not to the product
    // record itself. The key record has to be read first to get to the product.
    uint32_t PonteiroProdutoServicoChave;
    // Since 0 stands for no lot, it must be tested before QHCXIL is read.
    uint32_t PonteiroLote;  // QHCXIL; 0 = none
    uint32_t PonteiroVelmoNaturezaReceita;
    uint32_t PonteiroVelmoContaContabilSPED;
    uint32_t PonteiroTabelaPreco;
    uint16_t CodigoTipoItem;
    uint16_t PonteiroVelmoCFOP;
    uint16_t CstPis;
    uint16_t CstDiferidaPis;
    uint16_t CstCofins;
    uint16_t CstDiferidaCofins;
    char CodigoAliquota[6];
    char CodigoSituacaoTributaria[4];
    char CodigoCSOSN[4];
    char CodigoTributacaoSaidaIPI[4];
    char CodigoCFOP[8];
    uint8_t TipoAliquota;
    uint8_t SituacaoItem;  // bit 2: the item moves no stock
    uint8_t TipoDescontoDigitado;
    uint8_t TipoProdutoServico;  // 'P' a product, the only kind that moves stock
    uint8_t CasasDecimaisValorUnitario;
    uint8_t IndicadorIAT;
    uint8_t SituacaoTributaria;
    uint8_t PonteiroVelmoSituacaoTributaria;
    uint8_t PonteiroVelmoCSOSN;
    // Has its own member, apart from the 64 bytes after it, because a reader copies it into
    // memory. It has to stay 0, as a value put here would travel along with the item.
    uint8_t Reservado263;  // read back into the byte after the item's lot count
    uint8_t Reservado264[64];
    // Covers bytes 0 to 327, so the lot and text pointers must have their final values before the
    // stamp is computed.
    char MD5Registro[32];
};

// QHCXIL: the stock lot of one item.
struct REG_QH_CUPOM_ITEM_LOTE {
    // The lot record does not name its item. The link runs one way, from PonteiroLote in the item,
    // so an item's lot cannot be told from this file alone.
    CY PIUnitario;
    uint32_t PonteiroLocalArmazenagem;
    uint32_t PonteiroLoteES;
    uint32_t PonteiroVolumeES;
    uint32_t PonteiroForLote;
    uint32_t PonteiroVelmoControleFCI;
    uint8_t TipoProducao;
    uint8_t ConteudoImportado;
    uint8_t Reservado30[10];
};

// QHCXPG: one payment (payment condition).
struct REG_QH_CUPOM_PAGAMENTO {
    CY VlrAPagar;
    CY VlrDescontoCondPagamento;
    CY VlrAcrescimoCondPagamento;
    CY VlrTotalAPagar;
    uint32_t PonteiroCondicaoPagamento;
    // First of QuantidadeParcela records in QHCXPC, read as a run like the items of the header.
    uint32_t PonteiroParcela;
    uint32_t QuantidadeParcela;
    // First of QuantidadeFormaPagamento records in QHCXFP. One payment condition can be met with
    // several forms, for example part in cash and part by card, which is why the forms have a file
    // of their own.
    uint32_t PonteiroListaFormaPagamento;
    uint32_t QuantidadeFormaPagamento;
    uint8_t Reservado52[12];
};

// QHCXPC: one instalment of a payment.
struct REG_QH_CUPOM_PARCELA {
    CY VlrRecebido;
    CY VlrParcela;
    uint32_t DataVencimento;
    uint32_t NroParcela;
    uint8_t Reservado24[8];
};

// QHCXFP: one payment form used in a payment.
struct REG_QH_CUPOM_FORMA_PAGAMENTO {
    CY VlrAPagar;
    CY VlrPago;
    uint32_t PonteiroFormaPagamento;
    // First of QuantidadeDadosTEF card transactions in QHCXTF, so one form can hold more than one
    // of them.
    uint32_t PonteiroDadosTEF;
    uint32_t QuantidadeDadosTEF;
    // Has no count beside it, unlike the card and instalment pointers, so a form refers to one
    // cheque at most. Several cheques need several form records.
    uint32_t PonteiroDadosCheque;
    // First of QuantidadeIndiceParcela records in QHCXIP, which tell how the amount of this form
    // is spread over the instalments.
    uint32_t PonteiroIndiceParcela;
    uint32_t QuantidadeIndiceParcela;
    uint8_t TipoPagamento;
    uint8_t IndicadorEntrada;
    uint8_t PagamentoCancelado;
    uint8_t FlagModuloTef;
    uint8_t Reservado44[20];
};

// QHCXMC: the running total of one kind of cash movement of a printer and day.
struct REG_QH_CUPOM_MOVIMENTO_CAIXA {
    // Printer, day and kind together identify a record. As it holds a running total, a new
    // movement of the same kind is added to the existing record instead of getting its own.
    CY VlrAcumulado;
    uint32_t PonteiroECF;
    uint32_t Data;
    // The values are separate bits, so a choice of several kinds fits in one mask: both
    // withdrawals together are 1 | 8 = 9. A record itself carries a single kind.
    uint8_t Tipo;  // 1 withdrawal, 2 supply, 4 day opening, 8 cheque withdrawal
    uint8_t IntegradoBaseCentral;
    uint8_t Reservado18[6];
};

// QHCXIP: the amount of one instalment paid by a payment form.
struct REG_QH_CUPOM_INDICE_PARCELA_PAGTO {
    // One record joins one form with one instalment. A form that pays 100.00 as 60.00 on one
    // instalment and 40.00 on another takes two records, holding 600000 and 400000.
    CY VlrRecebidoParcela;
    uint32_t IndiceParcela;
    uint8_t Reservado12[4];
};

// QHCXTF: one card transaction of a payment form (receipt lines not kept).
struct REG_QH_CUPOM_TEF {
    CY ValorTotal;
    CY ValorOriginal;
    CY ValorTroco;
    CY ValorDesconto;
    // Signed, unlike the other integer fields declared in these records, so keep the sign when
    // copying it into another type.
    int64_t NumeroIdentificacao;
    uint32_t DataComprovante;
    uint32_t HoraComprovante;
    uint32_t DataPreDatado;
    // The six texts from here on lie back to back: 10 + 14 + 22 + 8 + 32 + 14 = 100 bytes, from 52
    // to 152. Changing one width moves the later ones and the single-byte fields behind them.
    char RedeAdquirente[10];
    char NSU[14];
    char CodigoAutenticacao[22];
    char CodigoAutorizacao[8];
    char CodigoControle[32];
    char NomeCartaoAdministradora[14];
    uint8_t QuantidadeParcelas;
    uint8_t Comando;
    uint8_t TipoTransacao;
    uint8_t TipoFinanciamento;
    uint8_t SituacaoTEF;
    uint8_t FlagModuloTef;
    uint8_t Reservado158[34];
};

// QHCXCH: the cheque of a payment form.
struct REG_QH_CUPOM_CHEQUE {
    CY VlrRecebido;
    uint64_t PonteiroMensagem;  // text positions in QHCXTX; 0 = none
    uint64_t PonteiroNomeTitular;
    uint64_t PonteiroNomeFavorecido;
    uint32_t NumeroSerie;
    uint32_t DataEmissao;
    uint32_t DataVencimento;
    // Belongs with the date and time below and with Retirado. Update the four together, or a
    // cheque would count as withdrawn without showing by whom and when.
    uint32_t PonteiroUsuario;  // who withdrew it from the till
    uint32_t DataRetirada;
    uint32_t HoraRetirada;
    uint16_t DDDTelefone;
    char CodigoBanco[4];
    char NumeroAgencia[22];
    char NumeroConta[22];
    char NumeroCheque[22];
    // Wide enough for a formatted CNPJ, whose 14 digits and 4 separators make 18 characters; a CPF
    // is shorter.
    char CpfCnpj[20];
    char Telefone[14];
    char DigitoAgencia[4];
    char DigitoConta[4];
    uint8_t TipoPessoa;
    uint8_t Retirado;
    uint8_t RetiradoBaseCentral;
    uint8_t Reservado173[43];
};

// QHCXCL: the client data typed for one coupon.
struct REG_QH_CUPOM_DADOS_CLIENTE {
    // Each of the five text pointers has its own 0 for none, so test them one by one; having a
    // name does not mean that there is an address.
    uint64_t PonteiroNomeCliente;  // text positions in QHCXTX; 0 = none
    uint64_t PonteiroEnderecoCliente;
    uint64_t PonteiroBairroCliente;
    uint64_t PonteiroComplementoCliente;
    uint64_t PonteiroMunicipioCliente;
    uint32_t Numero;
    char CpfCnpj[20];
    char UF[4];
    uint8_t TipoPessoa;
    uint8_t Exterior;
    uint8_t Reservado70[18];
};

// QHCXNF: the link of one coupon to its nota fiscal.
struct REG_QH_CUPOM_NOTA_FISCAL {
    // Links by composite key and not by position, so it cannot be used as an index into a file.
    // The header has a field of the same name.
    uint64_t ChaveCompostaIntegracao;
    uint8_t Reservado8[16];
};

// QHCXES: one line of the coupon mirror.
struct REG_QH_CUPOM_ESPELHO {
    // One line takes 4 + 1 + 3 = 8 bytes. Lines carry no coupon number, so they belong to a coupon
    // only through the pointer and count in its header.
    uint32_t IndiceItem;
    uint8_t TipoMovimentacao;
    uint8_t Reservado5[3];
};
#pragma pack(pop)

// 312 is the stamp's offset 280 plus 32. A changed width is caught here, but not every order is:
// NumeroCCF and NumeroGNF lie unlisted between 120 and 132, and swapping them would still compile
// while old files were read wrongly.
static_assert(sizeof(REG_QH_CUPOM) == 312);
static_assert(offsetof(REG_QH_CUPOM, PonteiroMensagem) == 88);
static_assert(offsetof(REG_QH_CUPOM, ChaveCompostaPVDAV) == 104);
static_assert(offsetof(REG_QH_CUPOM, NumeroCOO) == 120);
static_assert(offsetof(REG_QH_CUPOM, PonteiroEmissorECF) == 132);
static_assert(offsetof(REG_QH_CUPOM, DataMovimentacao) == 136);
static_assert(offsetof(REG_QH_CUPOM, DataGravacao) == 148);
static_assert(offsetof(REG_QH_CUPOM, PonteiroCliente) == 156);
static_assert(offsetof(REG_QH_CUPOM, PonteiroFilial) == 164);
static_assert(offsetof(REG_QH_CUPOM, PonteiroItem) == 176);
static_assert(offsetof(REG_QH_CUPOM, PonteiroPagamento) == 184);
static_assert(offsetof(REG_QH_CUPOM, PonteiroItemEspelho) == 192);
static_assert(offsetof(REG_QH_CUPOM, PonteiroDadosCliente) == 200);
static_assert(offsetof(REG_QH_CUPOM, PonteiroNotaFiscal) == 204);
static_assert(offsetof(REG_QH_CUPOM, PonteiroUsuario) == 208);
static_assert(offsetof(REG_QH_CUPOM, PonteiroUsuarioCancelamento) == 212);
static_assert(offsetof(REG_QH_CUPOM, TipoDescontoDigitado) == 216);
static_assert(offsetof(REG_QH_CUPOM, Situacao) == 219);
static_assert(offsetof(REG_QH_CUPOM, Excluido) == 220);
static_assert(offsetof(REG_QH_CUPOM, IntegradoEstoque) == 225);
static_assert(offsetof(REG_QH_CUPOM, NumeroNotaManual) == 226);
static_assert(offsetof(REG_QH_CUPOM, DataEmissaoNotaManual) == 230);
static_assert(offsetof(REG_QH_CUPOM, ChaveQuemGerou) == 234);
static_assert(offsetof(REG_QH_CUPOM, DescontoAutorizado) == 242);
static_assert(offsetof(REG_QH_CUPOM, MD5Registro) == 280);

// 360 is the stamp's offset 328 plus its 32 bytes.
static_assert(sizeof(REG_QH_CUPOM_ITEM) == 360);
static_assert(offsetof(REG_QH_CUPOM_ITEM, FatorIncidenciaDiferidaCofins) == 168);
static_assert(offsetof(REG_QH_CUPOM_ITEM, PonteiroComplemento) == 184);
static_assert(offsetof(REG_QH_CUPOM_ITEM, NumeroItem) == 192);
static_assert(offsetof(REG_QH_CUPOM_ITEM, PonteiroLote) == 200);
static_assert(offsetof(REG_QH_CUPOM_ITEM, PonteiroTabelaPreco) == 212);
static_assert(offsetof(REG_QH_CUPOM_ITEM, CodigoTipoItem) == 216);
static_assert(offsetof(REG_QH_CUPOM_ITEM, CstDiferidaCofins) == 226);
static_assert(offsetof(REG_QH_CUPOM_ITEM, CodigoAliquota) == 228);
static_assert(offsetof(REG_QH_CUPOM_ITEM, CodigoSituacaoTributaria) == 234);
static_assert(offsetof(REG_QH_CUPOM_ITEM, CodigoCSOSN) == 238);
static_assert(offsetof(REG_QH_CUPOM_ITEM, CodigoTributacaoSaidaIPI) == 242);
static_assert(offsetof(REG_QH_CUPOM_ITEM, CodigoCFOP) == 246);
static_assert(offsetof(REG_QH_CUPOM_ITEM, TipoAliquota) == 254);
static_assert(offsetof(REG_QH_CUPOM_ITEM, SituacaoItem) == 255);
static_assert(offsetof(REG_QH_CUPOM_ITEM, TipoProdutoServico) == 257);
static_assert(offsetof(REG_QH_CUPOM_ITEM, PonteiroVelmoCSOSN) == 262);
static_assert(offsetof(REG_QH_CUPOM_ITEM, Reservado263) == 263);
static_assert(offsetof(REG_QH_CUPOM_ITEM, MD5Registro) == 328);

static_assert(sizeof(REG_QH_CUPOM_ITEM_LOTE) == 40);
static_assert(offsetof(REG_QH_CUPOM_ITEM_LOTE, PonteiroLocalArmazenagem) == 8);
static_assert(offsetof(REG_QH_CUPOM_ITEM_LOTE, PonteiroVelmoControleFCI) == 24);
static_assert(offsetof(REG_QH_CUPOM_ITEM_LOTE, TipoProducao) == 28);
static_assert(offsetof(REG_QH_CUPOM_ITEM_LOTE, ConteudoImportado) == 29);

static_assert(sizeof(REG_QH_CUPOM_PAGAMENTO) == 64);
static_assert(offsetof(REG_QH_CUPOM_PAGAMENTO, PonteiroCondicaoPagamento) == 32);
static_assert(offsetof(REG_QH_CUPOM_PAGAMENTO, QuantidadeFormaPagamento) == 48);

static_assert(sizeof(REG_QH_CUPOM_PARCELA) == 32);
static_assert(offsetof(REG_QH_CUPOM_PARCELA, DataVencimento) == 16);
static_assert(offsetof(REG_QH_CUPOM_PARCELA, NroParcela) == 20);

static_assert(sizeof(REG_QH_CUPOM_FORMA_PAGAMENTO) == 64);
static_assert(offsetof(REG_QH_CUPOM_FORMA_PAGAMENTO, PonteiroFormaPagamento) == 16);
static_assert(offsetof(REG_QH_CUPOM_FORMA_PAGAMENTO, PonteiroDadosCheque) == 28);
static_assert(offsetof(REG_QH_CUPOM_FORMA_PAGAMENTO, QuantidadeIndiceParcela) == 36);
static_assert(offsetof(REG_QH_CUPOM_FORMA_PAGAMENTO, TipoPagamento) == 40);
static_assert(offsetof(REG_QH_CUPOM_FORMA_PAGAMENTO, FlagModuloTef) == 43);

static_assert(sizeof(REG_QH_CUPOM_MOVIMENTO_CAIXA) == 24);
static_assert(offsetof(REG_QH_CUPOM_MOVIMENTO_CAIXA, PonteiroECF) == 8);
static_assert(offsetof(REG_QH_CUPOM_MOVIMENTO_CAIXA, Data) == 12);
static_assert(offsetof(REG_QH_CUPOM_MOVIMENTO_CAIXA, Tipo) == 16);
static_assert(offsetof(REG_QH_CUPOM_MOVIMENTO_CAIXA, IntegradoBaseCentral) == 17);

static_assert(sizeof(REG_QH_CUPOM_INDICE_PARCELA_PAGTO) == 16);
static_assert(offsetof(REG_QH_CUPOM_INDICE_PARCELA_PAGTO, IndiceParcela) == 8);

// 192 is the last listed offset, 157, plus its own byte and the 34 reserved ones, so a new field
// can be taken from those 34 without moving the others.
static_assert(sizeof(REG_QH_CUPOM_TEF) == 192);
static_assert(offsetof(REG_QH_CUPOM_TEF, NumeroIdentificacao) == 32);
static_assert(offsetof(REG_QH_CUPOM_TEF, DataPreDatado) == 48);
static_assert(offsetof(REG_QH_CUPOM_TEF, RedeAdquirente) == 52);
static_assert(offsetof(REG_QH_CUPOM_TEF, NSU) == 62);
static_assert(offsetof(REG_QH_CUPOM_TEF, CodigoAutenticacao) == 76);
static_assert(offsetof(REG_QH_CUPOM_TEF, CodigoAutorizacao) == 98);
static_assert(offsetof(REG_QH_CUPOM_TEF, CodigoControle) == 106);
static_assert(offsetof(REG_QH_CUPOM_TEF, NomeCartaoAdministradora) == 138);
static_assert(offsetof(REG_QH_CUPOM_TEF, QuantidadeParcelas) == 152);
static_assert(offsetof(REG_QH_CUPOM_TEF, FlagModuloTef) == 157);

// 216 is 173 + 43: the three status bytes end at 173 and the reserved bytes fill the rest.
static_assert(sizeof(REG_QH_CUPOM_CHEQUE) == 216);
static_assert(offsetof(REG_QH_CUPOM_CHEQUE, PonteiroNomeFavorecido) == 24);
static_assert(offsetof(REG_QH_CUPOM_CHEQUE, NumeroSerie) == 32);
static_assert(offsetof(REG_QH_CUPOM_CHEQUE, PonteiroUsuario) == 44);
static_assert(offsetof(REG_QH_CUPOM_CHEQUE, HoraRetirada) == 52);
static_assert(offsetof(REG_QH_CUPOM_CHEQUE, DDDTelefone) == 56);
static_assert(offsetof(REG_QH_CUPOM_CHEQUE, CodigoBanco) == 58);
static_assert(offsetof(REG_QH_CUPOM_CHEQUE, NumeroAgencia) == 62);
static_assert(offsetof(REG_QH_CUPOM_CHEQUE, NumeroConta) == 84);
static_assert(offsetof(REG_QH_CUPOM_CHEQUE, NumeroCheque) == 106);
static_assert(offsetof(REG_QH_CUPOM_CHEQUE, CpfCnpj) == 128);
static_assert(offsetof(REG_QH_CUPOM_CHEQUE, Telefone) == 148);
static_assert(offsetof(REG_QH_CUPOM_CHEQUE, DigitoAgencia) == 162);
static_assert(offsetof(REG_QH_CUPOM_CHEQUE, DigitoConta) == 166);
static_assert(offsetof(REG_QH_CUPOM_CHEQUE, TipoPessoa) == 170);
static_assert(offsetof(REG_QH_CUPOM_CHEQUE, Retirado) == 171);
static_assert(offsetof(REG_QH_CUPOM_CHEQUE, RetiradoBaseCentral) == 172);

static_assert(sizeof(REG_QH_CUPOM_DADOS_CLIENTE) == 88);
static_assert(offsetof(REG_QH_CUPOM_DADOS_CLIENTE, PonteiroMunicipioCliente) == 32);
static_assert(offsetof(REG_QH_CUPOM_DADOS_CLIENTE, Numero) == 40);
static_assert(offsetof(REG_QH_CUPOM_DADOS_CLIENTE, CpfCnpj) == 44);
static_assert(offsetof(REG_QH_CUPOM_DADOS_CLIENTE, UF) == 64);
static_assert(offsetof(REG_QH_CUPOM_DADOS_CLIENTE, TipoPessoa) == 68);
static_assert(offsetof(REG_QH_CUPOM_DADOS_CLIENTE, Exterior) == 69);

static_assert(sizeof(REG_QH_CUPOM_NOTA_FISCAL) == 24);
static_assert(sizeof(REG_QH_CUPOM_ESPELHO) == 8);
static_assert(offsetof(REG_QH_CUPOM_ESPELHO, TipoMovimentacao) == 4);

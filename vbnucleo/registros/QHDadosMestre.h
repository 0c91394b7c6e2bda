/*
 * Declares a packed 512-byte settings record and the class that gives access to it. The struct
 * fixes where each setting lies, the size and offset lines after it write that layout down as
 * numbers, and the class names the same fields again as accessors. A new setting therefore touches
 * all three places with the same name and type. The record has no arrays or C++ pointers, so its
 * bytes are complete in themselves and the class adds no copy or release methods of its own.
 */
#pragma once
// Company-wide settings of the point of sale: defaults, limits, daylight
// saving, screen switches, scale barcodes and the ERP import stamps. One per
// company ("QHMESTRE.DAT").

#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosReg.h"

#pragma pack(push, 1)
// Packing to one byte is what puts the first CY at offset 4; with natural alignment its 64-bit
// integer would move to 8 and shift the fields behind it. Names of reserved areas carry their
// offset: Reservado60 starts at byte 60.
struct _REG_QH_MESTREPS {
    uint8_t Reservado0[4];
    // CY counts ten-thousandths, so an amount of 50.00 is held as 500000 and a limit of 10 % as
    // 100000. The number cannot be interpreted without TipoLimiteDesconto.
    CY LimiteDesconto;  // an amount or a percentage, as TipoLimiteDesconto says
    CY LimiteParaSangria;
    uint32_t DataInicioHorarioVerao;
    uint32_t DataTerminoHorarioVerao;
    // The Ponteiro fields are 32-bit numbers that refer to other records, not memory addresses, so
    // they keep their meaning when the record is stored or copied.
    uint32_t PonteiroTabPrecoProduto;
    uint32_t PonteiroTabPrecoServico;
    uint32_t PonteiroCondicaoPagto;
    uint32_t PonteiroFormaPagto;
    uint32_t PonteiroCondPagtoCancelamentoPV;
    uint32_t PonteiroFormaPagtoCancelamentoPV;
    // This and the next field have the type of PonteiroMensagem in the message record, where the
    // texts of coupon footers and promissory notes are kept.
    uint32_t PonteiroMensagemRodape;
    uint32_t PonteiroMensagemNotaPromissoria;
    // Fills bytes 60 to 63, so that the two display months start at 64.
    uint8_t Reservado60[4];
    // March 2024 is 202403. In this form a later month is a larger number, so months compare as
    // plain integers, but adding 1 to December does not give January.
    uint32_t DataVisualizacaoInicial;  // yyyymm, 0 none
    uint32_t DataVisualizacaoFinal;    // yyyymm, 0 none
    // Start of thirteen date and time pairs, one for each kind of imported data, from users to
    // equipment. The two halves of a stamp are separate fields with separate setters, so code that
    // changes one has to change the other as well.
    uint32_t DataAtualizacaoUsuario;
    uint32_t HoraAtualizacaoUsuario;
    uint32_t DataAtualizacaoFiliais;
    uint32_t HoraAtualizacaoFiliais;
    uint32_t DataAtualizacaoClientes;
    uint32_t HoraAtualizacaoClientes;
    uint32_t DataAtualizacaoVendedores;
    uint32_t HoraAtualizacaoVendedores;
    uint32_t DataAtualizacaoFormasPagamento;
    uint32_t HoraAtualizacaoFormasPagamento;
    uint32_t DataAtualizacaoCondicoesPagamento;
    uint32_t HoraAtualizacaoCondicoesPagamento;
    uint32_t DataAtualizacaoMensagens;
    uint32_t HoraAtualizacaoMensagens;
    uint32_t DataAtualizacaoTabPrecos;
    uint32_t HoraAtualizacaoTabPrecos;
    uint32_t DataAtualizacaoUnidadesMedida;
    uint32_t HoraAtualizacaoUnidadesMedida;
    uint32_t DataAtualizacaoProdutosServicos;
    uint32_t HoraAtualizacaoProdutosServicos;
    uint32_t DataAtualizacaoEstoqueProdutos;
    uint32_t HoraAtualizacaoEstoqueProdutos;
    uint32_t DataAtualizacaoEmissoresECF;
    uint32_t HoraAtualizacaoEmissoresECF;
    uint32_t DataAtualizacaoEquipamentos;
    uint32_t HoraAtualizacaoEquipamentos;
    // A set of bits and not a number: test a table with a mask, since several can be on together.
    // Its 32 bits are the upper limit for the tables it can name.
    uint32_t FlagAtualizacaoAutomaticaVelmo;  // import table bits the automatic import brings in
    // Stamp of the automatic import as a whole, separate from the thirteen pairs above; it too is
    // split into date and time.
    uint32_t DataUltimaAtualizacaoAutomaticaVelmo;
    uint32_t HoraUltimaAtualizacaoAutomaticaVelmo;
    // The one 16-bit field of the record; its maximum of 65535 minutes is a little over 45 days.
    uint16_t MinutosEntreAtualizaAutomaticaVelmo;
    // From here to TipoInformacaoCodigoBarras the settings take one byte each, at offsets 190 to
    // 226. Inserting one in the middle would move those after it and change the meaning of records
    // already written.
    uint8_t HabilitaAtualizacaoAutomaticaVelmo;
    uint8_t AdereHorarioVerao;
    uint8_t PermiteTrocaTabPreco;
    uint8_t PermiteMultiplasTabelasPreco;
    uint8_t CampoInicializacaoTelaPagamentoCupom;  // 0 special discount, 1 condition, 2 method, 3
                                                   // amount received
    uint8_t CupomFiscalConfirmarFinalizacaoPagto;
    // The 0 of a new record is neither of the two kinds, so code that applies LimiteDesconto must
    // deal with three cases and not treat "not 1" as a percentage.
    uint8_t TipoLimiteDesconto;  // 1 amount, 2 percentage (0 in a new record)
    uint8_t PermiteDescontoItemServico;
    uint8_t PreVendaInformarCliente;
    uint8_t PreVendaInformarVendedor;
    uint8_t PreVendaAvisarSaldoNegativo;
    uint8_t PreVendaHabilitarUsoLocalEstoque;
    // Four search fields share the four ranks 0 to 3. Nothing in this struct keeps two of them
    // from having the same rank.
    uint8_t ValorPesquisaProdutoCodigo;  // ranks 0..3 of the product search order
    uint8_t ValorPesquisaProdutoReferencia;
    uint8_t ValorPesquisaProdutoCodigoBarras;
    uint8_t ValorPesquisaProdutoCodigoGTIN;
    uint8_t DAVInformarCliente;
    uint8_t DAVInformarVendedor;
    uint8_t CupomFiscalConfirmarAbertura;
    uint8_t CupomFiscalInformarCliente;
    uint8_t CupomFiscalInformarVendedor;
    uint8_t CupomFiscalAvisarSaldoNegativo;
    uint8_t CupomFiscalExigirNomeCliente;
    uint8_t CupomFiscalSolicitarCpfCnpj;
    uint8_t CupomFiscalHabilitarDescontoUnitario;
    uint8_t CupomFiscalVenderAoInformarProdServ;
    uint8_t CupomFiscalHabilitarFocoQuantidade;
    uint8_t CupomFiscalHabilitarUsoLocalEstoque;
    uint8_t ConversaoRealizada;  // nothing reads it
    uint8_t SugerirDescontoPorcentagem;
    uint8_t UtilizaBalanca;  // recognise scale barcodes
    // These settings and IdentificadorCodigoBarras describe how a scale barcode is made up, and
    // matter when UtilizaBalanca is on. The first four are quantities, the two after them are
    // choices between 0 and 1.
    uint8_t QtdCodProdCodigoBarras;
    uint8_t QtdInformacaoCodigoBarras;
    uint8_t QtdVerificadorCodigoBarras;
    uint8_t QtdDecimaisCodigoBarras;
    // An alphanumeric product code may contain letters, so it has to be handled as text;
    // converting it to a number suits kind 0 alone.
    uint8_t TipoCodProdCodigoBarras;     // 0 numeric, 1 alphanumeric
    // Decides whether the figure in the barcode is a weight or a value, so it must be looked at
    // before the figure is used.
    uint8_t TipoInformacaoCodigoBarras;  // 0 weight, 1 value
    // Takes 14 bytes from offset 227, which puts the barcode prefix at 241.
    char DescricaoCabecalhoDAV[14];
    char IdentificadorCodigoBarras[6];  // prefix of a scale barcode
    // Room for growth up to 512 bytes. A new field goes at its front and the area shrinks by the
    // same amount: a uint32_t at 247 would leave Reservado251[261], with the total and the earlier
    // offsets unchanged.
    uint8_t Reservado247[265];
};
#pragma pack(pop)
// The fields and small gaps take 247 bytes and the reserve at the end 265, which makes 512.
VB_TAMANHO(_REG_QH_MESTREPS, 512);
// The offsets follow from adding up the sizes before each field: 4 reserved bytes, then 8 for this
// CY, puts the next at 12. Reserved areas have no line of their own and show as jumps.
VB_OFFSET(_REG_QH_MESTREPS, LimiteDesconto, 4);
VB_OFFSET(_REG_QH_MESTREPS, LimiteParaSangria, 12);
VB_OFFSET(_REG_QH_MESTREPS, DataInicioHorarioVerao, 20);
VB_OFFSET(_REG_QH_MESTREPS, DataTerminoHorarioVerao, 24);
VB_OFFSET(_REG_QH_MESTREPS, PonteiroTabPrecoProduto, 28);
VB_OFFSET(_REG_QH_MESTREPS, PonteiroTabPrecoServico, 32);
VB_OFFSET(_REG_QH_MESTREPS, PonteiroCondicaoPagto, 36);
VB_OFFSET(_REG_QH_MESTREPS, PonteiroFormaPagto, 40);
VB_OFFSET(_REG_QH_MESTREPS, PonteiroCondPagtoCancelamentoPV, 44);
VB_OFFSET(_REG_QH_MESTREPS, PonteiroFormaPagtoCancelamentoPV, 48);
VB_OFFSET(_REG_QH_MESTREPS, PonteiroMensagemRodape, 52);
VB_OFFSET(_REG_QH_MESTREPS, PonteiroMensagemNotaPromissoria, 56);
// The step from 56 to 64 is one 4-byte reference plus the 4 bytes of Reservado60.
VB_OFFSET(_REG_QH_MESTREPS, DataVisualizacaoInicial, 64);
VB_OFFSET(_REG_QH_MESTREPS, DataVisualizacaoFinal, 68);
// The stamps advance by 8: pair n, counted from 0, has its date at 72 + 8n and its time at 76 +
// 8n. Equipment is pair 12, at 168 and 172, and the pairs end at 176.
VB_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoUsuario, 72);
VB_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoUsuario, 76);
VB_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoFiliais, 80);
VB_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoFiliais, 84);
VB_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoClientes, 88);
VB_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoClientes, 92);
VB_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoVendedores, 96);
VB_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoVendedores, 100);
VB_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoFormasPagamento, 104);
VB_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoFormasPagamento, 108);
VB_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoCondicoesPagamento, 112);
VB_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoCondicoesPagamento, 116);
VB_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoMensagens, 120);
VB_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoMensagens, 124);
VB_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoTabPrecos, 128);
VB_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoTabPrecos, 132);
VB_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoUnidadesMedida, 136);
VB_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoUnidadesMedida, 140);
VB_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoProdutosServicos, 144);
VB_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoProdutosServicos, 148);
VB_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoEstoqueProdutos, 152);
VB_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoEstoqueProdutos, 156);
VB_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoEmissoresECF, 160);
VB_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoEmissoresECF, 164);
VB_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoEquipamentos, 168);
VB_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoEquipamentos, 172);
VB_OFFSET(_REG_QH_MESTREPS, FlagAtualizacaoAutomaticaVelmo, 176);
VB_OFFSET(_REG_QH_MESTREPS, DataUltimaAtualizacaoAutomaticaVelmo, 180);
VB_OFFSET(_REG_QH_MESTREPS, HoraUltimaAtualizacaoAutomaticaVelmo, 184);
// Two bytes at 188, after which the one-byte settings run from 190 without gaps.
VB_OFFSET(_REG_QH_MESTREPS, MinutosEntreAtualizaAutomaticaVelmo, 188);
VB_OFFSET(_REG_QH_MESTREPS, HabilitaAtualizacaoAutomaticaVelmo, 190);
VB_OFFSET(_REG_QH_MESTREPS, AdereHorarioVerao, 191);
VB_OFFSET(_REG_QH_MESTREPS, PermiteTrocaTabPreco, 192);
VB_OFFSET(_REG_QH_MESTREPS, PermiteMultiplasTabelasPreco, 193);
VB_OFFSET(_REG_QH_MESTREPS, CampoInicializacaoTelaPagamentoCupom, 194);
VB_OFFSET(_REG_QH_MESTREPS, CupomFiscalConfirmarFinalizacaoPagto, 195);
VB_OFFSET(_REG_QH_MESTREPS, TipoLimiteDesconto, 196);
VB_OFFSET(_REG_QH_MESTREPS, PermiteDescontoItemServico, 197);
VB_OFFSET(_REG_QH_MESTREPS, PreVendaInformarCliente, 198);
VB_OFFSET(_REG_QH_MESTREPS, PreVendaInformarVendedor, 199);
VB_OFFSET(_REG_QH_MESTREPS, PreVendaAvisarSaldoNegativo, 200);
VB_OFFSET(_REG_QH_MESTREPS, PreVendaHabilitarUsoLocalEstoque, 201);
VB_OFFSET(_REG_QH_MESTREPS, ValorPesquisaProdutoCodigo, 202);
VB_OFFSET(_REG_QH_MESTREPS, ValorPesquisaProdutoReferencia, 203);
VB_OFFSET(_REG_QH_MESTREPS, ValorPesquisaProdutoCodigoBarras, 204);
VB_OFFSET(_REG_QH_MESTREPS, ValorPesquisaProdutoCodigoGTIN, 205);
VB_OFFSET(_REG_QH_MESTREPS, DAVInformarCliente, 206);
VB_OFFSET(_REG_QH_MESTREPS, DAVInformarVendedor, 207);
VB_OFFSET(_REG_QH_MESTREPS, CupomFiscalConfirmarAbertura, 208);
VB_OFFSET(_REG_QH_MESTREPS, CupomFiscalInformarCliente, 209);
VB_OFFSET(_REG_QH_MESTREPS, CupomFiscalInformarVendedor, 210);
VB_OFFSET(_REG_QH_MESTREPS, CupomFiscalAvisarSaldoNegativo, 211);
VB_OFFSET(_REG_QH_MESTREPS, CupomFiscalExigirNomeCliente, 212);
VB_OFFSET(_REG_QH_MESTREPS, CupomFiscalSolicitarCpfCnpj, 213);
VB_OFFSET(_REG_QH_MESTREPS, CupomFiscalHabilitarDescontoUnitario, 214);
VB_OFFSET(_REG_QH_MESTREPS, CupomFiscalVenderAoInformarProdServ, 215);
VB_OFFSET(_REG_QH_MESTREPS, CupomFiscalHabilitarFocoQuantidade, 216);
VB_OFFSET(_REG_QH_MESTREPS, CupomFiscalHabilitarUsoLocalEstoque, 217);
VB_OFFSET(_REG_QH_MESTREPS, ConversaoRealizada, 218);
VB_OFFSET(_REG_QH_MESTREPS, SugerirDescontoPorcentagem, 219);
VB_OFFSET(_REG_QH_MESTREPS, UtilizaBalanca, 220);
VB_OFFSET(_REG_QH_MESTREPS, QtdCodProdCodigoBarras, 221);
VB_OFFSET(_REG_QH_MESTREPS, QtdInformacaoCodigoBarras, 222);
VB_OFFSET(_REG_QH_MESTREPS, QtdVerificadorCodigoBarras, 223);
VB_OFFSET(_REG_QH_MESTREPS, QtdDecimaisCodigoBarras, 224);
VB_OFFSET(_REG_QH_MESTREPS, TipoCodProdCodigoBarras, 225);
VB_OFFSET(_REG_QH_MESTREPS, TipoInformacaoCodigoBarras, 226);
// 227 plus 14 gives 241 for the prefix, and its 6 bytes lead to 247, where the reserve starts.
VB_OFFSET(_REG_QH_MESTREPS, DescricaoCabecalhoDAV, 227);
VB_OFFSET(_REG_QH_MESTREPS, IdentificadorCodigoBarras, 241);

// Wraps the record in accessors whose names and types repeat those of the struct, such as
// GetLimiteDesconto and SetLimiteDesconto. The three reserved areas have none. The class declares
// no checks of its own on ranges or on settings that depend on each other, so a caller that sets
// LimiteDesconto must also see to TipoLimiteDesconto.
class CQHDadosMestre : public CQHDadosReg<_REG_QH_MESTREPS> {
public:
    ~CQHDadosMestre() override;

    VB_CAMPO(CY, LimiteDesconto);
    VB_CAMPO(CY, LimiteParaSangria);
    VB_CAMPO(uint32_t, DataInicioHorarioVerao);
    VB_CAMPO(uint32_t, DataTerminoHorarioVerao);
    VB_CAMPO(uint32_t, PonteiroTabPrecoProduto);
    VB_CAMPO(uint32_t, PonteiroTabPrecoServico);
    VB_CAMPO(uint32_t, PonteiroCondicaoPagto);
    VB_CAMPO(uint32_t, PonteiroFormaPagto);
    VB_CAMPO(uint32_t, PonteiroCondPagtoCancelamentoPV);
    VB_CAMPO(uint32_t, PonteiroFormaPagtoCancelamentoPV);
    VB_CAMPO(uint32_t, PonteiroMensagemRodape);
    VB_CAMPO(uint32_t, PonteiroMensagemNotaPromissoria);
    VB_CAMPO(uint32_t, DataVisualizacaoInicial);
    VB_CAMPO(uint32_t, DataVisualizacaoFinal);
    // Date and time of a stamp are set by separate calls; a caller that stops between them leaves
    // a new date with an old time.
    VB_CAMPO(uint32_t, DataAtualizacaoUsuario);
    VB_CAMPO(uint32_t, HoraAtualizacaoUsuario);
    VB_CAMPO(uint32_t, DataAtualizacaoFiliais);
    VB_CAMPO(uint32_t, HoraAtualizacaoFiliais);
    VB_CAMPO(uint32_t, DataAtualizacaoClientes);
    VB_CAMPO(uint32_t, HoraAtualizacaoClientes);
    VB_CAMPO(uint32_t, DataAtualizacaoVendedores);
    VB_CAMPO(uint32_t, HoraAtualizacaoVendedores);
    VB_CAMPO(uint32_t, DataAtualizacaoFormasPagamento);
    VB_CAMPO(uint32_t, HoraAtualizacaoFormasPagamento);
    VB_CAMPO(uint32_t, DataAtualizacaoCondicoesPagamento);
    VB_CAMPO(uint32_t, HoraAtualizacaoCondicoesPagamento);
    VB_CAMPO(uint32_t, DataAtualizacaoMensagens);
    VB_CAMPO(uint32_t, HoraAtualizacaoMensagens);
    VB_CAMPO(uint32_t, DataAtualizacaoTabPrecos);
    VB_CAMPO(uint32_t, HoraAtualizacaoTabPrecos);
    VB_CAMPO(uint32_t, DataAtualizacaoUnidadesMedida);
    VB_CAMPO(uint32_t, HoraAtualizacaoUnidadesMedida);
    VB_CAMPO(uint32_t, DataAtualizacaoProdutosServicos);
    VB_CAMPO(uint32_t, HoraAtualizacaoProdutosServicos);
    VB_CAMPO(uint32_t, DataAtualizacaoEstoqueProdutos);
    VB_CAMPO(uint32_t, HoraAtualizacaoEstoqueProdutos);
    VB_CAMPO(uint32_t, DataAtualizacaoEmissoresECF);
    VB_CAMPO(uint32_t, HoraAtualizacaoEmissoresECF);
    VB_CAMPO(uint32_t, DataAtualizacaoEquipamentos);
    VB_CAMPO(uint32_t, HoraAtualizacaoEquipamentos);
    // The setter takes the whole set of bits, so switching on one table means reading the value,
    // adding the bit and writing it back.
    VB_CAMPO(uint32_t, FlagAtualizacaoAutomaticaVelmo);
    VB_CAMPO(uint32_t, DataUltimaAtualizacaoAutomaticaVelmo);
    VB_CAMPO(uint32_t, HoraUltimaAtualizacaoAutomaticaVelmo);
    VB_CAMPO(uint16_t, MinutosEntreAtualizaAutomaticaVelmo);
    VB_CAMPO(uint8_t, HabilitaAtualizacaoAutomaticaVelmo);
    VB_CAMPO(uint8_t, AdereHorarioVerao);
    VB_CAMPO(uint8_t, PermiteTrocaTabPreco);
    VB_CAMPO(uint8_t, PermiteMultiplasTabelasPreco);
    VB_CAMPO(uint8_t, CampoInicializacaoTelaPagamentoCupom);
    VB_CAMPO(uint8_t, CupomFiscalConfirmarFinalizacaoPagto);
    VB_CAMPO(uint8_t, TipoLimiteDesconto);
    VB_CAMPO(uint8_t, PermiteDescontoItemServico);
    VB_CAMPO(uint8_t, PreVendaInformarCliente);
    VB_CAMPO(uint8_t, PreVendaInformarVendedor);
    VB_CAMPO(uint8_t, PreVendaAvisarSaldoNegativo);
    VB_CAMPO(uint8_t, PreVendaHabilitarUsoLocalEstoque);
    VB_CAMPO(uint8_t, ValorPesquisaProdutoCodigo);
    VB_CAMPO(uint8_t, ValorPesquisaProdutoReferencia);
    VB_CAMPO(uint8_t, ValorPesquisaProdutoCodigoBarras);
    VB_CAMPO(uint8_t, ValorPesquisaProdutoCodigoGTIN);
    VB_CAMPO(uint8_t, DAVInformarCliente);
    VB_CAMPO(uint8_t, DAVInformarVendedor);
    VB_CAMPO(uint8_t, CupomFiscalConfirmarAbertura);
    VB_CAMPO(uint8_t, CupomFiscalInformarCliente);
    VB_CAMPO(uint8_t, CupomFiscalInformarVendedor);
    VB_CAMPO(uint8_t, CupomFiscalAvisarSaldoNegativo);
    VB_CAMPO(uint8_t, CupomFiscalExigirNomeCliente);
    VB_CAMPO(uint8_t, CupomFiscalSolicitarCpfCnpj);
    VB_CAMPO(uint8_t, CupomFiscalHabilitarDescontoUnitario);
    VB_CAMPO(uint8_t, CupomFiscalVenderAoInformarProdServ);
    VB_CAMPO(uint8_t, CupomFiscalHabilitarFocoQuantidade);
    VB_CAMPO(uint8_t, CupomFiscalHabilitarUsoLocalEstoque);
    VB_CAMPO(uint8_t, ConversaoRealizada);
    VB_CAMPO(uint8_t, SugerirDescontoPorcentagem);
    VB_CAMPO(uint8_t, UtilizaBalanca);
    VB_CAMPO(uint8_t, QtdCodProdCodigoBarras);
    VB_CAMPO(uint8_t, QtdInformacaoCodigoBarras);
    VB_CAMPO(uint8_t, QtdVerificadorCodigoBarras);
    VB_CAMPO(uint8_t, QtdDecimaisCodigoBarras);
    VB_CAMPO(uint8_t, TipoCodProdCodigoBarras);
    VB_CAMPO(uint8_t, TipoInformacaoCodigoBarras);
    // The two character fields use the text form of the accessor macro; the room behind them is 14
    // and 6 bytes.
    VB_CAMPO_TEXTO(DescricaoCabecalhoDAV);
    VB_CAMPO_TEXTO(IdentificadorCodigoBarras);
};

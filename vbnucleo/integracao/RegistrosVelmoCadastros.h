/*
 * Fixes the byte layout of the ERP's master data, so that a block filled on one side can be read
 * on the other without a conversion step. The bigger records (payment condition, price table,
 * product, grade) hold counts and native pointers to arrays of smaller records declared before
 * them: a reader starts at the header, takes the count, then walks the array. The declarations sit
 * between a pack push and its pop, and the assertions after the pop pin their sizes and offsets at
 * compile time. A change to a field therefore has to be made in both halves.
 */
#pragma once
// ERP records of customers, payments, prices, units, products and grades, laid out as
// RegistrosVelmoBase.h says. Standard library only, like every RegistrosVelmo header.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/RegistrosVelmoBase.h"

#pragma pack(push, 1)

// Flat record without C++ pointers, so its 480 bytes are the same in the 32-bit form and releasing
// its block frees everything. Eight 4-byte integers fill bytes 0 to 31, the texts run from 32 to
// 443, four single bytes follow at 444 to 447 and the reserve closes the record.
struct REG_VQQH_CLIENTE_V01 {
    // The Ponteiro fields are plain integers and not memory addresses: they cannot be dereferenced
    // or given to VQQH_Libera, and they keep their width when the platform's pointer size changes.
    // The same goes for the 16-bit and 8-bit Ponteiro fields further down.
    uint32_t PonteiroCliente;
    uint32_t PonteiroTabPrecoProduto;
    uint32_t PonteiroTabPrecoServico;
    uint32_t PonteiroMunicipio;
    uint32_t Numero;
    uint32_t CodigoMunicipioIBGE;
    uint32_t PonteiroFormaPagamento;
    uint32_t PonteiroCondicaoPagamento;
    // A text size includes the terminating zero, so 19 characters fit here; a CNPJ with its
    // punctuation takes 18 (14 digits and 4 separators). Longer input has to be cut to the size
    // minus one before it is copied, or it runs into CodigoProprio.
    char CnpjCpf[20];
    char CodigoProprio[12];
    char Nome[52];
    char Endereco[42];
    char Bairro[22];
    char Complemento[22];
    char NomeCidade[42];
    // Two letters and the terminator need three bytes; the fourth keeps InscricaoEstadual at 248.
    char SiglaEstado[4];
    char InscricaoEstadual[22];
    char InscricaoSuframa[10];
    char CEP[18];
    char InscricaoMunicipal[22];
    char CEI[14];
    char InscricaoEstadualSub[20];
    char Fone1[12];
    char Fax[12];
    char Email[66];
    uint8_t Brasil;
    uint8_t SemNumero;
    uint8_t VendaBloqueada;
    uint8_t TipoPessoa;
    // The number in a Reservado name is the field's own byte offset in this 8-byte-pointer layout.
    // Here the length is what remains up to the asserted size: 480 - 448 = 32. A field added in
    // front of it keeps the record size only if this array loses the same number of bytes.
    uint8_t Reservado448[32];
};

// The fields end at byte 70 (4 + 4 + 12 + 50) and two reserved bytes round the record up to 72. As
// 72 is a multiple of 4, the integers of the following records in an array keep their 4-byte
// alignment, which packing alone would not give.
struct REG_VQQH_VENDEDOR_V01 {
    uint32_t PonteiroFilial;
    uint32_t PonteiroVendedor;
    char Codigo[12];
    char Nome[50];
    uint8_t Reservado70[2];
};

// Holds its three texts inline, with room for 11, 51 and 15 characters before the terminator, so
// an array of these is a single block to release. The six bytes from 88 to 93 are unsigned
// numbers; the type itself accepts any value from 0 to 255 in them.
struct REG_VQQH_FORMA_PAGAMENTO_V03 {
    uint32_t PonteiroFormaPagto;
    uint32_t PonteiroAdminSacado;
    char Codigo[12];
    char Descricao[52];
    char TotalizadorTEF[16];
    uint8_t EmitirCNFVinculado;
    uint8_t TipoPagamento;
    uint8_t TipoTEF;
    uint8_t TipoConsultaCheque;
    uint8_t UtilizarNoECF;
    uint8_t TipoContaAdminSacado;
    uint8_t Reservado94[18];
};

// Element of ListaParcela in REG_VQQH_CONDICAO_PAGTO_V01. The stride is 16 bytes, so the QuantDias
// of the third installment lies at 2 * 16 + 8 = 40 from the start of the array.
struct REG_VQQH_CONDICAO_PAGTO_PARCELA_V01 {
    // A share of 33.3333 is held as 333333. Three of them add up to 999999, one unit short of the
    // 1000000 that stands for 100, so a check on the sum has to allow for this rounding.
    int64_t PercentualParcela;  // CURRENCY
    uint32_t QuantDias;
    uint8_t Reservado12[4];
};

// Header whose installments live in a separate array. It has one pointer, hence 100 bytes here and
// 96 in the 32-bit form. As 100 is not a multiple of 8, the second record of an array has its
// PercentualDescAcresc at byte 100, off its natural alignment. Without the packing the compiler
// would round the record up to 104, and a reader would go wrong from the second record on.
struct REG_VQQH_CONDICAO_PAGTO_V01 {
    int64_t PercentualDescAcresc;  // CURRENCY
    uint32_t PonteiroCondicaoPagto;
    uint32_t DataValidade;
    // Number of records behind ListaParcela. The pointer carries no length, so this count is the
    // only bound for a loop over the array.
    uint32_t QuantidadeParcela;
    char Codigo[12];
    char Nome[32];
    uint8_t TipoVistaPrazo;
    uint8_t TipoDescAcresc;
    uint8_t AbaterEntrada;
    uint8_t TipoAcrescimo;
    uint8_t TipoJuros;
    uint8_t TipoAmortizacao;
    uint8_t PossuiEntrada;
    uint8_t Reservado71[17];
    // Separate block: VQQH_Libera frees just the block it is given and does not follow pointers
    // inside it. This array must be released before the condition that points to it, while the
    // pointer can still be read. Its own offset, 88, is the same in the 32-bit form, but the
    // reserve after it sits at 92 there.
    REG_VQQH_CONDICAO_PAGTO_PARCELA_V01* ListaParcela;
    uint8_t Reservado96[4];
};

// The message text is inline and takes up to 501 characters plus the terminator. The fields end at
// 4 + 12 + 502 = 518, and two reserved bytes bring the record to 520, a multiple of 4.
struct REG_VQQH_MENSAGEM_V01 {
    uint32_t PonteiroMensagem;
    char CodigoMensagem[12];
    char TextoMensagem[502];
    uint8_t Reservado518[2];
};

// Has the table number and the 12-byte code in common with REG_VQQH_TABELA_PRECO_V03, but the code
// starts at 4 here and at 12 there. Values must be carried over field by field; a block copy
// between the two records would mix them up.
struct REG_VQQH_FILTRO_TABELA_PRECO_V03 {
    uint32_t PonteiroTabelaPreco;
    char CodigoTabelaPreco[12];
    uint8_t TipoProdutoServico;
    uint8_t LerItensTabelaPreco;
    uint8_t Reservado18[14];
};

// Element of ListaItemTabelaPreco. The 48-byte stride is a multiple of 8, so the two CURRENCY
// fields stay 8-byte aligned through the whole array when its start is. The grade numbers have the
// same 16-bit width as in REG_VQQH_PRODUTO_SERVICO_GRADE_V05 and can be compared without
// conversion.
struct REG_VQQH_TABELA_PRECO_ITEM_V03 {
    // A price of 19.90 is held as 199000. The product of two CURRENCY values carries the scale
    // twice and has to be divided by 10000 once: 19.90 times 2 is 199000 * 20000 / 10000 = 398000,
    // which is 39.80.
    int64_t PrecoVenda;      // CURRENCY
    int64_t DescontoMaximo;  // CURRENCY
    uint32_t PonteiroProdutoServico;
    uint16_t PonteiroItemGrade1;
    uint16_t PonteiroItemGrade2;
    uint16_t PonteiroItemGrade3;
    uint8_t Reservado26[22];
};

// Table header with its items in a block of their own, so an answer with two filled tables means
// three blocks to release: both item arrays first, then the array of tables. One pointer makes it
// 104 bytes, against 100 in the 32-bit form.
struct REG_VQQH_TABELA_PRECO_V03 {
    uint32_t PonteiroTabelaPreco;
    uint32_t DataValidadeLimite;
    uint32_t QuantidadeItens;
    char CodigoTabelaPreco[12];
    char NomeTabelaPreco[52];
    uint8_t TipoProdutoServico;
    uint8_t ConsiderarIPI;
    uint8_t Excluido;
    uint8_t Reservado79[17];
    // Start of QuantidadeItens contiguous records of 48 bytes; 1000 items take 48000 bytes. In a
    // zero-filled record the count is 0 and this is null, so a loop bounded by the count does not
    // touch it, and VQQH_Libera accepts the null.
    REG_VQQH_TABELA_PRECO_ITEM_V03* ListaItemTabelaPreco;
};

// The decimal places in CasasDecimais do not alter the CURRENCY scale, which is fixed at four:
// with 2 places here, 1.50 in a CURRENCY field is still 15000.
struct REG_VQQH_UNIDADE_MEDIDA_V01 {
    uint32_t PonteiroUnidadeMedida;
    char Codigo[12];
    char Descricao[42];
    uint8_t CasasDecimais;
    uint8_t TipoProdutoServico;
    uint8_t Reservado60[4];
};

// Element of ListaGrade in REG_VQQH_PRODUTO_SERVICO_V05. The three 16-bit numbers take 6 bytes and
// the texts follow at once. Each text has room for 15 characters, so a GTIN of the longest form,
// 14 digits, fits with its terminator.
struct REG_VQQH_PRODUTO_SERVICO_GRADE_V05 {
    uint16_t PonteiroItemGrade1;
    uint16_t PonteiroItemGrade2;
    uint16_t PonteiroItemGrade3;
    char ReferenciaGrade[16];
    char CodigoBarras[16];
    char CodigoGTIN[16];
    uint8_t Reservado54[26];
};

// Element of ListaICMS. It carries its own PonteiroFilial and PonteiroEstado, so the entries of
// one product can differ by these numbers, and the position in the array should not be taken as
// meaningful.
struct REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05 {
    // A rate of 18 is held as 180000. Applied as a percentage to a CURRENCY base, the product must
    // be divided by 1000000 (10000 for the scale, 100 for the percentage): on a base of 100.00,
    // 180000 * 1000000 / 1000000 = 180000, which is 18.00.
    int64_t AliquotaICMS;         // CURRENCY
    int64_t AliquotaICMSST;       // CURRENCY: ICMS rate under tax substitution
    int64_t PercentualReducaoBC;  // CURRENCY: reduction of the ICMS base
    uint32_t PonteiroFilial;
    uint32_t PonteiroEstado;
    char SiglaUF[4];
    char CodigoSituacaoTributaria[4];
    char CodigoCSOSN[4];
    // These two numbers have only 8 bits, so a value above 255 would lose its upper bits on
    // assignment.
    uint8_t PonteiroSitTributaria;
    uint8_t PonteiroCSOSN;
    uint8_t SituacaoTributaria;
    uint8_t Reservado47[25];
};

// Element of ListaISS. It is keyed by a municipality number and, unlike the ICMS, IPI and
// PIS/COFINS elements, has no PonteiroFilial. The fields end at 12, and 28 reserved bytes complete
// the 40.
struct REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ISS_V05 {
    int64_t AliquotaISS;  // CURRENCY
    uint32_t PonteiroMunicipio;
    uint8_t Reservado12[28];
};

// Element of ListaIPI. Two CURRENCY values, two integers, four single bytes and a 4-byte text end
// at 32, and the reserve takes the stride to 56, a multiple of 8.
struct REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05 {
    int64_t AliquotaValorIPI;        // CURRENCY
    int64_t PercentualReducaoBCIPI;  // CURRENCY
    uint32_t PonteiroFilial;
    uint32_t DataValidadeReducaoBCIPI;
    uint8_t TipoIPI;
    uint8_t ImunidadeIsencaoNaoTributadaIPI;
    uint8_t SuspensaoOuAliquotaZeroIPI;
    uint8_t CodigoPeriodoApuracaoIPI;
    char CodigoTributacaoSaidaIPI[4];
    uint8_t Reservado32[24];
};

// Shared by ListaPIS and ListaCOFINS. Nothing inside the record tells the two taxes apart; only
// the list it came from does. Because the element type is the same, assigning one list to the
// other's pointer compiles and passes the assertions, so take care when filling them.
struct REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05 {
    int64_t FatorIncidencia;       // CURRENCY
    int64_t AliquotaDiferenciada;  // CURRENCY
    int64_t Aliquota;              // CURRENCY
    uint32_t PonteiroFilial;
    uint16_t CST;
    uint16_t CSTDiferenciada;
    // The validity dates have 16 bits here, while the date fields of the payment condition, the
    // price table and the IPI record have 32. Passing a value from one of those needs a range
    // check, since anything above 65535 would be cut.
    uint16_t DataInicioVigencia;
    uint16_t DataFinalVigencia;
    uint8_t Reservado36[28];
};

// Element of ListaComposicao. Quantidade uses the CURRENCY scale although it is no amount of
// money: 0.125 is held as 1250, and the smallest step is 0.0001.
struct REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05 {
    int64_t Quantidade;  // CURRENCY
    uint32_t PonteiroFilial;
    uint32_t PonteiroProdutoComposicao;
    uint16_t PonteiroComposicaoItemGrade1;
    uint16_t PonteiroComposicaoItemGrade2;
    uint16_t PonteiroComposicaoItemGrade3;
    uint8_t Reservado22[26];
};

// Element of ListaInfoFiscal. The fields end at the odd offset 23, which is why the reserve has 33
// bytes: 23 + 33 = 56.
struct REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05 {
    int64_t TotalAproximadoTributos;  // CURRENCY
    uint32_t PonteiroFilial;
    uint32_t PonteiroContaContabilSPED;
    uint32_t PonteiroNaturezaReceita;
    uint16_t CodigoTipoItem;
    uint8_t TotalAproximadoTributosEmValor;
    uint8_t Reservado23[33];
};

// Element of ListaInfoExtra. Its widest field has 4 bytes, so the 44-byte stride keeps the
// integers aligned even though 44 is not a multiple of 8.
struct REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05 {
    uint32_t PonteiroVelmoFilial;
    uint32_t PonteiroVelmoCategoria1;
    uint32_t PonteiroVelmoCategoria2;
    uint32_t PonteiroVelmoCategoria3;
    uint8_t UtilizaBalancaVenda;
    uint8_t Reservado17[27];
};

// Product header with the name and nine arrays outside it, each in a block of its own that must be
// released before the record. The ten pointers make it 312 bytes, 40 more than the 272 of the
// 32-bit form. An array of three asks VQQH_AlocaArray for 3 * 312 = 936 bytes, which arrive
// zeroed: counts at 0 and pointers null. No constructor runs there, so a default member
// initializer added here would have no effect on such records.
struct REG_VQQH_PRODUTO_SERVICO_V05 {
    int64_t ValorUnitario;     // CURRENCY
    int64_t DescontoSugerido;  // CURRENCY
    uint32_t PonteiroProdutoServico;
    uint32_t PonteiroUnidadeMedida;
    uint32_t CodigoServicoLei116;
    // The counts do not come in the order of the pointers below: this first count belongs to
    // ListaComposicao, the eighth pointer, while ListaGrade, the second, has its count almost at
    // the end. Pair them by name and not by position.
    uint32_t QuantidadeComposicao;
    uint32_t QuantidadeICMS;
    uint32_t QuantidadeISS;
    uint32_t QuantidadeIPI;
    uint32_t QuantidadePIS;
    uint32_t QuantidadeCOFINS;
    uint32_t QuantidadeGrade;
    uint32_t QuantidadeInfoFiscal;
    // Unlike the other array counts of this record, this one has 16 bits and stops at 65535.
    // Widening it would shift the fields after it.
    uint16_t QuantidadeInfoExtra;
    // The name is the one text of this record held outside it, so its size is not fixed by the
    // layout. A length stored here cannot exceed 65535.
    uint16_t TamanhoNomeProdutoServico;
    uint16_t CodigoTIPI;
    uint16_t PonteiroGrade1;
    uint16_t PonteiroGrade2;
    uint16_t PonteiroGrade3;
    char CodigoProdutoServico[16];
    char RefereciaProdutoServico[16];
    char CodigoBarrasProdutoServico[16];
    char CodigoGTIN[16];
    char CodigoNCM[18];
    uint8_t TipoProdutoServico;
    uint8_t CasasDecimaisValorUnitario;
    uint8_t IndicadorPPT;
    uint8_t IndicadorIAT;
    uint8_t EhKitProduto;
    uint8_t Inativo;
    char CodigoExImpostoImportacao[4];
    uint8_t Reservado164[64];
    // First field whose width depends on the pointer size; from the next one on, offsets differ
    // from the 32-bit form (ListaGrade is at 236 here, at 232 there). Since 228 is not a multiple
    // of 8, this pointer and those after it are not naturally aligned: read them by value through
    // the record instead of keeping an address or reference to the field.
    char* NomeProdutoServico;
    REG_VQQH_PRODUTO_SERVICO_GRADE_V05* ListaGrade;
    REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05* ListaICMS;
    REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ISS_V05* ListaISS;
    REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05* ListaIPI;
    REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05* ListaPIS;
    REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05* ListaCOFINS;
    REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05* ListaComposicao;
    REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05* ListaInfoFiscal;
    REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05* ListaInfoExtra;
    uint8_t Reservado308[4];
};

// Element of ListaItem in REG_VQQH_PRODUTO_GRADE_V01. The code has room for 5 characters and the
// description for 51. Excluido is a mark inside the record, so an entry that has it set still
// counts as an array element.
struct REG_VQQH_PRODUTO_GRADE_ITEM_V01 {
    uint16_t PonteiroItemGrade;
    char CodigoItemGrade[6];
    char DescricaoItemGrade[52];
    uint8_t Excluido;
    uint8_t Reservado61[3];
};

// Grade header followed by its items in another block. QuantidadeItem has 16 bits, so one grade
// can announce 65535 items at most.
struct REG_VQQH_PRODUTO_GRADE_V01 {
    uint16_t PonteiroGrade;
    uint16_t QuantidadeItem;
    uint8_t Excluido;
    // Fills bytes 5 to 7, so that the pointer starts at 8 and the record is 16 bytes long, 12 in
    // the 32-bit form.
    uint8_t Reservado5[3];
    REG_VQQH_PRODUTO_GRADE_ITEM_V01* ListaItem;
};

#pragma pack(pop)

// The size check alone would miss two fields of equal length trading places, such as Fone1 and Fax
// with 12 bytes each; the offset checks catch that. Neither notices a change of type with the same
// width, for instance from uint32_t to int32_t.
VQQH_TAMANHO(REG_VQQH_CLIENTE_V01, 480);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, PonteiroCliente, 0);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, PonteiroTabPrecoProduto, 4);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, PonteiroTabPrecoServico, 8);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, PonteiroMunicipio, 12);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, Numero, 16);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, CodigoMunicipioIBGE, 20);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, PonteiroFormaPagamento, 24);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, PonteiroCondicaoPagamento, 28);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, CnpjCpf, 32);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, CodigoProprio, 52);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, Nome, 64);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, Endereco, 116);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, Bairro, 158);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, Complemento, 180);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, NomeCidade, 202);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, SiglaEstado, 244);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, InscricaoEstadual, 248);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, InscricaoSuframa, 270);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, CEP, 280);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, InscricaoMunicipal, 298);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, CEI, 320);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, InscricaoEstadualSub, 334);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, Fone1, 354);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, Fax, 366);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, Email, 378);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, Brasil, 444);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, SemNumero, 445);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, VendaBloqueada, 446);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, TipoPessoa, 447);
VQQH_OFFSET(REG_VQQH_CLIENTE_V01, Reservado448, 448);

VQQH_TAMANHO(REG_VQQH_VENDEDOR_V01, 72);
VQQH_OFFSET(REG_VQQH_VENDEDOR_V01, PonteiroFilial, 0);
VQQH_OFFSET(REG_VQQH_VENDEDOR_V01, PonteiroVendedor, 4);
VQQH_OFFSET(REG_VQQH_VENDEDOR_V01, Codigo, 8);
VQQH_OFFSET(REG_VQQH_VENDEDOR_V01, Nome, 20);
VQQH_OFFSET(REG_VQQH_VENDEDOR_V01, Reservado70, 70);

VQQH_TAMANHO(REG_VQQH_FORMA_PAGAMENTO_V03, 112);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, PonteiroFormaPagto, 0);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, PonteiroAdminSacado, 4);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, Codigo, 8);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, Descricao, 20);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, TotalizadorTEF, 72);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, EmitirCNFVinculado, 88);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, TipoPagamento, 89);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, TipoTEF, 90);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, TipoConsultaCheque, 91);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, UtilizarNoECF, 92);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, TipoContaAdminSacado, 93);
VQQH_OFFSET(REG_VQQH_FORMA_PAGAMENTO_V03, Reservado94, 94);

VQQH_TAMANHO(REG_VQQH_CONDICAO_PAGTO_PARCELA_V01, 16);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_PARCELA_V01, PercentualParcela, 0);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_PARCELA_V01, QuantDias, 8);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_PARCELA_V01, Reservado12, 12);

// The expected numbers are those of the 8-byte-pointer form: 88 + 8 for the pointer + 4 reserved =
// 100.
VQQH_TAMANHO(REG_VQQH_CONDICAO_PAGTO_V01, 100);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, PercentualDescAcresc, 0);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, PonteiroCondicaoPagto, 8);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, DataValidade, 12);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, QuantidadeParcela, 16);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, Codigo, 20);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, Nome, 32);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, TipoVistaPrazo, 64);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, TipoDescAcresc, 65);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, AbaterEntrada, 66);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, TipoAcrescimo, 67);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, TipoJuros, 68);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, TipoAmortizacao, 69);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, PossuiEntrada, 70);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, Reservado71, 71);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, ListaParcela, 88);
VQQH_OFFSET(REG_VQQH_CONDICAO_PAGTO_V01, Reservado96, 96);

VQQH_TAMANHO(REG_VQQH_MENSAGEM_V01, 520);
VQQH_OFFSET(REG_VQQH_MENSAGEM_V01, PonteiroMensagem, 0);
VQQH_OFFSET(REG_VQQH_MENSAGEM_V01, CodigoMensagem, 4);
VQQH_OFFSET(REG_VQQH_MENSAGEM_V01, TextoMensagem, 16);
VQQH_OFFSET(REG_VQQH_MENSAGEM_V01, Reservado518, 518);

VQQH_TAMANHO(REG_VQQH_FILTRO_TABELA_PRECO_V03, 32);
VQQH_OFFSET(REG_VQQH_FILTRO_TABELA_PRECO_V03, PonteiroTabelaPreco, 0);
VQQH_OFFSET(REG_VQQH_FILTRO_TABELA_PRECO_V03, CodigoTabelaPreco, 4);
VQQH_OFFSET(REG_VQQH_FILTRO_TABELA_PRECO_V03, TipoProdutoServico, 16);
VQQH_OFFSET(REG_VQQH_FILTRO_TABELA_PRECO_V03, LerItensTabelaPreco, 17);
VQQH_OFFSET(REG_VQQH_FILTRO_TABELA_PRECO_V03, Reservado18, 18);

VQQH_TAMANHO(REG_VQQH_TABELA_PRECO_ITEM_V03, 48);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_ITEM_V03, PrecoVenda, 0);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_ITEM_V03, DescontoMaximo, 8);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_ITEM_V03, PonteiroProdutoServico, 16);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_ITEM_V03, PonteiroItemGrade1, 20);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_ITEM_V03, PonteiroItemGrade2, 22);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_ITEM_V03, PonteiroItemGrade3, 24);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_ITEM_V03, Reservado26, 26);

VQQH_TAMANHO(REG_VQQH_TABELA_PRECO_V03, 104);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_V03, PonteiroTabelaPreco, 0);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_V03, DataValidadeLimite, 4);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_V03, QuantidadeItens, 8);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_V03, CodigoTabelaPreco, 12);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_V03, NomeTabelaPreco, 24);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_V03, TipoProdutoServico, 76);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_V03, ConsiderarIPI, 77);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_V03, Excluido, 78);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_V03, Reservado79, 79);
VQQH_OFFSET(REG_VQQH_TABELA_PRECO_V03, ListaItemTabelaPreco, 96);

VQQH_TAMANHO(REG_VQQH_UNIDADE_MEDIDA_V01, 64);
VQQH_OFFSET(REG_VQQH_UNIDADE_MEDIDA_V01, PonteiroUnidadeMedida, 0);
VQQH_OFFSET(REG_VQQH_UNIDADE_MEDIDA_V01, Codigo, 4);
VQQH_OFFSET(REG_VQQH_UNIDADE_MEDIDA_V01, Descricao, 16);
VQQH_OFFSET(REG_VQQH_UNIDADE_MEDIDA_V01, CasasDecimais, 58);
VQQH_OFFSET(REG_VQQH_UNIDADE_MEDIDA_V01, TipoProdutoServico, 59);
VQQH_OFFSET(REG_VQQH_UNIDADE_MEDIDA_V01, Reservado60, 60);

VQQH_TAMANHO(REG_VQQH_PRODUTO_SERVICO_GRADE_V05, 80);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_GRADE_V05, PonteiroItemGrade1, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_GRADE_V05, PonteiroItemGrade2, 2);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_GRADE_V05, PonteiroItemGrade3, 4);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_GRADE_V05, ReferenciaGrade, 6);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_GRADE_V05, CodigoBarras, 22);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_GRADE_V05, CodigoGTIN, 38);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_GRADE_V05, Reservado54, 54);

VQQH_TAMANHO(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, 72);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, AliquotaICMS, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, AliquotaICMSST, 8);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, PercentualReducaoBC, 16);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, PonteiroFilial, 24);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, PonteiroEstado, 28);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, SiglaUF, 32);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, CodigoSituacaoTributaria, 36);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, CodigoCSOSN, 40);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, PonteiroSitTributaria, 44);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, PonteiroCSOSN, 45);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, SituacaoTributaria, 46);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ICMS_V05, Reservado47, 47);

VQQH_TAMANHO(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ISS_V05, 40);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ISS_V05, AliquotaISS, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ISS_V05, PonteiroMunicipio, 8);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_ISS_V05, Reservado12, 12);

VQQH_TAMANHO(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, 56);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, AliquotaValorIPI, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, PercentualReducaoBCIPI, 8);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, PonteiroFilial, 16);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, DataValidadeReducaoBCIPI, 20);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, TipoIPI, 24);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, ImunidadeIsencaoNaoTributadaIPI, 25);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, SuspensaoOuAliquotaZeroIPI, 26);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, CodigoPeriodoApuracaoIPI, 27);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, CodigoTributacaoSaidaIPI, 28);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_IPI_V05, Reservado32, 32);

// One set of checks serves both the PIS and the COFINS lists, as they share this element type.
VQQH_TAMANHO(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, 64);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, FatorIncidencia, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, AliquotaDiferenciada, 8);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, Aliquota, 16);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, PonteiroFilial, 24);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, CST, 28);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, CSTDiferenciada, 30);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, DataInicioVigencia, 32);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, DataFinalVigencia, 34);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINS_V05, Reservado36, 36);

VQQH_TAMANHO(REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05, 48);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05, Quantidade, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05, PonteiroFilial, 8);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05, PonteiroProdutoComposicao, 12);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05, PonteiroComposicaoItemGrade1, 16);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05, PonteiroComposicaoItemGrade2, 18);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05, PonteiroComposicaoItemGrade3, 20);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_COMPOSICAO_V05, Reservado22, 22);

VQQH_TAMANHO(REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05, 56);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05, TotalAproximadoTributos, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05, PonteiroFilial, 8);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05, PonteiroContaContabilSPED, 12);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05, PonteiroNaturezaReceita, 16);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05, CodigoTipoItem, 20);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05, TotalAproximadoTributosEmValor, 22);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_FISCAL_V05, Reservado23, 23);

VQQH_TAMANHO(REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05, 44);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05, PonteiroVelmoFilial, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05, PonteiroVelmoCategoria1, 4);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05, PonteiroVelmoCategoria2, 8);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05, PonteiroVelmoCategoria3, 12);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05, UtilizaBalancaVenda, 16);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_INFO_EXTRA_V05, Reservado17, 17);

VQQH_TAMANHO(REG_VQQH_PRODUTO_SERVICO_V05, 312);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, ValorUnitario, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, DescontoSugerido, 8);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, PonteiroProdutoServico, 16);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, PonteiroUnidadeMedida, 20);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, CodigoServicoLei116, 24);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, QuantidadeComposicao, 28);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, QuantidadeICMS, 32);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, QuantidadeISS, 36);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, QuantidadeIPI, 40);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, QuantidadePIS, 44);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, QuantidadeCOFINS, 48);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, QuantidadeGrade, 52);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, QuantidadeInfoFiscal, 56);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, QuantidadeInfoExtra, 60);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, TamanhoNomeProdutoServico, 62);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, CodigoTIPI, 64);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, PonteiroGrade1, 66);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, PonteiroGrade2, 68);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, PonteiroGrade3, 70);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, CodigoProdutoServico, 72);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, RefereciaProdutoServico, 88);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, CodigoBarrasProdutoServico, 104);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, CodigoGTIN, 120);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, CodigoNCM, 136);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, TipoProdutoServico, 154);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, CasasDecimaisValorUnitario, 155);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, IndicadorPPT, 156);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, IndicadorIAT, 157);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, EhKitProduto, 158);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, Inativo, 159);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, CodigoExImpostoImportacao, 160);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, Reservado164, 164);
// The ten pointers run from here in steps of 8: 228 + 10 * 8 = 308, where the final reserve
// starts. A pointer inserted among them moves the later ones by 8, and their checks have to
// follow.
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, NomeProdutoServico, 228);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, ListaGrade, 236);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, ListaICMS, 244);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, ListaISS, 252);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, ListaIPI, 260);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, ListaPIS, 268);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, ListaCOFINS, 276);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, ListaComposicao, 284);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, ListaInfoFiscal, 292);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, ListaInfoExtra, 300);
VQQH_OFFSET(REG_VQQH_PRODUTO_SERVICO_V05, Reservado308, 308);

VQQH_TAMANHO(REG_VQQH_PRODUTO_GRADE_ITEM_V01, 64);
VQQH_OFFSET(REG_VQQH_PRODUTO_GRADE_ITEM_V01, PonteiroItemGrade, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_GRADE_ITEM_V01, CodigoItemGrade, 2);
VQQH_OFFSET(REG_VQQH_PRODUTO_GRADE_ITEM_V01, DescricaoItemGrade, 8);
VQQH_OFFSET(REG_VQQH_PRODUTO_GRADE_ITEM_V01, Excluido, 60);
VQQH_OFFSET(REG_VQQH_PRODUTO_GRADE_ITEM_V01, Reservado61, 61);

// Here the fields fall on their natural alignment, so the size of 16 would hold even without the
// packing.
VQQH_TAMANHO(REG_VQQH_PRODUTO_GRADE_V01, 16);
VQQH_OFFSET(REG_VQQH_PRODUTO_GRADE_V01, PonteiroGrade, 0);
VQQH_OFFSET(REG_VQQH_PRODUTO_GRADE_V01, QuantidadeItem, 2);
VQQH_OFFSET(REG_VQQH_PRODUTO_GRADE_V01, Excluido, 4);
VQQH_OFFSET(REG_VQQH_PRODUTO_GRADE_V01, Reservado5, 5);
VQQH_OFFSET(REG_VQQH_PRODUTO_GRADE_V01, ListaItem, 8);

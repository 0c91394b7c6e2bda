/*
 * Describes an invoice as one header record that points to four arrays of detail records and to a
 * block of raw bytes. A reader takes a count from the header and then walks the array behind the
 * matching pointer. The detail records hold no addresses, so their size is the same with 4-byte
 * and 8-byte pointers; only the header changes. The second half states the size of each record and
 * the offset of every field, filler included, so a change to a field has to be carried through
 * there as well.
 */
#pragma once
// ERP records of invoices, laid out as RegistrosVelmoBase.h says.
// Standard library only, like every RegistrosVelmo header.

#include <cstddef>
#include <cstdint>

#include "vbnucleo/integracao/RegistrosVelmoBase.h"

#pragma pack(push, 1)

// One product line of an invoice. Its texts lie inside the record, not behind pointers, so a line
// can be copied whole with a plain assignment.
struct REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01 {
    // An integer reference to the product, not a memory address; the same goes for the three grid
    // fields below.
    uint32_t PonteiroProduto;
    // The three grid parts are separate fields here, while the coupon item keeps them as an array
    // of three. They take the same six bytes, but code that loops over the array cannot be reused
    // as it stands.
    uint16_t PonteiroItemGrade1;
    uint16_t PonteiroItemGrade2;
    uint16_t PonteiroItemGrade3;
    uint16_t CSTPIS;
    uint16_t CSTCOFINS;
    // Brings the amounts to offset 16, so that the 8-byte values fall on multiples of eight even
    // though the record is packed.
    uint8_t Reservado14[2];
    // CURRENCY is a 64-bit integer counting ten-thousandths, so a quantity of 2.5 is stored as
    // 25000 and the smallest step is 0.0001. Writing a plain 2 here would mean 0.0002.
    int64_t QuantidadeProduto;                           // CURRENCY
    int64_t ValorDescontoUnitario;                       // CURRENCY
    int64_t ValorTotalLiquido;                           // CURRENCY
    int64_t ValorTotalProdutos;                          // CURRENCY
    int64_t ValorICMS;                                   // CURRENCY
    int64_t ValorICMSSubstituicaoTributaria;             // CURRENCY
    int64_t ValorIPI;                                    // CURRENCY
    int64_t ValorPIS;                                    // CURRENCY
    int64_t ValorCOFINS;                                 // CURRENCY
    int64_t ValorIsentasICMS;                            // CURRENCY
    int64_t ValorIsentasIPI;                             // CURRENCY
    int64_t ValorOutrasICMS;                             // CURRENCY
    int64_t ValorOutrasIPI;                              // CURRENCY
    // Rates use the same scale as amounts, so multiplying the two carries the factor twice and one
    // division by 10000 is needed. For 100.00 times 18.00: 1000000 x 180000 / 10000 = 18000000,
    // which reads as 1800.00.
    int64_t AliquotaICMS;                                // CURRENCY
    int64_t AliquotaICMSSubstituicaoTributaria;          // CURRENCY
    int64_t AliquotaIPI;                                 // CURRENCY
    int64_t AliquotaPIS;                                 // CURRENCY
    int64_t AliquotaCOFINS;                              // CURRENCY
    int64_t ValorBaseCalculoICMS;                        // CURRENCY
    int64_t ValorBaseCalculoICMSSubstituicaoTributaria;  // CURRENCY
    int64_t ValorBaseCalculoIPI;                         // CURRENCY
    int64_t ValorBaseCalculoPIS;                         // CURRENCY
    int64_t ValorBaseCalculoCOFINS;                      // CURRENCY
    int64_t ValorReducaoBaseCalculoICMS;                 // CURRENCY
    // Follows 24 amounts: 16 + 24 x 8 = 208. From here to 527 the record holds only fixed-width
    // texts.
    char ClassificacaoCFOP[22];
    char ClassificacaoFiscal[16];
    char CodigoUnidadeMedidaProduto[12];
    char CodigoTributacaoIPI[4];
    // Has a fixed room of 254 bytes inside the record, whereas the coupon item keeps its
    // complement behind a pointer with a length. A longer text has to be cut before it is copied,
    // or it runs into SituacaoTributaria.
    char Complemento[254];
    char SituacaoTributaria[12];
    // This and the next six fields are single characters without a terminator. They must be
    // compared as characters; handed to a string function, they would be read on into the
    // following fields.
    char NaturezaTributadaICMS;
    char NaturezaTributadaIPI;
    char NaturezaPossuiSubstituicaoTributaria;
    char IsentasOutrasICMS;
    char IsentasOutrasIPI;
    char TipoItemProduto;
    char IndicadorMovimentacao;
    // Fills the record up to 535 + 25 = 560. As 560 is 70 x 8, the amounts of the next line in an
    // array stay on multiples of eight.
    uint8_t Reservado535[25];
};

// One service line of an invoice. Unlike the product line it opens with its amounts, and the
// reference to the service comes after them.
struct REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01 {
    // Same scale as the amounts, though it is a quantity: three units are stored as 30000.
    int64_t QuantidadeServico;      // CURRENCY
    int64_t ValorIRRF;              // CURRENCY
    int64_t ValorBCINSS;            // CURRENCY
    int64_t ValorReducaoBCINSS;     // CURRENCY
    int64_t ValorINSS;              // CURRENCY
    int64_t ValorBCISS;             // CURRENCY
    int64_t OutrasISS;              // CURRENCY
    int64_t ValorISS;               // CURRENCY
    int64_t ValorTotalLiquido;      // CURRENCY
    int64_t ValorTotalServico;      // CURRENCY
    int64_t ValorDescontoUnitario;  // CURRENCY
    int64_t ValorISSRetido;         // CURRENCY
    int64_t ValorPISRetido;         // CURRENCY
    int64_t ValorCOFINSRetido;      // CURRENCY
    int64_t ValorCSLLRetido;        // CURRENCY
    int64_t ValorBC_IRRF;           // CURRENCY
    int64_t ValorBCISSRetido;       // CURRENCY
    // Signed, while the product line's reference is unsigned. Code that treats both alike should
    // convert explicitly, since a negative value would turn into a very large unsigned one.
    int32_t PonteiroServico;
    char SituacaoServico[22];
    char CodigoUnidadeMedidaServico[12];
    char CodigoTributacaoISS[4];
    // Takes 178 to 191, so that the rate behind it starts at 192, a multiple of eight.
    uint8_t Reservado178[14];
    // Stands apart from the 17 amounts at the start of the record. Code that handles those as one
    // block does not reach this field and has to treat it separately.
    int64_t AliquotaISS;  // CURRENCY
};

// One instalment of the invoice, 16 bytes long and free of pointers.
struct REG_VQQH_FT_NOTA_FISCAL_FATURA_V01 {
    int64_t ValorParcela;  // CURRENCY
    // Only 16 bits wide, whereas the coupon instalment's field of the same name has 32. A value
    // above 65535 would lose its upper half on the way from one record to the other.
    uint16_t DataVencimento;
    uint16_t PonteiroFormaPagamento;
    // A single character, not a text: there is no room for a second digit or for a terminator.
    char NumeroParcela;
    uint8_t Reservado13[3];
};

// One message about the electronic invoice. Both of its texts lie inside the record, so each entry
// takes 664 bytes however short they are.
struct REG_VQQH_FT_NFE_MENSAGEM_V01 {
    uint16_t Status;
    uint16_t DataMensagem;
    // Has 32 bits for the time, while the header's time fields have 16; the two kinds of field
    // cannot be copied into each other without regard to width.
    int32_t HoraMinSegMensagem;
    // The two texts follow each other directly: 8 + 52 = 60 and 60 + 602 = 662. An overlong
    // description would overwrite the start of the comment.
    char Descricao[52];
    char Comentario[602];
    uint8_t Reservado662[2];
};

// The invoice header. It has no constructor or destructor: a copy shares the five arrays with its
// source, so only one of the two may free them.
struct REG_VQQH_FT_NOTA_FISCAL_V01 {
    // Start of a block of 64 CURRENCY values filling 0 to 511. A new value inside the block moves
    // the fields behind it, so it would change the layout for whoever reads the record.
    int64_t ValorGeralProdutos;                          // CURRENCY
    int64_t ValorGeralServicos;                          // CURRENCY
    int64_t ValorFrete;                                  // CURRENCY
    int64_t ValorSeguro;                                 // CURRENCY
    int64_t ValorDespesasAcessorias;                     // CURRENCY
    int64_t ValorDesconto;                               // CURRENCY
    int64_t ValorAcrescimo;                              // CURRENCY
    int64_t ValorTotalAPagar;                            // CURRENCY
    int64_t ValorGeralDescontoProdutos;                  // CURRENCY
    int64_t ValorBaseCalculoICMS;                        // CURRENCY
    int64_t ValorGeralICMS;                              // CURRENCY
    int64_t ValorBaseCalculoICMSSubstituicaoTributaria;  // CURRENCY
    int64_t ValorICMSSubstituicaoTributaria;             // CURRENCY
    int64_t ValorDeducaoICMSSUFRAMA;                     // CURRENCY
    int64_t ValorBaseCalculoIPI;                         // CURRENCY
    int64_t ValorGeralIPI;                               // CURRENCY
    int64_t ValorGeralDescontoServicos;                  // CURRENCY
    int64_t ValorINSS;                                   // CURRENCY
    int64_t ValorBCINSS;                                 // CURRENCY
    int64_t ValorIRRF;                                   // CURRENCY
    int64_t ValorISS;                                    // CURRENCY
    int64_t ValorBCISS;                                  // CURRENCY
    int64_t OutrasISS;                                   // CURRENCY
    int64_t ValorISSRetido;                              // CURRENCY
    int64_t ValorLiquidoServicos;                        // CURRENCY
    int64_t ValorLiquidoNotaFiscal;                      // CURRENCY
    int64_t ValorTotalNotaFiscal;                        // CURRENCY
    int64_t ValorIsentasICMS;                            // CURRENCY
    int64_t ValorOutrasICMS;                             // CURRENCY
    int64_t ValorIsentasIPI;                             // CURRENCY
    int64_t ValorOutrasIPI;                              // CURRENCY
    // Counts volumes but is scaled like the amounts around it: 3 volumes are stored as 30000.
    int64_t QuantidadeVolumes;                           // CURRENCY
    int64_t ValorPISRetido;                              // CURRENCY
    int64_t ValorCOFINSRetido;                           // CURRENCY
    int64_t ValorCSLLRetido;                             // CURRENCY
    int64_t ValorCaucaoServicos;                         // CURRENCY
    // The withheld amounts for products are kept in fields of their own, beside the fields of the
    // same tax without the suffix. A reader that wants one of them must take care not to pick up
    // the other.
    int64_t ValorPISRetidoProdutos;                      // CURRENCY
    int64_t ValorCOFINSRetidoProdutos;                   // CURRENCY
    int64_t ValorCSLLRetidoProdutos;                     // CURRENCY
    int64_t ValorIRRFProdutos;                           // CURRENCY
    int64_t ValorINSSRetidoProdutos;                     // CURRENCY
    int64_t ValorICMSRetidoProdutos;                     // CURRENCY
    int64_t ValorCaucaoProdutos;                         // CURRENCY
    int64_t ValorPIS_ST;                                 // CURRENCY
    int64_t ValorCOFINS_ST;                              // CURRENCY
    int64_t ValorPISProdutos;                            // CURRENCY
    int64_t ValorCOFINSProdutos;                         // CURRENCY
    int64_t ValorGeralICMSDispensado;                    // CURRENCY
    int64_t ValorBC_IRRFServicos;                        // CURRENCY
    int64_t ValorFunrural;                               // CURRENCY
    int64_t ValorICMSSomarCndPagto;                      // CURRENCY
    int64_t ValorBCISSRetido;                            // CURRENCY
    int64_t ValorAcumuloIRRF;                            // CURRENCY
    int64_t BCCreditoICMSSimples;                        // CURRENCY
    int64_t ValorCreditoICMSSimples;                     // CURRENCY
    // The PIS and COFINS bases come in pairs, one for products and one for services, and the
    // record has no field for their sum.
    int64_t ValorBaseCalculoPISProdutos;                 // CURRENCY
    int64_t ValorBaseCalculoPISServicos;                 // CURRENCY
    int64_t ValorBaseCalculoCOFINSProdutos;              // CURRENCY
    int64_t ValorBaseCalculoCOFINSServicos;              // CURRENCY
    int64_t ValorPISServicos;                            // CURRENCY
    int64_t ValorCOFINSServicos;                         // CURRENCY
    int64_t ValorDespesasAduaneiras;                     // CURRENCY
    int64_t ValorImpostoImportacao;                      // CURRENCY
    int64_t ValorIOF;                                    // CURRENCY
    int32_t NumeroNotaFiscal;
    int32_t PonteiroCliente;
    // The one count with 32 bits, because it counts bytes; 16 bits would end at 65535, less than
    // 64 KiB.
    uint32_t QuantidadeBytesDANFE;
    // Branch and seller have 16 bits, the customer above has 32 and a sign, so the three
    // references cannot share one type without conversion.
    uint16_t PonteiroFilial;
    uint16_t PonteiroVendedor;
    uint16_t DataEmissao;
    // 16 bits end at 65535, so a time counted in seconds would not fit later than 18:12:15.
    uint16_t HoraEmissao;
    uint16_t DataCancelamento;
    uint16_t DataEntradaSaida;
    uint16_t HoraEntradaSaida;
    // Number of entries in ListaProduto, a plain integer. The product line has a field of the same
    // name that is a scaled CURRENCY quantity, so the two must never be assigned to each other.
    // QuantidadeServico below has the same double use.
    uint16_t QuantidadeProduto;
    uint16_t QuantidadeServico;
    uint16_t QuantidadeFatura;
    uint16_t QuantidadeMensagemNFe;
    // This text and the next have the same width, 22 bytes, as their namesakes in the product and
    // the service line, so the whole array can be copied between header and line.
    char ClassificacaoCFOP[22];
    char SituacaoServico[22];
    char SerieNotaFiscal[6];
    char CodigoModelo[4];
    // The messages share one fixed area of 256 bytes; a longer text must be shortened before
    // copying, or it would overwrite the access key that follows.
    char MensagensInformadas[256];
    // An NF-e access key has 44 digits, so a full key leaves two bytes of this array free.
    char ChaveNfe[46];
    char ProtocoloAutorizacao[16];
    // Start of ten single-byte fields, 918 to 927. They are integers, not bool, so code should not
    // rely on the language limiting them to 0 and 1.
    uint8_t NotaFiscalCancelada;
    uint8_t NotaFiscalImpressa;
    uint8_t NotaFiscalInutilizada;
    uint8_t NotaFiscalDenegada;
    uint8_t QuemTransporta;
    uint8_t IndicadorPagamento;
    uint8_t RegistradaEmECF;
    // Two separate bytes tell the kinds of electronic invoice apart, and the layout itself does
    // not keep both from being set.
    uint8_t EhNFe;
    uint8_t EhNFSe;
    uint8_t TipoEmissaoNFe;
    // Room between the single-byte fields and the pointers: 928 + 32 = 960.
    uint8_t Reservado928[32];
    // The four list pointers stand in the order of their 16-bit counts above: products, services,
    // instalments, messages. Exchanging two pointers without their counts would make a reader walk
    // one type with the length of another.
    REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01* ListaProduto;
    REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01* ListaServico;
    REG_VQQH_FT_NOTA_FISCAL_FATURA_V01* ListaFatura;
    REG_VQQH_FT_NFE_MENSAGEM_V01* ListaMensagemNFe;
    // Raw bytes, not a text: the length comes from QuantidadeBytesDANFE, and a zero byte inside
    // does not mark the end.
    uint8_t* ListaBytesDANFE;
    // Ends the record at 1004 and is part of its size, so it has to be counted when headers lie
    // one after another.
    uint8_t Reservado1000[4];
};

#pragma pack(pop)

// The size is the step from one line to the next: line i of ListaProduto starts i x 560 bytes
// after the first, so the third starts at 1120.
VQQH_TAMANHO(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, 560);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, PonteiroProduto, 0);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, PonteiroItemGrade1, 4);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, PonteiroItemGrade2, 6);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, PonteiroItemGrade3, 8);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, CSTPIS, 10);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, CSTCOFINS, 12);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, Reservado14, 14);
// First of the amounts. Each following offset grows by eight up to 200, which makes a skipped or
// doubled field easy to find.
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, QuantidadeProduto, 16);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorDescontoUnitario, 24);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorTotalLiquido, 32);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorTotalProdutos, 40);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorICMS, 48);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorICMSSubstituicaoTributaria, 56);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorIPI, 64);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorPIS, 72);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorCOFINS, 80);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorIsentasICMS, 88);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorIsentasIPI, 96);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorOutrasICMS, 104);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorOutrasIPI, 112);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, AliquotaICMS, 120);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, AliquotaICMSSubstituicaoTributaria, 128);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, AliquotaIPI, 136);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, AliquotaPIS, 144);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, AliquotaCOFINS, 152);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorBaseCalculoICMS, 160);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorBaseCalculoICMSSubstituicaoTributaria, 168);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorBaseCalculoIPI, 176);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorBaseCalculoPIS, 184);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorBaseCalculoCOFINS, 192);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ValorReducaoBaseCalculoICMS, 200);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ClassificacaoCFOP, 208);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, ClassificacaoFiscal, 230);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, CodigoUnidadeMedidaProduto, 246);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, CodigoTributacaoIPI, 258);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, Complemento, 262);
// 262 + 254 = 516: the offset directly reflects the width of Complemento, so the two numbers have
// to change together.
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, SituacaoTributaria, 516);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, NaturezaTributadaICMS, 528);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, NaturezaTributadaIPI, 529);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, NaturezaPossuiSubstituicaoTributaria, 530);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, IsentasOutrasICMS, 531);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, IsentasOutrasIPI, 532);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, TipoItemProduto, 533);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, IndicadorMovimentacao, 534);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_PRODUTO_V01, Reservado535, 535);

// 17 x 8 = 136 bytes of amounts, 42 bytes for the reference and the three texts, 14 of filler and
// 8 for the rate make 200.
VQQH_TAMANHO(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, 200);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, QuantidadeServico, 0);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorIRRF, 8);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorBCINSS, 16);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorReducaoBCINSS, 24);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorINSS, 32);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorBCISS, 40);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, OutrasISS, 48);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorISS, 56);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorTotalLiquido, 64);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorTotalServico, 72);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorDescontoUnitario, 80);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorISSRetido, 88);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorPISRetido, 96);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorCOFINSRetido, 104);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorCSLLRetido, 112);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorBC_IRRF, 120);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, ValorBCISSRetido, 128);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, PonteiroServico, 136);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, SituacaoServico, 140);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, CodigoUnidadeMedidaServico, 162);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, CodigoTributacaoISS, 174);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, Reservado178, 178);
// 192 and not 178, because the filler comes first; without it the rate would lie on an address
// that is not a multiple of eight.
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_SERVICO_V01, AliquotaISS, 192);

// 8 + 2 + 2 + 1 + 3 = 16, so the amount of each following instalment again falls on a multiple of
// eight.
VQQH_TAMANHO(REG_VQQH_FT_NOTA_FISCAL_FATURA_V01, 16);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_FATURA_V01, ValorParcela, 0);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_FATURA_V01, DataVencimento, 8);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_FATURA_V01, PonteiroFormaPagamento, 10);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_FATURA_V01, NumeroParcela, 12);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_FATURA_V01, Reservado13, 13);

// 2 + 2 + 4 + 52 + 602 + 2 = 664, nearly all of it text.
VQQH_TAMANHO(REG_VQQH_FT_NFE_MENSAGEM_V01, 664);
VQQH_OFFSET(REG_VQQH_FT_NFE_MENSAGEM_V01, Status, 0);
VQQH_OFFSET(REG_VQQH_FT_NFE_MENSAGEM_V01, DataMensagem, 2);
VQQH_OFFSET(REG_VQQH_FT_NFE_MENSAGEM_V01, HoraMinSegMensagem, 4);
VQQH_OFFSET(REG_VQQH_FT_NFE_MENSAGEM_V01, Descricao, 8);
VQQH_OFFSET(REG_VQQH_FT_NFE_MENSAGEM_V01, Comentario, 60);
VQQH_OFFSET(REG_VQQH_FT_NFE_MENSAGEM_V01, Reservado662, 662);

// Holds for 8-byte pointers: 1000 + 4. With 4-byte pointers the five addresses take 20 bytes
// instead of 40, and the record ends at 984. Natural alignment would round 1004 up to 1008, so the
// packing matters for the size too.
VQQH_TAMANHO(REG_VQQH_FT_NOTA_FISCAL_V01, 1004);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorGeralProdutos, 0);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorGeralServicos, 8);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorFrete, 16);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorSeguro, 24);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorDespesasAcessorias, 32);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorDesconto, 40);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorAcrescimo, 48);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorTotalAPagar, 56);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorGeralDescontoProdutos, 64);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBaseCalculoICMS, 72);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorGeralICMS, 80);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBaseCalculoICMSSubstituicaoTributaria, 88);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorICMSSubstituicaoTributaria, 96);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorDeducaoICMSSUFRAMA, 104);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBaseCalculoIPI, 112);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorGeralIPI, 120);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorGeralDescontoServicos, 128);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorINSS, 136);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBCINSS, 144);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorIRRF, 152);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorISS, 160);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBCISS, 168);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, OutrasISS, 176);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorISSRetido, 184);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorLiquidoServicos, 192);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorLiquidoNotaFiscal, 200);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorTotalNotaFiscal, 208);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorIsentasICMS, 216);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorOutrasICMS, 224);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorIsentasIPI, 232);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorOutrasIPI, 240);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, QuantidadeVolumes, 248);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorPISRetido, 256);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorCOFINSRetido, 264);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorCSLLRetido, 272);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorCaucaoServicos, 280);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorPISRetidoProdutos, 288);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorCOFINSRetidoProdutos, 296);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorCSLLRetidoProdutos, 304);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorIRRFProdutos, 312);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorINSSRetidoProdutos, 320);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorICMSRetidoProdutos, 328);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorCaucaoProdutos, 336);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorPIS_ST, 344);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorCOFINS_ST, 352);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorPISProdutos, 360);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorCOFINSProdutos, 368);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorGeralICMSDispensado, 376);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBC_IRRFServicos, 384);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorFunrural, 392);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorICMSSomarCndPagto, 400);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBCISSRetido, 408);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorAcumuloIRRF, 416);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, BCCreditoICMSSimples, 424);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorCreditoICMSSimples, 432);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBaseCalculoPISProdutos, 440);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBaseCalculoPISServicos, 448);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBaseCalculoCOFINSProdutos, 456);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorBaseCalculoCOFINSServicos, 464);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorPISServicos, 472);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorCOFINSServicos, 480);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorDespesasAduaneiras, 488);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorImpostoImportacao, 496);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ValorIOF, 504);
// The 64 amounts end here: 64 x 8 = 512. From this point the fields have mixed widths, and the
// offsets no longer grow in steps of eight.
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, NumeroNotaFiscal, 512);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, PonteiroCliente, 516);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, QuantidadeBytesDANFE, 520);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, PonteiroFilial, 524);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, PonteiroVendedor, 526);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, DataEmissao, 528);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, HoraEmissao, 530);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, DataCancelamento, 532);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, DataEntradaSaida, 534);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, HoraEntradaSaida, 536);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, QuantidadeProduto, 538);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, QuantidadeServico, 540);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, QuantidadeFatura, 542);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, QuantidadeMensagemNFe, 544);
// Follows the last 16-bit count at 544. The texts then run without gaps: 22, 22, 6, 4, 256, 46 and
// 16 bytes lead from 546 to 918.
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ClassificacaoCFOP, 546);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, SituacaoServico, 568);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, SerieNotaFiscal, 590);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, CodigoModelo, 596);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, MensagensInformadas, 600);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ChaveNfe, 856);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ProtocoloAutorizacao, 902);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, NotaFiscalCancelada, 918);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, NotaFiscalImpressa, 919);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, NotaFiscalInutilizada, 920);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, NotaFiscalDenegada, 921);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, QuemTransporta, 922);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, IndicadorPagamento, 923);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, RegistradaEmECF, 924);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, EhNFe, 925);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, EhNFSe, 926);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, TipoEmissaoNFe, 927);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, Reservado928, 928);
// The pointers begin at the same offset with either pointer width, as no address comes before
// them; only the offsets after this one depend on the width.
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ListaProduto, 960);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ListaServico, 968);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ListaFatura, 976);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ListaMensagemNFe, 984);
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, ListaBytesDANFE, 992);
// With 4-byte pointers this filler would start at 960 + 5 x 4 = 980, so the number in its name
// fits the 64-bit form only.
VQQH_OFFSET(REG_VQQH_FT_NOTA_FISCAL_V01, Reservado1000, 1000);

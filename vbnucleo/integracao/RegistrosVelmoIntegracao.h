/*
 * Fixes the byte layout of the plain records exchanged with the ERP, so both sides can read the
 * same memory without conversion. A list points to coupons or maps, a map to its own coupons and
 * lines, and a coupon to items, payments and customers; each array has its count in the record
 * that holds the pointer. None of the types has a constructor or destructor, so the owner must set
 * counts and pointers together and free the tree from the leaves up. The sizes and offsets stated
 * after the records are those for 8-byte pointers; the bare numbers remarked beside some of them
 * belong to 4-byte pointers.
 */
#pragma once
// Records of the hand-over of coupons and daily summaries to the ERP: the
// coupon with its children, the summary map with its lines, the two lists
// sent and the error entries the ERP answers. Every array and text inside is
// built and freed by the sender (array new). Standard library only: the
// library stand-in reads the same layouts.

#include "vbnucleo/integracao/RegistrosVelmoBase.h"

#pragma pack(push, 1)

// One lot of a coupon item. It holds no address, so it takes 64 bytes with either pointer width:
// the Ponteiro fields are plain integers, here and in the other records, and must not be
// dereferenced.
struct REG_VQ_CUPOM_ITEM_LOTE_V03 {
    int64_t PIUnitario;
    uint32_t PonteiroVelmoControleFCI;
    uint32_t PonteiroLocalArmazenagem;
    uint32_t PonteiroLoteES;
    uint32_t PonteiroVolumeES;
    uint32_t PonteiroForLote;
    uint8_t TipoProducao;
    uint8_t ConteudoImportado;
    // The number in a Reservado name is its byte offset in the 64-bit form: this one starts at 30
    // and 30 + 34 = 64. A new field must take its bytes out of such a block, or everything behind
    // it moves.
    uint8_t Reservado30[34];
};

struct REG_VQ_CUPOM_ITEM_V03 {
    // These values are reached by index, so their order is part of the layout. 12 x 8 = 96 bytes,
    // which is why Impostos starts at 96.
    int64_t Valores[12];  // Quantidade .. VlrFinalItem, in the order of the coupon item
    int64_t Impostos[9];  // Aliquota .. FatorIncidenciaDiferidaCofins
    uint32_t NumeroItem;
    // Length of the text behind Complemento, which sits more than a hundred bytes further on; the
    // two must be set together.
    uint32_t TamanhoComplemento;
    uint32_t PonteiroVelmoProdutoServico;
    uint16_t PonteiroVelmoItemGrade[3];
    // Fills 186 and 187 after the three 16-bit parts, so that the next 32-bit field starts at 188,
    // a multiple of four.
    uint8_t Reservado186[2];
    uint32_t PonteiroVelmoNaturezaReceita;
    uint32_t PonteiroVelmoContaContabilSPED;
    uint16_t CodigoTipoItem;
    uint16_t PonteiroVelmoCFOP;
    uint16_t CstPis;
    uint16_t CstDiferidaPis;
    uint16_t CstCofins;
    uint16_t CstDiferidaCofins;
    // The code texts have fixed widths. Six characters fill this array completely and leave no
    // room for a terminator, so a reader must stop at the array's width.
    char CodigoAliquota[6];
    char CodigoSituacaoTributaria[4];
    char CodigoCSOSN[4];
    char CodigoTributacaoSaidaIPI[4];
    char CodigoCFOP[8];
    uint8_t TipoAliquota;
    uint8_t Cancelado;
    uint8_t TipoProdutoServico;
    uint8_t CasasDecimaisValorUnitario;
    uint8_t IndicadorIAT;
    uint8_t SituacaoTributaria;
    // Count for Lotes in a single byte: an item can carry at most 255 lots, and 300 would be
    // stored as 44.
    uint8_t QuantidadeLotes;
    uint8_t PonteiroVelmoSituacaoTributaria;
    uint8_t PonteiroVelmoCSOSN;
    uint8_t Reservado243[33];
    // Lies at 276, which is not a multiple of eight. Without the one-byte packing a 64-bit build
    // would move it to 280 and shift the rest of the record.
    REG_VQ_CUPOM_ITEM_LOTE_V03* Lotes;
    char* Complemento;
    // Closes the record in both forms: 292 + 4 = 296 with 8-byte pointers, 284 + 4 = 288 with
    // 4-byte ones.
    uint8_t Reservado292[4];
};

struct REG_VQ_CUPOM_PARCELA_V03 {
    int64_t VlrParcela;
    uint32_t DataVencimento;  // ERP day number
    uint8_t Reservado12[4];
};

// Ties a received amount to an instalment by number, not by address. A payment form holds an array
// of these, so one payment can be spread over several instalments.
struct REG_VQ_CUPOM_INDICE_PARCELA_PAGTO_V03 {
    int64_t VlrRecebidoParcela;
    uint32_t IndiceParcela;
    uint8_t Reservado12[4];
};

struct REG_VQ_CUPOM_TEF_V03 {
    int64_t ValorTotal;
    int64_t ValorOriginal;
    int64_t ValorTroco;
    int64_t ValorDesconto;
    uint32_t DataComprovante;
    uint32_t HoraComprovante;
    uint32_t DataPreDatado;
    // The six texts take 10 + 14 + 22 + 8 + 32 + 14 = 100 bytes, from 44 to 143, and the
    // single-byte fields follow at 144. Changing one width moves all that come after it.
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
    uint8_t Reservado149[27];
};

struct REG_VQ_CUPOM_CHEQUE_V03 {
    int64_t VlrRecebido;
    uint32_t NumeroSerie;
    // The three lengths stand in the same order as the three text pointers at the end of the
    // record: message, holder, payee.
    uint32_t TamanhoMensagem;
    uint32_t TamanhoNomeTitular;
    uint32_t TamanhoNomeFavorecido;
    uint32_t DataEmissao;
    uint32_t DataVencimento;
    uint16_t DDDTelefone;
    char CodigoBanco[4];
    char NumeroAgencia[22];
    char NumeroConta[22];
    char NumeroCheque[22];
    char CpfCnpj[20];
    char Telefone[14];
    char DigitoAgencia[4];
    char DigitoConta[4];
    uint8_t TipoPessoa;
    uint8_t Reservado147[21];
    char* Mensagem;
    char* NomeTitular;
    char* NomeFavorecido;
    uint8_t Reservado192[4];
};

struct REG_VQ_CUPOM_FORMA_PAGAMENTO_V03 {
    int64_t VlrPago;
    uint32_t PonteiroVelmoFormaPagto;
    uint32_t QuantidadeIndices;
    uint32_t QuantidadeTEF;
    uint8_t TipoPagamento;
    // One byte, unlike the 32-bit counts of the other two arrays, so a form holds at most 255
    // cheques.
    uint8_t QuantidadeCheques;
    uint8_t IndicadorEntrada;
    uint8_t PagamentoCancelado;
    uint8_t Reservado24[16];
    // The three arrays are independent, each with its own count above; a reader must use the
    // matching count and not assume that they run in parallel.
    REG_VQ_CUPOM_INDICE_PARCELA_PAGTO_V03* Indices;
    REG_VQ_CUPOM_TEF_V03* TEF;
    REG_VQ_CUPOM_CHEQUE_V03* Cheques;
    uint8_t Reservado64[4];
};

struct REG_VQ_CUPOM_PAGAMENTO_V03 {
    int64_t VlrDescontoCondPagamento;
    int64_t VlrAcrescimoCondPagamento;
    uint32_t PonteiroVelmoCondicaoPagto;
    uint32_t QuantidadeParcelas;
    uint32_t QuantidadeFormas;
    uint8_t Reservado28[12];
    REG_VQ_CUPOM_PARCELA_V03* Parcelas;
    REG_VQ_CUPOM_FORMA_PAGAMENTO_V03* Formas;
};

struct REG_VQ_CUPOM_DADOS_CLIENTE_V03 {
    // The five lengths follow the order of the five pointers below. The house number has no text
    // of its own; it is the integer Numero.
    uint32_t TamanhoNomeCliente;
    uint32_t TamanhoEnderecoCliente;
    uint32_t TamanhoBairroCliente;
    uint32_t TamanhoComplementoCliente;
    uint32_t TamanhoMunicipioCliente;
    uint32_t Numero;
    char CpfCnpj[20];
    char UF[4];
    uint8_t TipoPessoa;
    uint8_t Exterior;
    uint8_t Reservado50[14];
    char* NomeCliente;
    char* EnderecoCliente;
    char* BairroCliente;
    char* ComplementoCliente;
    char* MunicipioCliente;
};

struct REG_VQ_CUPOM_V03 {
    uint32_t PosicaoVelmo;
    uint32_t OperacaoVelmo;
    uint32_t MesAnoVelmo;
    uint8_t Reservado12[4];
    // Stands before the array and is not part of it, so the index starts with the next name:
    // VlrTotalItens is Valores[4] and VlrTotalAPagar is Valores[5].
    int64_t VlrDescontoEspecial;
    // VlrDescontoCondicaoPgto, VlrAcrescimosCondicaoPagto, VlrTotalDescontosItens,
    // VlrTotalAcrescimosItens, VlrTotalItens, VlrTotalAPagar, VlrTotalRecebido.
    int64_t Valores[7];
    uint64_t ChaveCompostaCupomFiscal;
    uint64_t ChaveCompostaIntegracao;
    uint32_t ReferenciaPVDAV;
    uint32_t ReferenciaQuemGerou;
    uint32_t Posicao;
    uint32_t NumeroCOO;
    uint32_t NumeroCCF;
    uint32_t NumeroGNF;
    uint32_t PonteiroVelmoECF;
    uint32_t PonteiroVelmoCliente;
    uint32_t PonteiroVelmoVendedor;
    uint32_t PonteiroVelmoTabelaPrecoProduto;
    uint32_t PonteiroVelmoTabelaPrecoServico;
    uint32_t TamanhoMensagem;
    uint32_t TamanhoMD5Emissor;
    uint32_t QuantidadeItens;
    uint32_t QuantidadePagamentos;
    uint32_t DataPosicao;       // ERP day numbers
    uint32_t DataMovimentacao;
    uint32_t DataEmissao;
    // Ranges from 0 to 1439 within a day; 14:30 is 14 x 60 + 30 = 870.
    uint32_t MinutoEmissao;     // minutes after midnight
    uint16_t PonteiroVelmoFilial;
    uint8_t ModuloQuemGerou;
    uint8_t TipoOrigem;
    uint8_t QuantidadeClientes;
    uint8_t Cancelado;
    // This byte and the next are written by the ERP into the sender's own record, so the record
    // must stay alive and writable until they have been read.
    uint8_t IntegradoFinanceiro;  // the ERP's answer
    uint8_t IntegradoEstoque;     // the ERP's answer
    uint8_t Reservado180[20];
    REG_VQ_CUPOM_ITEM_V03* Itens;
    REG_VQ_CUPOM_PAGAMENTO_V03* Pagamentos;
    REG_VQ_CUPOM_DADOS_CLIENTE_V03* Clientes;
    char* Mensagem;
    char* MD5Emissor;
    uint8_t Reservado240[4];
};

struct REG_VQQH_MAPA_RESUMO_TOTALIZADOR_V03 {
    int64_t Valor;
    int64_t Aliquota;
    uint8_t Sequencia;
    uint8_t Tipo;
    uint8_t Reservado18[6];
};

struct REG_VQQH_MAPA_RESUMO_CONTADOR_V03 {
    uint32_t Valor;
    uint8_t Tipo;
    uint8_t Reservado5[11];
};

// Begins with the same 16 bytes as the coupon: position, operation, month and year, and filler.
// The amounts therefore start at 16 in both records.
struct REG_VQQH_MAPA_RESUMO_V03 {
    uint32_t PosicaoVelmo;
    uint32_t OperacaoVelmo;
    uint32_t MesAnoVelmo;
    uint8_t Reservado12[4];
    // Eighteen values of eight bytes fill 16 to 159, which puts the first composite key at 160.
    int64_t Totais[18];  // VendaBruta .. TotalizadorCancelamentoNF, in the map's order
    uint64_t ChaveCompostaMapaResumo;
    uint64_t ChaveCompostaIntegracao;
    uint32_t PonteiroVelmoECF;
    uint32_t CRO;
    uint32_t CRZ;
    uint32_t COOReducaoZ;
    uint32_t COOCupomInicial;
    uint32_t COOCupomFinal;
    uint32_t QuantidadeCupons;
    uint32_t DataMovimentacao;  // ERP day numbers
    uint32_t DataEmissao;
    uint16_t Reservado212;
    uint16_t PonteiroVelmoFilial;
    // The four line counts have 16 bits and stand in the order of their pointers, while the coupon
    // count above has 32 bits.
    uint16_t QuantidadeICMS;
    uint16_t QuantidadeISSQN;
    uint16_t QuantidadeNaoFiscais;
    uint16_t QuantidadeContadores;
    uint8_t ModoReducao;
    uint8_t Origem;
    uint8_t IntegradoBaseCentral;
    uint8_t IntegradoFiscal;  // 227..230: the ERP may change them
    uint8_t IntegradoContabil;
    uint8_t IntegradoFinanceiro;
    uint8_t IntegradoEstoque;
    uint8_t Reservado231[25];
    // Uses the same coupon record as the coupon list, so the owner has to free each coupon's own
    // arrays here too before this one.
    REG_VQ_CUPOM_V03* Cupons;
    REG_VQQH_MAPA_RESUMO_TOTALIZADOR_V03* ICMS;
    REG_VQQH_MAPA_RESUMO_TOTALIZADOR_V03* ISSQN;
    REG_VQQH_MAPA_RESUMO_TOTALIZADOR_V03* NaoFiscais;
    REG_VQQH_MAPA_RESUMO_CONTADOR_V03* Contadores;
    uint8_t Reservado296[4];
};

struct REG_VQ_LISTA_CUPOM_V03 {
    uint32_t Quantidade;
    // The two switches are given once for the whole list; a coupon has no such switch, only the
    // answer bytes.
    uint8_t IntegrarEstoque;
    uint8_t IntegrarFinanceiro;
    uint8_t Reservado6[10];
    REG_VQ_CUPOM_V03* Cupons;
};

struct REG_VQQH_LISTA_MAPA_RESUMO_V03 {
    uint32_t Quantidade;
    uint8_t IntegrarContabil;
    uint8_t IntegrarFiscal;
    uint8_t Reservado6[10];
    REG_VQQH_MAPA_RESUMO_V03* Mapas;
};

// One entry of the ERP's error list of a hand-over (the pair's array).
struct REG_VQQH_INTEGRACAO_ERRO {
    uint32_t Campo0;
    uint32_t Campo4;
    uint8_t Reservado8[4];
    uint8_t Byte12;
    uint8_t Byte13;
    uint8_t Reservado14[2];
    // No length field goes with this text, unlike the texts of the coupon.
    char* Texto;
};

// The parameters of the tax files the ERP writes (day numbers of the ERP).
struct REG_VQ_PARAMETROS_CONVENIO_5795 {
    uint32_t DataInicial;
    uint32_t DataFinal;
    uint32_t CodigoFilial;
    uint16_t CodigoEstrutura;
    uint16_t CodigoNatureza;
    uint16_t CodigoFinalidade;
    char NumeroLaudo[12];
    uint8_t Reservado30[2];
};

struct REG_VQ_PARAMETROS_COTEPE_0908 {
    uint32_t DataInicial;
    uint32_t DataFinal;
    uint32_t CodigoFilial;
    uint8_t Perfil;
    uint8_t Finalidade;
    char NumeroLaudo[12];
    uint8_t Reservado26[2];
};

// The ERP's requests to the server program.
struct REG_VQ_GERADOR_ARQUIVO_PARAMETROS {
    uint32_t DataInicial;  // ERP day numbers
    uint32_t DataFinal;
    uint8_t Reservado8[4];
    // Built as kind x 65536 + branch: kind 3 for branch 2 is 0x00030002. A branch code above 65535
    // would spill into the kind.
    uint32_t Codigo;  // high 16 bits the kind of file, low 16 bits the branch's code
    uint8_t Opcao1;
    uint8_t Opcao2;
    uint8_t Reservado18[502];
};

struct REG_VQ_GERADOR_ARQUIVO_NOME_GERADO {
    char Nome[256];
};

struct REG_VQ_FILTRO_CUPOM {
    uint32_t Posicao;
    uint32_t DataPosicao;  // ERP day numbers, here and below
    uint32_t NumeroCOOInicial;
    uint32_t NumeroCOOFinal;
    uint32_t CodigoECF;
    uint32_t CodigoCliente;
    uint32_t CodigoVendedor;
    uint32_t CodigoFilial;
    uint32_t CodigoServico;
    uint32_t CodigoProduto;
    uint32_t DataEmissaoInicial;
    uint32_t DataEmissaoFinal;
    uint32_t DataMovimentacaoInicial;
    uint32_t DataMovimentacaoFinal;
    uint16_t ItemGrade[3];
    uint8_t Reservado62[2];
    // Masks are tested bit by bit, so several origins or situations can be asked for in one byte;
    // comparing for equality would miss combinations.
    uint8_t TipoOrigem;  // masks
    uint8_t Situacao;
    uint8_t Reservado66[2];
};

struct REG_VQ_PONTEIRO_CUPOM_FISCAL {
    uint32_t Posicao;
    uint32_t DataPosicao;  // ERP day number of the coupon's file day
};

struct REG_VQ_LISTA_PONTEIROS_CUPOM_FISCAL {
    uint32_t Quantidade;
    REG_VQ_PONTEIRO_CUPOM_FISCAL* Ponteiros;  // array new
};

#pragma pack(pop)

VQQH_TAMANHO(REG_VQ_PARAMETROS_CONVENIO_5795, 32);
VQQH_OFFSET(REG_VQ_PARAMETROS_CONVENIO_5795, NumeroLaudo, 18);
VQQH_TAMANHO(REG_VQ_PARAMETROS_COTEPE_0908, 28);
VQQH_OFFSET(REG_VQ_PARAMETROS_COTEPE_0908, NumeroLaudo, 14);
VQQH_TAMANHO(REG_VQ_GERADOR_ARQUIVO_PARAMETROS, 520);
VQQH_OFFSET(REG_VQ_GERADOR_ARQUIVO_PARAMETROS, Codigo, 12);
VQQH_OFFSET(REG_VQ_GERADOR_ARQUIVO_PARAMETROS, Opcao2, 17);
VQQH_TAMANHO(REG_VQ_FILTRO_CUPOM, 68);
VQQH_OFFSET(REG_VQ_FILTRO_CUPOM, CodigoProduto, 36);
VQQH_OFFSET(REG_VQ_FILTRO_CUPOM, ItemGrade, 56);
VQQH_OFFSET(REG_VQ_FILTRO_CUPOM, TipoOrigem, 64);
VQQH_TAMANHO(REG_VQ_PONTEIRO_CUPOM_FISCAL, 8);
// 4 + 8 = 12 holds only because of the packing; natural alignment would insert four bytes before
// the pointer and give 16.
VQQH_TAMANHO(REG_VQ_LISTA_PONTEIROS_CUPOM_FISCAL, 12);  // 8

VQQH_TAMANHO(REG_VQ_CUPOM_ITEM_LOTE_V03, 64);
VQQH_OFFSET(REG_VQ_CUPOM_ITEM_LOTE_V03, TipoProducao, 28);
VQQH_TAMANHO(REG_VQ_CUPOM_ITEM_V03, 296);  // 288 in the 32-bit form
VQQH_OFFSET(REG_VQ_CUPOM_ITEM_V03, Impostos, 96);
VQQH_OFFSET(REG_VQ_CUPOM_ITEM_V03, NumeroItem, 168);
VQQH_OFFSET(REG_VQ_CUPOM_ITEM_V03, PonteiroVelmoProdutoServico, 176);
VQQH_OFFSET(REG_VQ_CUPOM_ITEM_V03, PonteiroVelmoItemGrade, 180);
VQQH_OFFSET(REG_VQ_CUPOM_ITEM_V03, PonteiroVelmoNaturezaReceita, 188);
VQQH_OFFSET(REG_VQ_CUPOM_ITEM_V03, CodigoTipoItem, 196);
VQQH_OFFSET(REG_VQ_CUPOM_ITEM_V03, CodigoAliquota, 208);
VQQH_OFFSET(REG_VQ_CUPOM_ITEM_V03, CodigoSituacaoTributaria, 214);
VQQH_OFFSET(REG_VQ_CUPOM_ITEM_V03, CodigoCFOP, 226);
VQQH_OFFSET(REG_VQ_CUPOM_ITEM_V03, TipoAliquota, 234);
VQQH_OFFSET(REG_VQ_CUPOM_ITEM_V03, QuantidadeLotes, 240);
VQQH_OFFSET(REG_VQ_CUPOM_ITEM_V03, PonteiroVelmoCSOSN, 242);
VQQH_OFFSET(REG_VQ_CUPOM_ITEM_V03, Lotes, 276);
// With 8-byte pointers the second pointer lies eight bytes after Lotes: 276 + 8 = 284. The remark
// gives the 4-byte sum, 276 + 4 = 280, plus the 4 bytes that the wider Lotes adds.
VQQH_OFFSET(REG_VQ_CUPOM_ITEM_V03, Complemento, 284);  // 280 + 4
VQQH_TAMANHO(REG_VQ_CUPOM_PARCELA_V03, 16);
VQQH_TAMANHO(REG_VQ_CUPOM_INDICE_PARCELA_PAGTO_V03, 16);
VQQH_TAMANHO(REG_VQ_CUPOM_TEF_V03, 176);
VQQH_OFFSET(REG_VQ_CUPOM_TEF_V03, RedeAdquirente, 44);
VQQH_OFFSET(REG_VQ_CUPOM_TEF_V03, NomeCartaoAdministradora, 130);
VQQH_OFFSET(REG_VQ_CUPOM_TEF_V03, SituacaoTEF, 148);
VQQH_TAMANHO(REG_VQ_CUPOM_CHEQUE_V03, 196);  // 184
VQQH_OFFSET(REG_VQ_CUPOM_CHEQUE_V03, DDDTelefone, 32);
VQQH_OFFSET(REG_VQ_CUPOM_CHEQUE_V03, CodigoBanco, 34);
VQQH_OFFSET(REG_VQ_CUPOM_CHEQUE_V03, DigitoConta, 142);
VQQH_OFFSET(REG_VQ_CUPOM_CHEQUE_V03, TipoPessoa, 146);
VQQH_OFFSET(REG_VQ_CUPOM_CHEQUE_V03, Mensagem, 168);
VQQH_OFFSET(REG_VQ_CUPOM_CHEQUE_V03, NomeFavorecido, 184);  // 176 + 8
VQQH_TAMANHO(REG_VQ_CUPOM_FORMA_PAGAMENTO_V03, 68);  // 56
VQQH_OFFSET(REG_VQ_CUPOM_FORMA_PAGAMENTO_V03, TipoPagamento, 20);
VQQH_OFFSET(REG_VQ_CUPOM_FORMA_PAGAMENTO_V03, PagamentoCancelado, 23);
VQQH_OFFSET(REG_VQ_CUPOM_FORMA_PAGAMENTO_V03, Indices, 40);
VQQH_OFFSET(REG_VQ_CUPOM_FORMA_PAGAMENTO_V03, Cheques, 56);  // 48 + 8
VQQH_TAMANHO(REG_VQ_CUPOM_PAGAMENTO_V03, 56);  // 48
VQQH_OFFSET(REG_VQ_CUPOM_PAGAMENTO_V03, PonteiroVelmoCondicaoPagto, 16);
VQQH_OFFSET(REG_VQ_CUPOM_PAGAMENTO_V03, Parcelas, 40);
VQQH_OFFSET(REG_VQ_CUPOM_PAGAMENTO_V03, Formas, 48);  // 44 + 4
VQQH_TAMANHO(REG_VQ_CUPOM_DADOS_CLIENTE_V03, 104);  // 84
VQQH_OFFSET(REG_VQ_CUPOM_DADOS_CLIENTE_V03, CpfCnpj, 24);
VQQH_OFFSET(REG_VQ_CUPOM_DADOS_CLIENTE_V03, UF, 44);
VQQH_OFFSET(REG_VQ_CUPOM_DADOS_CLIENTE_V03, Exterior, 49);
VQQH_OFFSET(REG_VQ_CUPOM_DADOS_CLIENTE_V03, NomeCliente, 64);
// Five pointers of four extra bytes each make the difference of 20. Since 244 is not a multiple of
// eight, the second coupon of an array starts at an address that is not aligned for its 64-bit
// values.
VQQH_TAMANHO(REG_VQ_CUPOM_V03, 244);  // 224
VQQH_OFFSET(REG_VQ_CUPOM_V03, VlrDescontoEspecial, 16);
VQQH_OFFSET(REG_VQ_CUPOM_V03, ChaveCompostaCupomFiscal, 80);
VQQH_OFFSET(REG_VQ_CUPOM_V03, ChaveCompostaIntegracao, 88);
VQQH_OFFSET(REG_VQ_CUPOM_V03, ReferenciaPVDAV, 96);
VQQH_OFFSET(REG_VQ_CUPOM_V03, PonteiroVelmoECF, 120);
VQQH_OFFSET(REG_VQ_CUPOM_V03, TamanhoMensagem, 140);
VQQH_OFFSET(REG_VQ_CUPOM_V03, DataPosicao, 156);
VQQH_OFFSET(REG_VQ_CUPOM_V03, MinutoEmissao, 168);
VQQH_OFFSET(REG_VQ_CUPOM_V03, PonteiroVelmoFilial, 172);
VQQH_OFFSET(REG_VQ_CUPOM_V03, ModuloQuemGerou, 174);
VQQH_OFFSET(REG_VQ_CUPOM_V03, Cancelado, 177);
VQQH_OFFSET(REG_VQ_CUPOM_V03, IntegradoFinanceiro, 178);
VQQH_OFFSET(REG_VQ_CUPOM_V03, IntegradoEstoque, 179);
VQQH_OFFSET(REG_VQ_CUPOM_V03, Itens, 200);
VQQH_OFFSET(REG_VQ_CUPOM_V03, MD5Emissor, 232);  // 216 + 16
VQQH_TAMANHO(REG_VQQH_MAPA_RESUMO_TOTALIZADOR_V03, 24);
VQQH_TAMANHO(REG_VQQH_MAPA_RESUMO_CONTADOR_V03, 16);
VQQH_TAMANHO(REG_VQQH_MAPA_RESUMO_V03, 300);  // 280
VQQH_OFFSET(REG_VQQH_MAPA_RESUMO_V03, ChaveCompostaMapaResumo, 160);
VQQH_OFFSET(REG_VQQH_MAPA_RESUMO_V03, ChaveCompostaIntegracao, 168);
VQQH_OFFSET(REG_VQQH_MAPA_RESUMO_V03, PonteiroVelmoECF, 176);
VQQH_OFFSET(REG_VQQH_MAPA_RESUMO_V03, QuantidadeCupons, 200);
VQQH_OFFSET(REG_VQQH_MAPA_RESUMO_V03, DataMovimentacao, 204);
VQQH_OFFSET(REG_VQQH_MAPA_RESUMO_V03, PonteiroVelmoFilial, 214);
VQQH_OFFSET(REG_VQQH_MAPA_RESUMO_V03, QuantidadeICMS, 216);
VQQH_OFFSET(REG_VQQH_MAPA_RESUMO_V03, ModoReducao, 224);
VQQH_OFFSET(REG_VQQH_MAPA_RESUMO_V03, IntegradoFiscal, 227);
VQQH_OFFSET(REG_VQQH_MAPA_RESUMO_V03, IntegradoEstoque, 230);
VQQH_OFFSET(REG_VQQH_MAPA_RESUMO_V03, Cupons, 256);
// Four pointers precede this one, hence 256 + 4 x 8 = 288; with 4-byte pointers it is 256 + 4 x 4
// = 272.
VQQH_OFFSET(REG_VQQH_MAPA_RESUMO_V03, Contadores, 288);  // 272 + 16
VQQH_TAMANHO(REG_VQ_LISTA_CUPOM_V03, 24);  // 20
VQQH_OFFSET(REG_VQ_LISTA_CUPOM_V03, Cupons, 16);
VQQH_TAMANHO(REG_VQQH_LISTA_MAPA_RESUMO_V03, 24);
VQQH_TAMANHO(REG_VQQH_INTEGRACAO_ERRO, 24);  // 20
VQQH_OFFSET(REG_VQQH_INTEGRACAO_ERRO, Byte12, 12);
VQQH_OFFSET(REG_VQQH_INTEGRACAO_ERRO, Texto, 16);

/*
 * Pins the memory layout and the text handling of the coupon, payment, printer and pre-sale
 * records with three table-driven GoogleTest suites. The first compares struct sizes and field
 * offsets with fixed numbers. The second drives setters and getters through member pointers and
 * also looks at the raw bytes behind them, taking each width from the struct itself. The third
 * repeats some of those fields with literal character counts, so a field that changes width fails
 * there even though the second suite would adapt to it. A table row holds everything its test
 * needs, and the tests share no mutable state.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/LeiauteTeste.h"
#include "vbnucleo/registros/QHDadosChequeRecebido.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosCupomCheque.h"
#include "vbnucleo/registros/QHDadosCupomDadosCliente.h"
#include "vbnucleo/registros/QHDadosCupomEspelho.h"
#include "vbnucleo/registros/QHDadosCupomFormaPagamento.h"
#include "vbnucleo/registros/QHDadosCupomIndiceParcelaPagto.h"
#include "vbnucleo/registros/QHDadosCupomItem.h"
#include "vbnucleo/registros/QHDadosCupomItemLote.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosCupomNotaFiscal.h"
#include "vbnucleo/registros/QHDadosCupomPagamento.h"
#include "vbnucleo/registros/QHDadosCupomParcela.h"
#include "vbnucleo/registros/QHDadosCupomTEF.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosEmissorECFAliquota.h"
#include "vbnucleo/registros/QHDadosEquipamento.h"
#include "vbnucleo/registros/QHDadosMarcaModelo.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosPVDAVInfoOS.h"
#include "vbnucleo/registros/QHDadosPVDAVItem.h"
#include "vbnucleo/registros/QHDadosPVDAVItemComposicao.h"
#include "vbnucleo/registros/QHDadosPVDAVItemLote.h"
#include "vbnucleo/registros/QHDadosPVDAVLog.h"
#include "vbnucleo/registros/QHDadosPVDAVParcela.h"
#include "vbnucleo/registros/QHDadosPVDAVRelacaoCupom.h"
#include "vbnucleo/registros/QHDadosPVDAV_QuantPreBaixada.h"
#include "vbnucleo/registros/QHDadosTrocaOperador.h"
#include "vbnucleo/registros/QHDadosTrocaOperadorPagto.h"
#include "vbnucleo/registros/QHDadosValorFormaPagamento.h"

namespace {

// Sizes and offsets of the coupon, payment, printer and pre-sale structs. Every
// pointer of these structs comes after their other fields, so only the
// pointers and the sizes move: 4 bytes per pointer before them.
const CasoLeiaute kCasos[] = {
    VB_CASO_TAMANHO(_REG_QH_CUPOMPS, 352),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, VlrDescontoEspecial, 0),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, DescontoEspecialDigitado, 8),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, VlrDescontoCondicaoPgto, 16),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, VlrAcrescimosCondicaoPagto, 24),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, VlrTotalDescontosItens, 32),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, VlrTotalAcrescimosItens, 40),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, VlrTotalItens, 48),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, VlrTotalAPagar, 56),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, VlrTotalRecebido, 64),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, VlrTotalPis, 72),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, VlrTotalCofins, 80),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, Posicao, 88),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, DataPosicao, 92),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, ChaveCompostaCupomFiscal, 96),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, ChaveCompostaIntegracao, 104),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, ChaveCompostaPVDAV, 112),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, ChaveQuemGerou, 120),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, NumeroCOO, 128),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, NumeroCCF, 132),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, NumeroGNF, 136),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, PonteiroEmissorECF, 140),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, DataMovimentacao, 144),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, DataEmissao, 148),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, HoraEmissao, 152),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, DataGravacao, 156),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, HoraGravacao, 160),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, PonteiroCliente, 164),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, PonteiroVendedor, 168),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, PonteiroFilial, 172),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, PonteiroTabelaPrecoProduto, 176),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, PonteiroTabelaPrecoServico, 180),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, PonteiroUsuario, 184),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, PonteiroUsuarioCancelamento, 188),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, NumeroNotaManual, 192),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, DataEmissaoNotaManual, 196),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, TamanhoMensagem, 200),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, TamanhoMD5_Emissor, 204),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, QuantidadeItem, 208),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, QuantidadePagamento, 212),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, QuantidadeItemEspelho, 216),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, TipoDescontoDigitado, 220),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, TipoOrigem, 221),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, OrigemCIC, 222),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, QuantidadeCliente, 223),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, QuantidadeNotaFiscal, 224),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, Situacao, 225),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, IntegradoBaseCentral, 226),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, IntegradoFiscal, 227),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, IntegradoContabil, 228),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, IntegradoFinanceiro, 229),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, IntegradoEstoque, 230),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, DescontoAutorizado, 231),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, ListaItem, 296),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, ListaPagamento, 304),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, ListaCliente, 312),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, ListaNotaFiscal, 320),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, ListaItemEspelho, 328),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, Mensagem, 336),
    VB_CASO_OFFSET(_REG_QH_CUPOMPS, MD5_Emissor, 344),
    VB_CASO_TAMANHO(_REG_QH_CUPOM_ITEMPS, 344),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, Quantidade, 0),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrUnitario, 8),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrUnitarioIPI, 16),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrDescontoUnitario, 24),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrAcrescimoUnitario, 32),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrTotalItem, 40),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrTotalIPI, 48),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrTotalDesconto, 56),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrTotalAcrescimo, 64),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrTotalAproxTributos, 72),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrDescontoRateio, 80),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrAcrescimoRateio, 88),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrFinalItem, 96),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, DescontoUnitarioDigitado, 104),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, Aliquota, 112),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrAliquota, 120),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrIPI, 128),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrPis, 136),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, VlrCofins, 144),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, FatorIncidenciaPis, 152),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, FatorIncidenciaCofins, 160),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, FatorIncidenciaDiferidaPis, 168),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, FatorIncidenciaDiferidaCofins, 176),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, NumeroItem, 184),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, PonteiroProdutoServicoChave, 188),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, TamanhoComplemento, 192),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, PonteiroVelmoNaturezaReceita, 196),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, PonteiroVelmoContaContabilSPED, 200),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, PonteiroTabelaPreco, 204),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, CodigoTipoItem, 208),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, PonteiroVelmoCFOP, 210),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, CstPis, 212),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, CstDiferidaPis, 214),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, CstCofins, 216),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, CstDiferidaCofins, 218),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, CodigoAliquota, 220),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, CodigoSituacaoTributaria, 226),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, CodigoCSOSN, 230),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, CodigoTributacaoSaidaIPI, 234),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, CodigoCFOP, 238),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, TipoAliquota, 246),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, SituacaoItem, 247),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, TipoDescontoDigitado, 248),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, TipoProdutoServico, 249),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, CasasDecimaisValorUnitario, 250),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, IndicadorIAT, 251),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, SituacaoTributaria, 252),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, QuantidadeLote, 253),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, PonteiroVelmoSituacaoTributaria, 255),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, PonteiroVelmoCSOSN, 256),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, ListaLote, 328),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEMPS, Complemento, 336),
    VB_CASO_TAMANHO(_REG_QH_CUPOM_ITEM_LOTEPS, 48),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEM_LOTEPS, PIUnitario, 0),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEM_LOTEPS, PonteiroVelmoControleFCI, 8),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEM_LOTEPS, PonteiroLocalArmazenagem, 12),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEM_LOTEPS, PonteiroLoteES, 16),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEM_LOTEPS, PonteiroVolumeES, 20),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEM_LOTEPS, PonteiroForLote, 24),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEM_LOTEPS, TipoProducao, 28),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ITEM_LOTEPS, ConteudoImportado, 29),
    VB_CASO_TAMANHO(_REG_QH_CUPOM_DADOS_CLIENTEPS, 112),
    VB_CASO_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, TamanhoNomeCliente, 0),
    VB_CASO_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, TamanhoEnderecoCliente, 4),
    VB_CASO_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, TamanhoBairroCliente, 8),
    VB_CASO_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, TamanhoComplementoCliente, 12),
    VB_CASO_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, TamanhoMunicipioCliente, 16),
    VB_CASO_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, Numero, 20),
    VB_CASO_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, CpfCnpj, 24),
    VB_CASO_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, UF, 44),
    VB_CASO_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, TipoPessoa, 48),
    VB_CASO_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, Exterior, 49),
    VB_CASO_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, NomeCliente, 72),
    VB_CASO_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, EnderecoCliente, 80),
    VB_CASO_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, BairroCliente, 88),
    VB_CASO_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, ComplementoCliente, 96),
    VB_CASO_OFFSET(_REG_QH_CUPOM_DADOS_CLIENTEPS, MunicipioCliente, 104),
    VB_CASO_TAMANHO(_REG_QH_CUPOM_NOTA_FISCALPS, 32),
    VB_CASO_OFFSET(_REG_QH_CUPOM_NOTA_FISCALPS, ChaveCompostaIntegracao, 0),
    VB_CASO_TAMANHO(_REG_QH_CUPOM_ESPELHOPS, 24),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ESPELHOPS, IndiceItem, 0),
    VB_CASO_OFFSET(_REG_QH_CUPOM_ESPELHOPS, TipoMovimentacao, 4),
    VB_CASO_TAMANHO(_REG_QH_CUPOM_PAGAMENTOPS, 96),
    VB_CASO_OFFSET(_REG_QH_CUPOM_PAGAMENTOPS, VlrAPagar, 0),
    VB_CASO_OFFSET(_REG_QH_CUPOM_PAGAMENTOPS, VlrDescontoCondPagamento, 8),
    VB_CASO_OFFSET(_REG_QH_CUPOM_PAGAMENTOPS, VlrAcrescimoCondPagamento, 16),
    VB_CASO_OFFSET(_REG_QH_CUPOM_PAGAMENTOPS, VlrTotalAPagar, 24),
    VB_CASO_OFFSET(_REG_QH_CUPOM_PAGAMENTOPS, PonteiroCondicaoPagamento, 32),
    VB_CASO_OFFSET(_REG_QH_CUPOM_PAGAMENTOPS, QuantidadeParcela, 36),
    VB_CASO_OFFSET(_REG_QH_CUPOM_PAGAMENTOPS, QuantidadeFormaPagamento, 40),
    VB_CASO_OFFSET(_REG_QH_CUPOM_PAGAMENTOPS, ListaParcela, 80),
    VB_CASO_OFFSET(_REG_QH_CUPOM_PAGAMENTOPS, ListaFormaPagamento, 88),
    VB_CASO_TAMANHO(_REG_QH_CUPOM_PARCELAPS, 40),
    VB_CASO_OFFSET(_REG_QH_CUPOM_PARCELAPS, VlrRecebido, 0),
    VB_CASO_OFFSET(_REG_QH_CUPOM_PARCELAPS, VlrParcela, 8),
    VB_CASO_OFFSET(_REG_QH_CUPOM_PARCELAPS, DataVencimento, 16),
    VB_CASO_OFFSET(_REG_QH_CUPOM_PARCELAPS, NroParcela, 20),
    VB_CASO_TAMANHO(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, 88),
    VB_CASO_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, VlrAPagar, 0),
    VB_CASO_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, VlrPago, 8),
    VB_CASO_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, PonteiroFormaPagamento, 16),
    VB_CASO_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, QuantidadeIndiceParcela, 20),
    VB_CASO_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, QuantidadeDadosTEF, 24),
    VB_CASO_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, TipoPagamento, 28),
    VB_CASO_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, QuantidadeDadosCheque, 29),
    VB_CASO_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, IndicadorEntrada, 30),
    VB_CASO_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, PagamentoCancelado, 31),
    VB_CASO_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, FlagModuloTef, 32),
    VB_CASO_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, ListaIndiceParcela, 64),
    VB_CASO_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, ListaDadosTEF, 72),
    VB_CASO_OFFSET(_REG_QH_CUPOM_FORMA_PAGAMENTOPS, ListaDadosCheque, 80),
    VB_CASO_TAMANHO(_REG_QH_CUPOM_INDICE_PARCELA_PAGTOPS, 28),
    VB_CASO_OFFSET(_REG_QH_CUPOM_INDICE_PARCELA_PAGTOPS, VlrRecebidoParcela, 0),
    VB_CASO_OFFSET(_REG_QH_CUPOM_INDICE_PARCELA_PAGTOPS, IndiceParcela, 8),
    VB_CASO_TAMANHO(_REG_QH_CUPOM_TEFPS, 200),
    VB_CASO_OFFSET(_REG_QH_CUPOM_TEFPS, ValorTotal, 0),
    VB_CASO_OFFSET(_REG_QH_CUPOM_TEFPS, ValorOriginal, 8),
    VB_CASO_OFFSET(_REG_QH_CUPOM_TEFPS, ValorTroco, 16),
    VB_CASO_OFFSET(_REG_QH_CUPOM_TEFPS, ValorDesconto, 24),
    VB_CASO_OFFSET(_REG_QH_CUPOM_TEFPS, NumeroIdentificacao, 32),
    VB_CASO_OFFSET(_REG_QH_CUPOM_TEFPS, DataComprovante, 40),
    VB_CASO_OFFSET(_REG_QH_CUPOM_TEFPS, HoraComprovante, 44),
    VB_CASO_OFFSET(_REG_QH_CUPOM_TEFPS, DataPreDatado, 48),
    VB_CASO_OFFSET(_REG_QH_CUPOM_TEFPS, RedeAdquirente, 52),
    VB_CASO_OFFSET(_REG_QH_CUPOM_TEFPS, NSU, 62),
    VB_CASO_OFFSET(_REG_QH_CUPOM_TEFPS, CodigoAutenticacao, 76),
    VB_CASO_OFFSET(_REG_QH_CUPOM_TEFPS, CodigoAutorizacao, 98),
    VB_CASO_OFFSET(_REG_QH_CUPOM_TEFPS, CodigoControle, 106),
    VB_CASO_OFFSET(_REG_QH_CUPOM_TEFPS, NomeCartaoAdministradora, 138),
    VB_CASO_OFFSET(_REG_QH_CUPOM_TEFPS, QuantidadeParcelas, 152),
    VB_CASO_OFFSET(_REG_QH_CUPOM_TEFPS, Comando, 153),
    VB_CASO_OFFSET(_REG_QH_CUPOM_TEFPS, TipoTransacao, 154),
    VB_CASO_OFFSET(_REG_QH_CUPOM_TEFPS, TipoFinanciamento, 155),
    VB_CASO_OFFSET(_REG_QH_CUPOM_TEFPS, SituacaoTEF, 156),
    VB_CASO_OFFSET(_REG_QH_CUPOM_TEFPS, FlagModuloTef, 157),
    VB_CASO_TAMANHO(_REG_QH_CUPOM_CHEQUEPS, 232),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, VlrRecebido, 0),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, NumeroSerie, 8),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, DataEmissao, 12),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, DataVencimento, 16),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, TamanhoMensagem, 20),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, TamanhoNomeTitular, 24),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, TamanhoNomeFavorecido, 28),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, PonteiroUsuario, 32),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, DataRetirada, 36),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, HoraRetirada, 40),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, PosicaoCheque, 44),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, DDDTelefone, 48),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, CodigoBanco, 50),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, NumeroAgencia, 54),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, NumeroConta, 76),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, NumeroCheque, 98),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, CpfCnpj, 120),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, Telefone, 140),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, DigitoAgencia, 154),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, DigitoConta, 158),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, TipoPessoa, 162),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, Retirado, 163),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, RetiradoBaseCentral, 164),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, Mensagem, 208),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, NomeTitular, 216),
    VB_CASO_OFFSET(_REG_QH_CUPOM_CHEQUEPS, NomeFavorecido, 224),
    VB_CASO_TAMANHO(_REG_QH_CHEQUE_RECEBIDOPS, 160),
    VB_CASO_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, VlrRecebido, 0),
    VB_CASO_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, DataPosicao, 8),
    VB_CASO_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, PosicaoCupom, 12),
    VB_CASO_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, PonteiroEmissorECF, 16),
    VB_CASO_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, NumeroCOO, 20),
    VB_CASO_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, PosicaoCheque, 24),
    VB_CASO_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, NumeroSerie, 28),
    VB_CASO_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, DataRetirada, 32),
    VB_CASO_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, HoraRetirada, 36),
    VB_CASO_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, PonteiroUsuario, 40),
    VB_CASO_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, IdxPagamento, 44),
    VB_CASO_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, IdxFormaPagamento, 48),
    VB_CASO_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, Retirado, 52),
    VB_CASO_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, RetiradoBaseCentral, 53),
    VB_CASO_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, CodigoBanco, 54),
    VB_CASO_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, NumeroAgencia, 58),
    VB_CASO_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, NumeroConta, 80),
    VB_CASO_OFFSET(_REG_QH_CHEQUE_RECEBIDOPS, NumeroCheque, 102),
    VB_CASO_TAMANHO(_REG_QH_CUPOM_MOVIMENTO_CAIXAPS, 40),
    VB_CASO_OFFSET(_REG_QH_CUPOM_MOVIMENTO_CAIXAPS, VlrAcumulado, 0),
    VB_CASO_OFFSET(_REG_QH_CUPOM_MOVIMENTO_CAIXAPS, PonteiroECF, 8),
    VB_CASO_OFFSET(_REG_QH_CUPOM_MOVIMENTO_CAIXAPS, Data, 12),
    VB_CASO_OFFSET(_REG_QH_CUPOM_MOVIMENTO_CAIXAPS, Tipo, 16),
    VB_CASO_OFFSET(_REG_QH_CUPOM_MOVIMENTO_CAIXAPS, IntegradoBaseCentral, 17),
    VB_CASO_TAMANHO(_REG_QH_VALOR_FORMA_PAGAMENTOPS, 48),
    VB_CASO_OFFSET(_REG_QH_VALOR_FORMA_PAGAMENTOPS, ValorAcumulado, 0),
    VB_CASO_OFFSET(_REG_QH_VALOR_FORMA_PAGAMENTOPS, ValorBaixado, 8),
    VB_CASO_OFFSET(_REG_QH_VALOR_FORMA_PAGAMENTOPS, DataMovimento, 16),
    VB_CASO_OFFSET(_REG_QH_VALOR_FORMA_PAGAMENTOPS, PonteiroECF, 20),
    VB_CASO_OFFSET(_REG_QH_VALOR_FORMA_PAGAMENTOPS, PonteiroFormaPgto, 24),
    VB_CASO_TAMANHO(_REG_QH_EMISSOR_ECFPS, 272),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, PonteiroECF, 0),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, PonteiroFilial, 4),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, PonteiroVelmoECF, 8),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, PonteiroVelmoFilial, 12),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, QuantidadeAliquota, 16),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, PonteiroVelmoCFOPComercialForaEstado, 20),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, PonteiroVelmoCFOPComercialNoEstado, 24),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, DataSB, 28),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, HoraSB, 32),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, CNIEE, 36),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, NroCaixa, 40),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, MFAdicional, 42),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, Codigo, 43),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, Marca, 53),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, Modelo, 83),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, NumeroSerial, 105),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, VersaoSB, 175),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, Tipo, 187),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, ImpressoraTermica, 195),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, BuscaInfTrocaOperador, 197),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, AbreGaveta, 198),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, AtuMovReplicado, 199),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, FlagsTEF, 200),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECFPS, ListaAliquota, 264),
    VB_CASO_TAMANHO(_REG_QH_EMISSOR_ECF_ALIQUOTAPS, 32),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECF_ALIQUOTAPS, Aliquota, 0),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECF_ALIQUOTAPS, CodigoAliquota, 8),
    VB_CASO_OFFSET(_REG_QH_EMISSOR_ECF_ALIQUOTAPS, TipoAliquota, 14),
    VB_CASO_TAMANHO(_REG_QH_CTRL_EMISSOR_ECFPS, 128),
    VB_CASO_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, GrandeTotal, 0),
    VB_CASO_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, VendaBrutaAtual, 8),
    VB_CASO_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, VendaBrutaUltimaRedZ, 16),
    VB_CASO_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, Posicao, 24),
    VB_CASO_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, PonteiroECF, 28),
    VB_CASO_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, NumeroCOO, 32),
    VB_CASO_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, NumeroCCF, 36),
    VB_CASO_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, NumeroGNF, 40),
    VB_CASO_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, NumeroCDC, 44),
    VB_CASO_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, NumeroCRO, 48),
    VB_CASO_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, NumeroGRG, 52),
    VB_CASO_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, DataMovimentacao, 56),
    VB_CASO_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, DataRegistro, 60),
    VB_CASO_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, HoraRegistro, 64),
    VB_CASO_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, TipoOperacao, 68),
    VB_CASO_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, IntegradoBaseCentral, 70),
    VB_CASO_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, OrigemBaseCentral, 71),
    VB_CASO_OFFSET(_REG_QH_CTRL_EMISSOR_ECFPS, NumeroSerial, 72),
    VB_CASO_TAMANHO(_REG_QH_EQUIPAMENTOPS, 72),
    VB_CASO_OFFSET(_REG_QH_EQUIPAMENTOPS, PonteiroEquipamento, 0),
    VB_CASO_OFFSET(_REG_QH_EQUIPAMENTOPS, PonteiroVelmoEquipamento, 4),
    VB_CASO_OFFSET(_REG_QH_EQUIPAMENTOPS, PonteiroVelmoMarca, 8),
    VB_CASO_OFFSET(_REG_QH_EQUIPAMENTOPS, PonteiroVelmoModelo, 12),
    VB_CASO_OFFSET(_REG_QH_EQUIPAMENTOPS, PonteiroMarca, 16),
    VB_CASO_OFFSET(_REG_QH_EQUIPAMENTOPS, PonteiroModelo, 20),
    VB_CASO_OFFSET(_REG_QH_EQUIPAMENTOPS, TamanhoDescricao, 24),
    VB_CASO_OFFSET(_REG_QH_EQUIPAMENTOPS, Codigo, 26),
    VB_CASO_OFFSET(_REG_QH_EQUIPAMENTOPS, Descricao, 64),
    VB_CASO_TAMANHO(_REG_QH_MARCA_MODELOPS, 56),
    VB_CASO_OFFSET(_REG_QH_MARCA_MODELOPS, PonteiroMarcaModelo, 0),
    VB_CASO_OFFSET(_REG_QH_MARCA_MODELOPS, PonteiroVelmoMarcaModelo, 4),
    VB_CASO_OFFSET(_REG_QH_MARCA_MODELOPS, TamanhoCodigo, 8),
    VB_CASO_OFFSET(_REG_QH_MARCA_MODELOPS, TamanhoDescricao, 10),
    VB_CASO_OFFSET(_REG_QH_MARCA_MODELOPS, Tipo, 12),
    VB_CASO_OFFSET(_REG_QH_MARCA_MODELOPS, Codigo, 40),
    VB_CASO_OFFSET(_REG_QH_MARCA_MODELOPS, Descricao, 48),
    VB_CASO_TAMANHO(_REG_QH_TROCA_OPERADORPS, 120),
    VB_CASO_OFFSET(_REG_QH_TROCA_OPERADORPS, GrandeTotal, 0),
    VB_CASO_OFFSET(_REG_QH_TROCA_OPERADORPS, VendaBrutaAtual, 8),
    VB_CASO_OFFSET(_REG_QH_TROCA_OPERADORPS, VendaLiquidaAtual, 16),
    VB_CASO_OFFSET(_REG_QH_TROCA_OPERADORPS, Suprimento, 24),
    VB_CASO_OFFSET(_REG_QH_TROCA_OPERADORPS, Sangria, 32),
    VB_CASO_OFFSET(_REG_QH_TROCA_OPERADORPS, Troco, 40),
    VB_CASO_OFFSET(_REG_QH_TROCA_OPERADORPS, ChaveComposta, 48),
    VB_CASO_OFFSET(_REG_QH_TROCA_OPERADORPS, NumeroCOO, 56),
    VB_CASO_OFFSET(_REG_QH_TROCA_OPERADORPS, PonteiroECF, 60),
    VB_CASO_OFFSET(_REG_QH_TROCA_OPERADORPS, PonteiroUsuarioAnterior, 64),
    VB_CASO_OFFSET(_REG_QH_TROCA_OPERADORPS, PonteiroUsuarioAtual, 68),
    VB_CASO_OFFSET(_REG_QH_TROCA_OPERADORPS, DataTroca, 72),
    VB_CASO_OFFSET(_REG_QH_TROCA_OPERADORPS, HoraTroca, 76),
    VB_CASO_OFFSET(_REG_QH_TROCA_OPERADORPS, QtdFormasPagto, 80),
    VB_CASO_OFFSET(_REG_QH_TROCA_OPERADORPS, IntegradoBaseCentral, 82),
    VB_CASO_OFFSET(_REG_QH_TROCA_OPERADORPS, ListaFormaPagto, 112),
    VB_CASO_TAMANHO(_REG_QH_TROCA_OPERADOR_PAGTOPS, 32),
    VB_CASO_OFFSET(_REG_QH_TROCA_OPERADOR_PAGTOPS, Valor, 0),
    VB_CASO_OFFSET(_REG_QH_TROCA_OPERADOR_PAGTOPS, PonteiroFormaPagto, 8),
    VB_CASO_TAMANHO(_REG_QH_PVDAVPS, 280),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, VlrDescontoEspecial, 0),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, DescontoEspecialDigitado, 8),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, VlrDescontoCondicaoPgto, 16),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, VlrAcrescimosCondicaoPagto, 24),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, VlrTotalDescontoItens, 32),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, VlrTotalItens, 40),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, QtdTotalItens, 48),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, VlrTotalAPagar, 56),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, NumeroSequencial, 64),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, ChaveCompostaPVDAV, 72),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, PonteiroTabelaPrecoProduto, 80),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, PonteiroTabelaPrecoServico, 84),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, PonteiroCliente, 88),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, PonteiroVendedor, 92),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, PonteiroFilial, 96),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, PonteiroFormaPagto, 100),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, PonteiroCondicaoPagto, 104),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, ChaveAgrupadorPVDAV, 108),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, PonteiroCF, 112),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, PonteiroCNF, 116),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, QuantidadeItem, 120),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, QuantidadeParcela, 124),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, QuantidadeLog, 128),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, DataEmissaoCF, 132),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, DataEmissaoCNF, 136),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, DataGravacao, 140),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, HoraGravacao, 144),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, PonteiroQuemGerou, 148),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, MesAnoQuemGerou, 152),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, NumeroCOOCF, 156),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, NumeroCOOCNF, 160),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, TamanhoMensagem, 164),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, TamanhoTitulo, 166),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, ModuloQuemGerou, 168),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, TipoPVDAV, 169),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, TipoDescontoDigitado, 170),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, Situacao, 171),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, QuantidadeInfoOS, 172),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, DescontoAutorizado, 173),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, ListaItem, 232),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, ListaParcela, 240),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, ListaInfoOS, 248),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, Mensagem, 256),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, Titulo, 264),
    VB_CASO_OFFSET(_REG_QH_PVDAVPS, ListaLog, 272),
    VB_CASO_TAMANHO(_REG_QH_PVDAV_ITEMPS, 160),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, Quantidade, 0),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, VlrUnitario, 8),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, VlrDescontoUnitario, 16),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, VlrUnitarioIPI, 24),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, VlrTotalItem, 32),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, VlrTotalDesconto, 40),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, VlrTotalIPI, 48),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, VlrFinalItem, 56),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, DescontoUnitarioDigitado, 64),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, Aliquota, 72),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, PonteiroProdutoServicoChave, 80),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, QuantidadeComposicao, 84),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, DataInclusao, 88),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, PonteiroTabelaPreco, 92),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, TamanhoComplemento, 96),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, QuantidadeLote, 98),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, SituacaoItem, 99),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, TipoDescontoDigitado, 100),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, TipoProdutoServico, 101),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, SituacaoTributaria, 102),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, ListaLote, 136),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, Complemento, 144),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEMPS, ListaComposicao, 152),
    VB_CASO_TAMANHO(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, 128),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, Quantidade, 0),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, VlrUnitario, 8),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, VlrDescontoUnitario, 16),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, VlrRateadoDescontoEmRazaoDoKit, 24),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, VlrRateadoDescontoUnitarioNoKit, 32),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, VlrUnitarioIPI, 40),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, VlrTotalItem, 48),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, VlrTotalDesconto, 56),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, VlrTotalIPI, 64),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, VlrFinalItem, 72),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, Aliquota, 80),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, PonteiroProdutoServicoChave, 88),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, TipoProdutoServico, 92),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, PossuiLote, 93),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, SituacaoTributaria, 94),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_COMPOSICAOPS, ListaLote, 120),
    VB_CASO_TAMANHO(_REG_QH_PVDAV_ITEM_LOTEPS, 56),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_LOTEPS, PIUnitario, 0),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_LOTEPS, PonteiroVelmoControleFCI, 8),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_LOTEPS, PonteiroLocalArmazenagem, 12),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_LOTEPS, PonteiroLoteES, 16),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_LOTEPS, PonteiroVolumeES, 20),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_LOTEPS, PonteiroForLote, 24),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_LOTEPS, TipoProducao, 28),
    VB_CASO_OFFSET(_REG_QH_PVDAV_ITEM_LOTEPS, ConteudoImportado, 29),
    VB_CASO_TAMANHO(_REG_QH_PVDAV_PARCELAPS, 40),
    VB_CASO_OFFSET(_REG_QH_PVDAV_PARCELAPS, VlrParcela, 0),
    VB_CASO_OFFSET(_REG_QH_PVDAV_PARCELAPS, DataVencimento, 8),
    VB_CASO_OFFSET(_REG_QH_PVDAV_PARCELAPS, NroParcela, 12),
    VB_CASO_TAMANHO(_REG_QH_PVDAV_INFOOSPS, 128),
    VB_CASO_OFFSET(_REG_QH_PVDAV_INFOOSPS, ChaveCompostaSubstituido, 0),
    VB_CASO_OFFSET(_REG_QH_PVDAV_INFOOSPS, PonteiroEquipamento, 8),
    VB_CASO_OFFSET(_REG_QH_PVDAV_INFOOSPS, PonteiroProdutoChave, 12),
    VB_CASO_OFFSET(_REG_QH_PVDAV_INFOOSPS, PonteiroMarca, 16),
    VB_CASO_OFFSET(_REG_QH_PVDAV_INFOOSPS, PonteiroModelo, 20),
    VB_CASO_OFFSET(_REG_QH_PVDAV_INFOOSPS, Ano, 24),
    VB_CASO_OFFSET(_REG_QH_PVDAV_INFOOSPS, NumeroSerie, 26),
    VB_CASO_OFFSET(_REG_QH_PVDAV_INFOOSPS, Placa, 78),
    VB_CASO_OFFSET(_REG_QH_PVDAV_INFOOSPS, Renavam, 88),
    VB_CASO_OFFSET(_REG_QH_PVDAV_INFOOSPS, TipoItemConserto, 100),
    VB_CASO_TAMANHO(_REG_QH_PVDAV_LOGPS, 88),
    VB_CASO_OFFSET(_REG_QH_PVDAV_LOGPS, Quantidade, 0),
    VB_CASO_OFFSET(_REG_QH_PVDAV_LOGPS, VlrUnitario, 8),
    VB_CASO_OFFSET(_REG_QH_PVDAV_LOGPS, VlrDescontoUnitario, 16),
    VB_CASO_OFFSET(_REG_QH_PVDAV_LOGPS, VlrFinalItem, 24),
    VB_CASO_OFFSET(_REG_QH_PVDAV_LOGPS, Aliquota, 32),
    VB_CASO_OFFSET(_REG_QH_PVDAV_LOGPS, PonteiroProdutoServicoChave, 40),
    VB_CASO_OFFSET(_REG_QH_PVDAV_LOGPS, PonteiroUsuario, 44),
    VB_CASO_OFFSET(_REG_QH_PVDAV_LOGPS, DataAlteracao, 48),
    VB_CASO_OFFSET(_REG_QH_PVDAV_LOGPS, HoraAlteracao, 52),
    VB_CASO_OFFSET(_REG_QH_PVDAV_LOGPS, SituacaoItem, 56),
    VB_CASO_OFFSET(_REG_QH_PVDAV_LOGPS, TipoProdutoServico, 57),
    VB_CASO_OFFSET(_REG_QH_PVDAV_LOGPS, SituacaoTributaria, 58),
    VB_CASO_OFFSET(_REG_QH_PVDAV_LOGPS, TipoAlteracao, 59),
    VB_CASO_TAMANHO(_REG_QH_PVDAV_RELACAO_CUPOMPS, 48),
    VB_CASO_OFFSET(_REG_QH_PVDAV_RELACAO_CUPOMPS, ChaveCompostaPVDAV, 0),
    VB_CASO_OFFSET(_REG_QH_PVDAV_RELACAO_CUPOMPS, PonteiroCupom, 8),
    VB_CASO_OFFSET(_REG_QH_PVDAV_RELACAO_CUPOMPS, DataEmissaoCupom, 12),
    VB_CASO_OFFSET(_REG_QH_PVDAV_RELACAO_CUPOMPS, NumeroCOOCF, 16),
    VB_CASO_OFFSET(_REG_QH_PVDAV_RELACAO_CUPOMPS, NumeroCOOCNF, 20),
    VB_CASO_OFFSET(_REG_QH_PVDAV_RELACAO_CUPOMPS, FlagAlteracaoSituacao, 24),
    VB_CASO_OFFSET(_REG_QH_PVDAV_RELACAO_CUPOMPS, ValorAlteracaoSituacao, 25),
    VB_CASO_TAMANHO(_REG_QH_QUANT_PREBAIXADA_PVPS, 24),
    VB_CASO_OFFSET(_REG_QH_QUANT_PREBAIXADA_PVPS, Quantidade, 0),
    VB_CASO_OFFSET(_REG_QH_QUANT_PREBAIXADA_PVPS, PonteiroProdutoServicoChave, 8),
};

// Runs one test per row of kCasos. The numbers hold for a build with 8-byte pointers:
// _REG_QH_CUPOMPS ends in seven pointers, ListaItem at 296 to MD5_Emissor at 344, and 344 + 8
// gives its size of 352. The rows do not name every byte. In that struct nothing is listed between
// DescontoAutorizado at 231 and ListaItem at 296, so a change in that stretch is noticed only if
// it moves the pointers or the size. GoogleTest registers suites by name, so another fixture
// linked into the same program must not reuse this one, despite the unnamed namespace.
class LeiauteCupons : public testing::TestWithParam<CasoLeiaute> {};

// Each row is a test of its own, so one shifted field shows up as a run of failures that starts at
// the first field that moved. Growing Quantidade in _REG_QH_CUPOM_ITEMPS by 8 bytes, for example,
// would push VlrUnitario from 8 to 16 and the fields after it along with it. Read the failures
// from the lowest offset upwards to find the cause. The size row complements the offsets:
// _REG_QH_CUPOM_ITEM_LOTEPS is 48 bytes but its last listed offset is 29, so growth after that
// point is caught by the size, unless padding absorbs it.
TEST_P(LeiauteCupons, SizeOrOffsetMatchesTheInterface) {
    // The expected number is a literal kept apart from the struct definition, which is what gives
    // the comparison its value: deriving it with sizeof or offsetof would make it follow any
    // change to the struct. Change a number in the table only when the layout is meant to change.
    EXPECT_EQ(GetParam().real, GetParam().esperado);
}

// No name generator is passed, so GoogleTest names the tests by row index, as in
// Cupons/LeiauteCupons.SizeOrOffsetMatchesTheInterface/0 for the size of _REG_QH_CUPOMPS.
// Inserting a row in the middle renumbers the tests after it, which matters to anyone who filters
// by index. The prefix Cupons can be shared by the three instantiations because each belongs to a
// different suite.
INSTANTIATE_TEST_SUITE_P(Cupons, LeiauteCupons, testing::ValuesIn(kCasos));

// One text field of a record: sets two texts in turn into a new record and
// gives back what the getter reads and the field's bytes in the struct.
struct CasoTextoCampo {
    // Points to a string literal built by VB_CASO_TEXTO, which has static storage, so the pointer
    // stays valid in the copies of the row that GoogleTest makes. The class is part of the text
    // because field names repeat: CodigoAliquota occurs in two of the classes.
    const char* nome;
    // Full width of the field in bytes, with the closing zero included, so the longest text that
    // survives has largura - 1 characters. It must be at least 2, because the test stores "S" and
    // expects to read it back, and a 1-byte field would have room for the zero alone.
    std::size_t largura;
    // The type erasure lets rows for different record classes sit in one array: the class is known
    // only inside the stored callable. The arguments are the first and the second text, in the
    // order they are set. In the result, first is what the getter returns and second is the raw
    // field, exactly largura bytes long with its zeros kept.
    std::function<std::pair<std::string, std::string>(const std::string&, const std::string&)>
        grava;
};

// GoogleTest uses this to print the parameter of a test. Without it, it would fall back to dumping
// the object's bytes, which say nothing about the field concerned. It has to stay in the same
// namespace as CasoTextoCampo, since the lookup from inside GoogleTest finds it through the
// argument's type.
std::ostream& operator<<(std::ostream& os, const CasoTextoCampo& caso) { return os << caso.nome; }

// Builds the callable for one field of record class R. The parameter types fix the accessor shape:
// the setter takes a const std::string& and returns void, and the getter is const and returns a
// std::string by value. A getter that returned a reference would not compile here, because member
// function pointers do not convert between return types. The offset and width must describe the
// same field as the two accessors. Nothing in this template can check that, so the macro that
// calls it derives all four from one name.
template <class R>
auto GravaTexto(void (R::*set)(const std::string&), std::string (R::*get)() const,
                std::size_t offset, std::size_t largura) {
    // Captures by value because the callable is stored in a table row and outlives the call to
    // GravaTexto, whose parameters are gone by then. Each call makes its own record, so no text
    // leaks from one call to the next. Both texts go into that same record, which is the point:
    // the second setter call has to cope with whatever the first one left in the field.
    return [=](const std::string& primeiro, const std::string& segundo) {
        R registro;
        (registro.*set)(primeiro);
        (registro.*set)(segundo);
        // Looking at the bytes shows what the getter can hide, namely leftovers after the first
        // zero. Viewing an object through const char* is allowed by the aliasing rules, and the
        // struct is reached through GetDados so that offset counts from its first byte. The string
        // below is built from a pointer and a length because the one-argument constructor would
        // stop at the first zero and drop the part under test. Both results are copies, so they
        // remain valid after the record is destroyed on return.
        const auto* bytes = reinterpret_cast<const char*>(&registro.GetDados());
        return std::make_pair((registro.*get)(), std::string(bytes + offset, largura));
    };
}

// Makes a row from a class and a field name. The class must have a nested Dados with a member
// called Campo, plus SetCampo and GetCampo accessors formed from the same name, so a field whose
// accessors are spelled differently cannot be listed this way. Giving Classe explicitly to
// GravaTexto fixes which class is created, instead of leaving it to be deduced from the member
// pointers. The # that opens the third line turns the name into text. It is no directive, since
// the backslashes join everything into one line, so each of them has to stay.
#define VB_CASO_TEXTO(Classe, Campo)                                                           \
    CasoTextoCampo {                                                                           \
#Classe "::" #Campo, sizeof(Classe::Dados::Campo),                                     \
            GravaTexto < Classe>(&Classe::Set##Campo, &Classe::Get##Campo,                     \
                                 offsetof(Classe::Dados, Campo), sizeof(Classe::Dados::Campo)) \
    }

// Rows carry no numbers, because the width and offset come from the struct at compile time. A new
// text field needs just one line here, provided its setter cuts to width minus one and fills the
// rest with zeros. Fields whose cut length callers depend on also belong in kCortes, since this
// table follows the struct silently when a width changes.
const CasoTextoCampo kTextos[] = {
    VB_CASO_TEXTO(CQHDadosCupomItem, CodigoAliquota),
    VB_CASO_TEXTO(CQHDadosCupomItem, CodigoSituacaoTributaria),
    VB_CASO_TEXTO(CQHDadosCupomItem, CodigoCSOSN),
    VB_CASO_TEXTO(CQHDadosCupomItem, CodigoTributacaoSaidaIPI),
    VB_CASO_TEXTO(CQHDadosCupomItem, CodigoCFOP),
    VB_CASO_TEXTO(CQHDadosCupomDadosCliente, CpfCnpj),
    VB_CASO_TEXTO(CQHDadosCupomDadosCliente, UF),
    VB_CASO_TEXTO(CQHDadosCupomTEF, RedeAdquirente),
    VB_CASO_TEXTO(CQHDadosCupomTEF, NSU),
    VB_CASO_TEXTO(CQHDadosCupomTEF, CodigoAutenticacao),
    VB_CASO_TEXTO(CQHDadosCupomTEF, CodigoAutorizacao),
    VB_CASO_TEXTO(CQHDadosCupomTEF, CodigoControle),
    VB_CASO_TEXTO(CQHDadosCupomTEF, NomeCartaoAdministradora),
    VB_CASO_TEXTO(CQHDadosCupomCheque, CodigoBanco),
    VB_CASO_TEXTO(CQHDadosCupomCheque, NumeroAgencia),
    VB_CASO_TEXTO(CQHDadosCupomCheque, NumeroConta),
    VB_CASO_TEXTO(CQHDadosCupomCheque, NumeroCheque),
    VB_CASO_TEXTO(CQHDadosCupomCheque, CpfCnpj),
    VB_CASO_TEXTO(CQHDadosCupomCheque, Telefone),
    VB_CASO_TEXTO(CQHDadosCupomCheque, DigitoAgencia),
    VB_CASO_TEXTO(CQHDadosCupomCheque, DigitoConta),
    VB_CASO_TEXTO(CQHDadosChequeRecebido, CodigoBanco),
    VB_CASO_TEXTO(CQHDadosChequeRecebido, NumeroAgencia),
    VB_CASO_TEXTO(CQHDadosChequeRecebido, NumeroConta),
    VB_CASO_TEXTO(CQHDadosChequeRecebido, NumeroCheque),
    VB_CASO_TEXTO(CQHDadosEmissorECF, Codigo),
    VB_CASO_TEXTO(CQHDadosEmissorECF, Marca),
    VB_CASO_TEXTO(CQHDadosEmissorECF, Modelo),
    VB_CASO_TEXTO(CQHDadosEmissorECF, NumeroSerial),
    VB_CASO_TEXTO(CQHDadosEmissorECF, VersaoSB),
    VB_CASO_TEXTO(CQHDadosEmissorECF, Tipo),
    VB_CASO_TEXTO(CQHDadosEmissorECFAliquota, CodigoAliquota),
    VB_CASO_TEXTO(CQHDadosControleEmissorECF, NumeroSerial),
    VB_CASO_TEXTO(CQHDadosEquipamento, Codigo),
    VB_CASO_TEXTO(CQHDadosPVDAVInfoOS, NumeroSerie),
    VB_CASO_TEXTO(CQHDadosPVDAVInfoOS, Placa),
    VB_CASO_TEXTO(CQHDadosPVDAVInfoOS, Renavam),
};

// Runs one test per row of kTextos. The fixture holds nothing, as the record under test is created
// inside the row's grava.
class TextoCampoCupons : public testing::TestWithParam<CasoTextoCampo> {};

// Makes two passes over one field, each on a new record. The first goes from empty to too long and
// checks the cut. The second goes from too long to one character and checks the clearing. Take
// CodigoBanco of CQHDadosCupomCheque, which is 4 bytes wide: "WWWXYZ" must read back as "WWW" with
// a zero in the fourth byte, and "S" set after it must leave an S and three zeros. The
// expectations are non-fatal, so a failure in the first pass does not stop the second from
// running.
TEST_P(TextoCampoCupons, SetterKeepsWidthMinusOneAndZeroFills) {
    // A reference is enough here, because GoogleTest keeps the parameter alive for as long as the
    // test runs.
    const auto& caso = GetParam();
    // The longest text the field can hold. Its letter W does not occur in the "XYZ" tail added
    // below, so a setter that keeps one character too many shows an X in the result and the
    // mismatch is plain to see. The subtraction cannot wrap, because sizeof of a member is at
    // least 1.
    const std::string exato(caso.largura - 1, 'W');
    // A longer text is cut to N - 1 bytes and the last byte stays zero.
    auto [lido, bytes] = caso.grava("", exato + "XYZ");
    // Checks the value as a caller sees it. Three characters beyond the limit are dropped without
    // an error, so the getter has to return the first largura - 1 characters and nothing else.
    EXPECT_EQ(lido, exato);
    // Checks that the last byte is a zero and not the X that would land there if the setter filled
    // the whole width. The zero is added as a std::string of length 1 because appending the
    // literal "\0" would add nothing: it is read as a C string and ends at once.
    EXPECT_EQ(bytes, exato + std::string(1, '\0'));
    // A short text after a long one leaves no trace of the long one.
    std::tie(lido, bytes) = caso.grava(exato + "XYZ", "S");
    // The names lido and bytes now hold the second call's results, since std::tie assigned into
    // the same two variables. This check alone would pass for a setter that wrote just the S and
    // one zero after it, because reading up to the first zero gives "S" in that case too.
    EXPECT_EQ(lido, "S");
    // This is the check that demands zeros up to the end of the field. In a 4-byte field, a setter
    // that stopped after the first zero would leave S, zero, W, zero from the earlier text, while
    // S and three zeros are expected. The long text has to go in first: a record that started out
    // zeroed would hide the difference.
    EXPECT_EQ(bytes, "S" + std::string(caso.largura - 1, '\0'));
}

// ValuesIn copies the rows out of the array, including the stored callables, which is possible
// because those capture only plain values and member pointers.
INSTANTIATE_TEST_SUITE_P(Cupons, TextoCampoCupons, testing::ValuesIn(kTextos));

// The cuts the callers count on, by the number of characters kept.
struct CasoCorte {
    // The class and field joined by "::", taken from a string literal and therefore never freed.
    const char* nome;
    // Length of the text to generate. It has to be greater than mantidos, or the row would
    // exercise no cut at all and pass with the text unchanged.
    std::size_t entrada;
    // Characters that must survive, written as a literal and not computed from the struct. It
    // counts the text without the closing zero, so it is one less than the field's width: 7 stands
    // for a field of 8 bytes.
    std::size_t mantidos;
    // Sets the text into a new record and returns what the getter gives. The raw bytes are left
    // out because this suite is about the length callers see.
    std::function<std::string(const std::string&)> gravaELe;
};

// Needed separately from the operator for CasoTextoCampo, as the two row types are unrelated. It
// makes a failing row print its field name.
std::ostream& operator<<(std::ostream& os, const CasoCorte& caso) { return os << caso.nome; }

// The lambda captures nothing, because the class and the accessors are already spelled out in its
// body by the macro. No shared template is needed here: without a byte window there is no offset
// or width to pass along. The names entrada and mantidos are macro parameters that are replaced by
// the numbers of the row, so they do not refer to the struct members of the same name.
#define VB_CASO_CORTE(Classe, Campo, entrada, mantidos)                  \
    CasoCorte {                                                          \
#Classe "::" #Campo, entrada, mantidos, [](const std::string& texto) { \
            Classe registro;                                                   \
            registro.Set##Campo(texto);                                        \
            return registro.Get##Campo();                                      \
        } \
    }

// The kept counts agree with the layout table where two listed fields are adjacent: NSU runs from
// 62 to 76 in _REG_QH_CUPOM_TEFPS, which is 14 bytes, and 13 characters are kept. The distance to
// the next listed offset is not always the width, though. NumeroSerial of _REG_QH_EMISSOR_ECFPS
// starts at 105 and the next row is at 175, yet 29 kept characters mean a width of 30. The
// CodigoAliquota row with 6 characters is the tightest one: the text would fill the 6-byte field
// exactly, and one character still has to go to make room for the zero.
const CasoCorte kCortes[] = {
    VB_CASO_CORTE(CQHDadosCupomItem, CodigoCFOP, 10, 7),
    VB_CASO_CORTE(CQHDadosCupomItem, CodigoAliquota, 6, 5),
    VB_CASO_CORTE(CQHDadosCupomTEF, NSU, 20, 13),
    VB_CASO_CORTE(CQHDadosCupomTEF, CodigoControle, 40, 31),
    VB_CASO_CORTE(CQHDadosCupomCheque, CodigoBanco, 5, 3),
    VB_CASO_CORTE(CQHDadosEmissorECF, NumeroSerial, 35, 29),
    VB_CASO_CORTE(CQHDadosEmissorECF, Codigo, 15, 9),
    VB_CASO_CORTE(CQHDadosEmissorECF, Tipo, 15, 7),
    VB_CASO_CORTE(CQHDadosEmissorECF, VersaoSB, 15, 11),
    VB_CASO_CORTE(CQHDadosEmissorECF, Modelo, 30, 21),
    VB_CASO_CORTE(CQHDadosEmissorECF, Marca, 35, 29),
    VB_CASO_CORTE(CQHDadosEmissorECFAliquota, CodigoAliquota, 10, 5),
    VB_CASO_CORTE(CQHDadosPVDAVInfoOS, Placa, 12, 9),
};

// Runs one test per row of kCortes. When a row fails while the matching row of kTextos passes, the
// field itself has changed width and the setter still obeys its rule.
class CorteTextoCupons : public testing::TestWithParam<CasoCorte> {};

// Generates a text of the requested length, passes it through the setter and getter, and compares
// the result with the head of that same text. Differing letters matter here: with a single
// repeated letter, a setter that kept the tail or skipped the beginning would give the same result
// as a correct one.
TEST_P(CorteTextoCupons, KeepsTheLeadingCharacters) {
    const auto& caso = GetParam();
    std::string entrada;
    // The remainder keeps the characters within A to Z for texts longer than the alphabet. The 40
    // characters for CodigoControle run from A to Z and then from A to N, and the 31 that are kept
    // end at the second E.
    for (std::size_t i = 0; i < caso.entrada; ++i) entrada += static_cast<char>('A' + i % 26);
    // substr gives the whole text when mantidos exceeds its length instead of failing, so a row
    // with the two numbers swapped would expect no cut. For Codigo of CQHDadosEmissorECF, 15
    // characters go in and "ABCDEFGHI" must come out.
    EXPECT_EQ(caso.gravaELe(entrada), entrada.substr(0, caso.mantidos));
}

// A new row in kCortes becomes a test without further registration, and its position in the table
// becomes the number at the end of the test name.
INSTANTIATE_TEST_SUITE_P(Cupons, CorteTextoCupons, testing::ValuesIn(kCortes));

}  // namespace

/*
 * Pins the memory layout and the text handling of the settings, stock and filter records with two
 * table-driven googletest suites. The first walks kCasos and compares a size or offset per row
 * with the number written in the table. The second walks kTextos, where a row carries a function
 * that builds a fresh record, writes texts through its setter, copies the struct's raw bytes out
 * and returns the getter's text. Three tests call that function to check cutting, exact fit and
 * zero filling. The tables are constant and a run uses its own record, so the tests share no
 * changing state and may run in whatever order.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "vbnucleo/registros/LeiauteTeste.h"
#include "vbnucleo/registros/QHDadosAtalho.h"
#include "vbnucleo/registros/QHDadosAtualizacaoInicialEstoque.h"
#include "vbnucleo/registros/QHDadosCtrlEstoque.h"
#include "vbnucleo/registros/QHDadosInfVersao.h"
#include "vbnucleo/registros/QHDadosInfoSincronizacao.h"
#include "vbnucleo/registros/QHDadosIntegracaoVelmo.h"
#include "vbnucleo/registros/QHDadosInventario.h"
#include "vbnucleo/registros/QHDadosKeyLoteEstoque.h"
#include "vbnucleo/registros/QHDadosLimiteDesconto.h"
#include "vbnucleo/registros/QHDadosLoteEstoque.h"
#include "vbnucleo/registros/QHDadosMensagem.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosMonitoramentoSincronizacao.h"
#include "vbnucleo/registros/QHDadosMovimentacaoEstoque.h"
#include "vbnucleo/registros/QHDadosSaldoEstoque.h"
#include "vbnucleo/registros/QHDadosSaldoLoteEstoque.h"
#include "vbnucleo/registros/QHDadosTipoMensagem.h"
#include "vbnucleo/registros/QHDadosVersao.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"

namespace {

// Sizes and offsets of the settings, control and stock structs and of the
// search filters. Structs with pointers are 4 bytes larger per pointer than
// their 32-bit form, and fields after a pointer sit 4 bytes further.
const CasoLeiaute kCasos[] = {
    VB_CASO_TAMANHO(_REG_QH_MESTREPS, 512),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, LimiteDesconto, 4),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, LimiteParaSangria, 12),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DataInicioHorarioVerao, 20),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DataTerminoHorarioVerao, 24),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, PonteiroTabPrecoProduto, 28),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, PonteiroTabPrecoServico, 32),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, PonteiroCondicaoPagto, 36),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, PonteiroFormaPagto, 40),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, PonteiroCondPagtoCancelamentoPV, 44),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, PonteiroFormaPagtoCancelamentoPV, 48),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, PonteiroMensagemRodape, 52),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, PonteiroMensagemNotaPromissoria, 56),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DataVisualizacaoInicial, 64),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DataVisualizacaoFinal, 68),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoUsuario, 72),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoUsuario, 76),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoFiliais, 80),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoFiliais, 84),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoClientes, 88),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoClientes, 92),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoVendedores, 96),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoVendedores, 100),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoFormasPagamento, 104),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoFormasPagamento, 108),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoCondicoesPagamento, 112),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoCondicoesPagamento, 116),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoMensagens, 120),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoMensagens, 124),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoTabPrecos, 128),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoTabPrecos, 132),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoUnidadesMedida, 136),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoUnidadesMedida, 140),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoProdutosServicos, 144),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoProdutosServicos, 148),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoEstoqueProdutos, 152),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoEstoqueProdutos, 156),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoEmissoresECF, 160),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoEmissoresECF, 164),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DataAtualizacaoEquipamentos, 168),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, HoraAtualizacaoEquipamentos, 172),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, FlagAtualizacaoAutomaticaVelmo, 176),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DataUltimaAtualizacaoAutomaticaVelmo, 180),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, HoraUltimaAtualizacaoAutomaticaVelmo, 184),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, MinutosEntreAtualizaAutomaticaVelmo, 188),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, HabilitaAtualizacaoAutomaticaVelmo, 190),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, AdereHorarioVerao, 191),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, PermiteTrocaTabPreco, 192),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, PermiteMultiplasTabelasPreco, 193),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, CampoInicializacaoTelaPagamentoCupom, 194),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, CupomFiscalConfirmarFinalizacaoPagto, 195),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, TipoLimiteDesconto, 196),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, PermiteDescontoItemServico, 197),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, PreVendaInformarCliente, 198),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, PreVendaInformarVendedor, 199),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, PreVendaAvisarSaldoNegativo, 200),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, PreVendaHabilitarUsoLocalEstoque, 201),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, ValorPesquisaProdutoCodigo, 202),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, ValorPesquisaProdutoReferencia, 203),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, ValorPesquisaProdutoCodigoBarras, 204),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, ValorPesquisaProdutoCodigoGTIN, 205),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DAVInformarCliente, 206),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DAVInformarVendedor, 207),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, CupomFiscalConfirmarAbertura, 208),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, CupomFiscalInformarCliente, 209),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, CupomFiscalInformarVendedor, 210),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, CupomFiscalAvisarSaldoNegativo, 211),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, CupomFiscalExigirNomeCliente, 212),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, CupomFiscalSolicitarCpfCnpj, 213),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, CupomFiscalHabilitarDescontoUnitario, 214),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, CupomFiscalVenderAoInformarProdServ, 215),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, CupomFiscalHabilitarFocoQuantidade, 216),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, CupomFiscalHabilitarUsoLocalEstoque, 217),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, ConversaoRealizada, 218),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, SugerirDescontoPorcentagem, 219),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, UtilizaBalanca, 220),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, QtdCodProdCodigoBarras, 221),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, QtdInformacaoCodigoBarras, 222),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, QtdVerificadorCodigoBarras, 223),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, QtdDecimaisCodigoBarras, 224),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, TipoCodProdCodigoBarras, 225),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, TipoInformacaoCodigoBarras, 226),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, DescricaoCabecalhoDAV, 227),
    VB_CASO_OFFSET(_REG_QH_MESTREPS, IdentificadorCodigoBarras, 241),
    VB_CASO_TAMANHO(_REG_QH_LIMITE_DESCONTOPS, 24),
    VB_CASO_OFFSET(_REG_QH_LIMITE_DESCONTOPS, LimiteDesconto, 0),
    VB_CASO_OFFSET(_REG_QH_LIMITE_DESCONTOPS, PonteiroUsuario, 8),
    VB_CASO_OFFSET(_REG_QH_LIMITE_DESCONTOPS, TipoLimiteDesconto, 12),
    VB_CASO_TAMANHO(_REG_QH_MESTRE_FILIALPS, 264),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, LimiteDesconto, 0),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, LimiteParaSangria, 8),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, PonteiroFilial, 16),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, DataInicioOperacaoECF, 20),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, PonteiroTabPrecoProduto, 24),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, PonteiroTabPrecoServico, 28),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, PonteiroCondicaoPagto, 32),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, PonteiroFormaPagto, 36),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, PonteiroMensagemRodape, 40),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, DataUltimoMapImpresso, 44),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, NumeroUltimoMapImpresso, 48),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, MinutosEntreSincronizacoes, 52),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalMinutosAtualizacaoDados, 54),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, QuantidadeLimiteDesconto, 56),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, UFFilial, 58),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, PermiteTrocaTabPreco, 63),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, PermiteMultiplasTabelasPreco, 64),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, AdereHorarioVerao, 65),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, PermitirVendaServicos, 66),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, UtilizaTabPrecoDiferenciada, 67),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, UtilizaPagamentoDiferenciado, 68),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, UtilizaDescontoDiferenciado, 69),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, TipoLimiteDesconto, 70),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, PermiteDescontoItemServico, 71),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalParametrosDiferenciados, 72),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalConfirmarAbertura, 73),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalInformarCliente, 74),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalInformarVendedor, 75),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalAvisarSaldoNegativo, 76),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalSolicitarCpfCnpj, 77),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalExigirNomeCliente, 78),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalHabilitarDescontoUnitario, 79),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalVenderAoInformarProdServ, 80),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalHabilitarFocoQuantidade, 81),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalHabilitarUsoLocalEstoque, 82),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalHabilitarAtualizacaoDados, 83),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, CupomFiscalConfirmarFinalizacaoPagto, 84),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_TipoFuncionamentoRede, 86),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_EquipamentoEmissorDAV, 87),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_EmitePV, 88),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_EmiteDAV, 89),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_RegistroContaCliente, 90),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_MinasLegal, 91),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_CupomMania, 92),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_NotaLegal, 93),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_ParaibaLegal, 94),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente, 95),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_TrocoCartao, 96),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_ConsultaPrecoTotalizacao, 97),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_ConsultaPrecoPV, 98),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_ConsultaPrecoDAV, 99),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_RecomporGT, 100),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_Encerrantes, 101),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_PostosCombustiveis, 102),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_BaresRestaurantes, 103),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_FarmaciaManipulacao, 104),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_EmiteDAVOS, 105),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_EmiteContaCliente, 106),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_TransportePassageiros, 107),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_PostoPedagio, 108),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_EstacionamentoMoteis, 109),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_PrestServCinemasEspetaculos, 110),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_Perfil, 111),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_NotaManualTelaDiversa, 112),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_NotaManualTelaCupom, 113),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ConfiguracaoPAF_ImprimirCodBarrasPV, 114),
    VB_CASO_OFFSET(_REG_QH_MESTRE_FILIALPS, ListaLimiteDesconto, 256),
    VB_CASO_TAMANHO(_REG_QH_VERSAOPS, 48),
    VB_CASO_OFFSET(_REG_QH_VERSAOPS, DataCriacao, 0),
    VB_CASO_OFFSET(_REG_QH_VERSAOPS, DataUltimaConversao, 4),
    VB_CASO_OFFSET(_REG_QH_VERSAOPS, VersaoECF, 8),
    VB_CASO_OFFSET(_REG_QH_VERSAOPS, VersaoMestre, 10),
    VB_CASO_OFFSET(_REG_QH_VERSAOPS, VersaoConexaoVelmo, 12),
    VB_CASO_OFFSET(_REG_QH_VERSAOPS, VersaoCupomFiscal, 14),
    VB_CASO_OFFSET(_REG_QH_VERSAOPS, VersaoIntegracao, 16),
    VB_CASO_OFFSET(_REG_QH_VERSAOPS, VersaoLog, 18),
    VB_CASO_OFFSET(_REG_QH_VERSAOPS, VersaoMapaResumo, 20),
    VB_CASO_OFFSET(_REG_QH_VERSAOPS, VersaoPVDAV, 22),
    VB_CASO_OFFSET(_REG_QH_VERSAOPS, VersaoRelatorio, 24),
    VB_CASO_TAMANHO(_REG_QH_INF_VERSAOPS, 24),
    VB_CASO_OFFSET(_REG_QH_INF_VERSAOPS, VersaoBaseDados, 0),
    VB_CASO_OFFSET(_REG_QH_INF_VERSAOPS, NecessitaConversao, 2),
    VB_CASO_TAMANHO(_REG_QH_TIPO_MENSAGEMPS, 48),
    VB_CASO_OFFSET(_REG_QH_TIPO_MENSAGEMPS, TamanhoMensagem, 0),
    VB_CASO_OFFSET(_REG_QH_TIPO_MENSAGEMPS, Mensagem, 16),
    VB_CASO_OFFSET(_REG_QH_TIPO_MENSAGEMPS, TipoMensagem, 24),
    VB_CASO_TAMANHO(_REG_QH_MENSAGEMPS, 560),
    VB_CASO_OFFSET(_REG_QH_MENSAGEMPS, PonteiroMensagem, 0),
    VB_CASO_OFFSET(_REG_QH_MENSAGEMPS, CodigoMensagem, 4),
    VB_CASO_OFFSET(_REG_QH_MENSAGEMPS, TextoMensagem, 16),
    VB_CASO_TAMANHO(_REG_QH_ATALHOPS, 40),
    VB_CASO_OFFSET(_REG_QH_ATALHOPS, Posicao, 0),
    VB_CASO_OFFSET(_REG_QH_ATALHOPS, Tela, 4),
    VB_CASO_OFFSET(_REG_QH_ATALHOPS, Comando, 8),
    VB_CASO_OFFSET(_REG_QH_ATALHOPS, Tecla, 12),
    VB_CASO_OFFSET(_REG_QH_ATALHOPS, Modificador, 13),
    VB_CASO_OFFSET(_REG_QH_ATALHOPS, MostraAtalho, 14),
    VB_CASO_TAMANHO(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, 112),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, PonteiroECF, 0),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataAtualizacaoCliente, 4),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, HoraAtualizacaoCliente, 8),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataAtualizacaoVendedor, 12),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, HoraAtualizacaoVendedor, 16),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataAtualizacaoFormaPagto, 20),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, HoraAtualizacaoFormaPagto, 24),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataAtualizacaoCondicaoPagto, 28),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, HoraAtualizacaoCondicaoPagto, 32),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataAtualizacaoTabPrecos, 36),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, HoraAtualizacaoTabPrecos, 40),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataAtualizacaoProdServ, 44),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, HoraAtualizacaoProdServ, 48),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataAtualizacaoECF, 52),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, HoraAtualizacaoECF, 56),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataAtualizacaoEstoque, 60),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, HoraAtualizacaoEstoque, 64),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataAtualizacaoControle, 68),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, HoraAtualizacaoControle, 72),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataAtualizacaoBaseCentral, 76),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, HoraAtualizacaoBaseCentral, 80),
    VB_CASO_OFFSET(_REG_QH_MONITORAMENTO_SINCRONIZACAOPS, DataUltimoMovimento, 84),
    VB_CASO_TAMANHO(_REG_QH_INFO_SINCRONIZACAOPS, 64),
    VB_CASO_OFFSET(_REG_QH_INFO_SINCRONIZACAOPS, FlagsAtualizacao, 0),
    VB_CASO_OFFSET(_REG_QH_INFO_SINCRONIZACAOPS, DataUltimoMovimento, 4),
    VB_CASO_OFFSET(_REG_QH_INFO_SINCRONIZACAOPS, NumeroSerial, 8),
    VB_CASO_TAMANHO(_REG_QH_INTEGRACAO_VELMOPS, 48),
    VB_CASO_OFFSET(_REG_QH_INTEGRACAO_VELMOPS, ChaveCompostaECF, 0),
    VB_CASO_OFFSET(_REG_QH_INTEGRACAO_VELMOPS, DataIntegracao, 8),
    VB_CASO_OFFSET(_REG_QH_INTEGRACAO_VELMOPS, HoraIntegracao, 12),
    VB_CASO_OFFSET(_REG_QH_INTEGRACAO_VELMOPS, PosicaoVelmo, 16),
    VB_CASO_OFFSET(_REG_QH_INTEGRACAO_VELMOPS, MesAnoVelmo, 20),
    VB_CASO_OFFSET(_REG_QH_INTEGRACAO_VELMOPS, OperacaoVelmo, 22),
    VB_CASO_OFFSET(_REG_QH_INTEGRACAO_VELMOPS, OperacaoIntegracaoECF, 23),
    VB_CASO_TAMANHO(_REG_QH_SALDO_ESTOQUEPS, 72),
    VB_CASO_OFFSET(_REG_QH_SALDO_ESTOQUEPS, QuantidadeInicial, 0),
    VB_CASO_OFFSET(_REG_QH_SALDO_ESTOQUEPS, QuantidadeAtual, 8),
    VB_CASO_OFFSET(_REG_QH_SALDO_ESTOQUEPS, QuantidadeBaixada, 16),
    VB_CASO_OFFSET(_REG_QH_SALDO_ESTOQUEPS, QuantidadePreBaixada, 24),
    VB_CASO_OFFSET(_REG_QH_SALDO_ESTOQUEPS, PonteiroSaldoEstoque, 32),
    VB_CASO_OFFSET(_REG_QH_SALDO_ESTOQUEPS, PonteiroFilial, 36),
    VB_CASO_OFFSET(_REG_QH_SALDO_ESTOQUEPS, PonteiroProdutoServicoChave, 40),
    VB_CASO_OFFSET(_REG_QH_SALDO_ESTOQUEPS, PonteiroVelmoProduto, 44),
    VB_CASO_TAMANHO(_REG_QH_MOVIMENTACAO_ESTOQUEPS, 32),
    VB_CASO_OFFSET(_REG_QH_MOVIMENTACAO_ESTOQUEPS, Quantidade, 0),
    VB_CASO_OFFSET(_REG_QH_MOVIMENTACAO_ESTOQUEPS, PonteiroProdutoServicoChave, 8),
    VB_CASO_OFFSET(_REG_QH_MOVIMENTACAO_ESTOQUEPS, TipoMovimento, 12),
    VB_CASO_TAMANHO(_REG_QH_CTRL_ESTOQUEPS, 48),
    VB_CASO_OFFSET(_REG_QH_CTRL_ESTOQUEPS, PonteiroCtrlEstoque, 0),
    VB_CASO_OFFSET(_REG_QH_CTRL_ESTOQUEPS, PonteiroFilial, 4),
    VB_CASO_OFFSET(_REG_QH_CTRL_ESTOQUEPS, PonteiroECF, 8),
    VB_CASO_OFFSET(_REG_QH_CTRL_ESTOQUEPS, NumeroCOO, 12),
    VB_CASO_OFFSET(_REG_QH_CTRL_ESTOQUEPS, DataAtualizacao, 16),
    VB_CASO_OFFSET(_REG_QH_CTRL_ESTOQUEPS, HoraAtualizacao, 20),
    VB_CASO_TAMANHO(_REG_QH_ATUALIZACAO_INICIAL_ESTOQUEPS, 40),
    VB_CASO_OFFSET(_REG_QH_ATUALIZACAO_INICIAL_ESTOQUEPS, PonteiroECF, 0),
    VB_CASO_OFFSET(_REG_QH_ATUALIZACAO_INICIAL_ESTOQUEPS, PonteiroFilial, 4),
    VB_CASO_OFFSET(_REG_QH_ATUALIZACAO_INICIAL_ESTOQUEPS, DataAtualizacao, 8),
    VB_CASO_OFFSET(_REG_QH_ATUALIZACAO_INICIAL_ESTOQUEPS, HoraAtualizacao, 12),
    VB_CASO_OFFSET(_REG_QH_ATUALIZACAO_INICIAL_ESTOQUEPS, NumeroCOO, 16),
    VB_CASO_TAMANHO(_REG_QH_INVENTARIOPS, 40),
    VB_CASO_OFFSET(_REG_QH_INVENTARIOPS, Quantidade, 0),
    VB_CASO_OFFSET(_REG_QH_INVENTARIOPS, PonteiroProdutoServico, 8),
    VB_CASO_OFFSET(_REG_QH_INVENTARIOPS, PonteiroVelmoFornecedor, 12),
    VB_CASO_OFFSET(_REG_QH_INVENTARIOPS, IndicadorPropriedade, 16),
    VB_CASO_TAMANHO(_REG_QH_KEY_LOTE_ESTOQUEPS, 40),
    VB_CASO_OFFSET(_REG_QH_KEY_LOTE_ESTOQUEPS, PonteiroVelmoLocal, 0),
    VB_CASO_OFFSET(_REG_QH_KEY_LOTE_ESTOQUEPS, PonteiroVelmoForLote, 4),
    VB_CASO_OFFSET(_REG_QH_KEY_LOTE_ESTOQUEPS, PonteiroVelmoLote, 8),
    VB_CASO_OFFSET(_REG_QH_KEY_LOTE_ESTOQUEPS, PonteiroVelmoVolume, 12),
    VB_CASO_OFFSET(_REG_QH_KEY_LOTE_ESTOQUEPS, PonteiroVelmoControleFCI, 16),
    VB_CASO_TAMANHO(_REG_QH_LOTE_ESTOQUEPS, 320),
    VB_CASO_OFFSET(_REG_QH_LOTE_ESTOQUEPS, LoteDataFabricacao, 0),
    VB_CASO_OFFSET(_REG_QH_LOTE_ESTOQUEPS, LoteDataValidade, 4),
    VB_CASO_OFFSET(_REG_QH_LOTE_ESTOQUEPS, LoteDataEntrada, 8),
    VB_CASO_OFFSET(_REG_QH_LOTE_ESTOQUEPS, LoteNumeroDias, 12),
    VB_CASO_OFFSET(_REG_QH_LOTE_ESTOQUEPS, CodigoLocal, 14),
    VB_CASO_OFFSET(_REG_QH_LOTE_ESTOQUEPS, NomeLocal, 26),
    VB_CASO_OFFSET(_REG_QH_LOTE_ESTOQUEPS, CodigoForLote, 78),
    VB_CASO_OFFSET(_REG_QH_LOTE_ESTOQUEPS, NomeForLote, 110),
    VB_CASO_OFFSET(_REG_QH_LOTE_ESTOQUEPS, NumeroLote, 162),
    VB_CASO_OFFSET(_REG_QH_LOTE_ESTOQUEPS, NumeroVolume, 198),
    VB_CASO_OFFSET(_REG_QH_LOTE_ESTOQUEPS, NumeroFCI, 210),
    VB_CASO_TAMANHO(_REG_QH_SALDO_LOTE_ESTOQUEPS, 376),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, PIUnitario, 0),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, Quantidade, 8),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, PonteiroVelmoControleFCI, 16),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, ChaveProduto, 20),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, PonteiroVelmoLocal, 24),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, PonteiroVelmoLote, 28),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, PonteiroVelmoVolume, 32),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, PonteiroVelmoForLote, 36),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, LoteDataFabricacao, 40),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, LoteDataValidade, 44),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, LoteDataEntrada, 48),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, LoteNumeroDias, 52),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, NomeLocal, 54),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, CodigoVelmoLocal, 106),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, NumeroLote, 118),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, NomeVolume, 154),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, NomeForLote, 166),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, CodigoForLote, 218),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, NumeroFCI, 250),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, TipoProducao, 286),
    VB_CASO_OFFSET(_REG_QH_SALDO_LOTE_ESTOQUEPS, ConteudoImportado, 287),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS, 24),
    VB_CASO_OFFSET(_REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS, PonteiroFilial, 0),
    VB_CASO_OFFSET(_REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS, PonteiroECF, 4),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_CLIENTEPS, 64),
    VB_CASO_OFFSET(_REG_QH_FILTRO_CLIENTEPS, PonteiroCliente, 0),
    VB_CASO_OFFSET(_REG_QH_FILTRO_CLIENTEPS, PonteiroVelmoCliente, 4),
    VB_CASO_OFFSET(_REG_QH_FILTRO_CLIENTEPS, CnpjCpf, 8),
    VB_CASO_OFFSET(_REG_QH_FILTRO_CLIENTEPS, Codigo, 28),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_VENDEDORPS, 48),
    VB_CASO_OFFSET(_REG_QH_FILTRO_VENDEDORPS, PonteiroVelmoVendedor, 4),
    VB_CASO_OFFSET(_REG_QH_FILTRO_VENDEDORPS, PonteiroFilial, 8),
    VB_CASO_OFFSET(_REG_QH_FILTRO_VENDEDORPS, Codigo, 12),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_FORMA_PAGAMENTOPS, 96),
    VB_CASO_OFFSET(_REG_QH_FILTRO_FORMA_PAGAMENTOPS, PonteiroVelmoFormaPagto, 4),
    VB_CASO_OFFSET(_REG_QH_FILTRO_FORMA_PAGAMENTOPS, Codigo, 8),
    VB_CASO_OFFSET(_REG_QH_FILTRO_FORMA_PAGAMENTOPS, Descricao, 20),
    VB_CASO_OFFSET(_REG_QH_FILTRO_FORMA_PAGAMENTOPS, IncluirNaoUtilizadasECF, 72),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_CONDICAO_PAGAMENTOPS, 104),
    VB_CASO_OFFSET(_REG_QH_FILTRO_CONDICAO_PAGAMENTOPS, PonteiroVelmoCondicaoPagto, 4),
    VB_CASO_OFFSET(_REG_QH_FILTRO_CONDICAO_PAGAMENTOPS, QuantidadeParcela, 8),
    VB_CASO_OFFSET(_REG_QH_FILTRO_CONDICAO_PAGAMENTOPS, Codigo, 12),
    VB_CASO_OFFSET(_REG_QH_FILTRO_CONDICAO_PAGAMENTOPS, Nome, 24),
    VB_CASO_OFFSET(_REG_QH_FILTRO_CONDICAO_PAGAMENTOPS, SomenteValidas, 76),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_TABELA_PRECOPS, 40),
    VB_CASO_OFFSET(_REG_QH_FILTRO_TABELA_PRECOPS, PonteiroVelmoTabelaPreco, 4),
    VB_CASO_OFFSET(_REG_QH_FILTRO_TABELA_PRECOPS, CodigoTabelaPreco, 8),
    VB_CASO_OFFSET(_REG_QH_FILTRO_TABELA_PRECOPS, TipoProdutoServico, 20),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_POSICAO_FINANCEIRAPS, 40),
    VB_CASO_OFFSET(_REG_QH_FILTRO_POSICAO_FINANCEIRAPS, PonteiroCliente, 0),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_LIMITE_CREDITO_LINHAPS, 40),
    VB_CASO_OFFSET(_REG_QH_FILTRO_LIMITE_CREDITO_LINHAPS, Valor, 0),
    VB_CASO_OFFSET(_REG_QH_FILTRO_LIMITE_CREDITO_LINHAPS, PonteiroFormaPagto, 8),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_LIMITE_CREDITOPS, 64),
    VB_CASO_OFFSET(_REG_QH_FILTRO_LIMITE_CREDITOPS, VlrTotalItens, 0),
    VB_CASO_OFFSET(_REG_QH_FILTRO_LIMITE_CREDITOPS, VlrTotalAPagar, 8),
    VB_CASO_OFFSET(_REG_QH_FILTRO_LIMITE_CREDITOPS, PonteiroCliente, 16),
    VB_CASO_OFFSET(_REG_QH_FILTRO_LIMITE_CREDITOPS, PonteiroCondicaoPagto, 20),
    VB_CASO_OFFSET(_REG_QH_FILTRO_LIMITE_CREDITOPS, QuantidadeLinhas, 24),
    VB_CASO_OFFSET(_REG_QH_FILTRO_LIMITE_CREDITOPS, SomenteCliente, 28),
    VB_CASO_OFFSET(_REG_QH_FILTRO_LIMITE_CREDITOPS, ListaLinhas, 56),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_PRODUTO_SERVICOPS, 80),
    VB_CASO_OFFSET(_REG_QH_FILTRO_PRODUTO_SERVICOPS, PonteiroProdutoServicoChave, 0),
    VB_CASO_OFFSET(_REG_QH_FILTRO_PRODUTO_SERVICOPS, PonteiroProdutoServico, 4),
    VB_CASO_OFFSET(_REG_QH_FILTRO_PRODUTO_SERVICOPS, PonteiroVelmoProdutoServico, 8),
    VB_CASO_OFFSET(_REG_QH_FILTRO_PRODUTO_SERVICOPS, PonteiroVelmoItemGrade1, 12),
    VB_CASO_OFFSET(_REG_QH_FILTRO_PRODUTO_SERVICOPS, PonteiroVelmoItemGrade2, 14),
    VB_CASO_OFFSET(_REG_QH_FILTRO_PRODUTO_SERVICOPS, PonteiroVelmoItemGrade3, 16),
    VB_CASO_OFFSET(_REG_QH_FILTRO_PRODUTO_SERVICOPS, TamanhoNome, 18),
    VB_CASO_OFFSET(_REG_QH_FILTRO_PRODUTO_SERVICOPS, TipoProdutoServico, 20),
    VB_CASO_OFFSET(_REG_QH_FILTRO_PRODUTO_SERVICOPS, ReferenciaPrincipal, 21),
    VB_CASO_OFFSET(_REG_QH_FILTRO_PRODUTO_SERVICOPS, NomeProdutoServico, 72),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_CATEGORIAPS, 40),
    VB_CASO_OFFSET(_REG_QH_FILTRO_CATEGORIAPS, PonteiroVelmoCategoria, 0),
    VB_CASO_OFFSET(_REG_QH_FILTRO_CATEGORIAPS, PonteiroCategoria, 4),
    VB_CASO_OFFSET(_REG_QH_FILTRO_CATEGORIAPS, Codigo, 8),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_SALDO_ESTOQUEPS, 40),
    VB_CASO_OFFSET(_REG_QH_FILTRO_SALDO_ESTOQUEPS, PonteiroSaldoEstoque, 0),
    VB_CASO_OFFSET(_REG_QH_FILTRO_SALDO_ESTOQUEPS, PonteiroFilial, 4),
    VB_CASO_OFFSET(_REG_QH_FILTRO_SALDO_ESTOQUEPS, PonteiroProdutoServicoChave, 8),
    VB_CASO_TAMANHO(_REG_QH_FILTRO_SALDO_LOTE_ESTOQUEPS, 32),
    VB_CASO_OFFSET(_REG_QH_FILTRO_SALDO_LOTE_ESTOQUEPS, PonteiroProdutoServicoChave, 0),
    VB_CASO_OFFSET(_REG_QH_FILTRO_SALDO_LOTE_ESTOQUEPS, PonteiroFilial, 4),
};

// Empty fixture that exists to bind the parameter type. TestWithParam is fixed to one type, so the
// layout rows and the text rows further down need separate fixtures. The rows assume a build with
// 8-byte pointers: ListaLimiteDesconto sits at 256 in a struct of 264 bytes, and ListaLinhas at 56
// in one of 64, which leaves exactly eight bytes for the last field. A build with 4-byte pointers
// would not match these numbers.
class LeiauteConfiguracoes : public testing::TestWithParam<CasoLeiaute> {};

// One body serves both kinds of row, because a size and an offset are each just a pair of numbers.
// Offsets in a struct build on the fields before them, so one changed field tends to fail a run of
// rows, and the first failing row is the place to look. In _REG_QH_LOTE_ESTOQUEPS, CodigoLocal
// starts at 14 and NomeLocal at 26; widening CodigoLocal from 12 to 14 bytes would move NomeLocal
// to 28 and shift the text fields after it as well.
TEST_P(LeiauteConfiguracoes, SizeOrOffsetMatchesTheInterface) {
    // Size rows cover what the offset rows can't see, namely the bytes behind the last listed
    // field. In _REG_QH_INFO_SINCRONIZACAOPS the last listed offset is 8, while the struct must
    // still come to 64 bytes. When adding rows, don't take the prefix Ponteiro for a C++ pointer:
    // PonteiroTabPrecoProduto and PonteiroTabPrecoServico are 4 bytes apart, and the
    // PonteiroVelmoItemGrade fields are 2 bytes apart, so they hold small numeric values that
    // don't grow with the pointer size.
    EXPECT_EQ(GetParam().real, GetParam().esperado);
}

// Without this line the test above has no parameters and checks nothing. No name generator is
// given, so googletest numbers the tests by their position in kCasos: index 0 is the size of
// _REG_QH_MESTREPS, index 1 the offset of its LimiteDesconto. Inserting a row in the middle
// renumbers the ones after it, which matters to filters that name a single index.
INSTANTIATE_TEST_SUITE_P(Configuracoes, LeiauteConfiguracoes, testing::ValuesIn(kCasos));

// One text field of a record: its width and offset, and a run that applies the
// setter with each text in turn on one record and returns the getter's text and
// the struct's bytes.
struct CasoTextoRegistro {
    // Points at a string literal joined by the preprocessor, such as
    // "CQHDadosMensagem::TextoMensagem", so it lives as long as the program and needs no owner. A
    // row filled in by hand must likewise point at text that outlives the tests.
    const char* nome;
    // Full width of the field in bytes, with the closing zero counted in, so the longest text that
    // fits is largura - 1. A field of 4 holds three characters. The zero-fill test writes "ab" and
    // expects a zero behind it, so a width below 3 would not work; the smallest in the table is 4.
    std::size_t largura;
    // Position of the field's first byte inside the class's Dados struct. The tests use it as an
    // index into the byte copy that roda hands back, so it has to be measured from the start of
    // that same struct. It comes from offsetof and follows the struct when fields move; comparing
    // positions with fixed numbers is left to kCasos.
    std::size_t offset;
    // The record classes are different types, so the class is hidden behind a std::function and
    // rows for several classes can sit in one array. The first argument lists the texts in the
    // order they are written, and the later ones land on top of the earlier ones. The second is an
    // output: whatever it held is replaced by a copy of the whole struct, not just of the field,
    // which is why the tests add offset before indexing.
    std::function<std::string(const std::vector<std::string>&, std::vector<unsigned char>&)> roda;
};

// googletest prints the parameter when it lists or reports a parameterized test, and this makes it
// show the class and field name instead of a dump of the struct's bytes. It stands in the same
// namespace as CasoTextoRegistro so that argument-dependent lookup finds it from inside the
// library; moved to another namespace, it would no longer be picked up.
std::ostream& operator<<(std::ostream& os, const CasoTextoRegistro& caso) {
    return os << caso.nome;
}

// Campo is used three ways: as text for the name, as a member of Classe::Dados for offsetof, and
// pasted onto Set and Get. A field therefore fits this macro when member, setter and getter share
// one spelling; with UFFilial these are UFFilial, SetUFFilial and GetUFFilial. The class must also
// be default constructible, and GetDados must return a reference, since its address is taken. The
// bytes are copied after the last setter call and before registro goes out of scope, so the caller
// holds its own copy and no pointer into a dead record.
#define VB_CASO_TEXTO(Classe, Campo, N)                                      \
    CasoTextoRegistro {                                                      \
#Classe "::" #Campo, (N), offsetof(Classe::Dados, Campo),                  \
                      [](const std::vector<std::string>& textos, std::vector<unsigned char>& bytes) { \
                          Classe registro;                                                       \
                          for (const std::string& texto : textos) registro.Set##Campo(texto);    \
                          const auto* p =                                                        \
                              reinterpret_cast<const unsigned char*>(&registro.GetDados());      \
                          bytes.assign(p, p + sizeof(Classe::Dados));                            \
                          return registro.Get##Campo();                                          \
                      } \
    }

// The widths are typed by hand on purpose of being checked: a wrong one fails in either direction.
// Suppose a 12-byte field were listed as 10; the long-text test would send 15 characters, get 11
// back and expect 9. Listed as 14, the exact-fit test would send 13 characters and get 11 back.
// The numbers also agree with the gaps in kCasos: in _REG_QH_LOTE_ESTOQUEPS, CodigoLocal at 14
// plus 12 gives NomeLocal at 26, and 26 plus 52 gives CodigoForLote at 78.
const CasoTextoRegistro kTextos[] = {
    VB_CASO_TEXTO(CQHDadosMestre, DescricaoCabecalhoDAV, 14),
    VB_CASO_TEXTO(CQHDadosMestre, IdentificadorCodigoBarras, 6),
    VB_CASO_TEXTO(CQHDadosMestreFilial, UFFilial, 4),
    VB_CASO_TEXTO(CQHDadosMensagem, CodigoMensagem, 12),
    VB_CASO_TEXTO(CQHDadosMensagem, TextoMensagem, 502),
    VB_CASO_TEXTO(CQHDadosInfoSincronizacao, NumeroSerial, 30),
    VB_CASO_TEXTO(CQHDadosLoteEstoque, CodigoLocal, 12),
    VB_CASO_TEXTO(CQHDadosLoteEstoque, NomeLocal, 52),
    VB_CASO_TEXTO(CQHDadosLoteEstoque, CodigoForLote, 32),
    VB_CASO_TEXTO(CQHDadosLoteEstoque, NomeForLote, 52),
    VB_CASO_TEXTO(CQHDadosLoteEstoque, NumeroLote, 36),
    VB_CASO_TEXTO(CQHDadosLoteEstoque, NumeroVolume, 12),
    VB_CASO_TEXTO(CQHDadosLoteEstoque, NumeroFCI, 36),
    VB_CASO_TEXTO(CQHDadosSaldoLoteEstoque, NomeLocal, 52),
    VB_CASO_TEXTO(CQHDadosSaldoLoteEstoque, CodigoVelmoLocal, 12),
    VB_CASO_TEXTO(CQHDadosSaldoLoteEstoque, NumeroLote, 36),
    VB_CASO_TEXTO(CQHDadosSaldoLoteEstoque, NomeVolume, 12),
    VB_CASO_TEXTO(CQHDadosSaldoLoteEstoque, NomeForLote, 52),
    VB_CASO_TEXTO(CQHDadosSaldoLoteEstoque, CodigoForLote, 32),
    VB_CASO_TEXTO(CQHDadosSaldoLoteEstoque, NumeroFCI, 36),
};

// Carries the parameter type for the three text tests and holds no data of its own. The byte
// vector is a local of the test body, so a row starts with nothing left over from the row before.
class TextoRegistroConfiguracoes : public testing::TestWithParam<CasoTextoRegistro> {};

// Covers input that is too long for the field. The setter has to drop the tail quietly and keep
// the last byte for the closing zero, so a field of 12 given 17 characters returns 11. The
// returned text and the raw byte are checked separately, because a correct text from the getter
// does not by itself prove that the terminator is stored in the struct.
TEST_P(TextoRegistroConfiguracoes, LongTextIsCutToWidthMinusOne) {
    const CasoTextoRegistro& caso = GetParam();
    // Starts empty and is filled by roda, so the byte checks must come after that call; indexing
    // it earlier would read outside the vector.
    std::vector<unsigned char> bytes;
    // Five characters over the full width, so the text is too long even for a setter that forgot
    // to reserve the terminator. For the 4-byte UFFilial this is nine characters, of which three
    // may remain. The round brackets matter: they select the constructor that takes a count and a
    // character.
    const std::string longo(caso.largura + 5, 'K');
    // The braces build a list with a single text, so the setter runs once on a new record. The
    // expected value is built from the listed width, which makes this line fail when the table's
    // width is smaller than the real one.
    EXPECT_EQ(caso.roda({longo}, bytes), std::string(caso.largura - 1, 'K'));
    // Looks at the last byte that belongs to the field. For a field of 14 bytes at offset 227 that
    // is byte 227 + 14 - 1 = 240, and the next field can begin at 241. Without a zero there, code
    // that reads the field as a C string would run on into its neighbour.
    EXPECT_EQ(bytes[caso.offset + caso.largura - 1], 0);
}

// The other side of the limit: a text that exactly fills the room before the terminator must come
// back untouched. Together with the cutting test it fixes the boundary at one point, since a
// setter that cut one character too early would pass with short texts and fail here.
TEST_P(TextoRegistroConfiguracoes, TextOfWidthMinusOneStaysWhole) {
    const CasoTextoRegistro& caso = GetParam();
    std::vector<unsigned char> bytes;
    // For the 502-byte TextoMensagem this is 501 characters, the longest text the field can hold.
    // If a width in the table is larger than the real one, this text is too long for the field and
    // comes back shortened.
    const std::string exato(caso.largura - 1, 'e');
    // The bytes are passed because roda's signature asks for them; this test judges the returned
    // text alone. The position of the terminator is covered by the cutting test, which leaves the
    // same number of characters in the field.
    EXPECT_EQ(caso.roda({exato}, bytes), exato);
}

// Guards against remains of an earlier value. A setter that wrote the new text and a single zero
// would still give the right string, yet the struct would keep old characters behind it. Since the
// struct is checked here as raw bytes, two records with the same text should also have the same
// bytes in that field, whatever was stored before.
TEST_P(TextoRegistroConfiguracoes, ShorterTextZeroFillsWhatALongerOneLeft) {
    const CasoTextoRegistro& caso = GetParam();
    std::vector<unsigned char> bytes;
    // Both texts go to the same record, in this order. The first is one character longer than
    // fits, so it leaves the field full of 'L' up to its terminator. In a 6-byte field that is
    // five 'L' and a zero; after "ab" the field must read 'a', 'b' and four zeros. Stopping at the
    // first zero would instead leave 'L' in bytes 3 and 4. Reversing the list would leave nothing
    // to clear.
    EXPECT_EQ(caso.roda({std::string(caso.largura, 'L'), "ab"}, bytes), "ab");
    // Begins at 2 because bytes 0 and 1 hold "ab", and stops at the field's width so that it does
    // not read the next field, which may rightly hold something other than zero. For a width of 4
    // it visits bytes 2 and 3.
    for (std::size_t i = 2; i < caso.largura; ++i) {
        // The number in the message counts from the start of the field, not of the struct; add
        // offset to find the byte in the record. EXPECT lets the loop go on after a mismatch, so a
        // report shows how far the leftover text reaches.
        EXPECT_EQ(bytes[caso.offset + i], 0) << "byte " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Configuracoes, TextoRegistroConfiguracoes, testing::ValuesIn(kTextos));

}  // namespace

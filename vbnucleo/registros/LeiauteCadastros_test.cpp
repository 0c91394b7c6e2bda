/*
 * Checks that the record structs for users, customers, sellers, payments, prices, credit and
 * products keep a fixed binary layout, and that the classes around them handle text and clearing
 * in a uniform way. Three groups of tests share the work: kCasos compares struct sizes and field
 * offsets with literal numbers, kTextos drives the setter and getter of each listed text field and
 * looks at the raw bytes, and a typed suite fills and clears every class in Registros. Both tables
 * are constant and each record lives inside one test or one call, so the tests need no order among
 * themselves.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/LeiauteTeste.h"
#include "vbnucleo/registros/QHDadosCategoria.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosLimiteCredito.h"
#include "vbnucleo/registros/QHDadosPosicaoFinanceira.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosProdutoServicoCodigo.h"
#include "vbnucleo/registros/QHDadosProdutoServicoComposicao.h"
#include "vbnucleo/registros/QHDadosProdutoServicoICMS.h"
#include "vbnucleo/registros/QHDadosProdutoServicoIPI.h"
#include "vbnucleo/registros/QHDadosProdutoServicoISS.h"
#include "vbnucleo/registros/QHDadosProdutoServicoInfoExtra.h"
#include "vbnucleo/registros/QHDadosProdutoServicoInfoFiscal.h"
#include "vbnucleo/registros/QHDadosProdutoServicoPisCofins.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoItem.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/registros/QHDadosTituloPosicaoFinanceira.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/QHDadosUsuarioFilial.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/registros/QHDadosVendedor.h"

namespace {

// Sizes and offsets of the user, master-data and product structs. Structs with
// pointers are 4 bytes larger per pointer, and fields after a pointer sit 4
// bytes further per pointer, than in their 32-bit form.
const CasoLeiaute kCasos[] = {
    VB_CASO_TAMANHO(_REG_QH_USUARIOPS, 152),
    VB_CASO_OFFSET(_REG_QH_USUARIOPS, PonteiroUsuario, 0),
    VB_CASO_OFFSET(_REG_QH_USUARIOPS, PonteiroVelmoUsuario, 4),
    VB_CASO_OFFSET(_REG_QH_USUARIOPS, PonteiroVelmoVendedor, 8),
    VB_CASO_OFFSET(_REG_QH_USUARIOPS, PonteiroVendedor, 12),
    VB_CASO_OFFSET(_REG_QH_USUARIOPS, QuantidadeFilialAtiva, 16),
    VB_CASO_OFFSET(_REG_QH_USUARIOPS, Apelido, 18),
    VB_CASO_OFFSET(_REG_QH_USUARIOPS, Nome, 36),
    VB_CASO_OFFSET(_REG_QH_USUARIOPS, Senha, 76),
    VB_CASO_OFFSET(_REG_QH_USUARIOPS, TestarEnter, 94),
    VB_CASO_OFFSET(_REG_QH_USUARIOPS, UsuarioSupervisor, 95),
    VB_CASO_OFFSET(_REG_QH_USUARIOPS, ListaFilialAtiva, 144),
    VB_CASO_TAMANHO(_REG_QH_USUARIO_FILIALPS, 16),
    VB_CASO_OFFSET(_REG_QH_USUARIO_FILIALPS, PonteiroFilial, 0),
    VB_CASO_OFFSET(_REG_QH_USUARIO_FILIALPS, PonteiroVelmoFilial, 4),
    VB_CASO_TAMANHO(_REG_QH_USUARIO_PERMISSAOPS, 128),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, PonteiroUsuario, 0),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ManterPropriedadesGeral, 4),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ManterPropriedadesFilial, 5),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ExibirSaldoEstoque, 6),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ExibirTotalizadores, 7),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ImportarCadatros, 8),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ConfigurarImpressoraFiscal, 9),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ProgramarECFFormaPagamento, 12),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ProgramarECFAliquota, 13),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ConfigurarAtalhos, 15),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ConsultarPermissaoUsuario, 16),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ManterPermissaoUsuario, 17),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ExibirMonitoramentoSincronizacao, 18),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ExibirTrocaOperador, 19),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ConsultarPreVenda, 20),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ManterPreVenda, 21),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ConcederDescontoItemPV, 22),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ConcederDescontoEspecialPV, 23),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ConsultarDAV, 24),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ManterDAV, 25),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_RecusarDAV, 26),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ConcederDescontoItemDAV, 27),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ImpressaoPDFDAV, 28),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ConcederDescontoEspecialDAV, 29),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ConsultarDAVOS, 30),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ManterDAVOS, 31),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_RecusarDAVOS, 32),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ConcederDescontoItemDAVOS, 33),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ImpressaoPDFDAVOS, 34),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ConcederDescontoEspecialDAVOS, 35),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ConsultarMapaResumo, 36),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ManterMapaResumo, 37),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_IntegrarCN, 38),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_IntegrarTQ, 39),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ConsultarCupomEmitido, 40),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_IntegrarFT, 41),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_IntegrarES, 42),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_IntegrarFN, 43),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EmitirCupomFiscal, 44),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ConcederDescontoItemCF, 45),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ConcederDescontoEspecialCF, 46),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_CancelarCupomFiscal, 47),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_CancelarCupomFiscalItem, 48),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EmitirPreVenda, 49),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EmitirDAV, 50),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ImprimirDAV, 51),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_AtualizarBaseDadosLocal, 52),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EncerrarECF, 53),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EfetuarAberturaDia, 54),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EfetuarFechamentoDia, 55),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EfetuarSuprimento, 56),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EfetuarSangria, 57),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EfetuarTransacaoAdministrativaTEF, 58),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ExibirInformacoesImpressora, 59),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EfetuarAberturaGaveta, 60),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EfetuarTrocaOperador, 61),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_InformarPesoBalanca, 62),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ArqEletronicoEspelhoMFD, 63),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ArqEletronicoCotepe1704, 64),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_RelGerencialDAVEmitidos, 65),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_RelGerencialMeiosPagto, 66),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EmitirNotaManual, 67),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_AutorizarVendaBloqueada, 68),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ConsultarRVM, 69),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ManterRVM, 70),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ManterExportacaoProdutos, 71),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ConsultarExportacaoProdutos, 72),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ExcluirExportacaoProdutos, 73),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ManterExportacaoCupons, 74),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ConsultarExportacaoCupons, 75),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ExcluirExportacaoCupons, 76),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EmitirRelatorioCuponsEmitidos, 77),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EmitirFormularioMapasResumo, 78),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EmitirRelatorioMapasResumo, 79),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EmitirRelatorioLogCOO, 80),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ArqEletronicoCotepe3505, 81),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ArqEletronicoSpedFiscal, 82),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ArqEletronicoSintegra, 83),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EmitirRelatorioTrocaOperador, 84),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EmitirRelatorioTotalizadoresAliquotas,
                   85),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EmitirRelatorioTotalizadoresFormasPagto,
                   86),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EmitirRelatorioTotalVendas, 87),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EmitirRelatorioTransacoesTEF, 88),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ArqEletronicoSpedFiscal1600, 89),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_ArqEletronicoSEFIIPE, 90),
    VB_CASO_OFFSET(_REG_QH_USUARIO_PERMISSAOPS, Permissao_EmitirRelatorioPagamentosPorCupom, 91),
    VB_CASO_TAMANHO(_REG_QH_CLIENTEPS, 552),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, PonteiroCliente, 0),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, PonteiroVelmoCliente, 4),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, PonteiroTabPrecoProduto, 8),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, PonteiroTabPrecoServico, 12),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, Numero, 16),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, CodigoMunicipioIBGE, 20),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, PonteiroFormaPagamento, 24),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, PonteiroCondicaoPagamento, 28),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, CnpjCpf, 32),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, Codigo, 52),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, Nome, 64),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, Endereco, 116),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, Bairro, 158),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, Complemento, 180),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, NomeCidade, 202),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, SiglaEstado, 244),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, InscricaoEstadual, 248),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, InscricaoSuframa, 270),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, CEP, 280),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, InscricaoMunicipal, 298),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, CEI, 320),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, InscricaoEstadualSub, 334),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, Fone1, 354),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, Fax, 366),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, Email, 378),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, Brasil, 444),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, SemNumero, 445),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, VendaBloqueada, 446),
    VB_CASO_OFFSET(_REG_QH_CLIENTEPS, TipoPessoa, 447),
    VB_CASO_TAMANHO(_REG_QH_VENDEDORPS, 112),
    VB_CASO_OFFSET(_REG_QH_VENDEDORPS, PonteiroVendedor, 0),
    VB_CASO_OFFSET(_REG_QH_VENDEDORPS, PonteiroVelmoVendedor, 4),
    VB_CASO_OFFSET(_REG_QH_VENDEDORPS, PonteiroFilial, 8),
    VB_CASO_OFFSET(_REG_QH_VENDEDORPS, Codigo, 12),
    VB_CASO_OFFSET(_REG_QH_VENDEDORPS, Nome, 24),
    VB_CASO_TAMANHO(_REG_QH_FORMA_PAGAMENTOPS, 136),
    VB_CASO_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, PonteiroFormaPagto, 0),
    VB_CASO_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, PonteiroVelmoFormaPagto, 4),
    VB_CASO_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, PonteiroVelmoAdminSacado, 8),
    VB_CASO_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, PonteiroAdminSacado, 12),
    VB_CASO_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, Codigo, 16),
    VB_CASO_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, Descricao, 28),
    VB_CASO_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, TotalizadorTEF, 80),
    VB_CASO_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, EmitirCNFVinculado, 96),
    VB_CASO_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, TipoPagamento, 97),
    VB_CASO_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, TipoTEF, 98),
    VB_CASO_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, TipoConsultaCheque, 99),
    VB_CASO_OFFSET(_REG_QH_FORMA_PAGAMENTOPS, TipoContaAdminSacado, 100),
    VB_CASO_TAMANHO(_REG_QH_TABELA_PRECOPS, 120),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECOPS, PonteiroTabelaPreco, 0),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECOPS, PonteiroVelmoTabelaPreco, 4),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECOPS, DataValidadeLimite, 8),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECOPS, QuantidadeItem, 12),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECOPS, CodigoTabelaPreco, 16),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECOPS, NomeTabelaPreco, 28),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECOPS, TipoProdutoServico, 80),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECOPS, ConsiderarIPI, 81),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECOPS, ListaItem, 112),
    VB_CASO_TAMANHO(_REG_QH_TABELA_PRECO_ITEMPS, 56),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECO_ITEMPS, PrecoVenda, 0),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECO_ITEMPS, DescontoMaximo, 8),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECO_ITEMPS, PonteiroProdutoServicoChave, 16),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECO_ITEMPS, PonteiroVelmoProdutoServico, 20),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECO_ITEMPS, PonteiroVelmoItemGrade1, 24),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECO_ITEMPS, PonteiroVelmoItemGrade2, 26),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECO_ITEMPS, PonteiroVelmoItemGrade3, 28),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECO_ITEMPS, TipoProdutoServico, 30),
    VB_CASO_TAMANHO(_REG_QH_TABELA_PRECO_VALORPS, 72),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECO_VALORPS, VlrUnitarioAplicado, 0),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECO_VALORPS, VlrDescontoUnitarioAplicado, 8),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECO_VALORPS, VlrUnitario, 16),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECO_VALORPS, VlrUnitarioIPI, 24),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECO_VALORPS, DescontoSugerido, 32),
    VB_CASO_OFFSET(_REG_QH_TABELA_PRECO_VALORPS, DescontoMaximo, 40),
    VB_CASO_TAMANHO(_REG_QH_UNIDADE_MEDIDAPS, 80),
    VB_CASO_OFFSET(_REG_QH_UNIDADE_MEDIDAPS, PonteiroUnidadeMedida, 0),
    VB_CASO_OFFSET(_REG_QH_UNIDADE_MEDIDAPS, Codigo, 4),
    VB_CASO_OFFSET(_REG_QH_UNIDADE_MEDIDAPS, Descricao, 16),
    VB_CASO_OFFSET(_REG_QH_UNIDADE_MEDIDAPS, CasasDecimais, 58),
    VB_CASO_OFFSET(_REG_QH_UNIDADE_MEDIDAPS, TipoProdutoServico, 59),
    VB_CASO_TAMANHO(_REG_QH_POSICAO_FINANCEIRAPS, 56),
    VB_CASO_OFFSET(_REG_QH_POSICAO_FINANCEIRAPS, VlrLimiteCredito, 0),
    VB_CASO_OFFSET(_REG_QH_POSICAO_FINANCEIRAPS, VlrDisponivel, 8),
    VB_CASO_OFFSET(_REG_QH_POSICAO_FINANCEIRAPS, DataValidadeLimiteCredito, 16),
    VB_CASO_OFFSET(_REG_QH_POSICAO_FINANCEIRAPS, QuantidadeTitulo, 20),
    VB_CASO_OFFSET(_REG_QH_POSICAO_FINANCEIRAPS, ListaTitulo, 48),
    VB_CASO_TAMANHO(_REG_QH_TITULO_POSICAO_FINANCEIRAPS, 120),
    VB_CASO_OFFSET(_REG_QH_TITULO_POSICAO_FINANCEIRAPS, VlrTitulo, 0),
    VB_CASO_OFFSET(_REG_QH_TITULO_POSICAO_FINANCEIRAPS, PonteiroFilial, 8),
    VB_CASO_OFFSET(_REG_QH_TITULO_POSICAO_FINANCEIRAPS, PonteiroFormaPagto, 12),
    VB_CASO_OFFSET(_REG_QH_TITULO_POSICAO_FINANCEIRAPS, DataEmissao, 16),
    VB_CASO_OFFSET(_REG_QH_TITULO_POSICAO_FINANCEIRAPS, DataVencimento, 20),
    VB_CASO_OFFSET(_REG_QH_TITULO_POSICAO_FINANCEIRAPS, NumeroDocumento, 24),
    VB_CASO_TAMANHO(_REG_QH_LIMITE_CREDITOPS, 32),
    VB_CASO_OFFSET(_REG_QH_LIMITE_CREDITOPS, FaturaUltrapassaCredito, 0),
    VB_CASO_OFFSET(_REG_QH_LIMITE_CREDITOPS, TitulosVencidosUltrapassamCredito, 1),
    VB_CASO_OFFSET(_REG_QH_LIMITE_CREDITOPS, VlrDocumentoInferiorAoVlrMinimo, 2),
    VB_CASO_OFFSET(_REG_QH_LIMITE_CREDITOPS, VendaBloqueada, 3),
    VB_CASO_OFFSET(_REG_QH_LIMITE_CREDITOPS, MaiorAtrasoSuperiorAoLimiteDiasAtraso, 4),
    VB_CASO_TAMANHO(_REG_QH_PRODUTO_SERVICOPS, 312),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ValorUnitario, 0),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, DescontoSugerido, 8),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, PonteiroProdutoServicoChave, 16),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, PonteiroProdutoServico, 20),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, PonteiroUnidadeMedida, 24),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, QuantidadeICMS, 28),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, QuantidadeISS, 32),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, QuantidadeIPI, 36),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, QuantidadePIS, 40),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, QuantidadeCOFINS, 44),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, QuantidadeComposicao, 48),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, QuantidadeInfoFiscal, 52),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, CodigoServicoLei116, 56),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, PonteiroVelmoProdutoServico, 60),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, PonteiroVelmoNaturezaReceita, 64),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, QuantidadeInfoExtra, 68),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, TamanhoNome, 70),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, PonteiroVelmoItemGrade1, 72),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, PonteiroVelmoItemGrade2, 74),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, PonteiroVelmoItemGrade3, 76),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, CodigoTIPI, 78),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, CodigoProdutoServicoVelmo, 80),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ReferenciaPrincipal, 96),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, CodigoProdutoServico, 114),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, CodigoNCM, 132),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, CodigoExImpostoImportacao, 150),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, CodigoItemGrade1, 154),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, CodigoItemGrade2, 160),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, CodigoItemGrade3, 166),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, TipoProdutoServico, 172),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, CasasDecimaisValorUnitario, 173),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, IndicadorPPT, 174),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, IndicadorIAT, 175),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, EhKitProduto, 176),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, QuantidadeCodigo, 177),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, TamanhoNomeSemGrade, 178),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ListaICMS, 232),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ListaISS, 240),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ListaIPI, 248),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ListaPIS, 256),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ListaCOFINS, 264),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ListaComposicao, 272),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ListaInfoFiscal, 280),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ListaInfoExtra, 288),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, ListaCodigo, 296),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICOPS, NomeProdutoServico, 304),
    VB_CASO_TAMANHO(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, 72),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, AliquotaICMS, 0),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, AliquotaICMSST, 8),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, PercentualReducaoBC, 16),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, PonteiroFilial, 24),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, PonteiroVelmoEstado, 28),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, SiglaUF, 32),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, CodigoSituacaoTributaria, 36),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, CodigoCSOSN, 40),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, SituacaoTributaria, 44),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, PonteiroVelmoSituacaoTributaria, 45),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ICMSPS, PonteiroVelmoCSOSN, 46),
    VB_CASO_TAMANHO(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ISSPS, 32),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ISSPS, AliquotaISS, 0),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_ISSPS, PonteiroVelmoMunicipio, 8),
    VB_CASO_TAMANHO(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS, 48),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS, AliquotaValorIPI, 0),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS, PercentualReducaoBCIPI, 8),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS, PonteiroFilial, 16),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS, DataValidadeReducaoBCIPI, 20),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS, TipoIPI, 24),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS, ImunidadeIsencaoNaoTributadaIPI, 25),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS, SuspensaoOuAliquotaZeroIPI, 26),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS, CodigoPeriodoApuracaoIPI, 27),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_IPIPS, CodigoTributacaoSaidaIPI, 28),
    VB_CASO_TAMANHO(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS, 56),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS, FatorIncidencia, 0),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS, AliquotaDiferenciada, 8),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS, Aliquota, 16),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS, PonteiroFilial, 24),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS, DataInicioVigencia, 28),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS, DataFinalVigencia, 32),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS, CST, 36),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_ALIQUOTA_PIS_COFINSPS, CSTDiferenciada, 38),
    VB_CASO_TAMANHO(_REG_QH_PRODUTO_SERVICO_COMPOSICAOPS, 32),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_COMPOSICAOPS, Quantidade, 0),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_COMPOSICAOPS, PonteiroFilial, 8),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_COMPOSICAOPS, PonteiroProdutoServicoChave, 12),
    VB_CASO_TAMANHO(_REG_QH_PRODUTO_SERVICO_INFO_FISCALPS, 48),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_FISCALPS, TotalAproximadoTributos, 0),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_FISCALPS, PonteiroFilial, 8),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_FISCALPS, PonteiroVelmoFilial, 12),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_FISCALPS, PonteiroVelmoContaContabilSPED, 16),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_FISCALPS, PonteiroVelmoNaturezaReceita, 20),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_FISCALPS, CodigoTipoItem, 24),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_FISCALPS, TotalAproximadoTributosEmValor, 26),
    VB_CASO_TAMANHO(_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS, 64),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS, PonteiroFilial, 0),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS, PonteiroVelmoFilial, 4),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS, PonteiroCategoria1, 8),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS, PonteiroCategoria2, 12),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS, PonteiroCategoria3, 16),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS, PonteiroVelmoCategoria1, 20),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS, PonteiroVelmoCategoria2, 24),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS, PonteiroVelmoCategoria3, 28),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_INFO_EXTRAPS, UtilizaBalancaVenda, 32),
    VB_CASO_TAMANHO(_REG_QH_PRODUTO_SERVICO_CODIGOPS, 88),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_CODIGOPS, CodigoPadrao, 0),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_CODIGOPS, CodigoReferencia, 16),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_CODIGOPS, CodigoBarras, 34),
    VB_CASO_OFFSET(_REG_QH_PRODUTO_SERVICO_CODIGOPS, CodigoGTIN, 50),
    VB_CASO_TAMANHO(_REG_QH_CATEGORIAPS, 112),
    VB_CASO_OFFSET(_REG_QH_CATEGORIAPS, PonteiroCategoria, 0),
    VB_CASO_OFFSET(_REG_QH_CATEGORIAPS, PonteiroVelmoCategoria, 4),
    VB_CASO_OFFSET(_REG_QH_CATEGORIAPS, PonteiroGrupo, 8),
    VB_CASO_OFFSET(_REG_QH_CATEGORIAPS, Codigo, 12),
    VB_CASO_OFFSET(_REG_QH_CATEGORIAPS, Descricao, 22),
};

// Ties the parameter type to the suite name so that GetParam() returns one row of kCasos. There is
// no set-up or tear-down, because a layout case is just two numbers to compare.
class LeiauteCadastros : public testing::TestWithParam<CasoLeiaute> {};

// Runs once for each row of kCasos. Rows depend on one another in practice: a field that is added,
// widened or moved shifts the ones behind it, so one edit to a struct can fail many rows, and the
// lowest failing offset lies nearest to the change. Offsets that no row names, such as 10, 11 and
// 14 in _REG_QH_USUARIO_PERMISSAOPS, are held in place by the rows after them, and the tail from
// 92 to 128 by the size row.
TEST_P(LeiauteCadastros, SizeOrOffsetMatchesTheInterface) {
    // The expected numbers hold for 8-byte pointers. In _REG_QH_USUARIOPS, ListaFilialAtiva starts
    // at 144 and the struct ends at 152, which is exactly one such pointer; by the rule stated
    // above the table, the 32-bit size would be 152 - 4 = 148. A build with another pointer size
    // or packing therefore fails here.
    EXPECT_EQ(GetParam().real, GetParam().esperado);
}

// Without this line GoogleTest has no values for the TEST_P above. Each case is named by its
// position in kCasos, so a row inserted in the middle renumbers the ones after it, which matters
// to anyone who selects tests by a filter.
INSTANTIATE_TEST_SUITE_P(Cadastros, LeiauteCadastros, testing::ValuesIn(kCasos));

// One text field of a record: sets two texts in turn into a new record and
// gives back what the getter reads and the field's bytes in the struct.
struct CasoTextoCampo {
    // Points at a string literal joined together by VB_CASO_TEXTO, so it stays valid for the whole
    // run and nobody has to free it.
    const char* nome;
    // Full size of the character array in bytes, with the closing zero counted. The longest text
    // the field can hold is therefore largura - 1 characters.
    std::size_t largura;
    // The std::function hides which record class is behind the case, and that is what lets fields
    // of different classes sit in one array and share the same tests. In the returned pair, first
    // is the getter's text and second is the raw field, always largura bytes long, zeros included.
    std::function<std::pair<std::string, std::string>(const std::string&, const std::string&)>
        grava;
};

// GoogleTest prints the parameter of a parameterized test when it fails, and finds this operator
// through the namespace of CasoTextoCampo. Because cases are numbered rather than named, the
// printed "Class::Field" is what tells the reader which field broke. Without it the output would
// fall back to a dump of the object's bytes.
std::ostream& operator<<(std::ostream& os, const CasoTextoCampo& caso) { return os << caso.nome; }

// Builds the grava function for one field out of its setter, its getter and its place in the
// struct. The member pointers fix the interface: the setter takes a const std::string& and returns
// nothing, and the getter is const and returns a std::string by value. A class with other
// signatures does not compile here, which shows up at its line in kTextos.
template <class R>
auto GravaTexto(void (R::*set)(const std::string&), std::string (R::*get)() const,
                std::size_t offset, std::size_t largura) {
    // Captures by value, since the lambda is stored in kTextos and runs long after GravaTexto has
    // returned; references to its parameters would dangle. Both texts go into the same record, so
    // whatever the first one leaves behind is there for the second to overwrite. The record itself
    // is new at each call, so no case sees the texts of another.
    return [=](const std::string& primeiro, const std::string& segundo) {
        R registro;
        (registro.*set)(primeiro);
        (registro.*set)(segundo);
        // Taken after both setters have run, so the bytes show the final state. Reading any object
        // through a char pointer is allowed by the language, whatever the real type of the struct
        // is.
        const auto* bytes = reinterpret_cast<const char*>(&registro.GetDados());
        // The explicit length matters. Building the string from the pointer alone would stop at
        // the first zero byte and hide anything left after it, which is just what the zero-fill
        // test looks for. With the length given, a field of 10 bytes yields a string of 10
        // characters even when most of them are zero.
        return std::make_pair((registro.*get)(), std::string(bytes + offset, largura));
    };
}

// Makes one text case from a class and a field name. For CQHDadosCliente and CEP it yields the
// name "CQHDadosCliente::CEP", the functions SetCEP and GetCEP, and the size and offset of
// Dados::CEP. The class must therefore have a nested Dados with a character array of that exact
// name, plus a matching Set and Get pair. Classe is passed as an explicit template argument, so R
// is not deduced from the member pointers. The width comes from sizeof, so these cases follow a
// resized array without complaint; only the literal numbers in kCasos notice such a change.
#define VB_CASO_TEXTO(Classe, Campo)                                                           \
    CasoTextoCampo {                                                                           \
#Classe "::" #Campo, sizeof(Classe::Dados::Campo),                                     \
            GravaTexto < Classe>(&Classe::Set##Campo, &Classe::Get##Campo,                     \
                                 offsetof(Classe::Dados, Campo), sizeof(Classe::Dados::Campo)) \
    }

// Each entry goes through all the TextoDeCampoCadastro tests, so a new text field is covered by
// adding one line here. Fields need at least 3 bytes, because one test stores "ab" and expects it
// back whole with a closing zero. Numbers and flags do not belong here, as the cases pass
// std::string to the setter.
const CasoTextoCampo kTextos[] = {
    VB_CASO_TEXTO(CQHDadosUsuario, Apelido),
    VB_CASO_TEXTO(CQHDadosUsuario, Nome),
    VB_CASO_TEXTO(CQHDadosUsuario, Senha),
    VB_CASO_TEXTO(CQHDadosCliente, CnpjCpf),
    VB_CASO_TEXTO(CQHDadosCliente, Codigo),
    VB_CASO_TEXTO(CQHDadosCliente, Nome),
    VB_CASO_TEXTO(CQHDadosCliente, Endereco),
    VB_CASO_TEXTO(CQHDadosCliente, Bairro),
    VB_CASO_TEXTO(CQHDadosCliente, Complemento),
    VB_CASO_TEXTO(CQHDadosCliente, NomeCidade),
    VB_CASO_TEXTO(CQHDadosCliente, SiglaEstado),
    VB_CASO_TEXTO(CQHDadosCliente, InscricaoEstadual),
    VB_CASO_TEXTO(CQHDadosCliente, InscricaoSuframa),
    VB_CASO_TEXTO(CQHDadosCliente, CEP),
    VB_CASO_TEXTO(CQHDadosCliente, InscricaoMunicipal),
    VB_CASO_TEXTO(CQHDadosCliente, CEI),
    VB_CASO_TEXTO(CQHDadosCliente, InscricaoEstadualSub),
    VB_CASO_TEXTO(CQHDadosCliente, Fone1),
    VB_CASO_TEXTO(CQHDadosCliente, Fax),
    VB_CASO_TEXTO(CQHDadosCliente, Email),
    VB_CASO_TEXTO(CQHDadosVendedor, Codigo),
    VB_CASO_TEXTO(CQHDadosVendedor, Nome),
    VB_CASO_TEXTO(CQHDadosFormaPagto, Codigo),
    VB_CASO_TEXTO(CQHDadosFormaPagto, Descricao),
    VB_CASO_TEXTO(CQHDadosFormaPagto, TotalizadorTEF),
    VB_CASO_TEXTO(CQHDadosTabelaPreco, CodigoTabelaPreco),
    VB_CASO_TEXTO(CQHDadosTabelaPreco, NomeTabelaPreco),
    VB_CASO_TEXTO(CQHDadosUnidadeMedida, Codigo),
    VB_CASO_TEXTO(CQHDadosUnidadeMedida, Descricao),
    VB_CASO_TEXTO(CQHDadosTituloPosicaoFinanceira, NumeroDocumento),
    VB_CASO_TEXTO(CQHDadosProdutoServico, CodigoProdutoServicoVelmo),
    VB_CASO_TEXTO(CQHDadosProdutoServico, ReferenciaPrincipal),
    VB_CASO_TEXTO(CQHDadosProdutoServico, CodigoProdutoServico),
    VB_CASO_TEXTO(CQHDadosProdutoServico, CodigoNCM),
    VB_CASO_TEXTO(CQHDadosProdutoServico, CodigoExImpostoImportacao),
    VB_CASO_TEXTO(CQHDadosProdutoServico, CodigoItemGrade1),
    VB_CASO_TEXTO(CQHDadosProdutoServico, CodigoItemGrade2),
    VB_CASO_TEXTO(CQHDadosProdutoServico, CodigoItemGrade3),
    VB_CASO_TEXTO(CQHDadosProdutoServicoICMS, SiglaUF),
    VB_CASO_TEXTO(CQHDadosProdutoServicoICMS, CodigoSituacaoTributaria),
    VB_CASO_TEXTO(CQHDadosProdutoServicoICMS, CodigoCSOSN),
    VB_CASO_TEXTO(CQHDadosProdutoServicoIPI, CodigoTributacaoSaidaIPI),
    VB_CASO_TEXTO(CQHDadosProdutoServicoCodigo, CodigoPadrao),
    VB_CASO_TEXTO(CQHDadosProdutoServicoCodigo, CodigoReferencia),
    VB_CASO_TEXTO(CQHDadosProdutoServicoCodigo, CodigoBarras),
    VB_CASO_TEXTO(CQHDadosProdutoServicoCodigo, CodigoGTIN),
    VB_CASO_TEXTO(CQHDadosCategoria, Codigo),
    VB_CASO_TEXTO(CQHDadosCategoria, Descricao),
};

// Distinct characters, so a cut in the wrong place shows.
std::string Texto(std::size_t n) {
    // Texto(k) is the beginning of Texto(n) whenever k is not larger than n. The tests rely on
    // this: they store a long text and state the expected cut simply as a shorter Texto. For n = 0
    // the loop does not run and the result is empty.
    std::string texto;
    // The remainder keeps the characters within A to Z and starts again after 26: i = 25 gives
    // 'Z', i = 26 gives 'A' again, so Texto(28) ends in "ZAB". No character is ever zero, so a
    // zero byte found in a field cannot have come from the text.
    for (std::size_t i = 0; i < n; ++i) texto += static_cast<char>('A' + i % 26);
    return texto;
}

// Supplies one entry of kTextos through GetParam(). The tests below see only the width and the
// grava function, never the record class, so they must hold for every field in the table alike.
class TextoDeCampoCadastro : public testing::TestWithParam<CasoTextoCampo> {};

// Covers input that does not fit. For a width of 10, the text has 19 letters, the getter must give
// the first 9, "ABCDEFGHI", and the field must hold those 9 letters followed by one zero byte.
TEST_P(TextoDeCampoCadastro, LongerTextIsCutToWidthMinusOneWithZeroLastByte) {
    const std::size_t n = GetParam().largura;
    // The empty first text means the record has held nothing but this one long value. Nine
    // characters past the width make the input clearly too long for any field, so a setter that
    // copied without a limit would write over the fields that follow.
    const auto [lido, bytes] = GetParam().grava("", Texto(n + 9));
    // Cutting is silent in the contract tested here: the caller gets no error, just a shorter text
    // when reading back.
    EXPECT_EQ(lido, Texto(n - 1));
    // The getter alone could not prove the closing zero, so the raw bytes are compared too. The
    // zero is added as std::string(1, '\0') because appending the literal "\0" would add nothing:
    // a plain C string ends at its first zero.
    EXPECT_EQ(bytes, Texto(n - 1) + std::string(1, '\0'));
}

// The exact limit between fitting and being cut. For a width of 10, a text of 9 letters must come
// back with all 9; a setter that reserved one byte too many would return 8 and fail here, while
// the text itself never reaches the last byte.
TEST_P(TextoDeCampoCadastro, TextOfWidthMinusOneIsKeptWhole) {
    const std::size_t n = GetParam().largura;
    EXPECT_EQ(GetParam().grava("", Texto(n - 1)).first, Texto(n - 1));
}

// Checks that a field keeps no trace of an earlier, longer value. For a width of 10, the first
// text leaves "ABCDEFGHI" and a zero; after "ab" the field must be "ab" and eight zeros. A setter
// that wrote only the new text and its closing zero would leave "DEFGHI" behind it.
TEST_P(TextoDeCampoCadastro, ShorterTextZeroFillsWhatALongerOneLeft) {
    const std::size_t n = GetParam().largura;
    // The first text is one longer than the field is wide, so it fills every position that can
    // hold a letter. Its letters are capitals and the second text is in lower case, so a leftover
    // cannot be mistaken for new text.
    const auto [lido, bytes] = GetParam().grava(Texto(n + 1), "ab");
    // This alone would also pass with old letters left behind the closing zero, since a getter
    // that reads up to the first zero never reaches them. The comparison of the raw bytes is the
    // one that settles it.
    EXPECT_EQ(lido, "ab");
    // The two letters and n - 2 zeros add up to the full width: a field of 18 bytes must show "ab"
    // and 16 zeros. With a width below 3 there would be no room for the closing zero after "ab".
    EXPECT_EQ(bytes, "ab" + std::string(n - 2, '\0'));
}

// The prefix may repeat the one used for LeiauteCadastros because the suite name is part of the
// full test name as well.
INSTANTIATE_TEST_SUITE_P(Cadastros, TextoDeCampoCadastro, testing::ValuesIn(kTextos));

// Every record of these families starts all zero and comes back to all zero
// when cleared, reserved bytes included.
template <class R>
class RegistroCadastro : public testing::Test {};

using Registros =
    testing::Types<CQHDadosUsuario, CQHDadosUsuarioFilial, CQHDadosUsuarioPermissao,
                   CQHDadosCliente, CQHDadosVendedor, CQHDadosFormaPagto, CQHDadosTabelaPreco,
                   CQHDadosTabelaPrecoItem, CQHDadosTabelaPrecoValor, CQHDadosUnidadeMedida,
                   CQHDadosPosicaoFinanceira, CQHDadosTituloPosicaoFinanceira,
                   CQHDadosLimiteCredito, CQHDadosProdutoServico, CQHDadosProdutoServicoICMS,
                   CQHDadosProdutoServicoISS, CQHDadosProdutoServicoIPI,
                   CQHDadosProdutoServicoPisCofins, CQHDadosProdutoServicoComposicao,
                   CQHDadosProdutoServicoInfoFiscal, CQHDadosProdutoServicoInfoExtra,
                   CQHDadosProdutoServicoCodigo, CQHDadosCategoria>;
// Creates one copy of the typed tests for each class in Registros, numbered by its place in the
// list. A class must have a default constructor, a nested Dados, GetDados for const and non-const
// records, Limpar, and the operators == and !=. The list is separate from kTextos, so a new record
// class with text fields has to be entered in both.
TYPED_TEST_SUITE(RegistroCadastro, Registros);

// Looks at every byte of the struct and not at its fields, so padding and reserved bytes count as
// well. T is deduced from the argument, which must be the struct itself: given a pointer, the
// function would examine just the pointer's own bytes.
template <class T>
bool TudoZero(const T& estrutura) {
    const auto* b = reinterpret_cast<const unsigned char*>(&estrutura);
    // sizeof(T) includes padding between the fields and at the end. Clearing the fields one by one
    // need not touch those bytes, so a record passes only when its whole block is zero.
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        // One byte that is not zero settles the answer, so the scan stops there. The result does
        // not say which byte it was; a failing test has to be examined further to find the field.
        if (b[i] != 0) return false;
    }
    return true;
}

// Takes each class through its whole cycle: new, filled, cleared. The order of the steps matters,
// because the filled state has to be seen as different before the cleared state can prove
// anything.
TYPED_TEST(RegistroCadastro, NewAndClearedRecordsAreAllZeroAndEqual) {
    // Being const, it makes the test use the const form of GetDados and stays an unchanged
    // reference for both comparisons below.
    const TypeParam novo;
    EXPECT_TRUE(TudoZero(novo.GetDados()));
    TypeParam usado;
    // Writes a value other than zero into every byte, reserved ones included, so that anything
    // Limpar skips will show up. Pointers held in the struct then contain meaningless addresses.
    // Neither the comparison that follows nor Limpar may follow or free them; a change that made
    // either do so would break this test. Passing the address as void* avoids the warning that GCC
    // gives for memset on a type that is not trivial. GetDados must return a modifiable reference
    // here, or the cast would not compile.
    std::memset(static_cast<void*>(&usado.GetDados()), 0x5A, sizeof(typename TypeParam::Dados));
    // Proves that the comparison can tell two records apart. Without this step, an operator ==
    // that always answered true would pass the last check unnoticed.
    EXPECT_TRUE(usado != novo);
    // Clears the record while it still holds the filler, so the cleared state cannot be a leftover
    // of construction.
    usado.Limpar();
    // Byte check after clearing: a Limpar that reset only the named fields would leave 0x5A in the
    // reserved bytes and fail here.
    EXPECT_TRUE(TudoZero(usado.GetDados()));
    // Uses == where the earlier check used !=, so both operators are exercised and have to agree
    // with the bytes: different while filled, equal once cleared.
    EXPECT_TRUE(usado == novo);
}

}  // namespace

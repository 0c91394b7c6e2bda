#pragma once
// Every type that the data operations of OperacoesAcesso.def name: the record
// classes, the filter structs, the result lists, the server codes and the file
// kinds of the server file transfer. Structs and ERP-side classes whose
// families are not in the tree yet are declared here only; the operations
// just pass them on.

#include <cstdint>
#include <string>
#include <vector>

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/registros/Leiaute.h"
#include "vbnucleo/registros/QHDadosAtalho.h"
#include "vbnucleo/registros/QHDadosAtoCotepe.h"
#include "vbnucleo/registros/QHDadosAtualizacaoInicialEstoque.h"
#include "vbnucleo/registros/QHDadosBaseDados.h"
#include "vbnucleo/registros/QHDadosCategoria.h"
#include "vbnucleo/registros/QHDadosChequeRecebido.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosConfiguracoes.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosCtrlEstoque.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosCupomNotaFiscal.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosEmpresa.h"
#include "vbnucleo/registros/QHDadosEquipamento.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosExportacao.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosFiltroRelCuponsEmitidos.h"
#include "vbnucleo/registros/QHDadosFiltroRelLogCOO.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalVendas.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalizadores.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalizadoresAliquotas.h"
#include "vbnucleo/registros/QHDadosFiltroRelTransacoesTEF.h"
#include "vbnucleo/registros/QHDadosFiltroRelTrocaOperador.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosInfVersao.h"
#include "vbnucleo/registros/QHDadosInfoSincronizacao.h"
#include "vbnucleo/registros/QHDadosInicializa.h"
#include "vbnucleo/registros/QHDadosInicializacaoIn.h"
#include "vbnucleo/registros/QHDadosInicializacaoOut.h"
#include "vbnucleo/registros/QHDadosIntegracaoVelmo.h"
#include "vbnucleo/registros/QHDadosInventario.h"
#include "vbnucleo/registros/QHDadosKeyLoteEstoque.h"
#include "vbnucleo/registros/QHDadosLimiteCredito.h"
#include "vbnucleo/registros/QHDadosLoteEstoque.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosMarcaModelo.h"
#include "vbnucleo/registros/QHDadosMensagem.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosMonitoramentoSincronizacao.h"
#include "vbnucleo/registros/QHDadosMovimentacaoEstoque.h"
#include "vbnucleo/registros/QHDadosNaturezaOperacao.h"
#include "vbnucleo/registros/QHDadosNotaFiscal.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosPVDAVRelacaoCupom.h"
#include "vbnucleo/registros/QHDadosPVDAV_QuantPreBaixada.h"
#include "vbnucleo/registros/QHDadosPosicaoFinanceira.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosSaldoEstoque.h"
#include "vbnucleo/registros/QHDadosSaldoLoteEstoque.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/registros/QHDadosTipoMensagem.h"
#include "vbnucleo/registros/QHDadosTrocaOperador.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/registros/QHDadosValorFormaPagamento.h"
#include "vbnucleo/registros/QHDadosVendedor.h"
#include "vbnucleo/registros/QHDadosVersao.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/registros/T_Lista.h"

// Filters and exchange structs laid out by the server objects' own families.
struct _REG_QH_FILTRO_FILIALPS;
struct _REG_QH_FILTRO_USUARIOPS;
struct _REG_QH_FILTRO_EMISSOR_ECFPS;
struct _REG_QH_INFO_EMISSOR_ECFPS;
struct _REG_QH_FILTRO_TROCA_OPERADORPS;
struct _REG_QH_FILTRO_LOG_COOPS;
struct _REG_QH_FILTRO_EXPORTACAOPS;
struct _REG_QH_FILTRO_CHECKPS;
struct _REG_QH_FILTRO_PVDAVPS;
struct _REG_QH_FILTRO_CUPOMPS;
struct _REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS;
struct _REG_QH_FILTRO_CHEQUE_RECEBIDOPS;
struct _REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS;
struct _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS;
struct _REG_QH_FILTRO_EQUIPAMENTOPS;
struct _REG_QH_FILTRO_MARCA_MODELOPS;
struct _REG_QH_PARAMETROS_CONVENIO_5795PS;
struct _REG_QH_PARAMETROS_COTEPE_0908PS;
struct _REG_QH_LISTA_INTEGRACAO_ERROPS;
struct _REG_QH_INTEGRACAO_MAPA_RESUMOPS;
struct _REG_QH_MAPA_RESUMO_STATUS_INTEGRACAOPS;
struct _REG_QH_INTEGRACAO_CUPOM_FISCALPS;
struct _REG_QH_CUPOM_FISCAL_STATUS_INTEGRACAOPS;
struct _REG_QH_FILTRO_NOTA_FISCALPS;

// ERP-side records of the report generator.
class CQHVQDadosRelatorioInicializao;
class CQHVQDadosInicializaGerador;
class CQHVQDadosConfiguracaoGerador;
class CQHVQDadosAdicionaDetalheGerador;

// The server object that answers an operation, valued as its server code in
// the error record. The report generator runs in the caller's process and
// has no code of its own.
enum class EServidorAcesso : uint32_t {
    Mestre = 1151,
    Velmo = 1152,
    Cupom = 1153,
    Integracao = 1154,
    MapaResumo = 1156,
    PVDAV = 1157,
    Relatorios = 1158,
    Gerador = 0,
};

// Folder of the server machine that a file transfer works in.
enum TipoArquivoServidor : uint32_t {
    TipoArquivoRelatorios = 0,
    TipoArquivoCadastros = 1,
    TipoArquivoImagens = 2,
    TipoArquivoDadosEmpresa = 3,
    TipoArquivoInstalacao = 4,
    TipoArquivoNotaEletronica = 5,
    TipoArquivoTemporario = 6,
};

#pragma pack(push, 1)
// Question for the nature of operation of a branch, a day and a CFOP.
struct _REG_QH_FILTRO_NATUREZA_OPERACAOPS {
    uint32_t PonteiroFilial;
    uint32_t Data;  // yyyymmdd
    uint16_t PonteiroVelmoCFOP;
    char CodigoCFOP[22];  // no terminator when all 22 are used
    uint8_t Reservado32[24];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_FILTRO_NATUREZA_OPERACAOPS, 56);
VB_OFFSET(_REG_QH_FILTRO_NATUREZA_OPERACAOPS, Data, 4);
VB_OFFSET(_REG_QH_FILTRO_NATUREZA_OPERACAOPS, PonteiroVelmoCFOP, 8);
VB_OFFSET(_REG_QH_FILTRO_NATUREZA_OPERACAOPS, CodigoCFOP, 10);

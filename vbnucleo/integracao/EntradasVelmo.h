#pragma once
// The entry points of the ERP integration library as both sides declare them:
// C calling convention, a 32-bit result (non-zero success), the session block
// (two 32-bit words; the report generator receives only the second) first and,
// where there is one, the zeroed ERP error record last. Scalars cross as 32-bit
// words; a "pair" is {32-bit length or count, block address}, the block owned
// by the receiver. Standard library only: the library stand-in includes it.

#include <cstdint>

#include "vbnucleo/integracao/RegistrosVelmo.h"

// The interface version the system speaks.
inline constexpr int32_t VQQH_VERSAO_INTERFACE = 4;

// The library's file, looked for only in the ERP's installation folder.
inline constexpr const char* VQQH_NOME_BIBLIOTECA = "libvbintegra.so";

extern "C" {
using VQQH_FnVerificaVersao = int32_t (*)(int32_t versao);
using VQQH_FnGetVersaoDll = int32_t (*)(uint32_t* versao);
using VQQH_FnInicializa = int32_t (*)(uint32_t* sessao, const char* empresa, uint32_t usuario,
                                      uint32_t zero, int32_t numeroSessao);
using VQQH_FnFinaliza = int32_t (*)(uint32_t* sessao);

// A list asked without arguments.
using VQQH_FnLista = int32_t (*)(uint32_t* sessao, REG_VQQH_PAR_LISTA* lista, REG_VQQH_ERRO* erro);
using VQQH_FnFazLogin = int32_t (*)(uint32_t* sessao, REG_VQQH_USUARIO_V04* usuario,
                                    REG_VQQH_ERRO* erro);
using VQQH_FnGetRazaoSocial = int32_t (*)(uint32_t* sessao, REG_VQQH_INICIALIZACAO_IN_V01* entrada,
                                          REG_VQQH_INICIALIZACAO_OUT_V01* saida,
                                          REG_VQQH_ERRO* erro);
// GetLogoFilial: the branch's key and a pair {length, bytes}.
using VQQH_FnChavePar = int32_t (*)(uint32_t* sessao, uint32_t chave, REG_VQQH_PAR_LISTA* par,
                                    REG_VQQH_ERRO* erro);
// GetCliente: a 36-byte request (code at 0, byte 25 = 1) and the answer.
using VQQH_FnGetCliente = int32_t (*)(uint32_t* sessao, const uint8_t* pedido,
                                      REG_VQQH_CLIENTE_V01* cliente, REG_VQQH_ERRO* erro);
using VQQH_FnGetListaTabelaPreco = int32_t (*)(uint32_t* sessao,
                                               REG_VQQH_FILTRO_TABELA_PRECO_V03* filtro,
                                               REG_VQQH_PAR_LISTA* lista, REG_VQQH_ERRO* erro);
using VQQH_FnGetListaSaldoEstoque = int32_t (*)(uint32_t* sessao, uint32_t filial, uint32_t dia,
                                                REG_VQQH_PAR_LISTA* lista, REG_VQQH_ERRO* erro);
using VQQH_FnGetListaSaldoLoteEstoque = int32_t (*)(uint32_t* sessao,
                                                    REG_VQQH_FILTRO_SALDO_ESTOQUE_V02 filtro,
                                                    REG_VQQH_PAR_LISTA* lista, REG_VQQH_ERRO* erro);
using VQQH_FnGetListaLoteEstoque = int32_t (*)(uint32_t* sessao, uint32_t quantidade,
                                               const REG_VQQH_KEY_LOTE_ES_V03* chaves,
                                               REG_VQQH_LOTE_ES_V03* lotes, REG_VQQH_ERRO* erro);
// ImprimeDAV, ImprimeMapaResumo: the request and a 260-character answer text.
using VQQH_FnImprime = int32_t (*)(uint32_t* sessao, const void* pedido, char* resposta,
                                   REG_VQQH_ERRO* erro);
using VQQH_FnGetConfiguracoes = int32_t (*)(uint32_t* sessao, REG_VQQH_CONFIGURACOES_V05* conf,
                                            REG_VQQH_ERRO* erro);
using VQQH_FnGeraNotaFiscal = int32_t (*)(uint32_t* sessao, uint32_t posicao, uint32_t operacao,
                                          uint32_t mesAno, void* cupom, REG_VQQH_ERRO* erro);
// IntegraPVDAV, IntegraMapaResumo, IntegraCupomFiscal: the record or list
// handed over and the pair of the ERP's error entries; no error record.
using VQQH_FnIntegra = int32_t (*)(uint32_t* sessao, void* registro, REG_VQQH_PAR_LISTA* erros);
// GeraArquivoConvenio5795: the parameters, the summary-map list and the
// coupon list; GeraArquivoCotepe0908: the parameters and the summary-map list.
using VQQH_FnGeraArquivo3 = int32_t (*)(uint32_t* sessao, const void* parametros,
                                        const void* mapas, const void* cupons,
                                        REG_VQQH_PAR_LISTA* nome, REG_VQQH_ERRO* erro);
using VQQH_FnGeraArquivo2 = int32_t (*)(uint32_t* sessao, const void* parametros,
                                        const void* mapas, REG_VQQH_PAR_LISTA* nome,
                                        REG_VQQH_ERRO* erro);

// Report generator: the session's second word first.
using VQQH_FnRelInicializa = int32_t (*)(uint32_t* tag, REG_VQQH_REL_INICIALIZACAO* rel,
                                         REG_VQQH_ERRO* erro);
using VQQH_FnRelInicializaGerador = int32_t (*)(uint32_t* tag,
                                                REG_VQQH_REL_INICIALIZA_GERADOR* gerador,
                                                REG_VQQH_ERRO* erro);
using VQQH_FnRelConfig = int32_t (*)(uint32_t* tag, REG_VQQH_REL_CONFIG_GERADOR* config,
                                     REG_VQQH_ERRO* erro);
using VQQH_FnRelCampoEscolhido = int32_t (*)(uint32_t* tag, uint32_t codigo, uint16_t* resposta,
                                             REG_VQQH_ERRO* erro);
using VQQH_FnRelComando = int32_t (*)(uint32_t* tag, uint32_t comando, REG_VQQH_ERRO* erro);
using VQQH_FnRelTexto = int32_t (*)(uint32_t* tag, REG_VQQH_PAR_LISTA* texto, REG_VQQH_ERRO* erro);
using VQQH_FnRelDetalhe = int32_t (*)(uint32_t* tag, REG_VQQH_REL_ADICIONA_DETALHE* detalhe,
                                      REG_VQQH_ERRO* erro);
}

extern "C" {
// GetDadosAtoCotepe: the branch's key and the company data answered.
using VQQH_FnDadosAtoCotepe = int32_t (*)(uint32_t* sessao, uint32_t filial,
                                          REG_VQQH_DADOS_ATO_COTEPE_V01* dados,
                                          REG_VQQH_ERRO* erro);
// GetNaturezaOperacao, GetPosicaoFinanceira, GetLimiteCredito: the caller's
// filter and the zeroed answer record.
using VQQH_FnFiltroRegistro = int32_t (*)(uint32_t* sessao, const void* filtro, void* registro,
                                          REG_VQQH_ERRO* erro);
// GetListaNotasFiscais: the caller's filter and a list.
using VQQH_FnFiltroLista = int32_t (*)(uint32_t* sessao, const void* filtro,
                                       REG_VQQH_PAR_LISTA* lista, REG_VQQH_ERRO* erro);
}

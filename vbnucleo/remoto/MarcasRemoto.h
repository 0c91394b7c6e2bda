/*
 * Lets the preprocessor tell which remote operations are written by hand. Each mark expands to two
 * arguments, and QHAcessoServidor.cpp joins QH_PROPRIA_ to an operation's name to see whether such
 * a mark exists. Where it does, the plain forwarding method is not generated.
 */
#pragma once
// Marks of the remote back end's operations with logic of their own
// (written in QHAcessoServidorProprias.cpp); the others are one plain call.

#define QH_PROPRIA_FazLogin ~, 1
// LeVersao is marked, so its method must be written by hand; BuscaPVDAV has no mark and gets the
// generated one. A mark without a written method leaves it undefined, and a written method without
// a mark is defined twice.
#define QH_PROPRIA_LeVersao ~, 1
#define QH_PROPRIA_FazConversao ~, 1
#define QH_PROPRIA_AtualizarBaseDados ~, 1
#define QH_PROPRIA_BuscaListaArquivos ~, 1
#define QH_PROPRIA_EnviaArquivoServidor ~, 1
#define QH_PROPRIA_BuscaArquivoServidor ~, 1
#define QH_PROPRIA_RemoveArquivoServidor ~, 1
#define QH_PROPRIA_MovimentaSaldoEstoque ~, 1
#define QH_PROPRIA_GravaCupomFiscal ~, 1
#define QH_PROPRIA_GravaIntegracaoNotaFiscal ~, 1
#define QH_PROPRIA_ImprimeMapaResumo ~, 1
#define QH_PROPRIA_GerarArquivoConvenio5795 ~, 1
#define QH_PROPRIA_GerarArquivoCotepe0908 ~, 1
#define QH_PROPRIA_InicializaRelatorio ~, 1
#define QH_PROPRIA_InicializaGerador ~, 1
#define QH_PROPRIA_GetConfiguracaoGerador ~, 1
#define QH_PROPRIA_GetCampoEscolhidoGerador ~, 1
#define QH_PROPRIA_ExecutaComandoGerador ~, 1
#define QH_PROPRIA_AdicionaStringGerador ~, 1
#define QH_PROPRIA_AdicionaDetalheGerador ~, 1
// Empty input lists.
#define QH_PROPRIA_GravaListaTrocaOperador ~, 1
#define QH_PROPRIA_GravaListaControleECF ~, 1
#define QH_PROPRIA_GravaListaMapaResumo ~, 1
#define QH_PROPRIA_GravaListaCupomFiscal ~, 1
#define QH_PROPRIA_GravaListaMovimentoCaixa ~, 1
#define QH_PROPRIA_GravaListaRetiradaCheque ~, 1
#define QH_PROPRIA_GravaAtalhos ~, 1
#define QH_PROPRIA_LePonteirosTrocaOperador ~, 1
#define QH_PROPRIA_LePonteirosEmissorECF ~, 1
#define QH_PROPRIA_LePonteirosPVDAV ~, 1
#define QH_PROPRIA_LePonteirosMapaResumo ~, 1
#define QH_PROPRIA_LePonteirosCupomFiscal ~, 1
#define QH_PROPRIA_LeLoteCupomFiscal ~, 1

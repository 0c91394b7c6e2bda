#pragma once
// CQHAcessoServidorLocal: the back end each session of the server program
// gets: the local back end made for the company's data folder (with the
// central base's list writes), plus the operations the local base does not
// offer but a server object of the company folder does: the login and the
// company list through the ERP master-data object, master settings, file
// transfer and export settings, pre-sales and DAVs, ERP master data and
// queries, and the hand-overs to the ERP through the integration object.
//
// Any operation the local base does not offer and this program does not host
// either (the ERP report start) answers a failure, never the local base's
// warning: a remote till would take the warning as success with nothing done.
//
// Sources by area: QHAcessoServidorLocal.cpp (login, companies, ERP update,
// the failures), ...Mestre.cpp, ...PVDAV.cpp, ...Cupom.cpp (coupons and
// summary maps), ...Integracao.cpp, ...Velmo.cpp, ...Relatorios.cpp (report
// generator and data reports).

#include <cstdint>
#include <memory>

#include "vbnucleo/local/QHAcessoLocalCentral.h"

class CServidorIntegracao;

// The operations of the local base's warnings that this program hosts (in
// the sources of this class, or the central base's list writes). Each is
// "~, 1"; every other such operation is generated as a failure.
// clang-format off
// Central base list writes.
#define QH_SERVIDOR_HOSPEDA_GravaListaCupomFiscal ~, 1
#define QH_SERVIDOR_HOSPEDA_GravaListaMovimentoCaixa ~, 1
#define QH_SERVIDOR_HOSPEDA_GravaListaControleECF ~, 1
#define QH_SERVIDOR_HOSPEDA_GravaListaTrocaOperador ~, 1
#define QH_SERVIDOR_HOSPEDA_GravaListaMapaResumo ~, 1
// Login, companies, ERP update.
#define QH_SERVIDOR_HOSPEDA_GetListaEmpresas ~, 1
#define QH_SERVIDOR_HOSPEDA_FazLogin ~, 1
#define QH_SERVIDOR_HOSPEDA_AtualizarBaseDados ~, 1
// Master.
#define QH_SERVIDOR_HOSPEDA_GravaMestre ~, 1
#define QH_SERVIDOR_HOSPEDA_GravaMestreFilial ~, 1
#define QH_SERVIDOR_HOSPEDA_AtualizaDataSincronizacao ~, 1
#define QH_SERVIDOR_HOSPEDA_GravaDataAtualizacoes ~, 1
#define QH_SERVIDOR_HOSPEDA_BuscaListaArquivos ~, 1
#define QH_SERVIDOR_HOSPEDA_EnviaArquivoServidor ~, 1
#define QH_SERVIDOR_HOSPEDA_BuscaArquivoServidor ~, 1
#define QH_SERVIDOR_HOSPEDA_RemoveArquivoServidor ~, 1
#define QH_SERVIDOR_HOSPEDA_BuscaMonitoramentoSincronizacao ~, 1
#define QH_SERVIDOR_HOSPEDA_GravaAtalhos ~, 1
#define QH_SERVIDOR_HOSPEDA_GravaExportacao ~, 1
#define QH_SERVIDOR_HOSPEDA_BuscaPonteirosExportacao ~, 1
#define QH_SERVIDOR_HOSPEDA_BuscaExportacao ~, 1
#define QH_SERVIDOR_HOSPEDA_LePonteirosExportacao ~, 1
#define QH_SERVIDOR_HOSPEDA_ExcluirExportacao ~, 1
// Pre-sales and DAVs.
#define QH_SERVIDOR_HOSPEDA_BuscaPonteirosPVDAV ~, 1
#define QH_SERVIDOR_HOSPEDA_LePonteirosPVDAV ~, 1
#define QH_SERVIDOR_HOSPEDA_BuscaPVDAV ~, 1
#define QH_SERVIDOR_HOSPEDA_GravaPVDAV ~, 1
#define QH_SERVIDOR_HOSPEDA_RelacionaPVDAVCupom ~, 1
#define QH_SERVIDOR_HOSPEDA_AlteraSituacaoPVDAV ~, 1
#define QH_SERVIDOR_HOSPEDA_ImprimeDAV ~, 1
#define QH_SERVIDOR_HOSPEDA_BuscaListaDAVsSubstituidos ~, 1
#define QH_SERVIDOR_HOSPEDA_BuscaQuantidadesPreBaixadas ~, 1
// Coupons and summary maps.
#define QH_SERVIDOR_HOSPEDA_GravarDadosNotaFiscal ~, 1
#define QH_SERVIDOR_HOSPEDA_RemoveCupomFiscal ~, 1
#define QH_SERVIDOR_HOSPEDA_GravaIntegracaoNotaFiscal ~, 1
#define QH_SERVIDOR_HOSPEDA_AtualizaStatusIntegracaoCupomFiscal ~, 1
#define QH_SERVIDOR_HOSPEDA_AtualizaStatusIntegracaoMapaResumo ~, 1
#define QH_SERVIDOR_HOSPEDA_ImprimeMapaResumo ~, 1
#define QH_SERVIDOR_HOSPEDA_BuscaNumeroRelatorioMap ~, 1
#define QH_SERVIDOR_HOSPEDA_GravaImpressaoMapaResumo ~, 1
// Integration with the ERP.
#define QH_SERVIDOR_HOSPEDA_LeRegistroIntegracao ~, 1
#define QH_SERVIDOR_HOSPEDA_GerarArquivoConvenio5795 ~, 1
#define QH_SERVIDOR_HOSPEDA_GerarArquivoCotepe0908 ~, 1
#define QH_SERVIDOR_HOSPEDA_GeraNotaFiscal ~, 1
#define QH_SERVIDOR_HOSPEDA_GeraIntegracaoPVDAV ~, 1
#define QH_SERVIDOR_HOSPEDA_GeraIntegracaoMapaResumo ~, 1
#define QH_SERVIDOR_HOSPEDA_GeraIntegracaoCupomFiscal ~, 1
// ERP master data.
#define QH_SERVIDOR_HOSPEDA_LeEquipamento ~, 1
#define QH_SERVIDOR_HOSPEDA_LeMarcaModelo ~, 1
#define QH_SERVIDOR_HOSPEDA_GetLogoFilial ~, 1
#define QH_SERVIDOR_HOSPEDA_GravaPermissaoUsuario ~, 1
#define QH_SERVIDOR_HOSPEDA_GetFornecedor ~, 1
#define QH_SERVIDOR_HOSPEDA_BuscaProdutoServicoPorCategoria ~, 1
#define QH_SERVIDOR_HOSPEDA_BuscaSaldoLoteEstoque ~, 1
#define QH_SERVIDOR_HOSPEDA_BuscaLoteEstoque ~, 1
#define QH_SERVIDOR_HOSPEDA_AtualizaSaldoEstoque ~, 1
#define QH_SERVIDOR_HOSPEDA_BuscaSaldoEstoquePeriodo ~, 1
#define QH_SERVIDOR_HOSPEDA_LeNaturezaOperacao ~, 1
#define QH_SERVIDOR_HOSPEDA_ExisteEquipamento ~, 1
#define QH_SERVIDOR_HOSPEDA_BuscaEquipamentos ~, 1
#define QH_SERVIDOR_HOSPEDA_ExisteMarcaModelo ~, 1
#define QH_SERVIDOR_HOSPEDA_BuscaMarcaModelo ~, 1
#define QH_SERVIDOR_HOSPEDA_LeCategoriaProduto ~, 1
#define QH_SERVIDOR_HOSPEDA_ExisteCategoriaProduto ~, 1
#define QH_SERVIDOR_HOSPEDA_BuscaCategoriaProduto ~, 1
#define QH_SERVIDOR_HOSPEDA_GetPosicaoFinanceira ~, 1
#define QH_SERVIDOR_HOSPEDA_GetLimiteCredito ~, 1
#define QH_SERVIDOR_HOSPEDA_BuscaListaNotaFiscal ~, 1
#define QH_SERVIDOR_HOSPEDA_GetDadosAtoCotepe ~, 1
// Report generator and data reports (...Relatorios.cpp).
#define QH_SERVIDOR_HOSPEDA_InicializaGerador ~, 1
#define QH_SERVIDOR_HOSPEDA_GetConfiguracaoGerador ~, 1
#define QH_SERVIDOR_HOSPEDA_GetCampoEscolhidoGerador ~, 1
#define QH_SERVIDOR_HOSPEDA_ExecutaComandoGerador ~, 1
#define QH_SERVIDOR_HOSPEDA_AdicionaStringGerador ~, 1
#define QH_SERVIDOR_HOSPEDA_AdicionaDetalheGerador ~, 1
#define QH_SERVIDOR_HOSPEDA_EmiteRelatorioCuponsEmitidos ~, 1
#define QH_SERVIDOR_HOSPEDA_EmiteRelatorioMapaResumo ~, 1
#define QH_SERVIDOR_HOSPEDA_EmiteRelatorioLogCOO ~, 1
#define QH_SERVIDOR_HOSPEDA_EmiteRelatorioTotalizadores ~, 1
#define QH_SERVIDOR_HOSPEDA_EmiteRelatorioTrocaOperador ~, 1
#define QH_SERVIDOR_HOSPEDA_EmiteRelatorioTotalizadoresAliquotas ~, 1
#define QH_SERVIDOR_HOSPEDA_EmiteRelatorioTotalVendas ~, 1
#define QH_SERVIDOR_HOSPEDA_EmiteRelatorioTransacoesTEF ~, 1
#define QH_SERVIDOR_HOSPEDA_EmiteRelatorioPagamentosPorCupom ~, 1
// clang-format on

class CQHAcessoServidorLocal : public CQHAcessoLocalCentral {
public:
    CQHAcessoServidorLocal();
    ~CQHAcessoServidorLocal() override;

    // Login, companies, ERP update.
    int FazLogin(const CQHDadosInicializa& inicializa, CQHDadosUsuario* usuario,
                 CQHDadosErro* erro) override;
    int GetListaEmpresas(T_Lista<CQHDadosBaseDados>* lista, CQHDadosErro* erro) override;
    int AtualizarBaseDados(uint32_t tabelas, CQHDadosErro* erro) override;

    // Master.
    int GravaMestre(CQHDadosMestre* mestre, CQHDadosErro* erro) override;
    int GravaMestreFilial(uint32_t filial, CQHDadosMestreFilial* mestreFilial,
                          CQHDadosErro* erro) override;
    int AtualizaDataSincronizacao(CQHDadosInfoSincronizacao* sincronizacao,
                                  CQHDadosErro* erro) override;
    int GravaDataAtualizacoes(uint32_t tabelas, CQHDadosErro* erro) override;
    int BuscaListaArquivos(const std::string& pasta, uint32_t grupos,
                           std::vector<std::string>* arquivos, CQHDadosErro* erro) override;
    int EnviaArquivoServidor(TipoArquivoServidor tipo, const std::string& nomeArquivo,
                             uint32_t opcoes, const std::vector<uint8_t>& conteudo,
                             CQHDadosErro* erro) override;
    int BuscaArquivoServidor(TipoArquivoServidor tipo, const std::string& nomeArquivo,
                             std::vector<uint8_t>* conteudo, uint32_t opcoes,
                             CQHDadosErro* erro) override;
    int RemoveArquivoServidor(TipoArquivoServidor tipo, const std::string& nomeArquivo,
                              uint32_t opcoes, CQHDadosErro* erro) override;
    int BuscaMonitoramentoSincronizacao(const _REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS& filtro,
                                        T_Lista<CQHDadosMonitoramentoSincronizacao>* lista,
                                        CQHDadosErro* erro) override;
    int GravaAtalhos(T_Lista<CQHDadosAtalho>* lista, CQHDadosErro* erro) override;
    int GravaExportacao(uint32_t numero, CQHDadosExportacao* exportacao, uint32_t* numeroGravado,
                        CQHDadosErro* erro) override;
    int BuscaPonteirosExportacao(const _REG_QH_FILTRO_EXPORTACAOPS& filtro,
                                 _REG_QH_PONTEIROSPS* ponteiros, CQHDadosErro* erro) override;
    int BuscaExportacao(const _REG_QH_FILTRO_EXPORTACAOPS& filtro,
                        T_Lista<CQHDadosExportacao>* lista, uint16_t detalhe,
                        CQHDadosErro* erro) override;
    int LePonteirosExportacao(uint32_t quantidade, const uint32_t* numeros,
                              T_Lista<CQHDadosExportacao>* lista, uint16_t detalhe,
                              CQHDadosErro* erro) override;
    int ExcluirExportacao(uint32_t numero, CQHDadosErro* erro) override;

    // Pre-sales and DAVs.
    int BuscaPonteirosPVDAV(const _REG_QH_FILTRO_PVDAVPS& filtro,
                            _REG_QH_LISTA_CHAVE_COMPOSTAPS* chaves, CQHDadosErro* erro) override;
    int LePonteirosPVDAV(uint32_t quantidade, const uint64_t* chaves, T_Lista<CQHDadosPVDAV>* lista,
                         uint16_t detalhe, CQHDadosErro* erro) override;
    int BuscaPVDAV(const _REG_QH_FILTRO_PVDAVPS& filtro, T_Lista<CQHDadosPVDAV>* lista,
                   uint16_t detalhe, CQHDadosErro* erro) override;
    int GravaPVDAV(uint64_t chave, CQHDadosPVDAV* documento, uint64_t* chaveGravada,
                   CQHDadosErro* erro) override;
    int RelacionaPVDAVCupom(CQHDadosPVDAVRelacaoCupom* relacao, CQHDadosErro* erro) override;
    int AlteraSituacaoPVDAV(uint64_t chave, uint8_t situacao, uint8_t opcao,
                            CQHDadosErro* erro) override;
    int ImprimeDAV(uint64_t chave, std::string* nomeArquivo, CQHDadosErro* erro) override;
    int BuscaListaDAVsSubstituidos(uint64_t chave, T_Lista<int64_t>* lista,
                                   CQHDadosErro* erro) override;
    int BuscaQuantidadesPreBaixadas(const _REG_QH_FILTRO_PVDAVPS& filtro,
                                    T_Lista<CQHDadosPVDAV_QuantPreBaixada>* lista,
                                    CQHDadosErro* erro) override;

    // Coupons and summary maps.
    int GravarDadosNotaFiscal(const _REG_QH_POSICAO_CUPOMPS& posicao, CQHDadosCupom* cupom,
                              CQHDadosErro* erro) override;
    int RemoveCupomFiscal(const _REG_QH_POSICAO_CUPOMPS& posicao, CQHDadosErro* erro) override;
    int GravaIntegracaoNotaFiscal(uint64_t chave, CQHDadosCupomNotaFiscal* nota,
                                  CQHDadosErro* erro) override;
    int AtualizaStatusIntegracaoCupomFiscal(uint32_t quantidade,
                                            _REG_QH_CUPOM_FISCAL_STATUS_INTEGRACAOPS* status,
                                            CQHDadosErro* erro) override;
    int AtualizaStatusIntegracaoMapaResumo(uint32_t quantidade,
                                           _REG_QH_MAPA_RESUMO_STATUS_INTEGRACAOPS* status,
                                           CQHDadosErro* erro) override;
    int ImprimeMapaResumo(const _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS& controle,
                          std::string* nomeArquivo, CQHDadosErro* erro) override;
    int BuscaNumeroRelatorioMap(_REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS* controle,
                                CQHDadosErro* erro) override;
    int GravaImpressaoMapaResumo(_REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS* controle,
                                 CQHDadosErro* erro) override;

    // Integration with the ERP.
    int LeRegistroIntegracao(uint64_t chave, CQHDadosIntegracaoVelmo* integracao,
                             CQHDadosErro* erro) override;
    int GeraNotaFiscal(uint64_t chave, CQHDadosErro* erro) override;
    int GeraIntegracaoCupomFiscal(_REG_QH_INTEGRACAO_CUPOM_FISCALPS* integracao,
                                  _REG_QH_LISTA_INTEGRACAO_ERROPS* erros,
                                  CQHDadosErro* erro) override;
    int GeraIntegracaoMapaResumo(_REG_QH_INTEGRACAO_MAPA_RESUMOPS* integracao,
                                 _REG_QH_LISTA_INTEGRACAO_ERROPS* erros,
                                 CQHDadosErro* erro) override;
    int GeraIntegracaoPVDAV(uint64_t chave, _REG_QH_LISTA_INTEGRACAO_ERROPS* erros,
                            CQHDadosErro* erro) override;
    int GerarArquivoConvenio5795(_REG_QH_PARAMETROS_CONVENIO_5795PS* parametros,
                                 std::string* nomeArquivo, bool opcao, CQHDadosErro* erro) override;
    int GerarArquivoCotepe0908(_REG_QH_PARAMETROS_COTEPE_0908PS* parametros,
                               std::string* nomeArquivo, bool opcao, CQHDadosErro* erro) override;

    // ERP master data.
    int LeEquipamento(uint32_t numero, CQHDadosEquipamento* equipamento,
                      CQHDadosErro* erro) override;
    int LeMarcaModelo(uint32_t numero, CQHDadosMarcaModelo* marcaModelo,
                      CQHDadosErro* erro) override;
    int GetLogoFilial(uint32_t filial, T_Lista<uint8_t>* logo, CQHDadosErro* erro) override;
    int GravaPermissaoUsuario(uint32_t usuario, CQHDadosUsuarioPermissao* permissao,
                              CQHDadosErro* erro) override;
    int GetFornecedor(uint32_t codigoFornecedor, CQHDadosCliente* fornecedor,
                      CQHDadosErro* erro) override;
    int BuscaProdutoServicoPorCategoria(uint32_t categoria, T_Lista<uint32_t>* numeros,
                                        T_Lista<CQHDadosProdutoServico>* lista, uint16_t detalhe,
                                        CQHDadosErro* erro) override;
    int BuscaSaldoLoteEstoque(const _REG_QH_FILTRO_SALDO_LOTE_ESTOQUEPS& filtro,
                              T_Lista<CQHDadosSaldoLoteEstoque>* lista,
                              CQHDadosErro* erro) override;
    int BuscaLoteEstoque(T_Lista<CQHDadosKeyLoteEstoque>* chaves,
                         T_Lista<CQHDadosLoteEstoque>* lista, CQHDadosErro* erro) override;
    int AtualizaSaldoEstoque(CQHDadosAtualizacaoInicialEstoque* saldo, CQHDadosErro* erro) override;
    int BuscaSaldoEstoquePeriodo(uint32_t inicio, uint32_t fim, T_Lista<CQHDadosInventario>* lista,
                                 CQHDadosErro* erro) override;
    int LeNaturezaOperacao(const _REG_QH_FILTRO_NATUREZA_OPERACAOPS* filtro,
                           CQHDadosNaturezaOperacao* natureza, CQHDadosErro* erro) override;
    int ExisteEquipamento(const std::string& codigo, CQHDadosEquipamento* equipamento,
                          CQHDadosErro* erro) override;
    int BuscaEquipamentos(const _REG_QH_FILTRO_EQUIPAMENTOPS& filtro,
                          T_Lista<CQHDadosEquipamento>* lista, CQHDadosErro* erro) override;
    int ExisteMarcaModelo(uint8_t tipo, const std::string& codigo, CQHDadosMarcaModelo* marcaModelo,
                          CQHDadosErro* erro) override;
    int BuscaMarcaModelo(const _REG_QH_FILTRO_MARCA_MODELOPS& filtro,
                         T_Lista<CQHDadosMarcaModelo>* lista, CQHDadosErro* erro) override;
    int LeCategoriaProduto(uint32_t numero, CQHDadosCategoria* categoria,
                           CQHDadosErro* erro) override;
    int ExisteCategoriaProduto(const std::string& codigo, CQHDadosCategoria* categoria,
                               CQHDadosErro* erro) override;
    int BuscaCategoriaProduto(const _REG_QH_FILTRO_CATEGORIAPS& filtro,
                              T_Lista<CQHDadosCategoria>* lista, CQHDadosErro* erro) override;
    int GetPosicaoFinanceira(const _REG_QH_FILTRO_POSICAO_FINANCEIRAPS& filtro,
                             CQHDadosPosicaoFinanceira* posicao, CQHDadosErro* erro) override;
    int GetLimiteCredito(const _REG_QH_FILTRO_LIMITE_CREDITOPS& filtro,
                         CQHDadosLimiteCredito* limite, CQHDadosErro* erro) override;
    int BuscaListaNotaFiscal(_REG_QH_FILTRO_NOTA_FISCALPS* filtro,
                             T_Lista<CQHDadosNotaFiscal>* lista, CQHDadosErro* erro) override;
    int GetDadosAtoCotepe(uint32_t filial, CQHDadosAtoCotepe* dados, CQHDadosErro* erro) override;

    // Report generator: the ERP library of this process, through the
    // session's integration object. Data reports: the report server object
    // for this session's company, user and session, whatever the caller
    // names; its answer 0 done, 99 no data (both done, 99 in the record),
    // else a failure whose record carries a refusal's message number.
    int InicializaGerador(CQHVQDadosInicializaGerador* dados, CQHDadosErro* erro) override;
    int GetConfiguracaoGerador(CQHVQDadosConfiguracaoGerador* configuracao,
                               CQHDadosErro* erro) override;
    int GetCampoEscolhidoGerador(uint16_t campo, uint16_t* valor, CQHDadosErro* erro) override;
    int ExecutaComandoGerador(uint32_t comando, CQHDadosErro* erro) override;
    int AdicionaStringGerador(const std::string& texto, int opcao, CQHDadosErro* erro) override;
    int AdicionaDetalheGerador(CQHVQDadosAdicionaDetalheGerador* detalhe,
                               CQHDadosErro* erro) override;
#define QH_RELATORIO(Nome, Filtro)                                                          \
    int EmiteRelatorio##Nome(const std::string& texto1, const std::string& texto2,          \
                             const std::string& texto3, Filtro* filtro, CQHDadosErro* erro) \
        override;
    QH_RELATORIO(CuponsEmitidos, CQHDadosFiltroRelCuponsEmitidos)
    QH_RELATORIO(MapaResumo, CQHDadosFiltroRelMapaResumo)
    QH_RELATORIO(LogCOO, CQHDadosFiltroRelLogCOO)
    QH_RELATORIO(Totalizadores, CQHDadosFiltroRelTotalizadores)
    QH_RELATORIO(TrocaOperador, CQHDadosFiltroRelTrocaOperador)
    QH_RELATORIO(TotalizadoresAliquotas, CQHDadosFiltroRelTotalizadoresAliquotas)
    QH_RELATORIO(TotalVendas, CQHDadosFiltroRelTotalVendas)
    QH_RELATORIO(TransacoesTEF, CQHDadosFiltroRelTransacoesTEF)
    QH_RELATORIO(PagamentosPorCupom, CQHDadosFiltroRelCuponsEmitidos)
#undef QH_RELATORIO

    // The operations this program does not host: a failure each.
#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...)          \
    QH_PP_SE(QH_PP_NAO_ZERO(AvisoLocal))                             \
    (QH_PP_SE(QH_PP_NAO(QH_PP_MARCADO(QH_SERVIDOR_HOSPEDA_, Nome)))( \
        int Nome(QH_PARAMETROS(__VA_ARGS__), CQHDadosErro* erro) override;))
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP

    // The answer of an operation this program does not host: status 0, the
    // record an error (E_NOTIMPL, the operation's server code) that keeps the
    // local base's warning number as its message.
    static int NaoHospedada(CQHDadosErro* erro, EOperacaoAcesso operacao);

    // The session's integration object, made and initialised on first use.
    CServidorIntegracao* GetServidorIntegracao(CQHDadosErro* erro);

private:
    // The server code a failed call of an operation reports.
    static constexpr uint32_t Codigo(EOperacaoAcesso operacao) {
        return static_cast<uint32_t>(kOperacoesAcesso[operacao].servidor);
    }

    // A list of numbers or small records (count, three unused words, array)
    // into the caller's list, emptied first; filled on success only.
    template <class S, class E, class T, class F>
    int ListaPonteiros(uint32_t codigoFalha, T_Lista<T>* lista, CQHDadosErro* erro, F&& chamada);

    // A call on the integration object: its status the answer.
    template <class F>
    int Integra(CQHDadosErro* erro, F&& chamada);
    // A tax file: a refusal leaves the ERP's or the facade's own error record.
    template <class P, class F>
    int Arquivo(CQHDadosErro* erro, P* parametros, std::string* nomeArquivo, F&& gera);

    std::unique_ptr<CServidorIntegracao> m_integracao;
};

#pragma once
// CServidorMestre: server object of the master group (server code 1151): the
// version of the base, master and branch settings, the printers' control
// records and COO log, the synchronisation monitor, operator changes,
// shortcuts, export settings, the file list and file transfer of the
// synchronisation and the entry to the data-file check. Its sources are split
// by area (ServidorMestre*.cpp). Result lists are arrays the receiver frees
// (LiberaListas.h); nested arrays of limits, payments, fields and categories
// too.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosTrocaOperador.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbnucleo/servidor/Servidor.h"

class CQHArqBufferMestre;
class CQHArqBufferCOO;
class CQHArqBufferTrocaOperador;
class CQHArqBufferExportacao;
struct _REG_QH_FILTRO_CHECKPS;
struct _REG_QH_FUNCAO_GENERICAPS;

#pragma pack(push, 1)
// One file of the synchronisation file list: its name without folder.
struct _REG_QH_TRANSF_REP_ARQPS {
    char NomeArquivo[260];
    uint8_t Reservado260[28];
};
#pragma pack(pop)
VB_TAMANHO(_REG_QH_TRANSF_REP_ARQPS, 288);

using _REG_QH_LISTA_ATALHOPS = REG_QH_LISTA<_REG_QH_ATALHOPS>;
using _REG_QH_LISTA_CTRL_EMISSOR_ECFPS = REG_QH_LISTA<_REG_QH_CTRL_EMISSOR_ECFPS>;
using _REG_QH_LISTA_MONITORAMENTO_SINCRONIZACAOPS =
    REG_QH_LISTA<_REG_QH_MONITORAMENTO_SINCRONIZACAOPS>;
using _REG_QH_LISTA_TRANSF_REP_ARQPS = REG_QH_LISTA<_REG_QH_TRANSF_REP_ARQPS>;

class CServidorMestre : public CServidor {
public:
    static constexpr uint32_t kCodigoServidor = 1151;
    // Module of the operator changes' composite keys (day keys).
    static constexpr uint16_t kModuloTrocaOperador = 517;
    // The first day of a day search whose filter gives none; without a last
    // day a search walks every day file that exists.
    static constexpr uint32_t kPrimeiroDiaPadrao = 20120101;

    // File kinds of the file transfer.
    enum TipoArquivoTransferencia : uint32_t {
        TransfRelatorios = 0,
        TransfCadastros = 1,
        TransfImagens = 2,
        TransfDadosEmpresa = 3,
        TransfInstalacao = 4,  // read and delete only
        TransfNFe = 5,
        TransfTemporario = 6,
    };
    // Write flags of the file transfer.
    static constexpr uint32_t kTransfSubstitui = 1;
    static constexpr uint32_t kTransfCriaPasta = 2;

    CServidorMestre() = default;
    ~CServidorMestre() override;

    using CZVInicializador::Inicializa;

    // Start, version and the generic entry.
    long Inicializa(_REG_QH_INICIALIZAPS inicializa);
    // Needs no initialisation: the company, user and session come with the
    // call. A pending conversion is told in the result, not as a status.
    long LeVersao(_REG_QH_INICIALIZAPS inicializa, _REG_QH_INF_VERSAOPS* versao);
    // Needs no initialisation either: converts the base this object serves
    // (the replicated base on a local-base object) for the company of the
    // call, which must be a safe folder name (else E_INVALIDARG). The caller
    // has checked the user's right to convert.
    long FazConversao(_REG_QH_INICIALIZAPS inicializa);
    long FuncaoGenerica(uint32_t funcao, const _REG_QH_FUNCAO_GENERICAPS& entrada,
                        _REG_QH_FUNCAO_GENERICAPS** saida);
    long LeVersaoSistema(_REG_QH_VERSAOPS* versao);

    // Master and branch settings, update dates, synchronisation monitor.
    long GravaMestre(_REG_QH_MESTREPS mestre);
    long LeMestre(_REG_QH_MESTREPS* mestre);
    long GravaMestreFilial(uint32_t filial, _REG_QH_MESTRE_FILIALPS mestreFilial);
    // Branch 0 answers an empty record at once. A branch never read before
    // is created with its PAF configuration. Flag bit 2: with the limits.
    long LeMestreFilial(uint32_t filial, _REG_QH_MESTRE_FILIALPS* mestreFilial, uint16_t flags);
    long GravaDataAtualizacoes(uint32_t flags);
    long AtualizaDataSincronizacao(_REG_QH_INFO_SINCRONIZACAOPS* info);
    long BuscaMonitoramentoSincronizacao(_REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS filtro,
                                         _REG_QH_LISTA_MONITORAMENTO_SINCRONIZACAOPS* lista);

    // Printer control records and COO log.
    long LeControleECF(const std::string& numeroSerial, _REG_QH_CTRL_EMISSOR_ECFPS* controle);
    // Given buffers belong to a caller that holds lock 1.
    long GravaControleECF(const std::string& numeroSerial, _REG_QH_CTRL_EMISSOR_ECFPS controle,
                          CQHArqBufferMestre* mestre = nullptr, CQHArqBufferCOO* coo = nullptr);
    long GravaListaControleECF(uint32_t quantidade, const _REG_QH_CTRL_EMISSOR_ECFPS* registros,
                               uint8_t* gravados);
    long SetIntegracaoBaseServidor(T_Lista<CQHDadosControleEmissorECF>* lista);
    long BuscaLogCOO(_REG_QH_FILTRO_LOG_COOPS filtro, _REG_QH_LISTA_CTRL_EMISSOR_ECFPS* lista);

    // Operator changes.
    long GravaTrocaOperador(uint64_t chave, _REG_QH_TROCA_OPERADORPS troca, uint64_t* chaveGravada);
    long LePonteirosTrocaOperador(uint32_t quantidade, const uint64_t* chaves,
                                  _REG_QH_TROCA_OPERADORPS* registros, uint16_t flags);
    long BuscaPonteirosTrocaOperador(_REG_QH_FILTRO_TROCA_OPERADORPS filtro,
                                     _REG_QH_LISTA_CHAVE_COMPOSTAPS* chaves);
    long BuscaTrocaOperador(_REG_QH_FILTRO_TROCA_OPERADORPS filtro,
                            _REG_QH_LISTA_TROCA_OPERADORPS* lista);
    long GravaListaTrocaOperador(uint32_t quantidade, const _REG_QH_TROCA_OPERADORPS* registros,
                                 uint8_t* gravados);
    long SetIntegracaoBaseServidorTrocaOperador(T_Lista<CQHDadosTrocaOperador>* lista);

    // Shortcuts and export settings.
    long GravaAtalhos(const _REG_QH_LISTA_ATALHOPS* lista);
    long BuscaAtalhos(uint32_t tela, _REG_QH_LISTA_ATALHOPS* lista);
    long GravaExportacao(uint32_t posicao, _REG_QH_EXPORTACAOPS exportacao,
                         uint32_t* posicaoGravada);
    long BuscaPonteirosExportacao(_REG_QH_FILTRO_EXPORTACAOPS filtro, _REG_QH_PONTEIROSPS* lista);
    long BuscaExportacao(_REG_QH_FILTRO_EXPORTACAOPS filtro, _REG_QH_LISTA_EXPORTACAOPS* lista,
                         uint16_t flags);
    long LePonteirosExportacao(uint32_t quantidade, const uint32_t* posicoes,
                               _REG_QH_LISTA_EXPORTACAOPS* lista, uint16_t flags);
    long ExcluirExportacao(uint32_t posicao);

    // File list, file transfer and the data-file check. File names are bare
    // names in the kind's folder; anything else is E_INVALIDARG.
    long BuscaListaArquivos(const std::string& numeroSerial, uint32_t grupos,
                            _REG_QH_LISTA_TRANSF_REP_ARQPS* lista);
    long QHFileTransfer_Write(uint32_t tipo, const std::string& nome, uint32_t flags,
                              const std::vector<uint8_t>& dados);
    long QHFileTransfer_Read(uint32_t tipo, const std::string& nome, uint32_t naoUsado,
                             std::vector<uint8_t>* dados);
    long QHFileTransfer_Delete(uint32_t tipo, const std::string& nome, uint32_t naoUsado);
    // E_NOTIMPL until the data-file check registers itself (CFabricaCheck).
    long ExecutaCheck(const _REG_QH_FILTRO_CHECKPS& filtro,
                      _REG_QH_LISTA_TIPO_MENSAGEMPS* mensagens);

    // The folder of a file kind for the company; empty when not configured.
    // False for an unknown kind.
    static bool GetDiretorioTipoArquivo(uint32_t tipo, const std::string& empresa,
                                        std::string* pasta);

protected:
    long OnInicializa() override;

    // Disk record <-> interface record. RegToPs clears the interface record
    // first but for master and branch; PsToReg converts onto the record given
    // (master and branch: the stored one) and never writes read-only fields.
    static void RegToPs(const REG_QH_MESTRE& reg, _REG_QH_MESTREPS* ps);
    static void PsToReg(const _REG_QH_MESTREPS& ps, REG_QH_MESTRE* reg);
    static void RegToPs(const REG_QH_MESTRE_FILIAL& reg, _REG_QH_MESTRE_FILIALPS* ps);
    static void PsToReg(const _REG_QH_MESTRE_FILIALPS& ps, REG_QH_MESTRE_FILIAL* reg);
    static void RegToPs(const REG_QH_LOG_COO& reg, _REG_QH_CTRL_EMISSOR_ECFPS* ps);
    static void PsToReg(const _REG_QH_CTRL_EMISSOR_ECFPS& ps, REG_QH_LOG_COO* reg);
    static void RegToPs(const REG_QH_MONITORAMENTO_SINCRONIZACAO& reg,
                        _REG_QH_MONITORAMENTO_SINCRONIZACAOPS* ps);
    static void RegToPs(const REG_QH_TROCA_OPERADOR& reg, _REG_QH_TROCA_OPERADORPS* ps);
    static void PsToReg(const _REG_QH_TROCA_OPERADORPS& ps, REG_QH_TROCA_OPERADOR* reg);
    static void RegToPs(const REG_QH_ATALHO& reg, _REG_QH_ATALHOPS* ps);
    static void PsToReg(const _REG_QH_ATALHOPS& ps, REG_QH_ATALHO* reg);
    static void RegToPs(const REG_QH_EXPORTACAO& reg, _REG_QH_EXPORTACAOPS* ps);
    static void PsToReg(const _REG_QH_EXPORTACAOPS& ps, REG_QH_EXPORTACAO* reg);

    // Copies a text field into another of any width: the bytes before the
    // first zero, cut to the destination, the rest zero.
    static void CopiaTexto(char* destino, size_t tamanhoDestino, const char* origem,
                           size_t tamanhoOrigem);
    // Serial numbers compared ignoring case, 30 characters at most.
    static bool MesmoSerial(const char* a, size_t tamanhoA, const char* b, size_t tamanhoB);

    // Dates of the clock seam, and the calendar walk of the day searches.
    static uint32_t Hoje();
    static uint32_t HoraAgora();
    static uint32_t ProximoDia(uint32_t dia);
    // The last day of the month yyyymm.
    static uint32_t UltimoDiaMes(uint32_t mes);

private:
    long InicializarArquivoVersao(const _REG_QH_INICIALIZAPS* inicializa);
    long InicializarArquivoAtalhos(CQHArqBufferMestre* buffer);

    // Branch settings.
    long BuscaMestreFilial(CQHArqBufferMestre* buffer, uint32_t filial, int64_t* indice,
                           REG_QH_MESTRE_FILIAL* registro);
    long GravaLimiteDesconto(CQHArqBufferMestre* buffer, const _REG_QH_MESTRE_FILIALPS& ps,
                             REG_QH_MESTRE_FILIAL* registro);
    long LeLimiteDesconto(CQHArqBufferMestre* buffer, const REG_QH_MESTRE_FILIAL& registro,
                          _REG_QH_MESTRE_FILIALPS* ps, uint16_t flags);
    long InicializaConfiguracaoPAF(int64_t indice, _REG_QH_MESTRE_FILIALPS* ps);
    static uint8_t InicializaPerfilPAF(const std::string& uf);

    // Printer control records and COO log.
    long LeRegControleECF(CQHArqBufferMestre* buffer, const std::string& numeroSerial,
                          int64_t* indice, REG_QH_CTRL_EMISSOR_ECF* registro);
    long LeLogCOO(const REG_QH_CTRL_EMISSOR_ECF& controle, _REG_QH_CTRL_EMISSOR_ECFPS* ps);
    long GravaLogCOO(CQHArqBufferCOO* coo, const _REG_QH_CTRL_EMISSOR_ECFPS& ps, int64_t* indice);
    long GravaControleECFAberto(const std::string& numeroSerial,
                                const _REG_QH_CTRL_EMISSOR_ECFPS& ps, CQHArqBufferMestre* mestre,
                                CQHArqBufferCOO* coo);
    long MarcaInicioOperacaoECF(const std::string& numeroSerial,
                                const _REG_QH_CTRL_EMISSOR_ECFPS& ps, CQHArqBufferMestre* mestre);

    // Operator changes.
    long GravaTrocaOperador(CQHArqBufferTrocaOperador* buffer, uint64_t chave,
                            const _REG_QH_TROCA_OPERADORPS& troca);
    long GravaTrocaOperadorPagto(CQHArqBufferTrocaOperador* buffer,
                                 const _REG_QH_TROCA_OPERADORPS& troca, uint32_t* primeiro);
    long LePonteirosTrocaOperador(CQHArqBufferTrocaOperador* buffer, uint32_t quantidade,
                                  const uint64_t* chaves, _REG_QH_TROCA_OPERADORPS* registros,
                                  uint16_t flags);
    long LeTrocaOperadorPagto(CQHArqBufferTrocaOperador* buffer, const REG_QH_TROCA_OPERADOR& reg,
                              _REG_QH_TROCA_OPERADORPS* ps);
    long BuscaPonteirosTrocaOperador(CQHArqBufferTrocaOperador* buffer,
                                     const _REG_QH_FILTRO_TROCA_OPERADORPS& filtro,
                                     std::vector<uint64_t>* chaves);
    long VerificaFiltroTrocaOperador(const REG_QH_TROCA_OPERADOR& reg,
                                     const _REG_QH_FILTRO_TROCA_OPERADORPS& filtro, bool* aceito);
    long GetDataFiltro(const _REG_QH_FILTRO_TROCA_OPERADORPS& filtro, uint32_t* inicio,
                       uint32_t* fim);
    long BuscaChave(CQHArqBufferTrocaOperador* buffer, const _REG_QH_TROCA_OPERADORPS& troca,
                    uint64_t* chave);

    // Export settings.
    long GravaExportacaoCampo(CQHArqBufferExportacao* buffer, const _REG_QH_EXPORTACAOPS& ps,
                              REG_QH_EXPORTACAO* reg);
    long GravaExportacaoCategoria(CQHArqBufferExportacao* buffer, const _REG_QH_EXPORTACAOPS& ps,
                                  REG_QH_EXPORTACAO* reg);
    long LeExportacao(CQHArqBufferExportacao* buffer, uint32_t posicao,
                      const REG_QH_EXPORTACAO& reg, _REG_QH_EXPORTACAOPS* ps, uint16_t flags);
    long LeExportacaoCampo(CQHArqBufferExportacao* buffer, const REG_QH_EXPORTACAO& reg,
                           _REG_QH_EXPORTACAOPS* ps);
    long LeExportacaoCategoria(CQHArqBufferExportacao* buffer, const REG_QH_EXPORTACAO& reg,
                               _REG_QH_EXPORTACAOPS* ps);
    static bool VerificaFiltroExportacao(const REG_QH_EXPORTACAO& reg,
                                         const _REG_QH_FILTRO_EXPORTACAOPS& filtro);
};

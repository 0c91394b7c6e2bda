#pragma once
// CServidorRelatorios: the report server object. Each operation builds the
// report of its code for the object's own company, user and session (the
// server initialises it with the caller's session, never with what the
// caller names), checks the user's right to that report and to the filter's
// branch, checks the file name, and runs the report. Answers 0 done, 99 no
// data, or a negative status; a refusal also leaves its message number in
// GetMensagemRecusa.

#include <cstdint>
#include <string>

#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/registros/QHDadosFiltroRelCuponsEmitidos.h"
#include "vbnucleo/registros/QHDadosFiltroRelLogCOO.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalVendas.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalizadores.h"
#include "vbnucleo/registros/QHDadosFiltroRelTotalizadoresAliquotas.h"
#include "vbnucleo/registros/QHDadosFiltroRelTransacoesTEF.h"
#include "vbnucleo/registros/QHDadosFiltroRelTrocaOperador.h"

class CQHDadosUsuarioPermissao;
class CQHRelatorioBase;

class CServidorRelatorios : public CQHBaseParaRotinas {
public:
    // Refusals: no right to the report, no right to the filter's branch, a
    // file name that is not a bare name or whose path would not fit.
    static constexpr uint32_t kMensagemSemPermissao = 865;
    static constexpr uint32_t kMensagemFilialNegada = 866;
    static constexpr uint32_t kMensagemNomeArquivo = 867;
    static constexpr long kRecusada = static_cast<int32_t>(0x80070005u);  // E_ACCESSDENIED
    // The generator record holds the path in 256 bytes with its zero.
    static constexpr size_t kMaxCaminho = 255;

    CServidorRelatorios() = default;
    CServidorRelatorios(const CServidorRelatorios&) = delete;
    CServidorRelatorios& operator=(const CServidorRelatorios&) = delete;
    ~CServidorRelatorios() override;

    long RelatorioCuponsEmitidos(const std::string& nomeArquivo, const std::string& nomeEmpresa,
                                 const std::string& relatorio,
                                 const _REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS& filtro);
    long RelatorioMapaResumo(const std::string& nomeArquivo, const std::string& nomeEmpresa,
                             const std::string& relatorio,
                             const _REG_QH_FILTRO_MAPA_RESUMOPS& filtro);
    long RelatorioLogCOO(const std::string& nomeArquivo, const std::string& nomeEmpresa,
                         const std::string& relatorio, const _REG_QH_FILTRO_REL_LOG_COOPS& filtro);
    long RelatorioTotalizadores(const std::string& nomeArquivo, const std::string& nomeEmpresa,
                                const std::string& relatorio,
                                const _REG_QH_FILTRO_REL_TOTALIZADORESPS& filtro);
    long RelatorioTrocaOperador(const std::string& nomeArquivo, const std::string& nomeEmpresa,
                                const std::string& relatorio,
                                const _REG_QH_FILTRO_REL_TROCA_OPERADORPS& filtro);
    long RelatorioTotalizadoresAliquotas(
        const std::string& nomeArquivo, const std::string& nomeEmpresa,
        const std::string& relatorio, const _REG_QH_FILTRO_REL_TOTALIZADORES_ALIQUOTASPS& filtro);
    long RelatorioTotalVendas(const std::string& nomeArquivo, const std::string& nomeEmpresa,
                              const std::string& relatorio,
                              const _REG_QH_FILTRO_REL_TOTAL_VENDASPS& filtro);
    long RelatorioTransacoesTEF(const std::string& nomeArquivo, const std::string& nomeEmpresa,
                                const std::string& relatorio,
                                const _REG_QH_FILTRO_REL_TRANSACOES_TEFPS& filtro);
    long RelatorioPagamentosPorCupom(const std::string& nomeArquivo, const std::string& nomeEmpresa,
                                     const std::string& relatorio,
                                     const _REG_QH_FILTRO_REL_CUPONS_EMITIDOSPS& filtro);

    // The message number of the last refusal, 0 when the last run was not
    // refused.
    uint32_t GetMensagemRecusa() const { return m_mensagemRecusa; }

    // The path the generator writes for a caller's file name: a bare name
    // ([A-Za-z0-9_.-], 1 to 64 characters, no "..") in the company's own
    // folder of the server's temporary folder, the folder that file
    // transfers of the temporary kind read for that company's sessions only.
    // Empty when the name is refused or the path would pass 255 characters.
    static std::string CaminhoRelatorio(const std::string& empresa, const std::string& nomeArquivo);
    static bool NomeArquivoValido(const std::string& nomeArquivo);

private:
    using Permissao = uint8_t (CQHDadosUsuarioPermissao::*)() const;

    // Refusals first, then the report's run with the filter record.
    long Executa(CQHRelatorioBase& relatorio, Permissao permissao, uint32_t filial,
                 const std::string& nomeArquivo, const std::string& nomeEmpresa,
                 const std::string& relatorioSelecionado, const CQHDadosRegBase& filtro);
    // 0 when the user may run the report on the branch (0: every branch of
    // the company), else the refusal.
    long VerificaPermissao(Permissao permissao, uint32_t filial);
    long Recusa(uint32_t mensagem, long status);

    uint32_t m_mensagemRecusa = 0;
};

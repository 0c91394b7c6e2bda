#pragma once
// Rules that the master settings record carries for its readers: the import
// table bits and their date/time stamps, the kind of the discount limit, the
// viewing period of the document lists, the product search order and
// daylight-saving time.

#include <array>
#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHDadosMestre.h"

class CQHRegrasMestre {
public:
    // Import table bits, shared with the ERP import and the synchronisation.
    static constexpr uint32_t kTabelaFiliais = 0x0001;
    static constexpr uint32_t kTabelaUsuarios = 0x0002;
    static constexpr uint32_t kTabelaClientes = 0x0004;
    static constexpr uint32_t kTabelaVendedores = 0x0008;
    static constexpr uint32_t kTabelaFormasPagamento = 0x0010;
    static constexpr uint32_t kTabelaCondicoesPagamento = 0x0020;
    static constexpr uint32_t kTabelaMensagens = 0x0040;
    static constexpr uint32_t kTabelaTabPrecos = 0x0080;
    static constexpr uint32_t kTabelaUnidadesMedida = 0x0100;
    static constexpr uint32_t kTabelaProdutosServicos = 0x0200;
    static constexpr uint32_t kTabelaEstoqueProdutos = 0x0400;
    static constexpr uint32_t kTabelaEmissoresECF = 0x0800;
    static constexpr uint32_t kTabelaEmpresa = 0x1000;
    static constexpr uint32_t kTabelaEquipamentos = 0x2000;
    static constexpr uint32_t kTabelaConfiguracao = 0x4000;
    // The thirteen bits the automatic import may bring in (not company and
    // configuration).
    static constexpr uint32_t kTabelasImportacaoAutomatica = 0x2FFF;
    // With GravaDataAtualizacoes: stamp the last automatic import.
    static constexpr uint32_t kUltimaAtualizacaoAutomatica = 0x80000000u;

    // Kinds of TipoLimiteDesconto.
    static constexpr uint8_t kLimiteValor = 1;
    static constexpr uint8_t kLimitePercentual = 2;

    // Kinds of the product search order, in the settings screen's list order.
    enum PesquisaProduto : uint8_t {
        kPesquisaCodigo = 0,
        kPesquisaReferencia = 1,
        kPesquisaCodigoBarras = 2,
        kPesquisaCodigoGTIN = 3,
    };

    // Writes data and hora into the pair of every table whose bit is set, and
    // into the last-automatic-import pair for kUltimaAtualizacaoAutomatica.
    // Company and configuration have no pair and are ignored.
    static void CarimbaAtualizacoes(CQHDadosMestre& mestre, uint32_t tabelas, uint32_t data,
                                    uint32_t hora);

    // Any kind other than an amount is a percentage; a limit is saved back as
    // one of the two kinds (so 0, a new record, becomes a percentage).
    static bool LimiteEhPercentual(uint8_t tipo) { return tipo != kLimiteValor; }
    static uint8_t TipoLimiteGravado(uint8_t tipo) {
        return LimiteEhPercentual(tipo) ? kLimitePercentual : kLimiteValor;
    }

    // First and last day (yyyymmdd) of the document lists' viewing period: the
    // first day of DataVisualizacaoInicial and the last of DataVisualizacaoFinal
    // (yyyymm). Without a start, 2012-01-01; without an end, 2026-12-31 or,
    // once that has passed, today (hoje, yyyymmdd), so later documents show.
    static void PeriodoVisualizacao(const CQHDadosMestre& mestre, uint32_t hoje, uint32_t& inicio,
                                    uint32_t& fim);

    // The four search kinds ordered by their ranks (ties keep list order).
    static std::array<PesquisaProduto, 4> OrdemPesquisaProduto(const CQHDadosMestre& mestre);
    // The kind's name as the settings screen lists it.
    static std::string NomePesquisaProduto(PesquisaProduto tipo);

    // True when the company follows daylight-saving time and data (yyyymmdd)
    // lies between the two dates, both included.
    static bool EmHorarioVerao(const CQHDadosMestre& mestre, uint32_t data);
};

#pragma once
// CQHGeradorArquivoMovimentoECF: the movement-per-ECF file, the R01 to R07
// records of one fiscal printer for a period, signed with its EAD line. The
// records are the PAF registers file's with their own field ids and a few
// differences of content. No program of this system calls it yet. One
// object serves one file.

#include <cstdint>
#include <string>

#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/geradores/QHGeradorArquivo.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"

class CLinhaRegistroPAF;
class CQHDadosCupom;
class CQHDadosCupomItem;
class CQHDadosCupomPagamento;

class CQHGeradorArquivoMovimentoECF : public CQHGeradorArquivo {
public:
    // Coupons read per call of the facade: the period's coupons are never
    // all held with their lists at once.
    static constexpr uint32_t kCuponsPorLeitura = 256;

    CQHGeradorArquivoMovimentoECF() = default;
    ~CQHGeradorArquivoMovimentoECF() override = default;
    CQHGeradorArquivoMovimentoECF(const CQHGeradorArquivoMovimentoECF&) = delete;
    CQHGeradorArquivoMovimentoECF& operator=(const CQHGeradorArquivoMovimentoECF&) = delete;

    // The file's full path, composed again at every call (after the printer
    // was read; empty before).
    std::string GetNomeArquivo() override;
    // True when the file was written and signed. On false the cause stands
    // in the connection's last error and the previous file is untouched.
    virtual bool GerarArquivo(uint32_t ecf, CQHDataEx dataInicial, CQHDataEx dataFinal,
                              bool nomePelaDataInicial);

protected:
    long OnInicializa() override;

private:
    using Linhas = CQHGeradorArquivo::Linhas;

    bool BuscarDados(uint32_t ecf);
    bool CarregarLinhas();
    bool CarregarCupons();
    bool GravaArquivo();

    bool CarregarCampoR01();
    bool CarregarCamposR02(const CQHDadosMapaResumo& mapa);
    bool CarregarCamposR03(const CQHDadosMapaResumo& mapa,
                           const CQHDadosMapaResumoTotalizador& totalizador);
    bool CarregarCamposR04(const CQHDadosCupom& cupom);
    bool CarregarCamposR05(const CQHDadosCupom& cupom, const CQHDadosCupomItem& item);
    bool CarregarCamposR06(const CQHDadosControleEmissorECF& log);
    bool CarregarCamposR07(const CQHDadosCupom& cupom, const CQHDadosCupomPagamento& pagamento);
    // The description of the payment's first form, empty when it has none;
    // false when the form cannot be read.
    bool GetDescricaoPagamento(const CQHDadosCupomPagamento& pagamento, std::string& descricao);
    // Serial, letter, model and user that follow the type of R02 to R07.
    void Impressora(CLinhaRegistroPAF& linha, uint16_t base) const;

    bool Confere(long resultado, EOperacaoAcesso operacao);
    bool Acrescenta(Linhas& linhas, const CLinhaRegistroPAF& linha);

    CQHDadosEmissorECF m_ecf;
    bool m_ecfLido = false;
    CQHDadosFilial m_filial;
    T_Lista<CQHDadosMapaResumo> m_mapas;
    T_Lista<CQHDadosControleEmissorECF> m_logs;
    CQHDataEx m_dataInicial, m_dataFinal;
    bool m_nomePelaDataInicial = false;

    Leiaute m_leiauteR01, m_leiauteR02, m_ordemR02, m_leiauteR03, m_ordemR03;
    Leiaute m_leiauteR04, m_ordemR04, m_leiauteR05, m_ordemR05, m_leiauteR06, m_ordemR06;
    Leiaute m_leiauteR07, m_ordemR07;
    Linhas m_R01, m_R02, m_R03, m_R04, m_R05, m_R06, m_R07;
};

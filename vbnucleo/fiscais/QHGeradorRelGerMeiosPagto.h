#pragma once
// CQHGeradorRelGerMeiosPagto: the management report of the payment means of
// a period: per day, the amount of each payment form and kind of document
// (fiscal coupon, non-fiscal voucher, invoice), the day's sum, then each
// form's total and the grand total. The forms come in the iteration order of
// the per-form map (integer keys, 17 buckets), not sorted. One object
// serves one report.

#include <cstdint>
#include <string>
#include <vector>

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/fiscais/QHGeradorRelGer.h"
#include "vbnucleo/registros/T_Mapa.h"

// Day, payment form and kind of document; the kind does not enter the hash.
struct _REG_QH_KEY_PERIODO_POSICAOPS {
    uint32_t Dia;
    uint32_t Posicao;
    uint16_t Tipo;
    bool operator==(const _REG_QH_KEY_PERIODO_POSICAOPS&) const = default;
};
uint32_t HashKey(const _REG_QH_KEY_PERIODO_POSICAOPS& chave);

class CQHGeradorRelGerMeiosPagto : public CQHGeradorRelGer, public CQHBaseParaRotinas {
public:
    // A total; zero fields are not tied to a day, form or kind.
    struct REG_VBTELAS_FORMA_PAGTO {
        CY Valor{};
        uint32_t Dia = 0;
        uint32_t FormaPagto = 0;
        uint16_t TipoDocumento = 0;  // 1 coupon, 2 non-fiscal voucher, 3 invoice
    };

    static constexpr uint32_t kMensagemSemDados = 385;
    static constexpr uint32_t kMensagemNotasNaoListadas = 601;
    static constexpr uint32_t kMensagemFormaNaoEncontrada = 721;

    CQHGeradorRelGerMeiosPagto() = default;
    CQHGeradorRelGerMeiosPagto(const CQHGeradorRelGerMeiosPagto&) = default;
    CQHGeradorRelGerMeiosPagto& operator=(const CQHGeradorRelGerMeiosPagto&) = default;
    ~CQHGeradorRelGerMeiosPagto() override = default;

    // False with the cause in the connection's error record: 385 when the
    // period has no amount, 601 when the invoices cannot be listed, the
    // facade's when amounts or a form cannot be read.
    bool GerarRelatorio(uint32_t dataInicial, uint32_t dataFinal, uint32_t filial,
                        std::vector<std::string>& linhas);

private:
    bool CarregaFormasPagtoCupom(uint32_t dataInicial, uint32_t dataFinal, bool naoFiscal);
    bool CarregaFormasPagtoNota(uint32_t dataInicial, uint32_t dataFinal);
    void AdicionaMap(uint32_t dia, uint32_t formaPagto, uint16_t tipoDocumento, CY valor);
    bool AdicionaLinhaRegistro(const REG_VBTELAS_FORMA_PAGTO& registro,
                               std::vector<std::string>& linhas);
    void Falha(uint32_t mensagem);

    T_Mapa<uint32_t, REG_VBTELAS_FORMA_PAGTO> m_porDia;
    T_Mapa<uint32_t, REG_VBTELAS_FORMA_PAGTO> m_porForma;
    T_Mapa<_REG_QH_KEY_PERIODO_POSICAOPS, REG_VBTELAS_FORMA_PAGTO> m_porDiaFormaTipo;
    REG_VBTELAS_FORMA_PAGTO m_total;
    uint32_t m_filial = 0;
};

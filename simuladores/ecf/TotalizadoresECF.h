#pragma once
// The printer's totalisers: programmed tax rates with their partial totals,
// the fixed exempt / not-taxed / substitution totalisers for ICMS and ISSQN,
// discounts, surcharges and cancellations, payment forms, non-fiscal
// totalisers, management report names, gross sales of the day and the Grand
// Total. The day's values are cleared by the Z; the Grand Total never is.

#include <cstdint>
#include <string>
#include <vector>

#include "plataforma/TiposWin.h"
#include "plataforma/RegistrosVbDriver.h"

struct AliquotaECF {
    CY aliquota{};  // percent, ten-thousandths
    std::string codigo;
    bool issqn = false;
    CY total{};
};

struct FormaPagamentoECF {
    std::string nome;
    bool vinculado = false;  // accepts linked vouchers
    CY total{};
};

struct NaoFiscalECF {
    std::string nome;
    CY total{};
    uint16_t contador = 0;  // CON
};

struct RelatorioECF {
    std::string nome;
    uint16_t contador = 0;  // CER
};

class TotalizadoresECF {
public:
    static constexpr size_t kMaxAliquotas = 16;
    static constexpr size_t kMaxFormas = 20;
    static constexpr size_t kMaxRelatorios = 30;
    static constexpr size_t kTamanhoNomeForma = 16;
    static constexpr size_t kTamanhoNomeRelatorio = 15;
    static constexpr size_t kTamanhoCodigoAliquota = 6;
    // Indexes of the fixed totalisers: [0] ICMS, [1] ISSQN, [2] non-fiscal.
    enum { ICMS = 0, ISSQN = 1, NaoFiscal = 2 };
    static constexpr int kSuprimento = 0;  // positions in naoFiscais
    static constexpr int kSangria = 1;

    // The partial totaliser of an item: 'T' with a rate position, or the
    // fixed 'F', 'I', 'N' of ICMS or ISSQN.
    CY& Parcial(char letra, int aliquota, bool issqn);
    // The name printed beside an item: "T18,00%", "S05,00%", "F1", "IS1"...
    std::string NomeParcial(char letra, int aliquota, bool issqn) const;
    // The totaliser code of the fiscal files: "01T1800", "F1", "FS1"...
    std::string CodigoParcial(char letra, int aliquota, bool issqn) const;

    int ProcuraForma(const std::string& nome) const;  // -1 when absent
    void ZeraDia();
    // Everything the Z record holds of the totalisers.
    void PreencheReducaoZ(REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z& z) const;
    // Sum of the partial totalisers (the day's net sales).
    CY VendaLiquida() const;
    static void Padrao(TotalizadoresECF& t);

    std::vector<AliquotaECF> aliquotas;
    std::vector<FormaPagamentoECF> formas;
    std::vector<NaoFiscalECF> naoFiscais;
    std::vector<RelatorioECF> relatorios;
    CY grandeTotal{};
    CY vendaBruta{};
    CY troco{};
    CY isencao[2]{}, naoIncidencia[2]{}, substituicao[2]{};
    CY desconto[3]{}, acrescimo[3]{}, cancelamento[3]{};
    // Counters of the day, in the Z record.
    uint16_t cfc = 0, cfd = 0, ncn = 0, ccdc = 0, cic = 0;
};

inline CY Cy(int64_t v) {
    CY c{};
    c.int64 = v;
    return c;
}
// Sums of money: one that leaves the CURRENCY range marks the command under
// way as refused (EstouroECF), so its state is never committed.
namespace EstouroECF {
void Limpa();
void Marca();
bool Houve();
}  // namespace EstouroECF
inline void Soma(CY& a, CY b) {
    if (__builtin_add_overflow(a.int64, b.int64, &a.int64)) EstouroECF::Marca();
}
inline void Subtrai(CY& a, CY b) {
    if (__builtin_sub_overflow(a.int64, b.int64, &a.int64)) EstouroECF::Marca();
}

#pragma once
// The logic of the tax-authority file dialogs opened by the launcher, without
// a window: Sintegra (Convenio 57/95 by the data access), Sped Fiscal (the
// EFD by the data access, or the register 1600 file by its generator),
// Ato COTEPE/ICMS 35/2005 and SEF II (generators in this process). Each
// check answers its first warning and the control that takes the focus;
// each run shows its own messages and answers whether the dialog closes.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHParametrosArquivosFiscais.h"
#include "vbnucleo/sped/ResultadoArquivoFiscal.h"
#include "vbtelas/menufiscal/LogicaVendasPeriodo.h"

class CQHBaseParaRotinas;

class LogicaArquivosFisco {
public:
    using Escolha = LogicaVendasPeriodo::Escolha;
    using Recusa = LogicaVendasPeriodo::Recusa;

    struct Sintegra {
        static constexpr uint32_t IDD = 12193;
        static constexpr int IDC_FILIAL = 13766;
        static constexpr int IDC_ROTULO_FILIAL = 13768;
        static constexpr int IDC_DATA_INICIAL = 13765;
        static constexpr int IDC_DATA_FINAL = 13764;
        static constexpr int IDC_NATUREZA = 13762;
        static constexpr int IDC_FINALIDADE = 13763;
    };
    struct Sped {
        static constexpr uint32_t IDD = 12176;
        static constexpr int IDC_FILIAL = 13695;
        static constexpr int IDC_ROTULO_FILIAL = 13699;
        static constexpr int IDC_DATA_INICIAL = 13693;
        static constexpr int IDC_DATA_FINAL = 13694;
        static constexpr int IDC_PERFIL = 13700;
        static constexpr int IDC_FINALIDADE = 13701;
    };
    struct Cotepe3505 {
        static constexpr uint32_t IDD = 12171;
        static constexpr int IDC_FILIAL = 13652;
        static constexpr int IDC_ROTULO_FILIAL = 13653;
        static constexpr int IDC_DATA_INICIAL = 13650;
        static constexpr int IDC_DATA_FINAL = 13651;
    };
    struct SefII {
        static constexpr uint32_t IDD = 11168;
        static constexpr int IDC_FILIAL = 14057;
        static constexpr int IDC_ROTULO_FILIAL = 14058;
        static constexpr int IDC_DATA_INICIAL = 14059;
        static constexpr int IDC_DATA_FINAL = 14056;
    };

    // Sintegra's "Natureza" and "Finalidade" entries with their item values
    // (no purpose 4); initially the third nature and the first purpose.
    struct Entrada {
        const char* texto;
        uint16_t valor;
    };
    static constexpr Entrada kNaturezas[] = {
        {"1 - Interestaduais somente com Subst. Tributária", 1},
        {"2 - Interestaduais com ou sem Subst. Tributária", 2},
        {"3 - Totalidade das operações do informante", 3}};
    static constexpr Entrada kFinalidadesSintegra[] = {{"1 - Normal", 1},
                                                       {"2 - Retificação total de arquivo", 2},
                                                       {"3 - Retificação aditiva de arquivo", 3},
                                                       {"5 - Desfazimento", 5}};
    static constexpr int kNaturezaInicial = 2;
    static constexpr int kFinalidadeSintegraInicial = 0;

    // Sped Fiscal: 129 branch, 390 profile, 391 purpose, 353 empty initial
    // date, 354 empty final date, 148 final before initial, 961 dates of
    // two months (the file is monthly).
    static Recusa ValidaSped(const Escolha& e);
    // Sintegra checks only that the monthly file's dates are of one month
    // (961).
    static Recusa ValidaSintegra(const Escolha& e);
    // Cotepe 35/05: 353, 354, 148, then 129.
    static Recusa ValidaCotepe3505(const Escolha& e);
    // SEF II: 129, 353, 354, 148.
    static Recusa ValidaSefII(const Escolha& e);

    // Convention 3, the chosen entries' item values (perfil holds the
    // nature's entry, finalidade the purpose's), branch 0 when none.
    static _REG_QH_PARAMETROS_CONVENIO_5795PS ParametrosSintegra(const Escolha& e);
    static _REG_QH_PARAMETROS_COTEPE_0908PS ParametrosSped(const Escolha& e);

    // After ValidaSintegra: the data access writes the file unsigned. True (closes)
    // after 191 with an existing file; false after the warning.
    static bool GeraSintegra(CQHBaseParaRotinas& dono, const Escolha& e);
    // After the check. A negative status of the data access is a fatal
    // report; no file is a warning (stays); a file shows its name (closes).
    static bool GeraSped(CQHBaseParaRotinas& dono, const Escolha& e, bool sped1600);

    // Cotepe 35/05 after the check: the success text and true with its
    // file; false after 395 (or the generator's own warning).
    static bool GeraArquivoCotepe3505(CQHBaseParaRotinas& dono, const Escolha& e);
    // SEF II after the check: 191 and true with its file; false after 384
    // (or the generator's own warning).
    static bool GeraArquivoSefII(CQHBaseParaRotinas& dono, const Escolha& e);

    // "Arquivo gerado com sucesso.\n(<name>)" as information.
    static void MostraSucesso(const std::string& nome);

private:
    // True after sucesso with an existing file; else the generator's own
    // warning, or falha.
    static bool Resultado(const ResultadoArquivoFiscal& r, int32_t falha,
                          void (*sucesso)(const std::string&));
};

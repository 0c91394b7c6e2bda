#pragma once
// The logic of the three printer-reading dialogs without a window: which
// range and kind the checked radios ask of the printer, the own printer
// access of the MFD and Ato Cotepe 17/04 dialogs, and the run of each
// reading with its outcome message. The dialogs stay open after a run.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "vbtelas/impressora/QHControleArquivosECF.h"

class CQHAcessoECF;
class CQHBaseParaRotinas;

// The range asked of the printer: dates (yyyymmdd) or counters.
struct FiltroLeituraECF {
    uint32_t primeiro = 0;
    uint32_t ultimo = 0;
    uint8_t tipo = 0;  // 0 dates, 1 CRZ numbers, 2 COO numbers
    bool operator==(const FiltroLeituraECF&) const = default;
};

class LogicaLeiturasECF {
public:
    static constexpr uint32_t IDD_LMF = 12119;
    static constexpr int IDC_LMF_SIMPLIFICADA = 13961;
    static constexpr int IDC_LMF_COMPLETA = 13960;
    static constexpr int IDC_LMF_PERIODO = 13135;
    static constexpr int IDC_LMF_CRZ = 13136;
    static constexpr int IDC_LMF_DATA_INICIAL = 13128;
    static constexpr int IDC_LMF_DATA_FINAL = 13132;
    static constexpr int IDC_LMF_CRZ_INICIAL = 13130;
    static constexpr int IDC_LMF_CRZ_FINAL = 13131;

    static constexpr uint32_t IDD_MFD = 12137;
    static constexpr int IDC_MFD_PERIODO = 13342;
    static constexpr int IDC_MFD_COO = 13343;
    static constexpr int IDC_MFD_DATA_INICIAL = 13345;
    static constexpr int IDC_MFD_DATA_FINAL = 13346;
    static constexpr int IDC_MFD_COO_INICIAL = 13347;
    static constexpr int IDC_MFD_COO_FINAL = 13348;

    static constexpr uint32_t IDD_COTEPE = 12209;
    static constexpr int IDC_COTEPE_MF = 13978;
    static constexpr int IDC_COTEPE_MFD = 13979;
    static constexpr int IDC_COTEPE_TDM = 13976;
    static constexpr int IDC_COTEPE_DATA_INICIAL = 13983;
    static constexpr int IDC_COTEPE_DATA_FINAL = 13984;

    enum class ArquivoCotepe { MF, MFD, TDM };

    // The range of the checked filter radio; nothing when neither is checked.
    // contadorPorCOO: the counter kind is COO (2), else CRZ (1).
    static std::optional<FiltroLeituraECF> Filtro(bool porData, bool porContador,
                                                  bool contadorPorCOO, uint32_t dataInicial,
                                                  uint32_t dataFinal, uint32_t contadorInicial,
                                                  uint32_t contadorFinal);

    // dono: the dialog's company, user, session and connections (borrowed).
    // assinar: the file-control object's signing flag (cleared for the Ato
    // Cotepe 17/04 files, which carry no EAD line).
    LogicaLeiturasECF(CQHBaseParaRotinas& dono, bool assinar);
    ~LogicaLeiturasECF();
    LogicaLeiturasECF(const LogicaLeiturasECF&) = delete;
    LogicaLeiturasECF& operator=(const LogicaLeiturasECF&) = delete;

    // Borrows the opener's access (the Menu Fiscal's).
    void SetAcessoECF(CQHAcessoECF* acesso);
    // Makes and prepares the dialog's own access; false after message 31 or
    // the unfit printer's message (the dialog is then not shown).
    bool InstanciaAcessoECF();
    CQHAcessoECF* GetAcessoECF() const { return m_acesso; }
    // Initialises the file-control object with the dialog's data.
    long OnInicializa();

    // Each shows its outcome (409 or 191 with the path, else the printer's
    // error) and returns whether the printer did it.
    bool ImprimeLMF(const FiltroLeituraECF& filtro, bool simplificada);
    bool GeraEspelhoMFD(const FiltroLeituraECF& filtro, std::string& caminho);
    bool GeraCotepe(ArquivoCotepe arquivo, uint32_t dataInicial, uint32_t dataFinal,
                    std::string& caminho);

    // Message 191 with the path in it.
    static void MostraArquivoGerado(const std::string& caminho);

private:
    void AvisoUltimoErro();

    CQHBaseParaRotinas& m_dono;
    bool m_assinar;
    CQHControleArquivosECF m_controle;
    CQHAcessoECF* m_acesso = nullptr;
    std::unique_ptr<CQHAcessoECF> m_proprio;
};

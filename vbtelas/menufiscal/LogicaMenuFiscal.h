#pragma once
// The Menu Fiscal's logic without a window: the nine functions, the printer
// preparation and the printer access in use, owned (made here) or borrowed
// (the opener's, e.g. the till's engine). The window asks it what to list
// and runs a function on OK; the sub-dialogs and the identification report
// come through Servicos, so tests drive it without a display.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CQHAcessoECF;
class CQHBaseParaRotinas;

class LogicaMenuFiscal {
public:
    static constexpr uint32_t IDD = 12118;
    static constexpr int IDC_LISTA = 13127;
    static constexpr uint32_t IDD_LMF = 12119;
    static constexpr uint32_t IDD_VENDAS_PERIODO = 12160;
    static constexpr uint32_t IDD_REGISTROS_PAF = 12197;
    static constexpr int kFuncoes = 9;

    enum class Acao {
        LeituraX,
        LMF,
        ArqMF,
        ArqMFD,
        IdentificacaoPAF,
        VendasPeriodo,
        TabIndiceTecnicoProducao,
        ParametrosConfiguracao,
        RegistrosPAF,
        Nenhuma
    };

    class Servicos {
    public:
        virtual ~Servicos() = default;
        // Runs a sub-dialog (LMF, sales of the period, PAF registers) with its
        // title and the printer access (borrowed; null when not needed).
        virtual int AbreDialogo(uint32_t idDialogo, const std::string& titulo,
                                CQHAcessoECF* acesso) = 0;
        // The lines of the PAF identification report of a branch; false with
        // the error's message number.
        virtual bool GeraIdentificacao(uint32_t filial, std::vector<std::string>& linhas,
                                       uint32_t& erro) = 0;
        // A new printer access; null when none can be made.
        virtual std::unique_ptr<CQHAcessoECF> CriaAcessoECF();
    };

    // dono: the dialog's company, user, session and data connections
    // (borrowed, outlives this object).
    LogicaMenuFiscal(CQHBaseParaRotinas& dono, Servicos& servicos);
    ~LogicaMenuFiscal();
    LogicaMenuFiscal(const LogicaMenuFiscal&) = delete;
    LogicaMenuFiscal& operator=(const LogicaMenuFiscal&) = delete;

    static std::string GetNomeFuncaoMenuFiscal(int indice);
    static Acao GetAcao(int indice);
    // "Menu Fiscal - " and the function's list text.
    static std::string GetTitulo(int indice);

    // Deletes an access made here, then borrows the given one.
    void SetAcessoECF(CQHAcessoECF* acesso);
    CQHAcessoECF* GetAcessoECF() const { return m_acesso; }
    bool GetAcessoProprio() const { return m_proprio != nullptr; }

    // Runs the function of a list index; true when the menu closes.
    bool ChaveFuncaoMenuFiscal(int indice);
    // Makes the printer ready for use; false (with its message shown) when
    // it may not be used.
    bool InicializaConexaoECF();

private:
    bool ChamaLeituraX();
    bool ChamaLeituraMemoriaFiscal();
    bool ChamaArquivoBinario(bool mfd);
    bool ChamaIdentificacaoPAF();
    bool ChamaVendasPeriodo();
    bool ChamaTabIndiceTecnicoProducao();
    bool ChamaParametrosConfiguracao();
    bool ChamaRegistrosPAF();
    // Question 194 when the data connections are the local base; true to go on.
    bool ConfirmaBaseLocal();
    void AvisoUltimoErroAcesso();

    CQHBaseParaRotinas& m_dono;
    Servicos& m_servicos;
    CQHAcessoECF* m_acesso = nullptr;
    std::unique_ptr<CQHAcessoECF> m_proprio;
};

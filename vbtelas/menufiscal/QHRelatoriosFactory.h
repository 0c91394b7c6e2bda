#pragma once
// CQHRelatoriosFactory: the one entry point of the data reports. Given the
// kind and the flag it makes the report's dialog, asks the ERP for the
// report's identification (flag false), shows the dialog, shows it again
// after a Cancel while the report's keep-filter value is positive, and
// deletes it. The dialogs come from a maker the screen library registers,
// so the factory runs without a window in tests.

#include <functional>
#include <memory>
#include <string>

#include "vbnucleo/acesso/QHBaseParaRotinas.h"

class CQHRelatoriosFactory : public CQHBaseParaRotinas {
public:
    enum RelatoriosECF {
        CuponsEmitidos = 1,
        MapaResumo = 2,
        ImpressaoMapaResumo = 3,
        LogCOO = 4,
        Totalizadores = 5,
        TrocaOperador = 6,
        TotalizadoresAliquotas = 7,
        TotalVendas = 8,
        TransacoesTEF = 9,
        PagamentosPorCupom = 10,
    };

    static constexpr int32_t kMensagemSemPastaLocal = 483;
    static constexpr int32_t kMensagemTipoInvalido = 730;

    // What the factory asks of a report dialog.
    class Dialogo {
    public:
        virtual ~Dialogo() = default;
        virtual std::string GetComponente() = 0;
        virtual std::string GetTituloRelatorio() = 0;
        virtual int GetTipoLinhaSubordinada() = 0;
        virtual void SetCodigoRelatorio(const std::string& codigo) = 0;
        virtual void SetFlagFabrica(bool flag) = 0;
        // Starts the dialog's data with the factory's, shows it modally; its result.
        virtual int Mostra(CQHBufferDados* conexoes, const std::string& empresa, uint32_t usuario,
                           int32_t sessao) = 0;
    };
    // Makes the dialog of a kind; null for a kind it has none for.
    using Criador = std::function<std::unique_ptr<Dialogo>(int tipo)>;
    static void DefineCriador(Criador criador);

    CQHRelatoriosFactory() = default;
    CQHRelatoriosFactory(const CQHRelatoriosFactory& outro) : CQHBaseParaRotinas(outro) {}
    CQHRelatoriosFactory& operator=(const CQHRelatoriosFactory& outro) {
        CQHBaseParaRotinas::operator=(outro);
        return *this;
    }
    ~CQHRelatoriosFactory() override;

    void CriaRelatorio(int tipo, bool flag);

private:
    // Non-zero when the report may be shown.
    int InicializaRelatorios(Dialogo& dialogo);
};

#pragma once
// CQHRelatorioBaseDlg: base of the data-report dialogs. Holds the report's
// identification from the ERP and the factory's flag, and gives the
// factory what it asks of a dialog; the derived dialogs supply the report's
// code, title, subordinate lines, branch, checks and run.

#include <cstdint>
#include <string>

#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/menufiscal/QHRelatoriosFactory.h"

class CQHRelatorioBaseDlg : public CQHDialogEx, public CQHRelatoriosFactory::Dialogo {
public:
    explicit CQHRelatorioBaseDlg(uint32_t idDialogo);
    ~CQHRelatorioBaseDlg() override;

    std::string GetCodigoRelatorio() const { return m_codigoRelatorio; }
    std::string GetRazaoSocial();
    std::string GetChaveManterFiltro();
    int GetManterFiltroAtivado();
    void SetManterFiltroAtivado(int valor);
    bool GetFlagFabrica() const { return m_flagFabrica; }

    // The start code of the report program (see LogicaRelatorio).
    static int ExecutaRelatorio(CQHRelatorioBaseDlg* dialogo, long status,
                                const std::string& nomeArquivo);

    // CQHRelatoriosFactory::Dialogo
    void SetCodigoRelatorio(const std::string& codigo) override { m_codigoRelatorio = codigo; }
    void SetFlagFabrica(bool flag) override { m_flagFabrica = flag; }
    int Mostra(CQHBufferDados* conexoes, const std::string& empresa, uint32_t usuario,
               int32_t sessao) override;

    virtual uint32_t GetPonteiroFilial() = 0;
    virtual bool ValidaFiltro() = 0;
    virtual void EmiteRelatorio() = 0;

private:
    std::string m_codigoRelatorio;
    bool m_flagFabrica = false;
};

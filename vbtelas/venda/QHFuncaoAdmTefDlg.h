#pragma once
// TEF administrative choice (dialog 12177 "Transação Administrativa"): the
// card network of an administrative transaction, among those the printer's
// ECF record allows; "Fechar (ESC)" chooses none.

#include <cstdint>
#include <memory>

#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/venda/ModeloFuncaoAdmTef.h"

class CQHFuncaoAdmTefDlg : public CQHDialogEx {
public:
    explicit CQHFuncaoAdmTefDlg(wxWindow* pai = nullptr);

    // The networks allowed (the ECF record's FlagsTEF), before showing.
    void SetFlagsTEF(uint8_t flags) { m_modelo = ModeloFuncaoAdmTef(flags); }
    uint8_t GetGerenciador() const { return m_modelo.GetGerenciador(); }

    // Runs the dialog modally; true on OK with the network chosen.
    static bool Executa(wxWindow* pai, uint8_t flagsTEF, uint8_t& gerenciador);

protected:
    void CriaControles() override;
    bool OnInitDialog() override;

private:
    void Escolhe(int controle);

    ModeloFuncaoAdmTef m_modelo{0};
};

#pragma once
// Weight entry (dialog 12203 "Informação de Peso"): one weight with 3
// decimals; a zero weight is refused (626). Opened by the scale message.

#include <memory>

#include "vbnucleo/base/VarMoeda.h"
#include "vbtelas/kit/ControleComandoWx.h"
#include "vbtelas/kit/QHDialogEx.h"

class CQHEditValor;

class CQHInformarPesoDlg : public CQHDialogEx {
public:
    explicit CQHInformarPesoDlg(wxWindow* pai = nullptr);
    ~CQHInformarPesoDlg() override;

    // The weight typed (kept by OK; 0 after Cancel).
    CY GetPeso() const { return m_peso; }
    long AssociaComandos(CQHControleComandosBase* comandos) override;
    std::unique_ptr<ControleDeComando> ControleComando(int id) {
        return ControleComandoWx(*this, id);
    }

protected:
    void CriaControles() override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    CQHEditValor* m_valor = nullptr;
    CY m_peso{};
    wxFont m_fonteGrande;
    wxFont m_fontePequena;
};

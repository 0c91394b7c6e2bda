#pragma once
// CVbControleDoc: VbControle's document: the access to this machine's fiscal
// printer, on whose data connection the COO log is searched, and the
// "Menu Fiscal..." command, enabled while a company is open.

#include <cstdint>

#include "framework/QHZVVelmoDocument.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/impressora/QHAcessoECF.h"

class wxUpdateUIEvent;

class CVbControleDoc : public CQHZVVelmoDocument {
public:
    CVbControleDoc();

    void OnInicializa() override;
    void OnFinaliza() override;

    // The COO-log records of the document's printer between the dates
    // (yyyymmdd; 0 for none); negative on failure.
    long BuscaLogCOO(uint32_t dataInicial, uint32_t dataFinal,
                     T_Lista<CQHDadosControleEmissorECF>* lista);

    CQHAcessoECF& GetAcessoECF() { return m_ecf; }

private:
    void OnMenuFiscal(wxCommandEvent& evento);
    void OnUpdateMenuFiscal(wxUpdateUIEvent& evento);

    CQHAcessoECF m_ecf;
};

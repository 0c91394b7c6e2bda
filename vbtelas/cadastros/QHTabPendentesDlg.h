#pragma once
// A page of the pending synchronisations dialog: one grid over the list of
// its kind, filled once when the dialog opens. The six page classes differ
// only in their grid.

#include <string>

#include <wx/sizer.h>

#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/cadastros/QHGridsSincronizacaoPendente.h"
#include "vbtelas/kit/QHTabCtrl.h"
#include "vbtelas/kit/QHTabDialog.h"

template <class Grade>
class CQHTabPendentesDlg : public CQHTabDialog {
public:
    using Registro = typename Grade::TipoRegistro;

    CQHTabPendentesDlg(CQHTabCtrl* tab, uint32_t idDialogo, int idGrid)
        : CQHTabDialog(tab, idDialogo), m_idGrid(idGrid) {}

    Grade* GetGrid() const { return m_grade; }

    // The grid works on the dialog's data and shows the list (borrowed).
    void Mostra(T_Lista<Registro>* lista, const std::string& empresa, uint32_t usuario,
                int32_t sessao, CQHBufferDados* conexoes) {
        m_grade->Inicializa(empresa, usuario, sessao);
        m_grade->SetConexoes(conexoes);
        m_grade->SetLista(lista);
        m_grade->OnInitialUpdate();
        m_grade->AtualizaLinhas();
    }

protected:
    void CriaControles() override {
        m_grade = new Grade(this, m_idGrid);
        auto* s = new wxBoxSizer(wxVERTICAL);
        s->Add(m_grade, 1, wxEXPAND | wxALL, ConvertDialogToPixels(wxSize(7, 7)).GetWidth());
        SetSizer(s);
    }

private:
    int m_idGrid;
    Grade* m_grade = nullptr;  // a child window: wx deletes it with the page
};

using CQHTabCuponsFiscaisPendentesDlg = CQHTabPendentesDlg<CQHGridCuponsFiscaisPendentes>;
using CQHTabMovtCaixaPendentesDlg = CQHTabPendentesDlg<CQHGridMovtCaixaPendentes>;
using CQHTabChequesRetiradosPendentesDlg = CQHTabPendentesDlg<CQHGridChequesRetiradosPendentes>;
using CQHTabLogCOOPendentesDlg = CQHTabPendentesDlg<CQHGridLogCOOPendentes>;
using CQHTabTrocaOperadorPendentesDlg = CQHTabPendentesDlg<CQHGridTrocaOperadorPendente>;
using CQHTabMapaResumoPendentesDlg = CQHTabPendentesDlg<CQHGridMapaResumoPendentes>;

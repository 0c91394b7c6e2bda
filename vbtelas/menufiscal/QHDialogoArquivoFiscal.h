#pragma once
// CQHDialogoArquivoFiscal: what the sales-of-period and tax-authority file
// dialogs share: a branch edit with its label, the period's two dates
// (today at the start), drop-down lists of item entries, OK and Cancel, and
// the display of a refused check (its warning, the focus to its control).

#include <cstdint>
#include <string>
#include <vector>

#include "vbtelas/kit/QHDialogEx.h"
#include "vbtelas/menufiscal/LogicaVendasPeriodo.h"

class CQHEditData;
class CQHEditFilial;
class wxChoice;

class CQHDialogoArquivoFiscal : public CQHDialogEx {
public:
    struct Ids {
        int filial;
        int rotuloFilial;
        int dataInicial;
        int dataFinal;
    };
    // preseleciona: SetPosicao(0) on the branch edit, which selects and
    // locks the only branch of a company that has one.
    CQHDialogoArquivoFiscal(uint32_t idDialogo, const Ids& ids, bool preseleciona, wxWindow* pai);
    ~CQHDialogoArquivoFiscal() override;

    // The branch and the dates (0 for an empty or invalid date); the
    // combos' entries as the dialog sets them.
    virtual LogicaVendasPeriodo::Escolha Escolha();
    // False after the refusal's warning, the focus moved to its control.
    bool Aceita(const LogicaVendasPeriodo::Recusa& recusa);

protected:
    // The branch row and the period box from the top; the y below them.
    int CriaFilialPeriodo(const std::string& titulo);
    wxChoice* CriaCombo(int id, const std::string& rotulo, const std::vector<std::string>& textos,
                        int x, int y);
    // OK and Cancel at y; the client size follows.
    void CriaBotoes(int y);
    static int Selecao(wxChoice* combo);
    bool OnInitDialog() override;

    Ids m_ids;
    bool m_preseleciona;
    CQHEditFilial* m_filial = nullptr;
    CQHEditData* m_dataInicial = nullptr;
    CQHEditData* m_dataFinal = nullptr;
};

#pragma once
// CQHZVFCGridView: the list view of the record-list programs, a grid of all
// records of the document beside the form. A selected line (or set of
// lines) becomes a notice to the document; when the document refuses to
// leave its record the view puts the highlight back on its current line.
// Programs derive their list from it and their grid from CQHZVFCGrade
// (columns, cell texts, record of each row).

#include <cstdint>
#include <vector>

#include "framework/QHZVFCView.h"
#include "vbtelas/kit/QHBrowserView.h"

class CQHZVFCGridView;
class CQHZVFCDocument;

// The grid window of the list view: hands its selection notices to the view.
class CQHZVFCGrade : public CQHBrowserWnd {
public:
    CQHZVFCGrade(wxWindow* pai, CQHZVFCGridView* visao);

    void OnLinhaSelecionada(long id) override;
    void OnLinhaSelecionada(long id, bool selecionada, const std::vector<uint32_t>* linhas) override;

private:
    CQHZVFCGridView* m_visao;
};

class CQHZVFCGridView : public CQHBrowserView, public CQHZVFCView {
public:
    CQHZVFCGridView() = default;

    // The grid id "gridPrincipal", several lines in list mode, the kit's
    // first show; the view starts disabled.
    void OnInitialUpdate() override;
    // Notices that change the document's record forget the current line.
    void OnUpdate(wxView* remetente, wxObject* dica) override;

    // One line selected: a kind-12 notice with the line and its record.
    virtual void OnLinhaSelecionadaGrade(long linha);
    // Several rows selected (grid numbering; row 0 is the header): a
    // kind-16 notice with the rows and their records.
    virtual void OnLinhasSelecionadasGrade(const std::vector<uint32_t>& linhas);

    // The line the grid reports as selected, selected again.
    void ReselecionaLinha() override;
    // The stored current line selected again (after a refusal).
    void SelecionaLinhaAtual() override;

    void OnInclusao() override;
    void OnInicializa() override;
    void OnFechaEmpresa() override;

    long GetLinhaAtualVisao() const { return m_linhaAtual; }
    // The grid layer the view drives: its window's by default; tests hand
    // in one without a window.
    CQHGrid* GetGradeLogica() const;
    void SetGradeLogica(CQHGrid* grade) { m_gradeLogica = grade; }

protected:
    CQHBrowserWnd* CriaGrade(wxWindow* pai) override { return new CQHZVFCGrade(pai, this); }
    CQHZVFCDocument* GetDocumentoFC() const;
    // Enables or disables the grid window (none: nothing).
    void HabilitaVisao(bool habilita);

private:
    long m_linhaAtual = -1;
    bool m_inicializada = false;
    CQHGrid* m_gradeLogica = nullptr;
};

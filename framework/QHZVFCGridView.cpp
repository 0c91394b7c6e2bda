/*
 * Carries line selections from the grid window to the document and applies the document's notices
 * to the grid. The window passes a selection to the view, which looks up the records and sends the
 * document a notice. `m_linhaAtual` remembers the last selected line, so the highlight can be put
 * back, and is dropped when a notice changes the record. The grid window is disabled after the
 * first show until OnInicializa enables it.
 */
#include "framework/QHZVFCGridView.h"

#include "framework/QHZVFCDocument.h"
#include "framework/RotinasFormulario.h"

CQHZVFCGrade::CQHZVFCGrade(wxWindow* pai, CQHZVFCGridView* visao)
    : CQHBrowserWnd(pai, wxID_ANY), m_visao(visao) {}

// Without a view the kit's own handling applies. ProtegeHandler keeps exceptions from the
// document's code inside the handler.
void CQHZVFCGrade::OnLinhaSelecionada(long id) {
    if (!m_visao) return CQHBrowserWnd::OnLinhaSelecionada(id);
    ProtegeHandler([&] { m_visao->OnLinhaSelecionadaGrade(id); });
}

void CQHZVFCGrade::OnLinhaSelecionada(long id, bool selecionada, const std::vector<uint32_t>* linhas) {
    if (!m_visao || !linhas) return CQHBrowserWnd::OnLinhaSelecionada(id, selecionada, linhas);
    ProtegeHandler([&] { m_visao->OnLinhasSelecionadasGrade(*linhas); });
}

CQHGrid* CQHZVFCGridView::GetGradeLogica() const {
    // A grid set through SetGradeLogica wins over the window. The result is null when neither
    // exists, so callers test it.
    return m_gradeLogica ? m_gradeLogica : static_cast<CQHGrid*>(GetGrade());
}

CQHZVFCDocument* CQHZVFCGridView::GetDocumentoFC() const {
    return dynamic_cast<CQHZVFCDocument*>(GetDocument());
}

void CQHZVFCGridView::HabilitaVisao(bool habilita) {
    if (CQHBrowserWnd* grade = GetGrade()) grade->Enable(habilita);
}

void CQHZVFCGridView::OnInitialUpdate() {
    // Id and selection type are set before the base call, which does the first show.
    if (CQHGrid* grade = GetGradeLogica()) {
        grade->SetGridID("gridPrincipal");
        CQHZVFCDocument* documento = GetDocumentoFC();
        if (documento && documento->GetModoLista()) grade->SetTipoSelecao(CQHGrid::SelecaoMultipla);
    }
    CQHBrowserView::OnInitialUpdate();
    m_inicializada = true;
    HabilitaVisao(false);
}

void CQHZVFCGridView::OnUpdate(wxView* remetente, wxObject* dica) {
    // A null hint or one of another type gives null here and is ignored.
    auto* aviso = dynamic_cast<CQHZVFCDica*>(dica);
    if (!aviso) return;
    switch (aviso->tipo) {
        case NOTIFICA_SELECAO:
        case NOTIFICA_GRAVADO:
        case NOTIFICA_COPIA:
        case NOTIFICA_INCLUSAO:
        case NOTIFICA_INICIALIZA:
        case NOTIFICA_FINALIZA:
        // Forgotten before the dispatch below, so the handlers already find no current line.
        case NOTIFICA_FECHA_EMPRESA: m_linhaAtual = -1; break;
        default: break;
    }
    TrataNotificacao(dynamic_cast<CQHZVFCView*>(remetente), aviso->tipo, aviso->aviso);
}

void CQHZVFCGridView::OnLinhaSelecionadaGrade(long linha) {
    CQHZVFCDocument* documento = GetDocumentoFC();
    if (!documento) return;
    AvisoRegistro aviso;
    aviso.posicao = static_cast<int32_t>(linha);
    aviso.registro = documento->BuscaRegistro(static_cast<int32_t>(linha));
    documento->TrataNotificacao(this, NOTIFICA_CARREGADOS, &aviso);
    if (CQHGrid* grade = GetGradeLogica()) m_linhaAtual = grade->GetLinhaAtual();
}

void CQHZVFCGridView::OnLinhasSelecionadasGrade(const std::vector<uint32_t>& linhas) {
    CQHZVFCDocument* documento = GetDocumentoFC();
    CQHGrid* grade = GetGradeLogica();
    if (!documento || !grade) return;
    std::vector<int32_t> selecionadas;
    AvisoRegistros aviso;
    for (uint32_t linha : linhas) {
        if (linha == 0) continue;  // the header
        selecionadas.push_back(static_cast<int32_t>(linha));
        aviso.registros.push_back(
            documento->BuscaRegistro(static_cast<int32_t>(grade->GetIDLinha(linha))));
    }
    // Points to a local vector, so the notice is valid only during the call below.
    aviso.selecionadas = &selecionadas;
    documento->TrataNotificacao(this, NOTIFICA_CARREGADOS, &aviso);
}

void CQHZVFCGridView::ReselecionaLinha() {
    CQHGrid* grade = GetGradeLogica();
    if (grade && grade->GetLinhaAtual() > 0)
        grade->SelecionaLinha(static_cast<unsigned long>(grade->GetLinhaAtual()), false);
}

void CQHZVFCGridView::SelecionaLinhaAtual() {
    CQHGrid* grade = GetGradeLogica();
    if (!grade) return;
    grade->ResetGrid(false);
    // With -1 stored the grid is only reset and no line is selected.
    if (m_linhaAtual > 0) grade->SelecionaLinha(static_cast<unsigned long>(m_linhaAtual), false);
}

void CQHZVFCGridView::OnInclusao() {
    if (CQHGrid* grade = GetGradeLogica()) grade->ResetGrid(false);
}

void CQHZVFCGridView::OnInicializa() {
    HabilitaVisao(true);
    if (CQHGrid* grade = GetGradeLogica()) grade->Reset(true);
    m_linhaAtual = -1;
}

void CQHZVFCGridView::OnFechaEmpresa() {
    CQHGrid* grade = GetGradeLogica();
    // Does nothing before OnInitialUpdate has run, even if a grid exists.
    if (!grade || !m_inicializada) return;
    grade->Reset(true);
    HabilitaVisao(false);
}

/*
 * Connects a record list to the dialog that shows it. Selection notices from the grid layer are
 * passed on to a receiver, and a double click goes to the parent dialog when allowed and a record
 * is selected. Refilling clears the rows and takes the record count again.
 */
#include "vbtelas/kit/QHGridConsulta.h"

#include <exception>

#include "vbtelas/kit/QHDialogoBase.h"

CQHGridConsulta::CQHGridConsulta(wxWindow* pai, wxWindowID id, const wxPoint& posicao,
                                 const wxSize& tamanho)
    : CQHBrowserWnd(pai, id, posicao, tamanho) {}

CQHGridConsulta::~CQHGridConsulta() {
    // Does nothing if a derived destructor has already saved. By now virtual calls no longer reach
    // derived classes.
    GuardaLayout();
    Finaliza();
}

void CQHGridConsulta::GuardaLayout() {
    if (m_layoutGuardado) return;
    // Set before the attempt, so a failed save is not tried again.
    m_layoutGuardado = true;
    try {
        GravaRegistry();
    } catch (const std::exception&) {
        // A layout that cannot be saved is simply not kept.
    }
}

long CQHGridConsulta::GetPosicaoRegistroSelecionado() {
    return GetLinhaAtual() < 1 ? -1 : GetIDLinha(static_cast<unsigned long>(GetLinhaAtual()));
}

bool CQHGridConsulta::AtualizaLinhas() {
    ResetGrid(true);
    // The former lock state is kept and put back, so a caller's own lock survives the refill.
    const bool trava = GetGridCore()->TravaAtualizacao(true);
    DefineNumeroLinhas(GetQuantidadeRegistros());
    GetGridCore()->TravaAtualizacao(trava);
    GetGridCore()->Redesenha();
    return true;
}

CQHFormParaGrid* CQHGridConsulta::Receptor() const {
    if (m_formParaGrid) return m_formParaGrid;
    // Gives null when the parent is not such a form; the notices are then dropped.
    return dynamic_cast<CQHFormParaGrid*>(GetParent());
}

void CQHGridConsulta::OnLinhaSelecionada(long) {
    if (CQHFormParaGrid* r = Receptor())
        r->OnLinhaSelecionadaGrid(static_cast<uint32_t>(GetId()), GetPosicaoRegistroSelecionado());
}

void CQHGridConsulta::OnLinhaSelecionada(long, bool selecionada,
                                         const std::vector<uint32_t>* linhas) {
    if (CQHFormParaGrid* r = Receptor())
        r->OnLinhaSelecionadaGrid(static_cast<uint32_t>(GetId()), selecionada, linhas);
}

bool CQHGridConsulta::OnGridChar(uint32_t caractere) {
    if (!m_selecionarAoDigitar) return true;  // neither the layer nor wx sees it
    return QHGridOnGridChar(caractere);
}

void CQHGridConsulta::OnDuploClique() {
    if (!m_permiteDblClk) return;
    if (GetPosicaoRegistroSelecionado() < 0) return;
    if (auto* dialogo = dynamic_cast<CQHDialogoBase*>(GetParent())) dialogo->OnLButtonDblClkGrid();
}

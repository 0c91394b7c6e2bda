#pragma once
// CQHZVFCTreeView: the tree of groups of the invoice and summary-map
// programs. Choosing an item asks the document to select it, but only once
// the user rested 400 ms on it (a run of arrow keys reports the last item
// only); a refused choice puts the selection back on the kept item without
// reporting it. The program's tree view fills the items.

#include <cstdint>
#include <memory>
#include <string>

#include <wx/treebase.h>

#include "framework/QHZVFCView.h"
#include "framework/TemporizadorTela.h"
#include "vbtelas/kit/QHTreeView.h"

class CQHZVFCDocument;

class CQHZVFCTreeView : public CQHTreeView, public CQHZVFCView {
public:
    static constexpr int kAtrasoSelecao = 400;  // ms

    // timer: the delay's timer; none: a wx timer.
    explicit CQHZVFCTreeView(std::unique_ptr<TemporizadorTela> temporizador = nullptr);
    ~CQHZVFCTreeView() override;

    // Makes the tree in the view's frame (the application's top window
    // when the view has none); the view starts disabled.
    bool OnCreate(wxDocument* documento, long flags) override;
    void OnUpdate(wxView* remetente, wxObject* dica) override;

    // The tree's selection events.
    void OnSelecaoMudando();
    void OnSelecaoMudou(const wxTreeItemId& item);
    void OnTemporizador();

    // Asks the document to select the item; the request's first value is
    // the address of the item's text (const std::string*), the second the
    // item's id. An accepted item is kept.
    virtual void NotificaSelecao(const std::string& texto, const wxTreeItemId& item);
    // Selects the kept item again without reporting it.
    void RestauraSelecao() override;

    void OnInicializa() override;
    void OnFechaEmpresa() override;

    bool GetQuieto() const { return m_quieto; }
    void SetQuieto(bool quieto) { m_quieto = quieto; }
    wxTreeItemId GetItemGuardado() const { return m_guardado; }

protected:
    // The tree as the logic reaches it (tests override these).
    virtual wxTreeItemId ItemSelecionado();
    virtual std::string TextoItem(const wxTreeItemId& item);
    virtual void SelecionaItem(const wxTreeItemId& item);
    virtual void ApagaItens();
    virtual void HabilitaVisao(bool habilita);
    CQHZVFCDocument* GetDocumentoFC() const;

private:
    std::unique_ptr<TemporizadorTela> m_temporizador;
    bool m_quieto = false;
    wxTreeItemId m_guardado;
};

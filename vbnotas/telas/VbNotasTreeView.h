#pragma once
// CVbNotasTreeView: the tree of movement dates under "Movimentação", over
// the company's viewing period; choosing a year, a month or a day narrows
// the list to it (through the framework tree and the list view).

#include "framework/QHZVFCTreeView.h"

class CVbNotasTreeView : public CQHZVFCTreeView {
public:
    static constexpr const char* kRaiz = "Movimentação";

    explicit CVbNotasTreeView(std::unique_ptr<TemporizadorTela> temporizador = nullptr)
        : CQHZVFCTreeView(std::move(temporizador)) {}

    // Rebuilt after each load of the document, root selected, no notice.
    void OnInicializa() override;
};

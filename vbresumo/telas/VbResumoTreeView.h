#pragma once
// CVbResumoTreeView: the period tree of VbResumo: "Período" with the years,
// months and days the master record lets the user view; choosing an item
// restricts the list to that period.

#include "framework/QHZVFCTreeView.h"

class CVbResumoTreeView : public CQHZVFCTreeView {
public:
    void OnInicializa() override;
};

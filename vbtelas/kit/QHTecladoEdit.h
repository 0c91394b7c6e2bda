#pragma once
// The edit that decides key by key what may be typed (its model's
// ProcessKeys), telling the parent of a change after every key.

#include <memory>

#include "vbtelas/kit/ModeloTecladoEdit.h"
#include "vbtelas/kit/QHEdit.h"

class CQHTecladoEdit : public CQHEdit {
protected:
    CQHTecladoEdit(wxWindow* pai, wxWindowID id, long estilo,
                   std::unique_ptr<ModeloTecladoEdit> modelo)
        : CQHEdit(pai, id, estilo, std::move(modelo)) {
        m_avisaMudanca = true;
    }
};
